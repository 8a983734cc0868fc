// The frame bar manager's layout of the client area and its docking
// decisions.

#include "docking/CVrxPFrameBarManager.h"

#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPControlBar.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/moves/CVrxPWindowMoveBatch.h"
#include "frames/CFrameWnd.h"
#include "frames/CMDIFrameWnd.h"
#include "panes/CVrxPBaseTabWnd.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace
{
// The framework's dock-bar ids that DockControlBar accepts.
const UINT kDockBarIds[] = {CVrxPDockBar::idTop, CVrxPDockBar::idBottom, CVrxPDockBar::idLeft,
                            CVrxPDockBar::idRight};

// The side and the border facing the frame's middle that a dock-bar id
// stands for.
DWORD SideWordOfDockBar(UINT nDockBarId)
{
    switch (nDockBarId)
    {
    case CVrxPDockBar::idTop:
        return CBRS_ALIGN_TOP | CVrxPBaseControlBar::borderBottom;
    case CVrxPDockBar::idBottom:
        return CBRS_ALIGN_BOTTOM | CVrxPBaseControlBar::borderTop;
    case CVrxPDockBar::idLeft:
        return CBRS_ALIGN_LEFT | CVrxPBaseControlBar::borderRight;
    case CVrxPDockBar::idRight:
        return CBRS_ALIGN_RIGHT | CVrxPBaseControlBar::borderLeft;
    default:
        return 0;
    }
}
} // namespace

void CVrxPFrameBarManager::AlignRectToArea(const CRect& rectArea, CRect& rect, DWORD dwSide, BOOL bHorizontal,
                                           BOOL bStretch)
{
    const int w = rect.Width();
    const int h = rect.Height();
    switch (dwSide & CBRS_ALIGN_ANY)
    {
    case CBRS_ALIGN_TOP:
        rect.SetRect(rectArea.left, rectArea.top, rectArea.right, rectArea.top + h);
        break;
    case CBRS_ALIGN_LEFT:
        rect.SetRect(rectArea.left, rectArea.top, rectArea.left + w, rectArea.bottom);
        break;
    case CBRS_ALIGN_RIGHT:
        rect.SetRect(rectArea.right - w, rectArea.top, rectArea.right, rectArea.bottom);
        break;
    default:
        rect.SetRect(rectArea.left, rectArea.bottom - h, rectArea.right, rectArea.bottom);
        break;
    }
    if (!bStretch)
        return;
    if (bHorizontal && rect.Height() > rectArea.Height())
    {
        if ((dwSide & CBRS_ALIGN_TOP) != 0)
            rect.bottom = rect.top + rectArea.Height();
        else
            rect.top = rect.bottom - rectArea.Height();
    }
    if (!bHorizontal && rect.Width() > rectArea.Width())
    {
        if ((dwSide & CBRS_ALIGN_LEFT) != 0)
            rect.right = rect.left + rectArea.Width();
        else
            rect.left = rect.right - rectArea.Width();
    }
}

