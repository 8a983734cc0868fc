/*
 * Helpers the docking code shares: they find the bar manager that serves a window, work out
 * docking sides and rectangles, move bars to another parent and supply small icons. While a pane
 * is dragged over a floating container, CalcExpectedContainerRect asks FindContainerTarget for the
 * pane under the cursor, which in turn uses HitTestDockSide for the side. CanJoinTabs and
 * CanFloatMulti then help decide between a tab, a split and nothing. Hit tests work in screen
 * coordinates. Between calls only the useCursor flag and the cache of small icons are kept.
 */
#include "docking/CVrxPDockingUtils.h"

#include "dialogs/CDialog.h"
#include "docking/CVrxPBaseControlBar.h"
#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/ole/VrxPOleFrames.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/multi/CVrxPMultiMiniFrameWnd.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "docking/smart/CVrxPSmartDockingLayout.h"
#include "frames/CFrameWnd.h"
#include "panes/CVrxPBaseTabWnd.h"

#include <commctrl.h>

#include <map>

// While set, KeepRectOnScreen picks the monitor by the cursor instead of by the rectangle's top
// left corner.
BOOL CVrxPDockingUtils::useCursor = FALSE;

namespace
{
// The 16 x 16 copies of big icons, one a big icon, kept while the process
// runs: a caller paints with one and never frees it.
class SmallIconCopies
{
public:
    SmallIconCopies() = default;
    // The destructor destroys the icons, so a copied object would destroy each of them twice.
    SmallIconCopies(const SmallIconCopies&) = delete;
    SmallIconCopies& operator=(const SmallIconCopies&) = delete;
    ~SmallIconCopies()
    {
        for (const auto& entry : m_copies)
            ::DestroyIcon(entry.second);
    }

    // Returns the cached copy or makes one through a one-image list. A failure gives NULL and is
    // not remembered, so the next call tries again.
    HICON CopyOf(HICON hBig)
    {
        const auto found = m_copies.find(hBig);
        if (found != m_copies.end())
            return found->second;
        HIMAGELIST hList = ::ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 0);
        if (hList == NULL)
            return NULL;
        HICON hSmall = NULL;
        // AddIcon returns the new image's index, 0 in an empty list and -1 on failure. GetIcon
        // makes an icon of its own, which outlives the list destroyed next.
        if (::ImageList_AddIcon(hList, hBig) == 0)
            hSmall = ::ImageList_GetIcon(hList, 0, ILD_NORMAL);
        ::ImageList_Destroy(hList);
        if (hSmall != NULL)
            m_copies.emplace(hBig, hSmall);
        return hSmall;
    }

private:
    // Keyed by the big icon, which stays its owner's; only the small copies belong to this map.
    std::map<HICON, HICON> m_copies;
};

HICON SmallCopyOfIcon(HICON hBig)
{
    // Built on the first call and destroyed when the process ends, which is when the copies are
    // freed.
    static SmallIconCopies copies;
    return copies.CopyOf(hBig);
}
} // namespace

// Asks the window itself for its manager and does not climb its parents, except from a floating
// frame, which stands for the frame that owns it. Any other window gives nullptr, so callers have
// to check.
CVrxPFrameBarManager* CVrxPDockingUtils::LocateBarManager(CWnd* pWnd)
{
    if (pWnd == nullptr)
        return nullptr;
    if (CVrxPMDIFrameWnd* pFrame = dynamic_cast<CVrxPMDIFrameWnd*>(pWnd))
        return &pFrame->GetBarManager();
    if (CVrxPFrameWnd* pFrame = dynamic_cast<CVrxPFrameWnd*>(pWnd))
        return &pFrame->GetBarManager();
    if (CVrxPMDIChildWnd* pChild = dynamic_cast<CVrxPMDIChildWnd*>(pWnd))
        return &pChild->GetBarManager();
    if (CVrxPFrameBarManager* pManager = OleFrameBarManager(pWnd))
        return pManager;
    if (dynamic_cast<CDialog*>(pWnd) != nullptr)
        return nullptr;
    if (CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(pWnd))
    {
        // The owner is kept as a handle. If it no longer belongs to a lasting CWnd, the lookup
        // gives null and the recursive call returns nullptr.
        if (pMiniFrame->ownerFrame != NULL)
            return LocateBarManager(CWnd::FromHandlePermanent(pMiniFrame->ownerFrame));
        return LocateBarManager(pMiniFrame->GetParent());
    }
    return nullptr;
}

