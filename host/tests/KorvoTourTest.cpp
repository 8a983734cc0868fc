// korvo as a user meets it: real mouse and keys against korvo with the four
// plug-ins it ships, from fresh settings. After every step the tour looks at
// what the user sees: the screen equals a full repaint of korvo's windows (no
// stale or white area), every window korvo shows lies above its main frame,
// no tooltip lies under the pointer or over an open menu, and korvo still
// runs. A step whose look fails names what differs and keeps its pictures
// ("<shot>_<step>_seen.bmp", "<shot>_<step>_repainted.bmp").

#include "KorvoProcess.h"
#include "ScreenPicture.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>
#include <commctrl.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace windriver;

const char kKorvoExe[] = "..\\dist\\korvo.exe";
const char kSettingsKey[] = "Software\\VrxP AppWizard-Generated Applications\\korvo\\Settings";
const int kMenuBarId = 0xE806;
const int kFormId = 0xE900;
const int kOutputPaneId = 32804;
const int kExitCommand = 32843;
const int kCustomizeCommand = 32770;
const int kLook2003 = 32828;
const int kCategoriesId = 16601;
const int kCommandsId = 16602;
const int kToolbarListId = 16611;
const int kNewToolbarId = 16615;
// ZIM's dump path field and its 备份 button.
const int kZimDumpPathId = 2002;
const int kZimDumpId = 2010;
// The pane caption's buttons, by the hit codes the pane answers.
const int kHitWindowPosition = 8;
const int kHitPin = 9;

const std::vector<std::string> kViews = {"COM connection", "Seedvaults", "TAILOR", "ZIM"};

std::string g_shot_path = "korvo_tour.bmp";

std::string shot_named(const std::string& name)
{
    std::string shot = g_shot_path;
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_" + name);
    return shot;
}

POINT centre_of(const RECT& rect)
{
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

RECT window_rect(HWND window)
{
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    return rect;
}

// Mouse and keys as the user gives them.
void click_at(POINT point, DWORD held_ms = 0)
{
    move_mouse(point);
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    if (held_ms > 0)
        ::Sleep(held_ms);
    send_mouse(MOUSEEVENTF_LEFTUP, point);
}

void right_click_at(POINT point)
{
    move_mouse(point);
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_RIGHTDOWN, point);
    send_mouse(MOUSEEVENTF_RIGHTUP, point);
}

void double_click_at(POINT point)
{
    move_mouse(point);
    ::Sleep(100);
    for (int click = 0; click < 2; ++click)
    {
        send_mouse(MOUSEEVENTF_LEFTDOWN, point);
        send_mouse(MOUSEEVENTF_LEFTUP, point);
    }
}

// The left button pressed at one point and moved in steps to another, held.
void press_and_move(POINT from, POINT to)
{
    move_mouse(from);
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_LEFTDOWN, from);
    for (int step = 1; step <= 8; step++)
    {
        send_mouse(MOUSEEVENTF_MOVE, POINT{from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8});
        ::Sleep(60);
    }
}

void drag_with_mouse(POINT from, POINT to)
{
    press_and_move(from, to);
    ::Sleep(200);
    send_mouse(MOUSEEVENTF_MOVE, to);
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_LEFTUP, to);
}

void type_keys(std::initializer_list<std::pair<WORD, bool>> keys)
{
    for (const auto& key : keys)
    {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key.first;
        input.ki.dwFlags = key.second ? 0 : KEYEVENTF_KEYUP;
        ::SendInput(1, &input, sizeof(INPUT));
        ::Sleep(60);
    }
}

void press_key(WORD key)
{
    type_keys({{key, true}, {key, false}});
}

// Alt held while the key goes down and up.
void press_alt_with(WORD key)
{
    type_keys({{VK_MENU, true}, {key, true}, {key, false}, {VK_MENU, false}});
}

// A message whose answer korvo writes through a pointer: the record lives in
// korvo's memory for the call and is read back.
template <typename Record> bool ask_korvo(DWORD process_id, HWND window, UINT message, WPARAM wParam, Record& answer)
{
    HANDLE process = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process_id);
    if (process == NULL)
        return false;
    void* remote = ::VirtualAllocEx(process, NULL, sizeof(Record), MEM_COMMIT, PAGE_READWRITE);
    bool done = false;
    if (remote != NULL)
    {
        ::WriteProcessMemory(process, remote, &answer, sizeof(Record), NULL);
        done = ::SendMessage(window, message, wParam, reinterpret_cast<LPARAM>(remote)) != 0 &&
               ::ReadProcessMemory(process, remote, &answer, sizeof(Record), NULL);
        ::VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    ::CloseHandle(process);
    return done;
}

