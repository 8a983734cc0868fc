/*
 * Records a frame's windows before and after a layout restore, with those made and destroyed in
 * between, and replays the change on plain windows to time it. RecordBefore, the restore,
 * RecordAfter and Measure must come in that order, the first three on one thread. A snapshot lists
 * parents ahead of their children, and the replay relies on this to find a parent's plain window
 * by index. m_plainOf links each recorded handle to its plain window and is rebuilt for every run.
 */
#include "BareRestoreReference.h"

#include "foundation/benchmarks/VrxPBenchmarkRuns.h"

#include <chrono>
#include <cstdio>
#include <set>

namespace
{
const char plainClass[] = "BareRestoreWindow";
// The window styles, not the control styles of the original's class.
const DWORD windowStyles = 0xFFFF0000;
const DWORD windowExStyles = WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW;
// The hook procedure gets no pointer of its own, so it finds the recording object here; only one
// recording can run at a time.
BareRestoreReference* s_pRecording = nullptr;

void RegisterPlainClass()
{
    WNDCLASS windowClass = {};
    // The class stays registered after the first call, so later calls stop here.
    if (::GetClassInfo(::GetModuleHandle(NULL), plainClass, &windowClass))
        return;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = ::DefWindowProc;
    windowClass.hInstance = ::GetModuleHandle(NULL);
    windowClass.hCursor = ::LoadCursor(NULL, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    windowClass.lpszClassName = plainClass;
    ::RegisterClass(&windowClass);
}
} // namespace

void BareRestoreReference::RecordBefore(HWND hFrame)
{
    m_before = Snapshot(hFrame);
    m_changes.clear();
    s_pRecording = this;
    // A hook on a thread of this process needs no module handle. It sees only this thread's
    // windows.
    m_hRecorder = ::SetWindowsHookEx(WH_CBT, RecordChange, NULL, ::GetCurrentThreadId());
}

void BareRestoreReference::RecordAfter(HWND hFrame)
{
    // If the hook could not be set, m_changes stays empty and the replay works from the two
    // snapshots alone.
    if (m_hRecorder != NULL)
        ::UnhookWindowsHookEx(m_hRecorder);
    m_hRecorder = NULL;
    s_pRecording = nullptr;
    m_after = Snapshot(hFrame);
}

LRESULT CALLBACK BareRestoreReference::RecordChange(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (s_pRecording != nullptr && (nCode == HCBT_CREATEWND || nCode == HCBT_DESTROYWND))
    {
        Change change;
        change.made = nCode == HCBT_CREATEWND;
        change.original = reinterpret_cast<HWND>(wParam);
        // Only a creation passes a CBT_CREATEWND in lParam; for a destruction the handle is all
        // that is recorded.
        if (change.made)
        {
            const CREATESTRUCT& create = *reinterpret_cast<CBT_CREATEWND*>(lParam)->lpcs;
            change.parent = create.hwndParent;
            // CW_USEDEFAULT is the smallest int, a mark and not a coordinate. It becomes 0 before
            // it can enter the sums below.
            const int x = create.x == CW_USEDEFAULT ? 0 : create.x;
            const int y = create.y == CW_USEDEFAULT ? 0 : create.y;
            const int cx = create.cx == CW_USEDEFAULT ? 0 : create.cx;
            const int cy = create.cy == CW_USEDEFAULT ? 0 : create.cy;
            change.rect = {x, y, x + cx, y + cy};
            change.style = static_cast<DWORD>(create.style) & windowStyles;
            change.exStyle = create.dwExStyle & windowExStyles;
        }
        s_pRecording->m_changes.push_back(change);
    }
    // The next hook's answer is returned unchanged, so recording does not itself block a window.
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}

std::vector<BareRestoreReference::Window> BareRestoreReference::Snapshot(HWND hFrame)
{
    std::vector<Window> windows;
    AddWindow(hFrame, -1, windows);
    // Owned top-level windows are not children of the frame, so they are sought among the
    // desktop's children. Only those the frame owns directly are taken.
    for (HWND hTop = ::GetWindow(::GetDesktopWindow(), GW_CHILD); hTop != NULL; hTop = ::GetWindow(hTop, GW_HWNDNEXT))
        if (::GetWindow(hTop, GW_OWNER) == hFrame)
            AddWindow(hTop, -1, windows);
    return windows;
}

// Goes depth first and appends a window before its children, so a parent's index is always lower
// than its child's.
void BareRestoreReference::AddWindow(HWND hWnd, int nParent, std::vector<Window>& windows)
{
    Window window;
    window.original = hWnd;
    window.parent = nParent;
    ::GetWindowRect(hWnd, &window.rect);
    // Both corners are converted from the screen to the parent's client area. With that area's
    // origin at (100, 200), a window at (110, 230) is recorded at (10, 30).
    if (nParent >= 0)
        ::MapWindowPoints(NULL, windows[size_t(nParent)].original, reinterpret_cast<POINT*>(&window.rect), 2);
    window.style = static_cast<DWORD>(::GetWindowLongPtr(hWnd, GWL_STYLE)) & windowStyles;
    window.exStyle = static_cast<DWORD>(::GetWindowLongPtr(hWnd, GWL_EXSTYLE)) & windowExStyles;
    windows.push_back(window);
    // An index stays valid while the recursion grows the vector; a reference to the element might
    // not.
    const int nSelf = static_cast<int>(windows.size()) - 1;
    for (HWND hChild = ::GetWindow(hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        AddWindow(hChild, nSelf, windows);
}

namespace
{
// A top-level window other than the frame is owned by the frame's plain window.
HWND MakePlain(DWORD exStyle, DWORD style, const RECT& rect, HWND hParentOrOwner)
{
    // The last handle is the parent for a WS_CHILD style and the owner for a top-level window.
    return ::CreateWindowEx(exStyle, plainClass, "", style, rect.left, rect.top, rect.right - rect.left,
                            rect.bottom - rect.top, hParentOrOwner, NULL, ::GetModuleHandle(NULL), NULL);
}
} // namespace

bool BareRestoreReference::MakeBefore()
{
    RegisterPlainClass();
    m_plainOf.clear();
    std::vector<HWND> plain;
    for (const Window& window : m_before)
    {
        // The parent's lower index means its plain window exists already. The first window is the
        // frame and gets neither parent nor owner.
        const HWND hParent = window.parent >= 0 ? plain[size_t(window.parent)] : plain.empty() ? NULL : plain.front();
        plain.push_back(MakePlain(window.exStyle, window.style, window.rect, hParent));
        // The windows made so far stay in m_plainOf, so DestroyAll can still remove them.
        if (plain.back() == NULL)
            return false;
        m_plainOf[window.original] = plain.back();
    }
    return true;
}

void BareRestoreReference::Restore(UINT nRepaintFlags)
{
    const HWND hFramePlain = m_plainOf[m_before.front().original];
    // The windows as the restore made and destroyed them, in its order.
    std::map<HWND, HWND> plainOf = m_plainOf;
    // The replay works on a copy of the map, since it adds windows that may last only a while.
    // m_plainOf must keep the windows of the layout before for the clean-up below and for
    // DestroyAll.
    for (const Change& change : m_changes)
    {
        // A parent that is null or was not recorded is replaced by the frame's plain window.
        const auto parent = plainOf.find(change.parent);
        if (change.made)
            plainOf[change.original] = MakePlain(change.exStyle, change.style, change.rect,
                                                 parent != plainOf.end() ? parent->second : hFramePlain);
        else if (plainOf.count(change.original) != 0)
        {
            ::DestroyWindow(plainOf[change.original]);
            plainOf.erase(change.original);
        }
    }
    // Made where the restore made none, or given their new parent, parents first.
    std::vector<HWND> plain(m_after.size(), NULL);
    for (size_t i = 0; i < m_after.size(); i++)
    {
        const Window& window = m_after[i];
        const HWND hParent = window.parent >= 0 ? plain[size_t(window.parent)] : i == 0 ? NULL : hFramePlain;
        const auto known = plainOf.find(window.original);
        // IsWindow catches a plain window that went down with its parent while its entry stayed in
        // the map.
        if (known == plainOf.end() || !::IsWindow(known->second))
            plain[i] = MakePlain(window.exStyle, window.style, window.rect, hParent);
        else
        {
            plain[i] = known->second;
            // Top-level windows are left out, since GetParent can answer with an owner for them.
            if (window.parent >= 0 && ::GetParent(plain[i]) != hParent)
                ::SetParent(plain[i], hParent);
        }
    }
    // The windows whose place or visibility changed, one batch per parent.
    for (int nParent = -1; nParent < static_cast<int>(m_after.size()); nParent++)
    {
        HDWP hdwp = NULL;
        for (size_t i = 0; i < m_after.size(); i++)
        {
            const Window& window = m_after[i];
            if (window.parent != nParent || plain[i] == NULL)
                continue;
            RECT rect = {};
            ::GetWindowRect(plain[i], &rect);
            // The current rectangle is brought into the coordinates of the recorded one, so the
            // two can be compared.
            if (nParent >= 0)
                ::MapWindowPoints(NULL, plain[size_t(nParent)], reinterpret_cast<POINT*>(&rect), 2);
            const bool bVisible = (window.style & WS_VISIBLE) != 0;
            const bool bShown = (::GetWindowLongPtr(plain[i], GWL_STYLE) & WS_VISIBLE) != 0;
            // A window already in place with the right visibility is left out, and a parent
            // without changes opens no batch.
            if (::EqualRect(&rect, &window.rect) && bVisible == bShown)
                continue;
            if (hdwp == NULL)
                hdwp = ::BeginDeferWindowPos(static_cast<int>(m_after.size()));
            const UINT nShow = bVisible == bShown ? 0 : bVisible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
            // The returned handle may differ from the one passed in, so it has to replace it for
            // the next call.
            hdwp = ::DeferWindowPos(hdwp, plain[i], NULL, window.rect.left, window.rect.top,
                                    window.rect.right - window.rect.left, window.rect.bottom - window.rect.top,
                                    SWP_NOZORDER | SWP_NOACTIVATE | nShow);
        }
        if (hdwp != NULL)
            ::EndDeferWindowPos(hdwp);
    }
    // Those gone with a parent the restore destroyed, children before their parents.
    std::set<HWND> kept;
    for (const Window& window : m_after)
        kept.insert(window.original);
    // Parents have the lower indexes, so counting down reaches children first. With three windows
    // i takes the values 2, 1 and 0.
    for (size_t i = m_before.size(); i-- > 0;)
    {
        const HWND hPlain = m_plainOf[m_before[i].original];
        if (kept.count(m_before[i].original) == 0 && ::IsWindow(hPlain))
            ::DestroyWindow(hPlain);
    }
    ::RedrawWindow(hFramePlain, nullptr, nullptr, nRepaintFlags);
}

void BareRestoreReference::DestroyAll()
{
    // The frame's plain window takes its children and the windows it owns along.
    if (!m_before.empty())
        ::DestroyWindow(m_plainOf[m_before.front().original]);
    m_plainOf.clear();
}

void BareRestoreReference::Measure(const char* what, int nRuns, UINT nRepaintFlags)
{
    char name[96];
    // The first entry of a snapshot is the frame, so both must start with the same handle.
    // Otherwise an empty list of runs is printed under a name that says so.
    if (m_before.empty() || m_after.empty() || m_before.front().original != m_after.front().original)
    {
        snprintf(name, sizeof(name), "%s: no bare reference", what);
        VrxPPrintRuns(name, {});
        return;
    }
    // Hiding a top-level window takes its children off the screen too, so the recorded windows do
    // not cover the plain ones. Only those visible now are noted, and only they are shown again.
    std::vector<HWND> hidden;
    for (const Window& window : m_after)
        if (window.parent < 0 && ::IsWindowVisible(window.original))
        {
            ::ShowWindow(window.original, SW_HIDE);
            hidden.push_back(window.original);
        }
    std::vector<double> times;
    bool bMade = true;
    for (int i = 0; i < nRuns && bMade; i++)
    {
        bMade = MakeBefore();
        VrxPPumpBenchmarkMessages();
        // Building the plain windows and handling their messages is finished before the clock
        // starts. It stops before the queue is pumped again, so only Restore itself is timed.
        const auto start = std::chrono::steady_clock::now();
        if (bMade)
            Restore(nRepaintFlags);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        VrxPPumpBenchmarkMessages();
        DestroyAll();
        VrxPPumpBenchmarkMessages();
    }
    snprintf(name, sizeof(name), "%s, %d plain windows before, %d after", what, static_cast<int>(m_before.size()),
             static_cast<int>(m_after.size()));
    if (!bMade)
        snprintf(name, sizeof(name), "%s: the plain windows could not be made", what);
    // When a run could not be built, the times gathered so far are dropped.
    VrxPPrintRuns(name, bMade ? times : std::vector<double>());
    // The messages are counted in an extra run, which keeps the counter's own cost out of the
    // times.
    if (bMade && MakeBefore())
    {
        VrxPPumpBenchmarkMessages();
        {
            // The counter starts once the building messages are handled and prints before
            // DestroyAll, so it covers the restore and the messages it leaves in the queue.
            VrxPWindowMessageCounter counter;
            Restore(nRepaintFlags);
            VrxPPumpBenchmarkMessages();
            counter.Print(1);
        }
        DestroyAll();
        VrxPPumpBenchmarkMessages();
    }
    // SW_SHOWNA brings the windows back without activating them.
    for (HWND hWnd : hidden)
        ::ShowWindow(hWnd, SW_SHOWNA);
}