// Finds the side of pWnd, or of pRect when there is no window, that the point lies on. dwSide is
// written only when the result is TRUE. With neither a manager nor a window the guide is not
// consulted and the rectangle alone decides.
BOOL CVrxPDockingUtils::HitTestDockSide(CPoint point, CWnd* pWnd, int s, CVrxPFrameBarManager* pManager,
                                        BOOL bOutside, DWORD& dwSide, DWORD dwAllowedSides, const CRect* pRect)
{
    if (pManager == nullptr && pWnd != nullptr)
        pManager = LocateBarManager(pWnd->GetParent());
    if (pManager != nullptr && pManager->IsSmartDockingGuideShown())
    {
        // The marker under the cursor decides, whatever the sides allow.
        const int nMarker = pManager->GetSmartDockingGuide()->GetCurrentMarker();
        // Each set of four side markers is numbered in a row from its left one, so a range test
        // tells whether the marker belongs to the set bOutside asks for.
        const int nFirst = bOutside ? CVrxPSmartDockingLayout::sideLeft : CVrxPSmartDockingLayout::centralLeft;
        if (nMarker < nFirst || nMarker > nFirst + 3)
            return FALSE;
        dwSide = CVrxPSmartDockingLayout::SideOf(nMarker);
        return TRUE;
    }
    CRect r;
    if (pWnd != nullptr && pWnd->GetSafeHwnd() != NULL)
        pWnd->GetWindowRect(&r);
    else if (pRect != nullptr)
        r = *pRect;
    else
        return FALSE;
    // For a docking pane the inner top band is made deeper by the caption and the bottom one by
    // the tabs below; for other windows both stay 0.
    int nCaptionHeight = 0;
    int nTabAreaHeight = 0;
    if (const CVrxPDockingControlBar* pPane = dynamic_cast<const CVrxPDockingControlBar*>(pWnd))
    {
        nCaptionHeight = pPane->GetCaptionHeight();
        CRect rectTop;
        CRect rectBottom;
        pPane->GetTabAreaScreenRects(rectTop, rectBottom);
        nTabAreaHeight = rectBottom.Height();
    }
    struct Band
    {
        DWORD side;
        CRect rect;
    };
    // Bands overlap at the corners and the first allowed one wins, so their order matters. With r
    // (100, 100, 300, 200), s 10 and no caption, the point (105, 205) lies in the inner left and
    // bottom bands and gives left; with bOutside the left band ends at x 100, so it gives bottom.
    // A caption of 20 stretches the inner top band from y 90 to 130.
    const Band bands[] = {
        {CBRS_ALIGN_TOP, bOutside ? CRect(r.left - s, r.top - s, r.right + s, r.top)
                                  : CRect(r.left - s, r.top - s, r.right + s, r.top + nCaptionHeight + s)},
        {CBRS_ALIGN_LEFT, bOutside ? CRect(r.left - s, r.top - s, r.left, r.bottom + s)
                                   : CRect(r.left - s, r.top - s, r.left + s, r.bottom + s)},
        {CBRS_ALIGN_BOTTOM, bOutside ? CRect(r.left - s, r.bottom, r.right + s, r.bottom + s)
                                     : CRect(r.left - s, r.bottom - nTabAreaHeight - s, r.right + s, r.bottom + s)},
        {CBRS_ALIGN_RIGHT, bOutside ? CRect(r.right, r.top - s, r.right + s, r.bottom + s)
                                    : CRect(r.right - s, r.top - s, r.right + s, r.bottom + s)},
    };
    for (const Band& band : bands)
    {
        if ((dwAllowedSides & band.side) != 0 && band.rect.PtInRect(point))
        {
            dwSide = band.side;
            return TRUE;
        }
    }
    return FALSE;
}

