#pragma once

// Shows where a dragged pane or floating frame would land: an inverted
// outline on the desktop, 4 pixels wide while the drop would float and 3
// while it would dock, or, while the drop would join a pane's tabs, an
// outline in the shape of a tabbed pane over that pane. While the marker
// guide is shown its translucent highlight shows the drop instead, and no
// floating outline is drawn.

#include "strings/CRect.h"

class CVrxPSmartDockingGuide;

class CVrxPDragTracker
{
public:
    static constexpr int normalDragWidth = 4;
    static constexpr int dockingDragWidth = 3;
    // The preview tab starts this far from the pane's left edge and ends
    // at tabEnd from it.
    static constexpr int tabOffset = 10;
    static constexpr int tabEnd = 50;

    // The tabbed shape over a pane: the pane without its tab strip, the tab
    // below it and the joint that opens the line between them.
    struct TabOutline
    {
        CRect main;
        CRect tab;
        CRect joint;
    };
    // The strip, nStripHeight high, lies at the pane's bottom.
    static TabOutline ComputeTabOutline(const CRect& rectPane, int nDragWidth, int nStripHeight);
    // The library's text height, the tab strip's height.
    static int TabStripHeight();

    CVrxPDragTracker() = default;
    ~CVrxPDragTracker();
    CVrxPDragTracker(const CVrxPDragTracker&) = delete;
    CVrxPDragTracker& operator=(const CVrxPDragTracker&) = delete;

    // The guide whose highlight shows the drop while it is shown, or null.
    void AttachGuide(CVrxPSmartDockingGuide* pGuide) { m_pGuide = pGuide; }
    // Forgets what was drawn, without erasing.
    void ResetTracking();
    // One step: the outline moves to rect (screen), a tab preview goes.
    // An empty rect draws nothing.
    void TrackOutline(const CRect& rect, BOOL bDocks);
    // One step: the tabbed shape over the pane's window rectangle (screen)
    // replaces any outline.
    void PreviewTarget(const CRect& rectPane);
    void RemoveTabPreview();
    // Erases everything drawn.
    void EndTracking();

    BOOL IsDrawn() const { return m_bDrawn; }
    const CRect& GetOutline() const { return m_rectDrawn; }
    int GetOutlineWidth() const { return m_nWidth; }
    BOOL HasTabPreview() const { return m_bTabPreview; }
    const CRect& GetTabTarget() const { return m_rectTabTarget; }

private:
    BOOL GuideShown() const;
    void EraseOutline();
    void DrawTabOutline(const CRect& rectPane);

    CVrxPSmartDockingGuide* m_pGuide = nullptr;
    CRect m_rectDrawn;
    int m_nWidth = 0;
    BOOL m_bDrawn = FALSE;
    CRect m_rectTabTarget;
    BOOL m_bTabPreview = FALSE;
};
