/*
 * Runs the marker windows and the highlight through one drag. Create makes all of them hidden;
 * SetDockingArea and Show then bring up the side markers, while the diamond waits for
 * PlaceCentralGroup and ShowCentralGroup. HitTestMarkers sets the current marker, which
 * ShowHighlight requires. Between drags the showing, placing and hit-testing calls do nothing, and
 * because Show demands a completed Create, a shown guide has all its markers and its group.
 * Rectangles and points are in screen coordinates, except the docking area as passed in.
 */
#include "docking/smart/CVrxPSmartDockingGuide.h"


using Layout = CVrxPSmartDockingLayout;

CVrxPSmartDockingGuide::~CVrxPSmartDockingGuide()
{
    Destroy();
}

BOOL CVrxPSmartDockingGuide::Create(CWnd* pFrame, CRuntimeClass* pMarkerClass, CRuntimeClass* pGroupClass)
{
    if (pMarkerClass == nullptr)
        pMarkerClass = RUNTIME_CLASS(CVrxPSmartDockingMarker);
    if (pGroupClass == nullptr)
        pGroupClass = RUNTIME_CLASS(CVrxPSDCentralGroup);
    // Makes a repeated Create start from nothing.
    Destroy();
    m_pFrame = pFrame;
    // The cast gives null for a class not derived from the expected one, and Create then fails
    // below.
    m_pGroup = dynamic_cast<CVrxPSDCentralGroup*>(pGroupClass->CreateObject());
    for (CVrxPSmartDockingMarker*& pMarker : m_pSideMarkers)
        pMarker = dynamic_cast<CVrxPSmartDockingMarker*>(pMarkerClass->CreateObject());
    if (m_pGroup == nullptr)
        return FALSE;
    // Side codes double as indexes into the array of side markers.
    for (int nCode = Layout::sideLeft; nCode <= Layout::sideBottom; ++nCode)
        if (m_pSideMarkers[nCode] == nullptr || !m_pSideMarkers[nCode]->Create(nCode, pFrame))
            return FALSE;
    if (!m_pGroup->Create(pFrame))
        return FALSE;
    // Borrowed from the group, which owns these markers, so that both kinds can be handled through
    // the same base class.
    for (int i = 0; i < CVrxPSDCentralGroup::markerCount; ++i)
        m_pCentralMarkers[i] = m_pGroup->GetMarker(Layout::centralLeft + i);
    if (!m_highlight.Create(pFrame))
        return FALSE;
    // Set last, so that Show ignores a guide that is only half made.
    m_bCreated = TRUE;
    return TRUE;
}

// Also frees what a failed Create made.
void CVrxPSmartDockingGuide::Destroy()
{
    // Has to come first, as it still uses the markers and the group.
    Hide();
    for (CVrxPSmartDockingMarker*& pMarker : m_pSideMarkers)
    {
        delete pMarker;
        pMarker = nullptr;
    }
    // Only forgotten, not deleted: they are part of the group freed next.
    for (CVrxPSmartDockingMarker*& pMarker : m_pCentralMarkers)
        pMarker = nullptr;
    delete m_pGroup;
    m_pGroup = nullptr;
    if (m_highlight.GetSafeHwnd() != NULL)
        m_highlight.DestroyWindow();
    m_bCreated = FALSE;
}

void CVrxPSmartDockingGuide::SetDockingArea(const CRect& rectClient)
{
    CRect rect = rectClient;
    if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != NULL)
        m_pFrame->ClientToScreen(&rect);
    m_rectArea = rect;
    if (!m_bShown)
        return;
    PlaceSideMarkers();
    // The diamond is centred on the whole area until the next PlaceCentralGroup; -1 leaves its
    // centre marker alone.
    if (m_bGroupShown)
        m_pGroup->Place(rect.left, rect.top, rect.right, rect.bottom, -1);
}

