#include "WindowDriver.h"

#include "MessagePump.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace windriver
{
namespace
{
const DWORD kPollInterval = 25;
// The control that shows a message box's text.
const int kMessageTextId = 0xFFFF;

struct TopWindowSearch
{
    DWORD process_id;
    std::vector<HWND> found;
};

BOOL CALLBACK collect_top_window(HWND window, LPARAM lParam)
{
    TopWindowSearch* search = reinterpret_cast<TopWindowSearch*>(lParam);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == search->process_id && ::IsWindowVisible(window))
        search->found.push_back(window);
    return TRUE;
}

struct DescendantSearch
{
    std::function<bool(HWND)> matches;
    HWND found;
};

BOOL CALLBACK find_matching_child(HWND window, LPARAM lParam)
{
    DescendantSearch* search = reinterpret_cast<DescendantSearch*>(lParam);
    if (!search->matches(window))
        return TRUE;
    search->found = window;
    return FALSE;
}

BOOL CALLBACK collect_static_text(HWND window, LPARAM lParam)
{
    if (::lstrcmpiA(class_of(window).c_str(), "Static") == 0)
        *reinterpret_cast<std::string*>(lParam) += text_of(window);
    return TRUE;
}
} // namespace

HWND find_descendant_where(HWND parent, std::function<bool(HWND)> matches)
{
    DescendantSearch search = {std::move(matches), NULL};
    ::EnumChildWindows(parent, find_matching_child, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND wait_for(const std::function<HWND()>& find, DWORD limit_ms)
{
    DWORD start = ::GetTickCount();
    for (;;)
    {
        if (HWND window = find())
            return window;
        if (::GetTickCount() - start >= limit_ms)
            return NULL;
        ::Sleep(kPollInterval);
    }
}

bool wait_until(const std::function<bool()>& done, DWORD limit_ms)
{
    return wait_for([&done] { return done() ? ::GetDesktopWindow() : HWND(NULL); }, limit_ms) != NULL;
}

std::string text_of(HWND window)
{
    // WM_GETTEXT through SendMessageTimeout: a hung window gives "" rather
    // than hanging the driver.
    DWORD_PTR length = 0;
    if (!::SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kWaitLimit, &length))
        return "";
    // The program may set a longer text between the two messages: a copy
    // that fills the room it was given is read again with more.
    for (size_t room = length + 2;; room *= 2)
    {
        std::string text(room, '\0');
        DWORD_PTR copied = 0;
        if (!::SendMessageTimeoutA(window, WM_GETTEXT, room, reinterpret_cast<LPARAM>(&text[0]), SMTO_ABORTIFHUNG,
                                   kWaitLimit, &copied))
            return "";
        if (copied + 1 < room)
        {
            text.resize(copied);
            return text;
        }
    }
}

std::string class_of(HWND window)
{
    char name[256] = "";
    ::GetClassNameA(window, name, sizeof(name));
    return name;
}

std::vector<HWND> top_windows(DWORD process_id)
{
    TopWindowSearch search = {process_id != 0 ? process_id : ::GetCurrentProcessId(), {}};
    ::EnumWindows(collect_top_window, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND find_top_window(DWORD process_id, const std::string& class_name, const std::string& title)
{
    for (HWND window : top_windows(process_id))
    {
        if (class_of(window) == class_name && (title.empty() || text_of(window) == title))
            return window;
    }
    return NULL;
}

HWND find_descendant(HWND parent, int id)
{
    return find_descendant_where(parent, [id](HWND window) { return ::GetDlgCtrlID(window) == id; });
}

HWND find_descendant_titled(HWND parent, const std::string& text)
{
    return find_descendant_where(parent, [&text](HWND window) { return text_of(window) == text; });
}

HWND find_dialog(DWORD process_id, const std::string& title)
{
    return find_top_window(process_id, "#32770", title);
}

HWND find_message_box(DWORD process_id)
{
    for (HWND window : top_windows(process_id))
    {
        // A box is shown once its texts are set: found earlier, it reads empty.
        if (class_of(window) == "#32770" && ::GetDlgItem(window, kMessageTextId) != NULL &&
            ::IsWindowVisible(window))
            return window;
    }
    return NULL;
}

std::string message_box_text(HWND box)
{
    std::string text;
    ::EnumChildWindows(box, collect_static_text, reinterpret_cast<LPARAM>(&text));
    return text;
}

std::string answer_message_box(DWORD process_id, int button, DWORD limit_ms)
{
    HWND box = wait_for([process_id] { return find_dialog(process_id); }, limit_ms);
    if (box == NULL)
        return "<no message box>";
    std::string text = message_box_text(box);
    ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    wait_until([box] { return !::IsWindow(box) || !::IsWindowVisible(box); });
    return text;
}

bool bring_to_front(HWND window, DWORD limit_ms)
{
    // The system makes it the foreground at once; its own thread activates,
    // raises and repaints it later.
    ::SetForegroundWindow(window);
    const DWORD thread = ::GetWindowThreadProcessId(window, nullptr);
    return wait_until(
        [window, thread] {
            GUITHREADINFO info = {};
            info.cbSize = sizeof(info);
            return ::GetForegroundWindow() == window && ::GetGUIThreadInfo(thread, &info) &&
                   info.hwndActive == window && painted(window);
        },
        limit_ms);
}

void press_button(HWND dialog, int id)
{
    HWND button = ::GetDlgItem(dialog, id);
    ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void send_mouse(DWORD flags, POINT screen_point)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen_point.x, 65535, ::GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(screen_point.y, 65535, ::GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    ::SendInput(1, &input, sizeof(INPUT));
}

namespace
{
// A shell command run on the host, its output in a file of /tmp; false when
// it did not run to its end. Wine starts a program of the host given its
// path, but hands back no process to wait on: the command leaves a file once
// it is done.
bool run_on_host(const std::string& command, const std::string& output = "/dev/null")
{
    static int s_nCall = 0;
    char done[64];
    std::snprintf(done, sizeof done, "/tmp/windriver-%lu-%d", ::GetCurrentProcessId(), ++s_nCall);
    std::string line = "sh -c \"" + command + " >" + output + " && touch " + done + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessA("Z:\\bin\\sh", &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return false;
    if (process.hProcess != NULL)
        ::CloseHandle(process.hProcess);
    if (process.hThread != NULL)
        ::CloseHandle(process.hThread);
    const std::string done_file = std::string("Z:") + done;
    const bool made = wait_until([&] { return ::GetFileAttributesA(done_file.c_str()) != INVALID_FILE_ATTRIBUTES; });
    ::DeleteFileA(done_file.c_str());
    return made;
}

// The X window Wine shows a top-level window in, as the display's tree
// lists it; empty for a window without one.
std::string x_window_of(HWND window)
{
    const ULONG_PTR id = reinterpret_cast<ULONG_PTR>(::GetPropA(window, "__wine_x11_whole_window"));
    char text[32] = {};
    if (id != 0)
        std::snprintf(text, sizeof text, " 0x%lx ", static_cast<unsigned long>(id));
    return text;
}
} // namespace

bool display_button(POINT screen_point, bool down)
{
    char command[128];
    std::snprintf(command, sizeof command, "xdotool mousemove %ld %ld %s 1", static_cast<long>(screen_point.x),
                  static_cast<long>(screen_point.y), down ? "mousedown" : "mouseup");
    return run_on_host(command);
}

std::string display_tree()
{
    char output[64];
    std::snprintf(output, sizeof output, "/tmp/windriver-tree-%lu", ::GetCurrentProcessId());
    if (!run_on_host("xwininfo -root -tree", output))
        return "";
    const std::string tree = read_file(std::string("Z:") + output);
    ::DeleteFileA((std::string("Z:") + output).c_str());
    return tree;
}

bool shown_above_in(const std::string& tree, HWND upper, HWND lower)
{
    const std::string upper_id = x_window_of(upper), lower_id = x_window_of(lower);
    const std::size_t upper_at = upper_id.empty() ? std::string::npos : tree.find(upper_id);
    const std::size_t lower_at = lower_id.empty() ? std::string::npos : tree.find(lower_id);
    return upper_at == std::string::npos || lower_at == std::string::npos || upper_at < lower_at;
}

bool display_click(POINT screen_point)
{
    return display_button(screen_point, true) && display_button(screen_point, false);
}

void move_mouse(POINT screen_point)
{
    // The display reports each jump of the pointer once more, at the place
    // the pointer left, from the desktop's own thread and so at any time
    // later. The pointer goes a pixel aside first: the last such report then
    // comes from beside the point, never from the place before.
    ::SetCursorPos(screen_point.x, screen_point.y + 1);
    ::SetCursorPos(screen_point.x, screen_point.y);
    send_mouse(MOUSEEVENTF_MOVE, screen_point);
}

bool click(HWND window, POINT client_point)
{
    ::ClientToScreen(window, &client_point);
    if (!wait_until([&] { return ::WindowFromPoint(client_point) == window; }))
        return false;
    send_mouse(MOUSEEVENTF_LEFTDOWN, client_point);
    send_mouse(MOUSEEVENTF_LEFTUP, client_point);
    return true;
}

void set_edit_text(HWND dialog, int id, const std::string& text)
{
    HWND edit = ::GetDlgItem(dialog, id);
    ::SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), reinterpret_cast<LPARAM>(edit));
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string program_folder()
{
    char path[MAX_PATH] = "";
    ::GetModuleFileNameA(NULL, path, MAX_PATH);
    std::string folder = path;
    folder.erase(folder.find_last_of('\\') + 1);
    return folder;
}
} // namespace windriver