// Every item of a bar of korvo: its command and its screen rectangle.
std::vector<std::pair<int, RECT>> bar_items(DWORD process_id, HWND bar)
{
    std::vector<std::pair<int, RECT>> items;
    const int count = static_cast<int>(::SendMessage(bar, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; i++)
    {
        TBBUTTON button = {};
        RECT rect = {};
        if (!ask_korvo(process_id, bar, TB_GETBUTTON, static_cast<WPARAM>(i), button) ||
            !ask_korvo(process_id, bar, TB_GETITEMRECT, static_cast<WPARAM>(i), rect))
            continue;
        ::MapWindowPoints(bar, NULL, reinterpret_cast<POINT*>(&rect), 2);
        items.emplace_back(button.idCommand, rect);
    }
    return items;
}

// The menu bar's item with the text ('&' left out), on the screen.
RECT menu_bar_item(DWORD process_id, HWND menu_bar, const std::string& text)
{
    for (const auto& item : bar_items(process_id, menu_bar))
    {
        char label[64] = "";
        const LRESULT length = ::SendMessage(menu_bar, TB_GETBUTTONTEXTA, static_cast<WPARAM>(item.first), 0);
        if (length <= 0 || length >= static_cast<LRESULT>(sizeof(label)) ||
            !ask_korvo(process_id, menu_bar, TB_GETBUTTONTEXTA, static_cast<WPARAM>(item.first), label))
            continue;
        std::string plain;
        for (const char* c = label; *c != '\0'; c++)
            if (*c != '&')
                plain += *c;
        if (plain == text)
            return item.second;
    }
    return RECT{};
}

// The menus korvo shows are its library's popups: untitled pop-up windows of
// its process holding bars of items, never the platform's menu window.
bool is_menu(HWND window, HWND main)
{
    if (window == main || !::IsWindowVisible(window) || (::GetWindowLong(window, GWL_STYLE) & WS_POPUP) == 0 ||
        !text_of(window).empty() || class_of(window) == "#32768")
        return false;
    for (HWND bar = ::GetWindow(window, GW_CHILD); bar != NULL; bar = ::GetWindow(bar, GW_HWNDNEXT))
        if (::SendMessage(bar, TB_BUTTONCOUNT, 0, 0) > 0)
            return true;
    return false;
}

std::vector<HWND> open_menus(const KorvoProcess& korvo)
{
    std::vector<HWND> menus;
    for (HWND window : top_windows(korvo.process_id()))
        if (is_menu(window, korvo.main_window()))
            menus.push_back(window);
    return menus;
}

HWND wait_for_menu(const KorvoProcess& korvo)
{
    return wait_for([&korvo] {
        const std::vector<HWND> menus = open_menus(korvo);
        return menus.empty() ? HWND(NULL) : menus.back();
    });
}

// The first item of an open menu's bars, on the screen.
RECT first_menu_item(DWORD process_id, HWND menu)
{
    for (HWND bar = ::GetWindow(menu, GW_CHILD); bar != NULL; bar = ::GetWindow(bar, GW_HWNDNEXT))
    {
        const std::vector<std::pair<int, RECT>> items = bar_items(process_id, bar);
        if (!items.empty())
            return items.front().second;
    }
    return RECT{};
}

bool menu_item(DWORD process_id, HWND menu, int command, RECT& rect)
{
    for (HWND bar = ::GetWindow(menu, GW_CHILD); bar != NULL; bar = ::GetWindow(bar, GW_HWNDNEXT))
        for (const auto& item : bar_items(process_id, bar))
            if (item.first == command)
            {
                rect = item.second;
                return true;
            }
    return false;
}

// Tooltips: the common control's, and the balloons the plug-ins' forms
// show, topmost pop-ups of their own that take no focus.
bool is_tooltip(HWND window)
{
    if (!::IsWindowVisible(window))
        return false;
    if (class_of(window) == "tooltips_class32")
        return true;
    const LONG style = ::GetWindowLong(window, GWL_STYLE);
    const LONG ex_style = ::GetWindowLong(window, GWL_EXSTYLE);
    return (ex_style & WS_EX_TOPMOST) != 0 && (ex_style & WS_EX_TOOLWINDOW) == 0 && (style & WS_POPUP) != 0 &&
           (style & WS_CAPTION) != WS_CAPTION && ::GetWindow(window, GW_CHILD) == NULL;
}

// Whether a top-level window lies above another in the Z order.
bool lies_above(HWND upper, HWND lower)
{
    for (HWND above = ::GetWindow(lower, GW_HWNDPREV); above != NULL; above = ::GetWindow(above, GW_HWNDPREV))
        if (above == upper)
            return true;
    return false;
}

std::string rect_text(const RECT& rect)
{
    std::ostringstream text;
    text << "(" << rect.left << "," << rect.top << ")-(" << rect.right << "," << rect.bottom << ")";
    return text.str();
}

// A window as a user would name it: its text or class, and the plug-in
// window or top-level window it belongs to.
std::string describe(const KorvoProcess& korvo, HWND window)
{
    if (window == NULL)
        return "nothing";
    std::string name = text_of(window).empty() ? class_of(window) : "\"" + text_of(window) + "\"";
    for (HWND up = ::GetParent(window); up != NULL; up = ::GetParent(up))
    {
        if (::GetParent(up) == korvo.mdi_client())
            return name + " in " + text_of(up) + "'s view";
        if (up == korvo.main_window())
            return name + " of korvo's main frame";
    }
    const HWND root = ::GetAncestor(window, GA_ROOT);
    if (root != window)
        return name + " in " + describe(korvo, root);
    return name;
}

// The screen once two looks a moment apart agree.
std::vector<DWORD> settled_screen(const RECT& screen)
{
    std::vector<DWORD> seen = screen_pixels(screen);
    wait_until(
        [&screen, &seen] {
            ::Sleep(250);
            std::vector<DWORD> again = screen_pixels(screen);
            const bool same = again == seen;
            seen = std::move(again);
            return same;
        },
        5000);
    return seen;
}

// Where the caret blinks, on the screen: empty when none shows.
RECT caret_of(const KorvoProcess& korvo)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    const DWORD thread = ::GetWindowThreadProcessId(korvo.main_window(), NULL);
    if (!::GetGUIThreadInfo(thread, &info) || info.hwndCaret == NULL)
        return RECT{};
    RECT caret = info.rcCaret;
    ::MapWindowPoints(info.hwndCaret, NULL, reinterpret_cast<POINT*>(&caret), 2);
    ::InflateRect(&caret, 2, 2);
    return caret;
}