void CVrxPSmartDockingGuide::PlaceSideMarkers()
{
    for (int nCode = Layout::sideLeft; nCode <= Layout::sideBottom; ++nCode)
    {
        CVrxPSmartDockingMarker* pMarker = m_pSideMarkers[nCode];
        pMarker->Place(m_rectArea.left, m_rectArea.top, m_rectArea.right, m_rectArea.bottom);
        // Also hides the markers of sides that are not allowed, which may still be visible from
        // earlier.
        pMarker->ShowMarker((m_dwAllowedSides & Layout::SideOf(nCode)) != 0);
    }
}

void CVrxPSmartDockingGuide::Show(CWnd* pDragged, DWORD dwAllowedSides)
{
    // A second Show without a Hide is ignored, so the first dragged window and its sides stay in
    // force.
    if (!m_bCreated || m_bShown)
        return;
    m_pDragged = pDragged;
    m_nMarker = Layout::none;
    // Drops all bits but the alignment ones.
    m_dwAllowedSides = dwAllowedSides & CBRS_ALIGN_ANY;
    m_bGroupShown = FALSE;
    m_bShown = TRUE;
    m_bMarkersShown = TRUE;
    PlaceSideMarkers();
}

void CVrxPSmartDockingGuide::Hide()
{
    if (!m_bShown)
        return;
    m_nMarker = Layout::none;
    m_highlight.HideHighlight();
    for (CVrxPSmartDockingMarker* pMarker : m_pSideMarkers)
    {
        pMarker->SetHighlight(FALSE);
        pMarker->ShowMarker(FALSE);
    }
    for (CVrxPSmartDockingMarker* pMarker : m_pCentralMarkers)
        pMarker->SetHighlight(FALSE);
    m_pGroup->ShowGroup(FALSE);
    m_bGroupShown = FALSE;
    m_bShown = FALSE;
    m_bMarkersShown = FALSE;
    // From here CancelDrag can no longer reach a window whose drag is over.
    m_pDragged = nullptr;
}

// Searches from the highest code down and stops at the first hit, so where the diamond overlaps a
// side marker the diamond wins. With the centre hidden the search starts at centralBottom, and the
// centre cannot be hit.
int CVrxPSmartDockingGuide::HitTestMarkers(CPoint point)
{
    if (!m_bShown)
        return Layout::none;
    m_nMarker = Layout::none;
    const int nFirst = m_pGroup->IsCentreShown() ? Layout::centre : Layout::centralBottom;
    for (int nCode = nFirst; nCode >= Layout::sideLeft && m_nMarker == Layout::none; --nCode)
    {
        CVrxPSmartDockingMarker* pMarker =
            nCode >= Layout::centralLeft ? m_pCentralMarkers[nCode - Layout::centralLeft] : m_pSideMarkers[nCode];
        if (pMarker->HitTest(point))
            m_nMarker = nCode;
    }
    // Every marker is told its state, not just the one hit, which puts out the previous one; at
    // most one stays lit.
    for (int nCode = Layout::sideLeft; nCode <= Layout::sideBottom; ++nCode)
        m_pSideMarkers[nCode]->SetHighlight(nCode == m_nMarker);
    for (int nCode = Layout::centralLeft; nCode <= Layout::centre; ++nCode)
        m_pCentralMarkers[nCode - Layout::centralLeft]->SetHighlight(nCode == m_nMarker);
    return m_nMarker;
}

// The centre is left out, since no side stands for it; its visibility follows the centre state
// given to Place.
void CVrxPSmartDockingGuide::EnableGroupMarkers(DWORD dwSides, BOOL bRedraw)
{
    m_pGroup->SetMarkerEnabled(Layout::centralLeft, (dwSides & CBRS_ALIGN_LEFT) != 0, bRedraw);
    m_pGroup->SetMarkerEnabled(Layout::centralTop, (dwSides & CBRS_ALIGN_TOP) != 0, bRedraw);
    m_pGroup->SetMarkerEnabled(Layout::centralRight, (dwSides & CBRS_ALIGN_RIGHT) != 0, bRedraw);
    m_pGroup->SetMarkerEnabled(Layout::centralBottom, (dwSides & CBRS_ALIGN_BOTTOM) != 0, bRedraw);
}

