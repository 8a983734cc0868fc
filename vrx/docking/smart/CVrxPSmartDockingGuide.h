#pragma once

// The markers shown over a frame while a pane is dragged in marker style:
// four side markers near the edges of the docking area, the diamond over the
// pane under the cursor, and the translucent highlight of where a drop
// lands. The frame bar manager owns one; the drag moves and asks it.

#include "core/CRuntimeClass.h"
#include "docking/VrxPBarStyles.h"
#include "docking/smart/CVrxPDockHighlightWnd.h"
#include "docking/smart/CVrxPSDCentralGroup.h"
#include "docking/smart/CVrxPSmartDockingLayout.h"
#include "docking/smart/CVrxPSmartDockingMarker.h"

class CVrxPSmartDockingGuide
{
public:
    CVrxPSmartDockingGuide() = default;
    ~CVrxPSmartDockingGuide();
    CVrxPSmartDockingGuide(const CVrxPSmartDockingGuide&) = delete;
    CVrxPSmartDockingGuide& operator=(const CVrxPSmartDockingGuide&) = delete;

    // The marker and group classes an application may replace (null: the
    // library's own).
    BOOL Create(CWnd* pFrame, CRuntimeClass* pMarkerClass = nullptr, CRuntimeClass* pGroupClass = nullptr);
    void Destroy();
    // The area in the frame's client coordinates.
    void SetDockingArea(const CRect& rectClient);
    // Side markers of the allowed sides (CBRS_ALIGN_* bits) appear.
    void Show(CWnd* pDragged, DWORD dwAllowedSides);
    void Hide();
    // The shown marker under the screen point becomes current and is drawn
    // highlighted; returns it (-1 for none).
    int HitTestMarkers(CPoint point);
    // The diamond over a screen rectangle, its side markers enabled by the
    // sides; centre state 0 hides its centre, 1 shows it, -1 leaves it.
    void PlaceCentralGroup(const CRect& rectTarget, int nCentreState, DWORD dwSides);
    void ShowCentralGroup(BOOL bShow);
    // The side markers and the diamond go away while a drop joins a pane's
    // tabs, and come back after; hidden markers are never hit. Hiding takes
    // a plain highlight along, not a tabbed one.
    void ShowMarkers(BOOL bShow);
    void ShowHighlight(const CRect& rect);
    // The highlight in the shape of a tabbed pane: its body and its tab
    // (screen), whatever marker is current.
    void ShowTabbedHighlight(const CRect& rectMain, const CRect& rectTab);
    void HideHighlight();
    // Asks the dragged window to end its drag.
    void CancelDrag();

    BOOL IsShown() const { return m_bShown; }
    int GetCurrentMarker() const { return m_nMarker; }
    CVrxPSmartDockingMarker& GetSideMarker(int nCode) { return *m_pSideMarkers[nCode]; }
    CWnd& GetSideMarkerWnd(int nCode) { return m_pSideMarkers[nCode]->GetMarkerWnd(); }
    CVrxPSDCentralGroup& GetCentralGroup() { return *m_pGroup; }
    CWnd& GetCentralGroupWnd() { return m_pGroup->GetGroupWnd(); }
    CVrxPDockHighlightWnd& GetHighlight() { return m_highlight; }

private:
    static constexpr int sideCount = 4;

    void PlaceSideMarkers();
    // Back above the highlight, which each show puts on top.
    void LiftMarkers();
    void EnableGroupMarkers(DWORD dwSides, BOOL bRedraw);

    BOOL m_bShown = FALSE;
    BOOL m_bCreated = FALSE;
    BOOL m_bMarkersShown = FALSE;
    BOOL m_bGroupShown = FALSE;
    int m_nMarker = CVrxPSmartDockingLayout::none;
    CWnd* m_pFrame = nullptr;
    CWnd* m_pDragged = nullptr;
    DWORD m_dwAllowedSides = CBRS_ALIGN_ANY;
    CRect m_rectArea;
    CVrxPDockHighlightWnd m_highlight;
    CVrxPSmartDockingMarker* m_pSideMarkers[sideCount] = {};
    CVrxPSmartDockingMarker* m_pCentralMarkers[CVrxPSDCentralGroup::markerCount] = {};
    CVrxPSDCentralGroup* m_pGroup = nullptr;
};