// What the user sees against a full repaint of korvo's windows: each
// rectangle of differing pixels named by the window that shows there.
std::string stale_areas(const KorvoProcess& korvo, const std::string& step)
{
    const RECT screen = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    ::Sleep(300);
    const std::vector<DWORD> seen = settled_screen(screen);
    const RECT caret_before = caret_of(korvo);
    for (HWND window : top_windows(korvo.process_id()))
        ::RedrawWindow(window, NULL, NULL,
                       RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const std::vector<DWORD> repainted = settled_screen(screen);
    const RECT caret_after = caret_of(korvo);
    if (seen.size() != repainted.size())
        return "the screen changed size";
    const int width = screen.right;
    RECT box = {width, screen.bottom, -1, -1};
    std::size_t differing = 0;
    std::size_t white = 0;
    for (std::size_t i = 0; i < seen.size(); i++)
    {
        const POINT point = {static_cast<int>(i % static_cast<std::size_t>(width)),
                             static_cast<int>(i / static_cast<std::size_t>(width))};
        if (seen[i] == repainted[i] || ::PtInRect(&caret_before, point) || ::PtInRect(&caret_after, point))
            continue;
        differing++;
        if (seen[i] == 0xFFFFFF)
            white++;
        box.left = std::min(box.left, point.x);
        box.top = std::min(box.top, point.y);
        box.right = std::max(box.right, point.x + 1);
        box.bottom = std::max(box.bottom, point.y + 1);
    }
    if (differing == 0)
        return "";
    save_pixels(shot_named(step + "_seen"), screen, seen);
    save_pixels(shot_named(step + "_repainted"), screen, repainted);
    std::ostringstream text;
    text << differing << " pixels (" << white * 100 / differing << "% of them white) differ from a full repaint in "
         << rect_text(box) << ", where " << describe(korvo, ::WindowFromPoint(centre_of(box))) << " shows";
    return text.str();
}

// What a user would find wrong after a step; empty when nothing.
std::vector<std::string> faults_seen(const KorvoProcess& korvo, const std::string& step)
{
    if (!korvo.running())
        return {"korvo is no longer running"};
    std::vector<std::string> faults;
    const HWND main = korvo.main_window();
    POINT pointer = {};
    ::GetCursorPos(&pointer);
    const std::vector<HWND> menus = open_menus(korvo);
    for (HWND window : top_windows(korvo.process_id()))
    {
        const RECT rect = window_rect(window);
        if (window == main || ::IsRectEmpty(&rect))
            continue;
        if (!lies_above(window, main))
            faults.push_back(describe(korvo, window) + " at " + rect_text(rect) + " lies below korvo's main frame");
        if (!is_tooltip(window))
            continue;
        if (::PtInRect(&rect, pointer))
            faults.push_back("a tooltip at " + rect_text(rect) + " lies under the pointer, over " +
                             describe(korvo, ::WindowFromPoint(pointer)));
        for (HWND menu : menus)
        {
            RECT menu_rect = window_rect(menu);
            RECT overlap = {};
            if (::IntersectRect(&overlap, &rect, &menu_rect))
                faults.push_back("a tooltip at " + rect_text(rect) + " lies over the open menu at " +
                                 rect_text(menu_rect));
        }
    }
    const std::string stale = stale_areas(korvo, step);
    if (!stale.empty())
        faults.push_back(stale);
    return faults;
}

std::string joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& text : texts)
        all += (all.empty() ? "" : "; ") + text;
    return all;
}

// korvo with the plug-ins it ships, started from fresh settings in a folder
// of its own, walked step by step.
class Tour
{
public:
    explicit Tour(const std::string& name) : m_name(name)
    {
        std::vector<std::string> plugins;
        for (const char* plugin : {"portlink", "zim", "tailor", "seedvaults"})
            plugins.push_back(program_folder() + "..\\dist\\" + plugin + ".dll");
        m_folder = make_folder(program_folder() + "korvo-tour-" + name, plugins);
        ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    }

    bool start()
    {
        if (!m_korvo.start(kKorvoExe, m_folder) || m_korvo.wait_for_main_window() == NULL)
            return false;
        const KorvoProcess& korvo = m_korvo;
        const bool opened = wait_until([&korvo] {
            for (const std::string& title : kViews)
                if (korvo.child_titled(title) == NULL)
                    return false;
            return korvo.active_child_title() == "COM connection";
        });
        ::SetForegroundWindow(korvo.main_window());
        ::Sleep(500);
        return opened;
    }

    KorvoProcess& korvo() { return m_korvo; }

    // The step done, then looked at. A korvo that ended is started again,
    // so that the steps after it are still walked.
    void step(const std::string& what, const std::function<void()>& act)
    {
        m_steps++;
        char number[8];
        std::snprintf(number, sizeof(number), "%02d", m_steps);
        const std::string name = m_name + "_" + number;
        act();
        const std::vector<std::string> faults = faults_seen(m_korvo, name);
        EXPECT_TRUE(faults.empty()) << "step " << name << ", " << what << ": " << joined(faults);
        if (!faults.empty())
            save_screen(shot_named(name));
        if (!m_korvo.running())
        {
            m_korvo.ends_within_limit();
            EXPECT_TRUE(start()) << "korvo started again after step " << name;
        }
    }