void CVrxPFrameBarManager::AdjustDockingLayout(HDWP hdwp)
{
    if (m_bLayoutBusy || IsLayoutSuspended() || m_pOwnerFrame == nullptr || m_pOwnerFrame->GetSafeHwnd() == NULL)
        return;
    CRect rectClient;
    m_pOwnerFrame->GetClientRect(&rectClient);
    if (!m_rectClientOverride.IsRectEmpty())
        rectClient = m_rectClientOverride;
    m_rectOuter = rectClient;
    if (!m_bLayoutEnabled || m_bars.IsEmpty())
        return;
    CFrameWnd* pTopFrame = m_pOwnerFrame->GetTopLevelFrame();
    if (pTopFrame == nullptr)
        pTopFrame = m_pOwnerFrame;
    if (pTopFrame->IsIconic())
        return;

    const CRect rectInnerBefore = m_rectInner;
    m_bLayoutBusy = TRUE;
    std::optional<CVrxPWindowMoveBatch> batch;
    if (hdwp == NULL && !m_bPrintPreview)
        hdwp = batch.emplace(static_cast<int>(m_bars.GetCount()) + 1).GetHandle();
    CRect rectFree = rectClient;
    m_pOwnerFrame->ClientToScreen(&rectFree);
    // The framework's own bars keep the frame's outermost edges.
    hdwp = LayoutSelfSizingBars(rectFree, hdwp);

    // The panes docked at the frame edge and the auto-hidden ones line up
    // with the room left after the last dock site; a lone site at the head
    // leaves them the room after every bar.
    POSITION posLastSite = NULL;
    for (POSITION pos = m_bars.GetTailPosition(); pos != NULL && posLastSite == NULL;)
    {
        const POSITION current = pos;
        if (dynamic_cast<CVrxPDockBar*>(m_bars.GetPrev(pos)) != nullptr)
            posLastSite = current;
    }
    if (posLastSite == m_bars.GetHeadPosition())
        posLastSite = NULL;
    CRect rectInner;
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
    {
        const POSITION current = pos;
        CVrxPBaseControlBar* pBar = dynamic_cast<CVrxPBaseControlBar*>(m_bars.GetNext(pos));
        if (pBar != nullptr)
            hdwp = LayoutBarAtEdge(pBar, rectFree, hdwp);
        if (current == posLastSite)
            rectInner = rectFree;
    }
    m_rectOuter = rectFree;
    if (rectInner.IsRectEmpty() || m_pOwnerFrame->m_pNotifyHook != nullptr)
        rectInner = rectFree;
    m_pOwnerFrame->ScreenToClient(&m_rectOuter);
    m_pOwnerFrame->ScreenToClient(&rectInner);
    m_rectInner = rectInner;
    // A pane in over the frame would stand where the docked bars now lie.
    if (m_rectInner != rectInnerBefore)
        HideSlidingPanes(nullptr, TRUE);
    if (batch)
        batch->Apply(hdwp);
    // Where strips of crossing sides meet, one keeps its buttons clear of
    // the other (read from where the strips now stand). A strip sets its
    // neighbours' offsets too, so each lays its buttons out again, when
    // they changed, only after all are known.
    std::vector<std::pair<CVrxPAutoHideDockBar*, CPoint>> strips;
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPAutoHideDockBar* pStrip = dynamic_cast<CVrxPAutoHideDockBar*>(m_bars.GetNext(pos));
        if (pStrip != nullptr && pStrip->GetSafeHwnd() != NULL)
            strips.emplace_back(pStrip, CPoint(pStrip->GetStartOffset(), pStrip->GetEndOffset()));
    }
    for (const auto& [pStrip, before] : strips)
    {
        pStrip->SetStartOffset(0);
        pStrip->SetEndOffset(0);
        ComputeAutoHideCornerOffsets(pStrip);
    }
    for (const auto& [pStrip, before] : strips)
        if (before != CPoint(pStrip->GetStartOffset(), pStrip->GetEndOffset()) && pStrip->IsWindowVisible())
            pStrip->AdjustLayout(CRect());
    m_bLayoutBusy = FALSE;
}

void CVrxPFrameBarManager::RecalcLayout()
{
    if (m_bSizing || !m_bLayoutEnabled || m_bRecalcBusy || IsLayoutSuspended())
        return;
    m_bRecalcBusy = TRUE;
    // A bar whose content changed takes its new size before the edges are
    // handed out. While an object is active in place only the shown bars
    // do, and the floating frames are left as they are.
    const BOOL bInPlace = m_pOwnerFrame != nullptr && m_pOwnerFrame->m_pNotifyHook != nullptr;
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
        if (CVrxPBaseControlBar* pBar = dynamic_cast<CVrxPBaseControlBar*>(m_bars.GetNext(pos)))
            if (pBar->GetSafeHwnd() != NULL && (!bInPlace || (pBar->GetStyle() & WS_VISIBLE) != 0))
                pBar->AdjustBarLayout();
    for (POSITION pos = m_miniFrames.GetHeadPosition(); pos != NULL && !bInPlace;)
        if (CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(m_miniFrames.GetNext(pos)))
            if (pMiniFrame->GetSafeHwnd() != NULL)
                pMiniFrame->SyncHostedBarLayout();
    AdjustDockingLayout();
    m_bRecalcBusy = FALSE;
}

void CVrxPFrameBarManager::RefreshDockBarRows()
{
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
        if (CVrxPDockBar* pDockBar = dynamic_cast<CVrxPDockBar*>(m_bars.GetNext(pos)))
            pDockBar->RefreshBarRects();
    AdjustDockingLayout();
}