// Moves the rectangle, never resizing it, and only when it lies wholly beyond the work area less
// the margins; one partly in view stays put. A margin is the part left showing: with the work area
// ending at 1920 and a right margin of 20, a left edge at 1950 is moved to 1900.
void CVrxPDockingUtils::KeepRectOnScreen(CRect& rect, const CRect* pMargins)
{
    CPoint reference = rect.TopLeft();
    if (useCursor)
        ::GetCursorPos(&reference);
    CRect work;
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (::GetMonitorInfo(::MonitorFromPoint(reference, MONITOR_DEFAULTTONEAREST), &info))
        work = info.rcWork;
    else
        ::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    // Without margins the limits are the work area's own edges.
    const CRect margins = pMargins != nullptr ? *pMargins : CRect(0, 0, 0, 0);
    if (rect.right <= work.left + margins.left)
        rect.OffsetRect(work.left + margins.left - rect.right, 0);
    if (rect.left >= work.right - margins.right)
        rect.OffsetRect(work.right - margins.right - rect.left, 0);
    if (rect.top >= work.bottom - margins.bottom)
        rect.OffsetRect(0, work.bottom - margins.bottom - rect.top);
    if (rect.bottom < work.top + margins.top)
        rect.OffsetRect(0, work.top + margins.top - rect.bottom);
}

// Moves the edges round without sorting them, so left can end up greater than right: (0, 0, 30,
// 10) turned by 90 becomes (10, 0, 0, 30). A caller that needs a positive width has to normalize
// the result. Angles other than 90, 180 and -90 change nothing.
void CVrxPDockingUtils::RotateRect(CRect& rect, int nAngle)
{
    const CRect r = rect;
    switch (nAngle)
    {
    case 90:
        rect.SetRect(r.bottom, r.left, r.top, r.right);
        break;
    case 180:
        rect.SetRect(r.left, r.bottom, r.right, r.top);
        break;
    case -90:
        rect.SetRect(r.top, r.right, r.bottom, r.left);
        break;
    default:
        break;
    }
}

// Takes a band off one side and shrinks rectArea to the rest, so repeated calls lay out bands
// without overlap, and the earlier cut gets the corner. Cutting 20 off the top of (0, 0, 100, 80)
// returns (0, 0, 100, 20) and leaves (0, 20, 100, 80). The thickness is not limited to the area's
// size.
CRect CVrxPDockingUtils::CutSide(CRect& rectArea, DWORD dwSide, int nThickness)
{
    CRect band = rectArea;
    switch (dwSide)
    {
    case CBRS_ALIGN_TOP:
        band.bottom = band.top + nThickness;
        rectArea.top = band.bottom;
        break;
    case CBRS_ALIGN_LEFT:
        band.right = band.left + nThickness;
        rectArea.left = band.right;
        break;
    case CBRS_ALIGN_RIGHT:
        band.left = band.right - nThickness;
        rectArea.right = band.left;
        break;
    default:
        band.top = band.bottom - nThickness;
        rectArea.bottom = band.top;
        break;
    }
    return band;
}

namespace
{
// A floating frame stands for its bar.
CWnd* DraggedBarOf(CWnd* pWnd)
{
    if (CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(pWnd))
    {
        // The frame may host either kind of bar; callers cast the result, and a null passes
        // through the cast as null.
        if (pMiniFrame->HostedBar() != nullptr)
            return pMiniFrame->HostedBar();
        return pMiniFrame->HostedControlBar();
    }
    return pWnd;
}
} // namespace

BOOL CVrxPDockingUtils::CanJoinTabs(CWnd* pWnd)
{
    if (const CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(pWnd))
        return pMiniFrame->HostedBarCanJoinTabs();
    const CVrxPBaseControlBar* pBar = dynamic_cast<CVrxPBaseControlBar*>(pWnd);
    return pBar != nullptr && pBar->CanBeTabbed();
}

BOOL CVrxPDockingUtils::CanFloatMulti(CWnd* pWnd)
{
    const CVrxPBaseControlBar* pBar = dynamic_cast<CVrxPBaseControlBar*>(DraggedBarOf(pWnd));
    if (pBar == nullptr)
        return FALSE;
    // A tabbed bar already in a frame of several panes qualifies whatever its own style says.
    if (dynamic_cast<CVrxPBaseTabWnd*>(pBar->GetParent()) != nullptr && pBar->IsInMultiPaneFrame())
        return TRUE;
    return (pBar->GetBarStyle() & CVrxPBaseControlBar::styleFloatMulti) != 0;
}