    bool close() { return m_korvo.close(); }

private:
    std::string m_name;
    std::string m_folder;
    KorvoProcess m_korvo;
    int m_steps = 0;
};

HWND menu_bar_of(const KorvoProcess& korvo)
{
    return find_descendant(korvo.main_window(), kMenuBarId);
}

// Where the pointer rests between steps: on the main frame's caption, clear
// of bars, tabs, views and the hidden panes' tabs.
POINT resting_point(const KorvoProcess& korvo)
{
    const RECT frame = window_rect(korvo.main_window());
    return POINT{(frame.left + frame.right) / 2, frame.top + ::GetSystemMetrics(SM_CYFRAME) + 6};
}

// The MDI tab strip: the visible window beside the plug-in windows that
// holds them and its row of tabs above them; NULL while no tabs show.
HWND mdi_tab_strip(const KorvoProcess& korvo)
{
    const RECT client = window_rect(korvo.mdi_client());
    for (HWND window = ::GetWindow(korvo.main_window(), GW_CHILD); window != NULL;
         window = ::GetWindow(window, GW_HWNDNEXT))
    {
        const RECT rect = window_rect(window);
        if (window != korvo.mdi_client() && ::IsWindowVisible(window) && rect.left <= client.left &&
            rect.right >= client.right && rect.top < client.top && rect.bottom >= client.bottom)
            return window;
    }
    return NULL;
}

// Where each plug-in window's tab lies, relative to the strip: found by
// clicking along the strip's left part, as the eye runs along it.
std::map<std::string, POINT> tab_points(const KorvoProcess& korvo)
{
    const HWND strip = mdi_tab_strip(korvo);
    const RECT rect = window_rect(strip);
    const RECT client = window_rect(korvo.mdi_client());
    const int y = (rect.top + client.top) / 2;
    std::map<std::string, std::pair<int, int>> runs;
    for (int x = rect.left + 4; strip != NULL && x < rect.left + (rect.right - rect.left) * 3 / 5; x += 8)
    {
        click_at(POINT{x, y});
        ::Sleep(100);
        const std::string title = korvo.active_child_title();
        auto found = runs.find(title);
        if (found == runs.end())
            runs[title] = {x, x};
        else
            found->second.second = x;
    }
    std::map<std::string, POINT> points;
    for (const auto& run : runs)
        points[run.first] =
            POINT{std::min(run.second.first + 12, (run.second.first + run.second.second) / 2) - rect.left,
                  y - rect.top};
    return points;
}

bool click_tab(const KorvoProcess& korvo, const std::map<std::string, POINT>& tabs, const std::string& title)
{
    const auto tab = tabs.find(title);
    const HWND strip = mdi_tab_strip(korvo);
    if (tab == tabs.end() || strip == NULL)
        return false;
    const RECT rect = window_rect(strip);
    click_at(POINT{rect.left + tab->second.x, rect.top + tab->second.y});
    return wait_until([&korvo, &title] { return korvo.active_child_title() == title; });
}

HWND output_pane(const KorvoProcess& korvo)
{
    HWND pane = find_descendant(korvo.main_window(), kOutputPaneId);
    for (HWND top : top_windows(korvo.process_id()))
        if (pane == NULL)
            pane = find_descendant(top, kOutputPaneId);
    return pane;
}

// A point on the pane's caption clear of its text and buttons.
POINT caption_grab(HWND pane)
{
    const RECT rect = window_rect(pane);
    return POINT{rect.left + std::min(60L, (rect.right - rect.left) / 4), rect.top + 8};
}

// The caption button of the pane with the hit code, found as the pane
// answers for each point of its caption's row.
RECT caption_button(HWND pane, int hit)
{
    const RECT rect = window_rect(pane);
    RECT button = {rect.right, rect.top + 8, rect.left, rect.top + 9};
    for (int x = rect.left; x < rect.right; x++)
        if (::SendMessage(pane, WM_NCHITTEST, 0, MAKELPARAM(x, rect.top + 8)) == hit)
        {
            button.left = std::min(button.left, static_cast<LONG>(x));
            button.right = std::max(button.right, static_cast<LONG>(x + 1));
        }
    return button.left < button.right ? button : RECT{};
}

// The visible topmost tool windows of korvo while a pane is dragged: the
// docking guide's markers.
std::vector<RECT> docking_markers(DWORD process_id)
{
    std::vector<RECT> markers;
    for (HWND window : top_windows(process_id))
    {
        const LONG ex_style = ::GetWindowLong(window, GWL_EXSTYLE);
        if ((ex_style & WS_EX_TOPMOST) != 0 && (ex_style & WS_EX_TOOLWINDOW) != 0)
            markers.push_back(window_rect(window));
    }
    return markers;
}

enum class Edge
{
    left,
    top,
    right,
    bottom
};

const char* edge_name(Edge edge)
{
    switch (edge)
    {
    case Edge::left:
        return "left";
    case Edge::top:
        return "top";
    case Edge::right:
        return "right";
    default:
        return "bottom";
    }
}

// The guide's marker nearest the frame's edge.
RECT marker_at(const std::vector<RECT>& markers, Edge edge)
{
    auto further = [edge](const RECT& a, const RECT& b) {
        switch (edge)
        {
        case Edge::left:
            return a.left < b.left;
        case Edge::top:
            return a.top < b.top;
        case Edge::right:
            return a.right > b.right;
        default:
            return a.bottom > b.bottom;
        }
    };
    return *std::min_element(markers.begin(), markers.end(), further);
}

