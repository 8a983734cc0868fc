#pragma once

// Shows where a dragged pane or floating frame would land: an inverted
// outline on the desktop, 4 pixels wide while the drop would float and 3
// while it would dock, or, while the drop would join a pane's tabs, an
// outline in the shape of a tabbed pane over that pane. While the marker
// guide is shown its translucent highlight shows the drop instead, and no
// floating outline is drawn.
//
// A dragged bar or floating frame attaches itself, then calls TrackMove on
// each mouse move and EndTracking when the drag ends; the tracker asks the
// frame's bar manager where a drop would land and remembers the target. A
// drop that would join a tabbed pane shows as a temporary tab in that
// pane's tab window (CVrxPTabPreviewBar), a drop on a plain pane as the
// tabbed shape over it.

#include "strings/CRect.h"
#include "strings/CString.h"

class CVrxPBaseControlBar;
class CVrxPBaseTabbedBar;
class CVrxPFrameBarManager;
class CVrxPSmartDockingGuide;
class CVrxPTabPreviewBar;
class CWnd;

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

    // The control id of the temporary tab bar.
    static constexpr int tabPreviewBarId = -2;
    // A floating outline that starts away from the cursor lies this far
    // left of it (and its top this far above it).
    static constexpr int cursorInset = 5;

    CVrxPDragTracker();
    ~CVrxPDragTracker();
    CVrxPDragTracker(const CVrxPDragTracker&) = delete;
    CVrxPDragTracker& operator=(const CVrxPDragTracker&) = delete;

    // Forgets what was drawn, without erasing.
    void ResetTracking();
    // XOR outlines nWidth wide on the screen, through the desktop's window:
    // the one at pNew drawn, the one drawn at pLast erased (either may be
    // null).
    static void InvertOnScreen(const CRect* pNew, int nWidth, const CRect* pLast, int nLastWidth);

    // The window whose drag is tracked, with the bar manager of its frame
    // (a floating frame's owner, a floating bar's floating frame, a docked
    // bar's host frame); null when there is none.
    CVrxPFrameBarManager* AttachDraggedWindow(CWnd* pWnd);
    // Where the drag began: the first move is measured from here.
    void SetLastCursor(CPoint point) { m_lastCursor = point; }
    CPoint GetLastCursor() const { return m_lastCursor; }
    // One mouse move to the cursor. Moves below the system's drag
    // thresholds draw nothing before the first outline, unless bForce.
    void TrackMove(BOOL bForce);
    // The same to where a mouse message put the pointer: on a busy machine
    // the cursor's own position can still lag behind the queued move.
    void TrackMoveTo(CPoint cursor, BOOL bForce);
    // Where a drop at the cursor would land: the docked rectangle (empty
    // when it floats), whether it joins the target's tabs, and the target.
    struct ExpectedDrop
    {
        CRect rect;
        BOOL bDrawAsTab = FALSE;
        CVrxPBaseControlBar* pTarget = nullptr;
    };
    // The step with the drop given by a drag that plans its own drops (a
    // pane's caption, a floating frame's markers) instead of the manager's.
    void TrackMoveTo(CPoint cursor, BOOL bForce, const ExpectedDrop& drop);
    // Erases what the moves drew. bFinal ends the drag: the tab preview
    // goes, and the target becomes the previous target.
    void EndTracking(BOOL bFinal);
    // XOR frames on the desktop: last (unless bFirst) is erased, rectNew
    // drawn; while the guide shows, its highlight shows rectNew instead.
    void DrawOutline(const CRect& rectLast, const CRect& rectNew, BOOL bFirst, int nWidth, int nLastWidth);
    // The tabbed shape over the pane, drawn or erased.
    void DrawTabOutline(CWnd* pPane, BOOL bErase);
    // The temporary tab in the tabbed bar's tab window, captioned as the
    // dragged window; bKeepOutline leaves the outline drawn.
    void ShowTabPreview(CVrxPBaseTabbedBar* pTabbed, BOOL bKeepOutline);
    // The preview shown for pTarget (the tab target when null) goes.
    void RemoveTabPreview(CVrxPBaseControlBar* pTarget);
    // A tab preview over the bar asked for by a floating frame.
    void PreviewTarget(CVrxPBaseControlBar* pBar);

    CWnd* GetDraggedWindow() const { return m_pDragged; }
    CVrxPFrameBarManager* GetManager() const { return m_pManager; }
    // The floating outline and the last expected docked rectangle (screen).
    const CRect& GetDragRect() const { return m_rectDrag; }
    const CRect& GetDockedPreviewRect() const { return m_rectDockedPreview; }
    CVrxPBaseControlBar* GetCurrentTarget() const { return m_pCurrentTarget; }
    CVrxPBaseControlBar* GetPreviousTarget() const { return m_pPreviousTarget; }
    CVrxPBaseControlBar* GetTabTargetBar() const { return m_pTabTarget; }
    BOOL IsTabPreviewPending() const { return m_bTabPreviewPending; }
    // The temporary tab's index, 1 for the tabbed shape, -1 for none.
    int GetPreviewTabIndex() const { return m_nPreviewTabIndex; }
    CVrxPTabPreviewBar* GetTabPreviewBar() const { return m_pTabPreviewBar; }
    BOOL IsTracking() const { return m_bTracking; }
    // Something of a drag is still drawn: an outline or a tab preview.
    BOOL IsDragShown() const { return m_bTracking || m_nPreviewTabIndex != -1; }

    // The width the last outline was drawn with.
    int GetLastOutlineWidth() const { return m_nLastOutlineWidth; }
    // An outline or tab shape inverted onto the screen, not the guide's
    // highlight windows.
    BOOL IsInvertedOnScreen() const;
    // The frame whose dock sites a floating frame's drag previews: outlines
    // inside it are drawn through its window.
    void SetPreviewFrame(HWND hFrame) { m_hPreviewFrame = hFrame; }

private:
    BOOL GuideShown() const;
    CVrxPSmartDockingGuide* ShownGuide() const;
    BOOL CreateTabPreviewBar();
    // Whether the tabbed bar shows its tabs, so a temporary one can join.
    static BOOL ShowsTabs(const CVrxPBaseTabbedBar* pTabbed);
    BOOL DraggedCanJoinTabs() const;
    CString DraggedCaption() const;
    void ShowDraggedWindow(BOOL bShow);
    void LockWhileDrawn();

    CPoint m_lastCursor{0, 0};
    CRect m_rectDrag;
    CRect m_rectDockedPreview;
    CVrxPBaseControlBar* m_pPreviousTarget = nullptr;
    CVrxPBaseControlBar* m_pTabTarget = nullptr;
    BOOL m_bTabPreviewPending = FALSE;
    BOOL m_bTracking = FALSE;
    int m_nPreviewTabIndex = -1;
    // The preview is the temporary tab, not the tabbed outline: the index
    // alone cannot tell, the temporary tab may well be the second one.
    BOOL m_bTemporaryTab = FALSE;
    int m_nLastOutlineWidth;
    CVrxPFrameBarManager* m_pManager = nullptr;
    CWnd* m_pDragged = nullptr;
    CVrxPBaseControlBar* m_pCurrentTarget = nullptr;
    CVrxPTabPreviewBar* m_pTabPreviewBar = nullptr;
    // The dragged window's handle, so that a window gone meanwhile is not
    // read.
    HWND m_hDragged = NULL;
    HWND m_hPreviewFrame = NULL;
};
