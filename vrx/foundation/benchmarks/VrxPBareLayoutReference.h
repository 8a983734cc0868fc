#pragma once

// The window system's share of a layout step: a plain top-level window with
// plain children in the same tree as a library window's, of the same window
// styles, places and sizes as the library's layout gave them at each layout
// noted. Resized to one of those sizes, it moves from its WM_SIZE, as the
// library's layout does, the children whose place changed, in one batch per
// parent; a step that keeps the window's size (a slider moved) moves them
// the same way to the layout asked for. Its windows draw nothing but the
// erase with their class brush.

#include "foundation/benchmarks/VrxPBenchmarkRuns.h"

#include <windows.h>

#include <cstdio>
#include <functional>
#include <vector>

class VrxPBareLayoutReference
{
public:
    VrxPBareLayoutReference() = default;
    ~VrxPBareLayoutReference() { Close(); }
    VrxPBareLayoutReference(const VrxPBareLayoutReference&) = delete;
    VrxPBareLayoutReference& operator=(const VrxPBareLayoutReference&) = delete;

    // Notes where the windows inside hTop lie at hTop's present size; false
    // when they are not the windows of the layouts noted before.
    bool Record(HWND hTop)
    {
        Layout layout;
        RECT rectWindow = {};
        ::GetWindowRect(hTop, &rectWindow);
        layout.windowSize = {rectWindow.right - rectWindow.left, rectWindow.bottom - rectWindow.top};
        RECT rectClient = {};
        ::GetClientRect(hTop, &rectClient);
        layout.clientSize = {rectClient.right, rectClient.bottom};
        AddChildren(hTop, -1, layout.windows);
        if (!m_layouts.empty() && !SameTree(m_layouts.front().windows, layout.windows))
            return false;
        m_layouts.push_back(layout);
        return true;
    }

    // Makes the plain windows as the first layout noted lays them, where
    // hTop lies, and hides hTop while they live.
    bool Open(HWND hTop)
    {
        if (m_layouts.empty() || m_hTop != NULL)
            return false;
        RegisterClasses();
        RECT rectWindow = {};
        ::GetWindowRect(hTop, &rectWindow);
        const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongPtr(hTop, GWL_STYLE)) & ~WS_VISIBLE & ~WS_MAXIMIZE;
        m_hTop = ::CreateWindowEx(0, topClass, "bare", dwStyle, rectWindow.left, rectWindow.top,
                                  m_layouts.front().windowSize.cx, m_layouts.front().windowSize.cy, NULL, NULL,
                                  ::GetModuleHandle(NULL), NULL);
        if (m_hTop == NULL)
            return false;
        ::SetWindowLongPtr(m_hTop, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        for (const Placement& placement : m_layouts.front().windows)
        {
            const RECT& rect = placement.rect;
            const HWND hChild =
                ::CreateWindowEx(placement.exStyle, childClass, "", placement.style, rect.left, rect.top,
                                 rect.right - rect.left, rect.bottom - rect.top, ParentOf(placement), NULL,
                                 ::GetModuleHandle(NULL), NULL);
            if (hChild == NULL)
            {
                Close();
                return false;
            }
            m_windows.push_back(hChild);
        }
        m_hHidden = hTop;
        ::ShowWindow(hTop, SW_HIDE);
        ::ShowWindow(m_hTop, SW_SHOW);
        ::UpdateWindow(m_hTop);
        VrxPPumpBenchmarkMessages();
        return true;
    }