// Whether the pane is docked along that edge of the plug-in windows.
bool docked_at(const KorvoProcess& korvo, HWND pane, Edge edge)
{
    if (::GetAncestor(pane, GA_ROOT) != korvo.main_window() || !::IsWindowVisible(pane))
        return false;
    const RECT rect = window_rect(pane);
    const RECT mdi = window_rect(korvo.mdi_client());
    switch (edge)
    {
    case Edge::left:
        return rect.right <= mdi.left;
    case Edge::top:
        return rect.bottom <= mdi.top;
    case Edge::right:
        return rect.left >= mdi.right;
    default:
        return rect.top >= mdi.bottom;
    }
}

// The pane's caption (or its floating frame's) dragged onto the guide's
// marker at the edge. False when no guide showed.
bool drag_onto_marker(const KorvoProcess& korvo, POINT grab, Edge edge)
{
    const POINT middle = centre_of(window_rect(korvo.mdi_client()));
    press_and_move(grab, middle);
    std::vector<RECT> markers;
    if (!wait_until([&markers, &korvo] {
            markers = docking_markers(korvo.process_id());
            return !markers.empty();
        }))
    {
        send_mouse(MOUSEEVENTF_LEFTUP, middle);
        return false;
    }
    const POINT on_marker = centre_of(marker_at(markers, edge));
    send_mouse(MOUSEEVENTF_MOVE, POINT{(middle.x + on_marker.x) / 2, (middle.y + on_marker.y) / 2});
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_MOVE, on_marker);
    ::Sleep(300);
    send_mouse(MOUSEEVENTF_LEFTUP, on_marker);
    return true;
}

// The frame that holds the "Output" pane while it floats, or NULL.
HWND output_frame(const KorvoProcess& korvo)
{
    const HWND pane = output_pane(korvo);
    const HWND root = ::GetAncestor(pane, GA_ROOT);
    return root != korvo.main_window() && ::IsWindowVisible(root) ? root : NULL;
}

// The menu bar as it looks with no menu open and the pointer away from it.
std::vector<DWORD> menu_bar_at_rest(const KorvoProcess& korvo)
{
    move_mouse(resting_point(korvo));
    return settled_screen(window_rect(menu_bar_of(korvo)));
}

bool tip_shown(DWORD process_id)
{
    for (HWND window : top_windows(process_id))
        if (is_tooltip(window))
            return true;
    return false;
}

// The pointer rests on a button until its tip shows, then clicks it where
// it rests and stays there while the button's menu is open.
void open_menu_by_its_button(const KorvoProcess& korvo, POINT button)
{
    move_mouse(button);
    const DWORD id = korvo.process_id();
    EXPECT_TRUE(wait_until([id] { return tip_shown(id); }, 5000)) << "the button's tip shows";
    send_mouse(MOUSEEVENTF_LEFTDOWN, button);
    send_mouse(MOUSEEVENTF_LEFTUP, button);
    EXPECT_NE(nullptr, wait_for_menu(korvo)) << "the button opens its menu";
    ::Sleep(1500);
}

// The MDI tab strip's list button: the middle one of its three buttons
// (scroll, list, close).
HWND tab_list_button(const KorvoProcess& korvo)
{
    std::vector<std::pair<LONG, HWND>> buttons;
    for (HWND child = ::GetWindow(mdi_tab_strip(korvo), GW_CHILD); child != NULL;
         child = ::GetWindow(child, GW_HWNDNEXT))
        if (::IsWindowVisible(child) && class_of(child) == "Button")
            buttons.emplace_back(window_rect(child).left, child);
    std::sort(buttons.begin(), buttons.end());
    return buttons.size() == 3 ? buttons[1].second : NULL;
}