HDWP CVrxPFrameBarManager::LayoutSelfSizingBars(CRect& rectFree, HDWP hdwp)
{
    const HWND hWndFrame = m_pOwnerFrame->GetSafeHwnd();
    const CMDIFrameWnd* pMdiFrame = dynamic_cast<const CMDIFrameWnd*>(m_pOwnerFrame);
    const HWND hWndMdiClient = pMdiFrame != nullptr ? pMdiFrame->m_hWndMDIClient : NULL;
    // The frame places the library's bars and tab strips itself.
    std::vector<CWnd*> bars;
    for (CWnd* pChild : CWnd::PermanentChildren(hWndFrame))
        if (pChild->m_hWnd != hWndMdiClient && pChild->GetDlgCtrlID() != AFX_IDW_PANE_FIRST &&
            dynamic_cast<CVrxPBaseControlBar*>(pChild) == nullptr && dynamic_cast<CVrxPBaseTabWnd*>(pChild) == nullptr)
            bars.push_back(pChild);
    // Most frames have none; the walk in the window system's order, a
    // request for each child, is for those that have.
    if (bars.empty())
        return hdwp;
    for (HWND hWndChild = ::GetTopWindow(hWndFrame); hWndChild != NULL; hWndChild = ::GetWindow(hWndChild, GW_HWNDNEXT))
    {
        CWnd* pChild = CWnd::FromHandlePermanent(hWndChild);
        if (std::find(bars.begin(), bars.end(), pChild) != bars.end())
            hdwp = SendSizeParent(pChild, rectFree, hdwp);
    }
    return hdwp;
}