void CVrxPSmartDockingGuide::PlaceCentralGroup(const CRect& rectTarget, int nCentreState, DWORD dwSides)
{
    if (!m_bShown || m_pGroup == nullptr)
        return;
    EnableGroupMarkers(dwSides, TRUE);
    // The current marker was found with the diamond at its old place, so it is dropped after a
    // move. ShowHighlight then does nothing until HitTestMarkers finds a marker again.
    if (m_pGroup->Place(rectTarget.left, rectTarget.top, rectTarget.right, rectTarget.bottom, nCentreState))
        m_nMarker = Layout::none;
}

void CVrxPSmartDockingGuide::ShowCentralGroup(BOOL bShow)
{
    // Ignored while the markers are hidden, so the diamond cannot appear on its own during a drop
    // into tabs.
    if (!m_bShown || !m_bMarkersShown || bShow == m_bGroupShown)
        return;
    m_pGroup->ShowGroup(bShow);
    m_bGroupShown = bShow;
}

void CVrxPSmartDockingGuide::ShowMarkers(BOOL bShow)
{
    if (!m_bShown || bShow == m_bMarkersShown)
        return;
    m_bMarkersShown = bShow;
    for (int nCode = Layout::sideLeft; nCode <= Layout::sideBottom; ++nCode)
        if ((m_dwAllowedSides & Layout::SideOf(nCode)) != 0)
            m_pSideMarkers[nCode]->ShowMarker(bShow);
    // m_bGroupShown is left as it is, so a diamond hidden here comes back when the markers do.
    if (m_bGroupShown)
        m_pGroup->ShowGroup(bShow);
    if (!bShow && !m_highlight.IsTabbed())
        m_highlight.HideHighlight();
}

void CVrxPSmartDockingGuide::ShowHighlight(const CRect& rect)
{
    // ShowRect stands last because it does the showing, and only for a current marker and a
    // rectangle that is not empty. It answers FALSE when nothing changed, which saves lifting the
    // markers on each mouse move.
    if (m_bShown && m_nMarker != Layout::none && !rect.IsRectEmpty() && m_highlight.ShowRect(rect))
        LiftMarkers();
}

void CVrxPSmartDockingGuide::ShowTabbedHighlight(const CRect& rectMain, const CRect& rectTab)
{
    if (!m_bShown || rectMain.IsRectEmpty())
        return;
    CRect rectTabInMain = rectTab;
    // The highlight expects the tab relative to the body: with the body at (100,100), a tab at
    // (100,250) becomes (0,150).
    rectTabInMain.OffsetRect(-rectMain.left, -rectMain.top);
    if (m_highlight.ShowTabShape(rectMain, rectTabInMain))
        LiftMarkers();
}

void CVrxPSmartDockingGuide::LiftMarkers()
{
    // Each window goes on top of those before it, so the diamond, being last, ends above the side
    // markers, in line with the hit test trying it first.
    CWnd* windows[] = {&GetSideMarkerWnd(Layout::sideLeft), &GetSideMarkerWnd(Layout::sideRight),
                       &GetSideMarkerWnd(Layout::sideTop), &GetSideMarkerWnd(Layout::sideBottom),
                       &GetCentralGroupWnd()};
    for (CWnd* pWnd : windows)
        if (pWnd->GetSafeHwnd() != NULL && pWnd->IsWindowVisible())
            pWnd->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CVrxPSmartDockingGuide::HideHighlight()
{
    if (m_bShown)
        m_highlight.HideHighlight();
}

void CVrxPSmartDockingGuide::CancelDrag()
{
    // SendMessage returns only after the dragged window has handled the message.
    if (m_bShown && m_pDragged != nullptr && m_pDragged->GetSafeHwnd() != NULL)
        m_pDragged->SendMessage(WM_CANCELMODE);
}