// The menus, by mouse and by keys, from fresh usage data: File shows only
// its show-all item at first.
TEST(KorvoTour, Menus)
{
    Tour tour("menus");
    ASSERT_TRUE(tour.start());
    KorvoProcess& korvo = tour.korvo();
    const std::map<std::string, POINT> tabs = tab_points(korvo);
    ASSERT_EQ(kViews.size(), tabs.size()) << "a tab for each plug-in window";
    tour.step("korvo started", [&] { move_mouse(resting_point(korvo)); });
    std::vector<DWORD> rest = menu_bar_at_rest(korvo);

    tour.step("File clicked", [&] {
        click_at(centre_of(menu_bar_item(korvo.process_id(), menu_bar_of(korvo), "File")));
        EXPECT_NE(nullptr, wait_for_menu(korvo)) << "File opens";
    });
    tour.step("File's show-all item clicked", [&] {
        const HWND file = wait_for_menu(korvo);
        ASSERT_NE(nullptr, file);
        const POINT show_all = centre_of(first_menu_item(korvo.process_id(), file));
        move_mouse(show_all);
        ::Sleep(100);
        send_mouse(MOUSEEVENTF_LEFTDOWN, show_all);
        RECT exit = {};
        EXPECT_TRUE(wait_until([&] { return menu_item(korvo.process_id(), file, kExitCommand, exit); }))
            << "the press on the show-all item shows Exit";
        send_mouse(MOUSEEVENTF_LEFTUP, show_all);
        ::Sleep(1000);
    });
    tour.step("File closed by Esc", [&] {
        press_key(VK_ESCAPE);
        EXPECT_TRUE(wait_until([&] { return open_menus(korvo).empty(); }));
    });
    tour.step("a tab clicked after File was closed", [&] {
        ASSERT_TRUE(click_tab(korvo, tabs, "ZIM"));
        const std::vector<DWORD> now = menu_bar_at_rest(korvo);
        EXPECT_EQ(rest, now) << "the menu bar shows no item highlighted with no menu open";
        if (rest != now)
            save_screen(shot_named("menus_bar_highlighted"));
    });
    rest = menu_bar_at_rest(korvo);
    tour.step("Help clicked", [&] {
        click_at(centre_of(menu_bar_item(korvo.process_id(), menu_bar_of(korvo), "Help")));
        const HWND help = wait_for_menu(korvo);
        ASSERT_NE(nullptr, help) << "Help opens";
        move_mouse(centre_of(first_menu_item(korvo.process_id(), help)));
    });
    tour.step("Help closed by a click on the view", [&] {
        click_at(centre_of(window_rect(korvo.mdi_client())));
        EXPECT_TRUE(wait_until([&] { return open_menus(korvo).empty(); }));
    });
    tour.step("Alt+F", [&] {
        press_alt_with('F');
        EXPECT_NE(nullptr, wait_for_menu(korvo)) << "Alt+F opens File";
    });
    tour.step("Down and Enter on File's show-all item, unless File shows all already", [&] {
        const HWND file = wait_for_menu(korvo);
        ASSERT_NE(nullptr, file);
        RECT exit = {};
        // Once unfolded by the mouse, the menu may show all of itself: Enter
        // would then run Exit.
        if (!menu_item(korvo.process_id(), file, kExitCommand, exit))
        {
            press_key(VK_DOWN);
            press_key(VK_RETURN);
        }
        EXPECT_TRUE(wait_until([&] { return korvo.running() && menu_item(korvo.process_id(), file, kExitCommand, exit); }))
            << "File shows Exit";
    });
    tour.step("Right goes on to Help", [&] {
        press_key(VK_RIGHT);
        ::Sleep(300);
        EXPECT_NE(nullptr, wait_for_menu(korvo));
    });
    tour.step("Esc twice closes the menus", [&] {
        press_key(VK_ESCAPE);
        press_key(VK_ESCAPE);
        EXPECT_TRUE(wait_until([&] { return open_menus(korvo).empty(); }));
        const std::vector<DWORD> now = menu_bar_at_rest(korvo);
        EXPECT_EQ(rest, now) << "the menu bar shows no item highlighted with no menu open";
    });
    tour.step("the bar list by a right click on the menu bar", [&] {
        const RECT bar = window_rect(menu_bar_of(korvo));
        right_click_at(POINT{bar.right - 40, (bar.top + bar.bottom) / 2});
        const HWND list = wait_for_menu(korvo);
        ASSERT_NE(nullptr, list) << "the list of bars opens";
        move_mouse(centre_of(first_menu_item(korvo.process_id(), list)));
    });
    tour.step("the bar list closed by Esc", [&] {
        press_key(VK_ESCAPE);
        EXPECT_TRUE(wait_until([&] { return open_menus(korvo).empty(); }));
        move_mouse(resting_point(korvo));
    });
    tour.step("Output's Window Position button pointed at until its tip shows, then clicked", [&] {
        const RECT button = caption_button(output_pane(korvo), kHitWindowPosition);
        ASSERT_FALSE(::IsRectEmpty(&button)) << "the pane's caption has its Window Position button";
        open_menu_by_its_button(korvo, centre_of(button));
    });
    tour.step("Window Position menu closed by Esc", [&] {
        press_key(VK_ESCAPE);
        EXPECT_TRUE(wait_until([&] { return open_menus(korvo).empty(); }));
        move_mouse(resting_point(korvo));
    });
    tour.step("the tab strip's Active Files button pointed at until its tip shows, then clicked", [&] {
        const HWND list = tab_list_button(korvo);
        ASSERT_NE(nullptr, list) << "the tab strip has its list button";
        open_menu_by_its_button(korvo, centre_of(window_rect(list)));
    });
    tour.step("Active Files closed by Esc", [&] {
        press_key(VK_ESCAPE);
        EXPECT_TRUE(wait_until([&] { return open_menus(korvo).empty(); }));
        move_mouse(resting_point(korvo));
    });
    tour.step("the console's menu by a right click", [&] {
        right_click_at(centre_of(window_rect(korvo.console())));
        const HWND menu = wait_for_menu(korvo);
        ASSERT_NE(nullptr, menu) << "the console's menu opens";
        move_mouse(centre_of(first_menu_item(korvo.process_id(), menu)));
    });
    tour.step("the console's menu closed by Esc", [&] {
        press_key(VK_ESCAPE);
        EXPECT_TRUE(wait_until([&] { return open_menus(korvo).empty(); }));
    });
    EXPECT_TRUE(tour.close());
}