HDWP CVrxPFrameBarManager::SendSizeParent(CWnd* pBar, CRect& rectFree, HDWP hdwp)
{
    CWnd* pParent = pBar->GetParent();
    if (pParent == nullptr)
        return hdwp;
    AFX_SIZEPARENTPARAMS layout = {};
    CRect rectArea = rectFree;
    pParent->ScreenToClient(&rectArea);
    layout.rect = rectArea;
    layout.bStretch = TRUE;
    layout.hDWP = hdwp;
    pBar->SendMessage(WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    rectFree = layout.rect;
    pParent->ClientToScreen(&rectFree);
    return layout.hDWP;
}

HDWP CVrxPFrameBarManager::LayoutBarAtEdge(CVrxPBaseControlBar* pBar, CRect& rectFree, HDWP hdwp)
{
    if (pBar->GetSafeHwnd() == NULL)
        return hdwp;
    // A hidden dock bar keeps its room, except while the bars are hidden
    // for print preview or with the in-place bars, or an object active in
    // place owns the frame's bars; a hidden bar or slider takes none.
    if ((pBar->GetStyle() & WS_VISIBLE) == 0 &&
        (dynamic_cast<CVrxPControlBar*>(pBar) != nullptr || dynamic_cast<CVrxPSlider*>(pBar) != nullptr ||
         (dynamic_cast<CVrxPDockBar*>(pBar) != nullptr &&
          (m_bPrintPreview || m_bBarsHidden || m_pOwnerFrame->m_pNotifyHook != nullptr))))
        return hdwp;
    // A floating or auto-hidden pane stays listed but takes no room; a pane
    // held by a default slider is laid out by that slider.
    if (!pBar->IsDockedInFrame() || pBar->IsAutoHidden())
        return hdwp;
    const CVrxPDockingControlBar* pPane = dynamic_cast<const CVrxPDockingControlBar*>(pBar);
    if (pPane != nullptr && pPane->GetDefaultSlider() != nullptr)
        return hdwp;
    CRect rect;
    pBar->GetWindowRect(&rect);
    const DWORD dwSide = pBar->GetAlignment();
    const BOOL bHorizontal = pBar->IsAlignedHorizontally();
    const CSize size = pBar->CalcBarSize(pBar->DocksAtFrameSide(), bHorizontal);
    if (bHorizontal)
    {
        if (dwSide == CBRS_ALIGN_TOP)
            rect.bottom = rect.top + size.cy;
        else
            rect.top = rect.bottom - size.cy;
    }
    else if (dwSide == CBRS_ALIGN_LEFT)
    {
        rect.right = rect.left + size.cx;
    }
    else
    {
        rect.left = rect.right - size.cx;
    }
    AlignRectToArea(rectFree, rect, dwSide, bHorizontal, pBar->DocksAtFrameSide());
    if (CVrxPDockBar* pDockBar = dynamic_cast<CVrxPDockBar*>(pBar))
    {
        if ((bHorizontal ? rect.Width() : rect.Height()) > 0)
            pDockBar->AdjustLayout(CRect(0, 0, rect.Width(), rect.Height()));
    }
    CVrxPSlider* pSlider = dynamic_cast<CVrxPSlider*>(pBar);
    if (pSlider != nullptr && pSlider->IsDefault())
    {
        hdwp = pSlider->RepositionPanes(rect, hdwp);
        CVrxPDockingUtils::CutSide(rectFree, dwSide, bHorizontal ? rect.Height() : rect.Width());
        return hdwp;
    }
    CRect rectInParent = rect;
    if (CWnd* pParent = pBar->GetParent())
        pParent->ScreenToClient(&rectInParent);
    hdwp = pBar->PositionBar(nullptr, rectInParent.left, rectInParent.top, rectInParent.Width(),
                             rectInParent.Height(), SWP_NOZORDER | SWP_NOACTIVATE, hdwp);
    CVrxPDockingUtils::CutSide(rectFree, dwSide, bHorizontal ? rect.Height() : rect.Width());
    return hdwp;
}

BOOL CVrxPFrameBarManager::LimitDockedSize(CRect& rect, DWORD dwSide) const
{
    const BOOL bRightToLeft =
        m_pOwnerFrame != nullptr && m_pOwnerFrame->GetSafeHwnd() != NULL && (m_pOwnerFrame->GetExStyle() & WS_EX_LAYOUTRTL);
    if ((dwSide & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0)
    {
        const int nLimit = m_rectOuter.Height() * maxDockedPercent / 100;
        if (rect.Height() < nLimit)
            return FALSE;
        if ((dwSide & CBRS_ALIGN_TOP) != 0)
            rect.bottom = rect.top + nLimit;
        else
            rect.top = rect.bottom - nLimit;
        return TRUE;
    }
    const int nLimit = m_rectOuter.Width() * maxDockedPercent / 100;
    if (rect.Width() < nLimit)
        return FALSE;
    const BOOL bFromLeft = ((dwSide & CBRS_ALIGN_LEFT) != 0) != bRightToLeft;
    if (bFromLeft)
        rect.right = rect.left + nLimit;
    else
        rect.left = rect.right - nLimit;
    return TRUE;
}

BOOL CVrxPFrameBarManager::IsPointNearDockSite(CPoint point, DWORD& dwSide, BOOL& bInner) const
{
    if (m_pOwnerFrame == nullptr || m_pOwnerFrame->GetSafeHwnd() == NULL)
        return FALSE;
    CRect rectInner = m_rectInner;
    m_pOwnerFrame->ClientToScreen(&rectInner);
    if (CVrxPDockingUtils::HitTestDockSide(point, nullptr, CVrxPDockingUtils::dockSensitivity, nullptr, TRUE, dwSide,
                                           m_dwDockSides, &rectInner))
    {
        bInner = TRUE;
        return TRUE;
    }
    CRect rectOuter = m_rectOuter;
    m_pOwnerFrame->ClientToScreen(&rectOuter);
    bInner = FALSE;
    return CVrxPDockingUtils::HitTestDockSide(point, nullptr, CVrxPDockingUtils::dockSensitivity, nullptr, FALSE,
                                              dwSide, m_dwDockSides, &rectOuter);
}

void CVrxPFrameBarManager::DockControlBar(CVrxPBaseControlBar* pBar, UINT nDockBarId, const CRect* pRect)
{
    if (m_bars.IsEmpty() || pBar == nullptr)
        return;
    // An id of no dock bar leaves the bar where it is.
    if (nDockBarId != 0)
    {
        BOOL bKnown = FALSE;
        for (UINT nId : kDockBarIds)
            bKnown = bKnown || nId == nDockBarId;
        if (!bKnown)
            return;
    }
    pBar->DetachFromSite(TRUE);
    if (!pBar->IsDockable() && !pBar->CanFloat())
    {
        if (m_bars.Find(pBar) == NULL)
            m_bars.AddTail(pBar);
        pBar->SetHostFrame(m_pOwnerFrame);
        return;
    }
    if (pBar->DocksAtFrameSide())
    {
        if (nDockBarId == 0)
        {
            pBar->DockAtFrameSide(pBar->GetAlignment(), pRect, 1, 0, -1, FALSE);
            return;
        }
        const DWORD dwSideWord = SideWordOfDockBar(nDockBarId);
        if ((dwSideWord & pBar->GetAllowedDocking()) != 0)
            pBar->DockAtFrameSide(dwSideWord, pRect, 1, 0, -1, FALSE);
        return;
    }
    for (POSITION pos = m_bars.GetHeadPosition(); pos != NULL;)
    {
        CVrxPDockBar* pDockBar = dynamic_cast<CVrxPDockBar*>(m_bars.GetNext(pos));
        if (pDockBar == nullptr || (nDockBarId != 0 && pDockBar->GetDockBarId() != nDockBarId))
            continue;
        if (!pBar->CanDockToSite(pDockBar) || !pDockBar->CanAcceptBar(pBar))
            continue;
        if (pBar->DockToTarget(pDockBar, pRect, CVrxPControlBar::dockAtRect))
        {
            pBar->InvalidateRect(nullptr, TRUE);
            return;
        }
    }
}