    // Gives the top-level window the size of the layout noted nLayout-th.
    void Resize(size_t nLayout)
    {
        const SIZE& size = m_layouts[nLayout % m_layouts.size()].windowSize;
        ::SetWindowPos(m_hTop, NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // Moves the children to the layout noted nLayout-th, the top-level
    // window keeping its size.
    void Arrange(size_t nLayout) { ArrangeLayout(m_layouts[nLayout % m_layouts.size()]); }

    HWND Top() const { return m_hTop; }
    int CountChildren() const { return static_cast<int>(m_windows.size()); }

    // Destroys the plain windows and shows the library's window again.
    void Close()
    {
        if (m_hTop != NULL)
            ::DestroyWindow(m_hTop);
        m_hTop = NULL;
        m_windows.clear();
        if (m_hHidden != NULL)
            ::ShowWindow(m_hHidden, SW_SHOW);
        m_hHidden = NULL;
    }

private:
    // A window inside the top-level one: its parent (an index into the
    // layout's windows, -1 for the top-level window), its place in the
    // parent's client area, and its window styles.
    struct Placement
    {
        int parent = -1;
        RECT rect = {};
        DWORD style = 0;
        DWORD exStyle = 0;
    };

    struct Layout
    {
        SIZE windowSize = {};
        SIZE clientSize = {};
        std::vector<Placement> windows;
    };

    static constexpr const char* topClass = "VrxPBareLayoutTop";
    static constexpr const char* childClass = "VrxPBareLayoutChild";

    // Parents before their children, siblings in their order above each other.
    static void AddChildren(HWND hParent, int nParent, std::vector<Placement>& windows)
    {
        for (HWND hChild = ::GetWindow(hParent, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        {
            Placement placement;
            placement.parent = nParent;
            ::GetWindowRect(hChild, &placement.rect);
            ::MapWindowPoints(NULL, hParent, reinterpret_cast<POINT*>(&placement.rect), 2);
            // The window styles, not the control styles of the original's class.
            placement.style = static_cast<DWORD>(::GetWindowLongPtr(hChild, GWL_STYLE)) & 0xFFFF0000;
            placement.exStyle = static_cast<DWORD>(::GetWindowLongPtr(hChild, GWL_EXSTYLE)) &
                                (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE);
            windows.push_back(placement);
            AddChildren(hChild, static_cast<int>(windows.size()) - 1, windows);
        }
    }

    static bool SameTree(const std::vector<Placement>& first, const std::vector<Placement>& other)
    {
        if (first.size() != other.size())
            return false;
        for (size_t i = 0; i < first.size(); i++)
            if (first[i].parent != other[i].parent)
                return false;
        return true;
    }

    static void RegisterClasses()
    {
        for (const bool bTop : {true, false})
        {
            WNDCLASS windowClass = {};
            if (::GetClassInfo(::GetModuleHandle(NULL), bTop ? topClass : childClass, &windowClass))
                continue;
            windowClass.style = CS_DBLCLKS;
            windowClass.lpfnWndProc = bTop ? TopWindowProc : ::DefWindowProc;
            windowClass.hInstance = ::GetModuleHandle(NULL);
            windowClass.hCursor = ::LoadCursor(NULL, IDC_ARROW);
            windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
            windowClass.lpszClassName = bTop ? topClass : childClass;
            ::RegisterClass(&windowClass);
        }
    }

    HWND ParentOf(const Placement& placement) const
    {
        return placement.parent < 0 ? m_hTop : m_windows[static_cast<size_t>(placement.parent)];
    }

    static LRESULT CALLBACK TopWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_SIZE)
            if (VrxPBareLayoutReference* pReference =
                    reinterpret_cast<VrxPBareLayoutReference*>(::GetWindowLongPtr(hWnd, GWLP_USERDATA)))
                pReference->ArrangeAtClientSize(LOWORD(lParam), HIWORD(lParam));
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    }

    // The layout noted at this client size.
    void ArrangeAtClientSize(int cx, int cy)
    {
        const Layout* pLayout = nullptr;
        for (const Layout& layout : m_layouts)
            if (layout.clientSize.cx == cx && layout.clientSize.cy == cy)
                pLayout = &layout;
        if (pLayout != nullptr)
            ArrangeLayout(*pLayout);
    }

    // Moves (or shows, or hides) the windows whose place differs from the
    // layout's, one batch per parent, parents first.
    void ArrangeLayout(const Layout& layout)
    {
        if (m_windows.size() != layout.windows.size())
            return;
        for (int nParent = -1; nParent < static_cast<int>(m_windows.size()); nParent++)
        {
            HDWP hdwp = NULL;
            for (size_t i = 0; i < m_windows.size(); i++)
            {
                const Placement& placement = layout.windows[i];
                if (placement.parent != nParent)
                    continue;
                RECT rect = {};
                ::GetWindowRect(m_windows[i], &rect);
                ::MapWindowPoints(NULL, ParentOf(placement), reinterpret_cast<POINT*>(&rect), 2);
                const bool bVisible = (placement.style & WS_VISIBLE) != 0;
                const bool bShown = (::GetWindowLongPtr(m_windows[i], GWL_STYLE) & WS_VISIBLE) != 0;
                if (::EqualRect(&rect, &placement.rect) && bVisible == bShown)
                    continue;
                if (hdwp == NULL)
                    hdwp = ::BeginDeferWindowPos(static_cast<int>(m_windows.size()));
                const RECT& to = placement.rect;
                const UINT nShow = bVisible == bShown ? 0 : bVisible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
                hdwp = ::DeferWindowPos(hdwp, m_windows[i], NULL, to.left, to.top, to.right - to.left,
                                        to.bottom - to.top, SWP_NOZORDER | SWP_NOACTIVATE | nShow);
            }
            if (hdwp != NULL)
                ::EndDeferWindowPos(hdwp);
        }
    }

    std::vector<Layout> m_layouts;
    std::vector<HWND> m_windows;
    HWND m_hTop = NULL;
    HWND m_hHidden = NULL;
};

// Runs step twice, notes hTop's layout after each, then times and counts
// plain windows laid out as it, brought to those layouts in turn by
// bringTo and repainted as repaint does it, hTop hidden meanwhile and
// repainted afterwards.
inline void VrxPMeasureBareSteps(const char* what, HWND hTop, const std::function<void(int)>& step,
                                 const std::function<void(VrxPBareLayoutReference&, size_t)>& bringTo,
                                 UINT nRepaintFlags)
{
    VrxPBareLayoutReference bare;
    bool bNoted = true;
    for (int i = 0; i < 2 && bNoted; i++)
    {
        step(i);
        VrxPPumpBenchmarkMessages();
        bNoted = bare.Record(hTop);
    }
    char name[96];
    if (!bNoted || !bare.Open(hTop))
    {
        snprintf(name, sizeof(name), "%s: no bare reference", what);
        VrxPPrintRuns(name, {});
        return;
    }
    snprintf(name, sizeof(name), "%s, %d plain windows", what, bare.CountChildren());
    VrxPMeasureRuns(name, 200, [&](int i) {
        bringTo(bare, static_cast<size_t>(i % 2));
        ::RedrawWindow(bare.Top(), nullptr, nullptr, nRepaintFlags);
    });
    bare.Close();
    ::RedrawWindow(hTop, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    VrxPPumpBenchmarkMessages();
}

// The bare steps of a window resized to two sizes by step.
inline void VrxPMeasureBareLayout(const char* what, HWND hTop, const std::function<void(int)>& step,
                                  UINT nRepaintFlags)
{
    VrxPMeasureBareSteps(
        what, hTop, step, [](VrxPBareLayoutReference& bare, size_t nLayout) { bare.Resize(nLayout); },
        nRepaintFlags);
}

// The bare steps of a window whose children step moves between two
// layouts, the window keeping its size.
inline void VrxPMeasureBareArrangement(const char* what, HWND hTop, const std::function<void(int)>& step,
                                       UINT nRepaintFlags)
{
    VrxPMeasureBareSteps(
        what, hTop, step, [](VrxPBareLayoutReference& bare, size_t nLayout) { bare.Arrange(nLayout); },
        nRepaintFlags);
}