// The "Output" pane to every edge by the docking guide, each time with
// another plug-in window in front, back to the bottom, floated, docked
// again by a double click, hidden by its pin and shown again; then each
// plug-in window by its tab.
TEST(KorvoTour, Panes)
{
    Tour tour("panes");
    ASSERT_TRUE(tour.start());
    KorvoProcess& korvo = tour.korvo();
    const std::map<std::string, POINT> tabs = tab_points(korvo);
    ASSERT_EQ(kViews.size(), tabs.size()) << "a tab for each plug-in window";
    const std::pair<Edge, const char*> moves[] = {{Edge::left, "ZIM"},
                                                  {Edge::top, "Seedvaults"},
                                                  {Edge::right, "TAILOR"},
                                                  {Edge::bottom, "COM connection"}};
    for (const auto& move : moves)
    {
        tour.step(std::string(move.second) + "'s tab clicked", [&] { ASSERT_TRUE(click_tab(korvo, tabs, move.second)); });
        tour.step(std::string("Output docked at the ") + edge_name(move.first) + " by the guide with " + move.second +
                      " in front",
                  [&] {
                      const HWND pane = output_pane(korvo);
                      ASSERT_TRUE(drag_onto_marker(korvo, caption_grab(pane), move.first)) << "the guide shows";
                      EXPECT_TRUE(wait_until([&] { return docked_at(korvo, pane, move.first); }))
                          << "docked at the " << edge_name(move.first);
                      move_mouse(resting_point(korvo));
                  });
    }
    tour.step("Output floated by its caption", [&] {
        const RECT client = window_rect(korvo.mdi_client());
        drag_with_mouse(caption_grab(output_pane(korvo)), POINT{centre_of(client).x, client.top + 80});
        EXPECT_NE(nullptr, wait_for([&] { return output_frame(korvo); })) << "the pane floats";
        move_mouse(resting_point(korvo));
    });
    tour.step("the floating frame docked again by a double click on its caption", [&] {
        const HWND frame = output_frame(korvo);
        ASSERT_NE(nullptr, frame);
        const RECT rect = window_rect(frame);
        double_click_at(POINT{rect.left + 40, rect.top + ::GetSystemMetrics(SM_CYFRAME) + 6});
        EXPECT_TRUE(wait_until([&] { return output_frame(korvo) == NULL; })) << "docked again";
        move_mouse(resting_point(korvo));
    });
    tour.step("Output hidden at the edge by its pin", [&] {
        const HWND pane = output_pane(korvo);
        const RECT pin = caption_button(pane, kHitPin);
        ASSERT_FALSE(::IsRectEmpty(&pin)) << "the pane's caption has its pin";
        click_at(centre_of(pin));
        move_mouse(resting_point(korvo));
        EXPECT_TRUE(wait_until([&] { return !::IsWindowVisible(pane); })) << "the pane slides away";
    });
    tour.step("the hidden Output shown by pointing at its tab", [&] {
        const RECT mdi = window_rect(korvo.mdi_client());
        const RECT frame = window_rect(korvo.main_window());
        // The auto-hide tab lies in the band below the plug-in windows.
        move_mouse(POINT{mdi.left + 30, (mdi.bottom + frame.bottom) / 2 - 4});
        EXPECT_TRUE(wait_until([&] { return ::IsWindowVisible(output_pane(korvo)) != FALSE; })) << "it slides in";
        ::Sleep(500);
    });
    tour.step("Output docked again by its pin", [&] {
        const HWND pane = output_pane(korvo);
        const RECT pin = caption_button(pane, kHitPin);
        ASSERT_FALSE(::IsRectEmpty(&pin));
        click_at(centre_of(pin));
        move_mouse(resting_point(korvo));
        EXPECT_TRUE(wait_until([&] { return docked_at(korvo, pane, Edge::bottom); })) << "docked at the bottom";
    });
    for (const std::string& view : kViews)
        tour.step(view + "'s tab clicked", [&] { ASSERT_TRUE(click_tab(korvo, tabs, view)); });
    tour.step("Ctrl+Tab", [&] {
        type_keys({{VK_CONTROL, true}, {VK_TAB, true}, {VK_TAB, false}, {VK_CONTROL, false}});
        ::Sleep(300);
    });
    tour.step("ZIM's dump path pointed at, then its 备份 button", [&] {
        ASSERT_TRUE(click_tab(korvo, tabs, "ZIM"));
        const HWND zim = korvo.child_titled("ZIM");
        move_mouse(centre_of(window_rect(find_descendant(zim, kZimDumpPathId))));
        const DWORD id = korvo.process_id();
        EXPECT_TRUE(wait_until([id] { return tip_shown(id); }, 5000)) << "the path field's tip shows";
        move_mouse(centre_of(window_rect(find_descendant(zim, kZimDumpId))));
        ::Sleep(300);
    });
    EXPECT_TRUE(tour.close());
}

HWND customize_sheet(const KorvoProcess& korvo)
{
    for (HWND window : top_windows(korvo.process_id()))
        if (text_of(window) == "Customize" && ::IsWindowVisible(window))
            return window;
    return NULL;
}

// A row's text, asked for in wide characters as korvo's lists are wide.
std::string list_row_text(HWND list, int index)
{
    wchar_t row[256] = L"";
    if (::SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0) >= 256)
        return "";
    ::SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(row));
    char narrow[256] = "";
    ::WideCharToMultiByte(CP_ACP, 0, row, -1, narrow, sizeof(narrow), NULL, NULL);
    return narrow;
}

RECT list_row_rect(HWND list, const std::string& text)
{
    RECT rect = {};
    const int count = static_cast<int>(::SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; i++)
    {
        if (list_row_text(list, i) != text)
            continue;
        ::SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(i), 0);
        ::SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&rect));
        ::MapWindowPoints(list, NULL, reinterpret_cast<POINT*>(&rect), 2);
        break;
    }
    return rect;
}

