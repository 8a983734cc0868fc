/*
 * Starts a korvo process, finds its windows and ends it. start fills the process handles and
 * wait_for_main_window stores the main frame, from which the MDI, console and message calls set
 * out, so they need that wait to have succeeded. ends_within_limit closes the handles and clears
 * this state.
 */
#include "KorvoProcess.h"

#include "WindowDriver.h"

#include <cstdio>

namespace windriver
{
const char KorvoProcess::kMainClass[] = "KORVO::Mainframe";

KorvoProcess::~KorvoProcess()
{
    if (m_process.hProcess != NULL && !close())
        ::TerminateProcess(m_process.hProcess, 1);
}

bool KorvoProcess::start(const std::string& exe, const std::string& folder)
{
    // A colon marks a path with a drive letter, which is used as it stands.
    std::string path = exe.find(':') == std::string::npos ? program_folder() + exe : exe;
    // Quotes keep a path with spaces from being split into program and arguments.
    std::string command = "\"" + path + "\"";
    // CreateProcessA takes a non-const command line, hence a writable copy with its own closing
    // zero.
    std::vector<char> line(command.begin(), command.end());
    line.push_back('\0');
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    // Wine, loaded, now and then refuses a start it makes a moment later:
    // one more try, said, not hidden.
    for (int attempt = 1; attempt <= 2; ++attempt)
    {
        if (::CreateProcessA(NULL, line.data(), NULL, NULL, FALSE, 0, NULL, folder.c_str(), &startup, &m_process))
            return true;
        m_process = {};
        // Read before fprintf and Sleep, which may replace the thread's last error.
        m_start_error = ::GetLastError();
        std::fprintf(stderr, "%s did not start in %s (error %lu, try %d)\n", path.c_str(), folder.c_str(),
                     m_start_error, attempt);
        ::Sleep(1000);
    }
    return false;
}

HWND KorvoProcess::wait_for_main_window()
{
    DWORD id = process_id();
    m_main = wait_for([id] { return find_top_window(id, kMainClass); });
    return m_main;
}

HWND KorvoProcess::mdi_client() const
{
    return ::FindWindowExA(m_main, NULL, "MDICLIENT", NULL);
}

HWND KorvoProcess::console() const
{
    // A user may have left the output pane floating, in a frame of its own.
    HWND pane = find_descendant(m_main, kOutputPaneId);
    for (HWND top : top_windows(process_id()))
    {
        // Stops at once when the pane is docked in the main frame, else after the top window that
        // holds it.
        if (pane != NULL)
            break;
        pane = find_descendant(top, kOutputPaneId);
    }
    return ::GetDlgItem(pane, kConsoleId);
}

std::string KorvoProcess::console_text() const
{
    return text_of(console());
}

HWND KorvoProcess::child_titled(const std::string& title) const
{
    // Goes through the direct children from the top of the z-order; the first exact title wins.
    for (HWND window = ::GetWindow(mdi_client(), GW_CHILD); window != NULL; window = ::GetWindow(window, GW_HWNDNEXT))
    {
        if (text_of(window) == title)
            return window;
    }
    return NULL;
}

std::string KorvoProcess::active_child_title() const
{
    return text_of(reinterpret_cast<HWND>(::SendMessageA(mdi_client(), WM_MDIGETACTIVE, 0, 0)));
}

void KorvoProcess::copy_data(const std::string& bytes) const
{
    // The size leaves out the closing zero. SendMessage returns only after korvo has handled the
    // message, so the bytes need to last no longer than this call.
    COPYDATASTRUCT data = {0, static_cast<DWORD>(bytes.size()), const_cast<char*>(bytes.data())};
    ::SendMessageA(m_main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

bool KorvoProcess::close()
{
    if (m_main != NULL)
        ::PostMessageA(m_main, WM_CLOSE, 0, 0);
    return ends_within_limit();
}

bool KorvoProcess::ends_within_limit()
{
    // With no process there is nothing to wait for, so closing a second time also succeeds.
    if (m_process.hProcess == NULL)
        return true;
    bool ended = ::WaitForSingleObject(m_process.hProcess, kWaitLimit) == WAIT_OBJECT_0;
    if (!ended)
        ::TerminateProcess(m_process.hProcess, 1);
    ::CloseHandle(m_process.hThread);
    ::CloseHandle(m_process.hProcess);
    // Cleared so that the closed handles are not used again and running() turns false.
    m_process = {};
    m_main = NULL;
    return ended;
}

bool KorvoProcess::running() const
{
    // A wait of 0 ms only looks: a timeout means that the process has not ended.
    return m_process.hProcess != NULL && ::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

// The folder name must not be empty, since back() needs a character. Subfolders and their contents
// stay.
std::string make_folder(const std::string& folder, const std::vector<std::string>& files)
{
    std::string path = folder.back() == '\\' ? folder : folder + "\\";
    ::CreateDirectoryA(path.c_str(), NULL);
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((path + "*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE)
    {
        do
        {
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                ::DeleteFileA((path + found.cFileName).c_str());
        } while (::FindNextFileA(search, &found));
        ::FindClose(search);
    }
    // Each copy keeps its bare file name. Without a backslash find_last_of gives npos, and npos +
    // 1 is 0, so the whole string is used.
    for (const std::string& file : files)
        ::CopyFileA(file.c_str(), (path + file.substr(file.find_last_of('\\') + 1)).c_str(), FALSE);
    return path;
}
} // namespace windriver