void CVrxPDockingUtils::ReparentBars(const CObList& bars, CWnd* pParent, BOOL bVisibleOnly)
{
    for (POSITION pos = bars.GetHeadPosition(); pos != NULL;)
    {
        CWnd* pBar = dynamic_cast<CWnd*>(bars.GetNext(pos));
        if (pBar == nullptr || pBar->GetSafeHwnd() == NULL || (bVisibleOnly && !pBar->IsWindowVisible()))
            continue;
        // A slider only changes its parent; it is neither hidden nor moved.
        if (dynamic_cast<CVrxPSlider*>(pBar) != nullptr)
        {
            pBar->SetParent(pParent);
            continue;
        }
        CRect rect;
        pBar->GetWindowRect(&rect);
        // Hidden first, because a child keeps its coordinates under the new parent and would flash
        // up there. It then waits just outside the client area, a 200 x 100 bar at (-200, -100),
        // until a layout places it.
        pBar->ShowWindow(SW_HIDE);
        pBar->SetParent(pParent);
        pBar->SetWindowPos(nullptr, -rect.Width(), -rect.Height(), 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        pBar->ShowWindow(SW_SHOW);
    }
}

void CVrxPDockingUtils::ForceFrameRecalc(CVrxPFrameBarManager* pManager, BOOL bForce)
{
    if (pManager == nullptr || !bForce)
        return;
    CWnd* pFrame = pManager->GetOwnerFrame();
    // Hidden frames must stop here: WM_SETREDRAW with TRUE sets the visible style and would bring
    // them into view.
    if (pFrame == nullptr || pFrame->GetSafeHwnd() == NULL || !pFrame->IsWindowVisible())
        return;
    CRect rect;
    pFrame->GetWindowRect(&rect);
    const UINT nFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
    pFrame->SendMessage(WM_SETREDRAW, FALSE);
    // Setting the same size again would send no WM_SIZE, so the frame grows by a pixel and shrinks
    // back, 800 x 600 to 801 x 601 and back, and lays itself out. Redraw is off meanwhile to avoid
    // flicker, hence the full repaint afterwards.
    pFrame->SetWindowPos(nullptr, 0, 0, rect.Width() + 1, rect.Height() + 1, nFlags);
    pFrame->SetWindowPos(nullptr, 0, 0, rect.Width(), rect.Height(), nFlags);
    pFrame->SendMessage(WM_SETREDRAW, TRUE);
    pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Tries the window's small icon, a reduced copy of its big one, then the class's small and big
// icons. The caller must not destroy the result, which belongs to the window, its class or the
// cache.
HICON CVrxPDockingUtils::GetSmallWindowIcon(CWnd* pWnd)
{
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == NULL)
        return NULL;
    const HWND hWnd = pWnd->GetSafeHwnd();
    if (HICON hIcon = reinterpret_cast<HICON>(::SendMessage(hWnd, WM_GETICON, ICON_SMALL, 0)))
        return hIcon;
    if (HICON hBig = reinterpret_cast<HICON>(::SendMessage(hWnd, WM_GETICON, ICON_BIG, 0)))
    {
        if (HICON hSmall = SmallCopyOfIcon(hBig))
            return hSmall;
    }
    if (HICON hIcon = reinterpret_cast<HICON>(::GetClassLongPtr(hWnd, GCLP_HICONSM)))
        return hIcon;
    return reinterpret_cast<HICON>(::GetClassLongPtr(hWnd, GCLP_HICON));
}

// TRUE says only that there was a manager to ask; whether a pane was hit shows in pBar, which may
// still be null. dwSide is set only by the band test at the end, so it means nothing for a caption
// or tab hit.
BOOL CVrxPDockingUtils::FindContainerTarget(CVrxPBarContainerManager* pManager, CPoint point,
                                            CVrxPDockingControlBar*& pBar, DWORD& dwSide, BOOL& bInTabArea,
                                            BOOL& bOnCaption)
{
    pBar = nullptr;
    bInTabArea = FALSE;
    bOnCaption = FALSE;
    if (pManager == nullptr)
        return FALSE;
    if (pManager->HitTestFrameCaption(point, pBar))
    {
        bOnCaption = TRUE;
        return TRUE;
    }
    pBar = pManager->PaneFromPoint(point, dockSensitivity, TRUE, bInTabArea, bOnCaption);
    if (pBar == nullptr || bInTabArea || bOnCaption)
        return TRUE;
    // The caption and tab areas answered above: the bands need not reach
    // into them.
    CRect rectPane;
    pBar->GetWindowRect(&rectPane);
    // Passing no window and no manager keeps the docking guide out of it. A point in the middle of
    // the pane, in none of the bands, clears the target.
    if (!HitTestDockSide(point, nullptr, dockSensitivity, nullptr, FALSE, dwSide, CBRS_ALIGN_ANY, &rectPane))
        pBar = nullptr;
    return TRUE;
}

// A split gives a filled rect, a tab gives bDrawAsTab with rect left empty, and a refusal gives
// neither. pTarget can stay set after a refusal, so it does not by itself mean that docking is
// possible.
void CVrxPDockingUtils::CalcExpectedContainerRect(CVrxPBarContainerManager* pManager, CWnd* pDragged, CPoint point,
                                                  CRect& rect, BOOL& bDrawAsTab, CVrxPDockingControlBar*& pTarget)
{
    bDrawAsTab = FALSE;
    rect.SetRectEmpty();
    pTarget = nullptr;
    // A held Ctrl key, which makes the key state negative, turns docking off for the drag.
    if (::GetKeyState(VK_CONTROL) < 0)
        return;
    DWORD dwSide = CBRS_ALIGN_LEFT;
    BOOL bInTabArea = FALSE;
    BOOL bOnCaption = FALSE;
    if (!FindContainerTarget(pManager, point, pTarget, dwSide, bInTabArea, bOnCaption) || pTarget == nullptr)
        return;
    const CVrxPControlBar* pBar = dynamic_cast<CVrxPControlBar*>(DraggedBarOf(pDragged));
    if (pBar != nullptr)
    {
        // A floating target must allow exactly the same sides as the dragged bar; a docked one
        // must stand on a side the bar allows. A bar allowed only at the top and bottom is thus
        // refused by a pane docked left.
        const BOOL bAgrees = pTarget->IsFloating() ? pTarget->GetAllowedDocking() == pBar->GetAllowedDocking()
                                                   : (pTarget->GetAlignment() & pBar->GetAllowedDocking()) != 0;
        if (!bAgrees)
            return;
    }
    if (bInTabArea || bOnCaption)
    {
        bDrawAsTab = pTarget->CanBeTabbed() && CanJoinTabs(pDragged) && pBar != nullptr &&
                     pTarget->GetAllowedDocking() == pBar->GetAllowedDocking();
        return;
    }
    if (pTarget->IsFloating() && !CanFloatMulti(pDragged))
        return;
    if (pBar != nullptr && !pTarget->CanAcceptBar(pBar))
        return;
    const CVrxPMiniFrameWnd* pDraggedFrame = dynamic_cast<CVrxPMiniFrameWnd*>(pDragged);
    // A pane cannot be split by itself or by the frame it floats in.
    if (pDragged == pTarget || (pDraggedFrame != nullptr && pTarget->FindMiniFrameParent() == pDraggedFrame))
        return;
    if (pBar == nullptr || (pBar->GetAllowedDocking() & dwSide) == 0)
        return;
    CRect rectTarget;
    pTarget->GetWindowRect(&rectTarget);
    CRect rectDragged;
    pDragged->GetWindowRect(&rectDragged);
    CRect rectSlider;
    DWORD dwSliderStyle = 0;
    // rectDragged goes in as the dragged window's rectangle and is read back as the place it would
    // take. The slider's rectangle and style are required by the call but not used here.
    pManager->CalcSplitRects(rectTarget, rectDragged, rectSlider, dwSliderStyle, dwSide, pBar->GetMinimumSize());
    rect = rectDragged;
}