bool click_sheet_tab(DWORD process_id, HWND sheet, int index)
{
    const HWND tabs = ::FindWindowExA(sheet, NULL, "SysTabControl32", NULL);
    RECT tab = {};
    if (tabs == NULL || !ask_korvo(process_id, tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), tab))
        return false;
    ::MapWindowPoints(tabs, NULL, reinterpret_cast<POINT*>(&tab), 2);
    click_at(centre_of(tab));
    return wait_until([tabs, index] { return ::SendMessage(tabs, TCM_GETCURSEL, 0, 0) == index; });
}

// The customise sheet, a toolbar made in it, a look dropped on the menu bar
// and chosen, and korvo closed by its close box and started again.
TEST(KorvoTour, CustomiseLookAndRestart)
{
    Tour tour("customise");
    ASSERT_TRUE(tour.start());
    KorvoProcess& korvo = tour.korvo();
    const DWORD id = korvo.process_id();
    tour.step("Customize... chosen from the bar list", [&] {
        const RECT bar = window_rect(menu_bar_of(korvo));
        right_click_at(POINT{bar.right - 40, (bar.top + bar.bottom) / 2});
        const HWND list = wait_for_menu(korvo);
        ASSERT_NE(nullptr, list);
        RECT item = {};
        ASSERT_TRUE(menu_item(id, list, kCustomizeCommand, item));
        click_at(centre_of(item));
        EXPECT_NE(nullptr, wait_for([&] { return customize_sheet(korvo); })) << "the sheet opens";
        move_mouse(resting_point(korvo));
    });
    tour.step("a click on korvo's view with the sheet open", [&] {
        const RECT mdi = window_rect(korvo.mdi_client());
        click_at(POINT{mdi.right - 40, mdi.bottom - 40});
        ::Sleep(300);
    });
    tour.step("a new toolbar made on the Toolbars page", [&] {
        const HWND sheet = customize_sheet(korvo);
        ASSERT_NE(nullptr, sheet);
        ASSERT_TRUE(click_sheet_tab(id, sheet, 1)) << "the Toolbars page";
        click_at(centre_of(window_rect(find_descendant(sheet, kNewToolbarId))));
        const HWND dialog = wait_for([id] { return find_dialog(id, "Toolbar Name"); });
        ASSERT_NE(nullptr, dialog);
        ::Sleep(200);
        for (char key : std::string("TOUR"))
            press_key(static_cast<WORD>(key));
        press_key(VK_RETURN);
        EXPECT_TRUE(wait_until([dialog] { return !::IsWindow(dialog); }));
        move_mouse(resting_point(korvo));
    });
    tour.step("a click on korvo's view with the new toolbar floating", [&] {
        const RECT mdi = window_rect(korvo.mdi_client());
        click_at(POINT{mdi.right - 40, mdi.bottom - 40});
        ::Sleep(300);
    });
    tour.step("the 2003 look dragged from the Commands page onto the menu bar", [&] {
        const HWND sheet = customize_sheet(korvo);
        ASSERT_NE(nullptr, sheet);
        ASSERT_TRUE(click_sheet_tab(id, sheet, 0)) << "the Commands page";
        const HWND categories = find_descendant(sheet, kCategoriesId);
        const HWND commands = find_descendant(sheet, kCommandsId);
        click_at(centre_of(list_row_rect(categories, "Looks")));
        RECT row = {};
        ASSERT_TRUE(wait_until([&] {
            row = list_row_rect(commands, "2003");
            return !::IsRectEmpty(&row);
        }));
        const HWND menu_bar = menu_bar_of(korvo);
        const std::vector<std::pair<int, RECT>> items = bar_items(id, menu_bar);
        ASSERT_FALSE(items.empty());
        const RECT last = items.back().second;
        drag_with_mouse(centre_of(row), POINT{last.right - 2, (last.top + last.bottom) / 2});
        EXPECT_TRUE(wait_until([&] { return ::SendMessage(menu_bar, TB_GETBUTTONTEXTA, kLook2003, 0) == 4; }))
            << "the menu bar holds the 2003 look";
        move_mouse(resting_point(korvo));
    });
    tour.step("the sheet closed", [&] {
        const HWND sheet = customize_sheet(korvo);
        ASSERT_NE(nullptr, sheet);
        click_at(centre_of(window_rect(::GetDlgItem(sheet, IDCANCEL))));
        EXPECT_TRUE(wait_until([&] { return customize_sheet(korvo) == NULL; }));
        move_mouse(resting_point(korvo));
    });
    tour.step("the 2003 look chosen on the menu bar", [&] {
        for (const auto& item : bar_items(id, menu_bar_of(korvo)))
            if (item.first == kLook2003)
                click_at(centre_of(item.second));
        move_mouse(resting_point(korvo));
        ::Sleep(500);
    });
    tour.step("korvo closed by its close box and started again", [&] {
        const RECT frame = window_rect(korvo.main_window());
        const int caption = ::GetSystemMetrics(SM_CYCAPTION);
        click_at(POINT{frame.right - ::GetSystemMetrics(SM_CXFRAME) - caption / 2 - 2,
                       frame.top + ::GetSystemMetrics(SM_CYFRAME) + caption / 2});
        EXPECT_TRUE(korvo.ends_within_limit()) << "the close box ends korvo";
        EXPECT_TRUE(tour.start());
        move_mouse(resting_point(korvo));
    });
    EXPECT_TRUE(tour.close());
}
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    g_shot_path = shot_path(argc, argv, g_shot_path);
    return RUN_ALL_TESTS();
}
