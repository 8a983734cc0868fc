#pragma once

// What the docking tests dock: a bar of a fixed size like a toolbar's, a
// strip that sizes itself, and a library frame that stays with the test.

#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"

#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const CRect& rect, std::ostream* os)
{
    *os << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

// A window's place in the frame's client coordinates.
inline CRect RectInClient(HWND hWnd, const CWnd& frame)
{
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    frame.ScreenToClient(&rect);
    return rect;
}

// Its length along the edge and its thickness across it; it shrinks down to
// minimumLength.
class ToolbarLikeBar : public CVrxPControlBar
{
public:
    ToolbarLikeBar(int nLength = 100, int nThickness = 26, int nMinimum = 40)
        : length(nLength), thickness(nThickness), minimumLength(nMinimum)
    {
    }

    CSize CalcBarSize(BOOL, BOOL bHorizontal) override
    {
        return bHorizontal ? CSize(length, thickness) : CSize(thickness, length);
    }
    CSize GetMinimumSize() const override
    {
        return IsAlignedHorizontally() ? CSize(minimumLength, thickness) : CSize(thickness, minimumLength);
    }

    // A floating, dockable bar of the frame, docking on every side.
    BOOL CreateIn(CWnd* pParent, UINT nId)
    {
        if (!Create(nullptr, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, length, thickness), pParent, nId,
                    flagFloat | flagDockable))
            return FALSE;
        AllowDocking(CBRS_ALIGN_ANY);
        return TRUE;
    }

    int length;
    int thickness;
    int minimumLength;
};

// A strip along the bottom of its frame that sizes itself (WM_SIZEPARENT), as
// a framework bar does, counting the layouts that reach it.
class CountingStrip : public CWnd
{
public:
    static constexpr int height = 12;
    int layouts = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_SIZEPARENT)
            return CWnd::WindowProc(message, wParam, lParam);
        ++layouts;
        AFX_SIZEPARENTPARAMS* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
        const CRect rect = pLayout->rect;
        if (pLayout->hDWP != NULL)
            pLayout->hDWP = ::DeferWindowPos(pLayout->hDWP, m_hWnd, NULL, rect.left, rect.bottom - height,
                                             rect.Width(), height, SWP_NOZORDER | SWP_NOACTIVATE);
        pLayout->rect.bottom -= height;
        return 0;
    }
};

class DockingTestFrame : public CVrxPMDIFrameWnd
{
public:
    // A visible frame whose client area is clientWidth x clientHeight, with
    // the four dock bars.
    BOOL CreateWithClient(int nClientWidth, int nClientHeight)
    {
        if (!Create(nullptr, "docking", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 640, 540)))
            return FALSE;
        SetClientSize(nClientWidth, nClientHeight);
        AllowDockingSides(CBRS_ALIGN_ANY);
        return TRUE;
    }
    void SetClientSize(int nClientWidth, int nClientHeight)
    {
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        CRect rectClient;
        GetClientRect(&rectClient);
        SetWindowPos(nullptr, 0, 0, nClientWidth + rectWindow.Width() - rectClient.Width(),
                     nClientHeight + rectWindow.Height() - rectClient.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

protected:
    void PostNcDestroy() override {}
};

using DockingTestPanes = std::vector<std::unique_ptr<CVrxPDockingControlBar>>;

// A pane docked at its side of the frame and kept in panes; null when it
// could not be made or did not dock.
inline CVrxPDockingControlBar* AddDockedPane(DockingTestFrame& frame, DockingTestPanes& panes, LPCTSTR lpszTitle,
                                             UINT nId, DWORD dwSide, CSize size)
{
    auto pane = std::make_unique<CVrxPDockingControlBar>();
    if (!pane->Create(lpszTitle, &frame, size, TRUE, nId, WS_CHILD | WS_VISIBLE | dwSide, 0x20, 0xF))
        return nullptr;
    pane->EnableDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(pane.get());
    if (!pane->IsDocked())
        return nullptr;
    panes.push_back(std::move(pane));
    return panes.back().get();
}

// Docks the bar into the top dock bar nLeft along, in the row that lies nTop
// across (a new row when none does); the bar remembers that place.
inline void DockInTopRow(DockingTestFrame& frame, ToolbarLikeBar& bar, int nLeft, int nTop = 0)
{
    CVrxPDockBar* pTop = frame.GetBarManager().FindDockBar(CBRS_ALIGN_TOP, TRUE);
    bar.GetDockHistory().recentDockedRect.SetRect(nLeft, nTop, nLeft + bar.length, nTop + bar.thickness);
    CRect rectRow(nLeft, nTop, nLeft + 1, nTop + 1);
    pTop->ClientToScreen(&rectRow);
    frame.GetBarManager().DockControlBar(&bar, CVrxPDockBar::idTop, &rectRow);
}
