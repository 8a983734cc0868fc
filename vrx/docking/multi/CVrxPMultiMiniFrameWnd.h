#pragma once

// A floating frame that holds several docking panes, shared among them by a
// container tree with sliders between them, as a dock site shares a side of
// its frame. A pane, or a frame of several, dropped on a floating pane's
// body joins that pane's frame beside it; dropped on the own caption of a
// pane of such a frame it joins that pane's tabs. While several panes show, each draws
// its own caption and buttons and the frame's caption is empty; a pane
// dragged by its caption leaves for a frame of its own, one closed by its
// button hides alone, and one that docks again leaves the tree. With one
// pane shown the frame's caption is that pane's. The frame hides while no
// pane shows and goes with its last pane.

#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPBarContainerManager.h"

#include <vector>

class CVrxPMultiMiniFrameWnd : public CVrxPMiniFrameWnd
{
    DECLARE_DYNCREATE(CVrxPMultiMiniFrameWnd)
public:
    // Where a dragged pane would join a floating frame: beside pTarget at
    // dwSide (a CBRS_ALIGN_ bit), taking rect (screen).
    struct JoinPlan
    {
        CVrxPDockingControlBar* pTarget = nullptr;
        DWORD dwSide = 0;
        CRect rect;
        // Dropped on the target's own caption: into its tabs, rect the
        // target's.
        BOOL bTabs = FALSE;
    };
    // FALSE when no other floating frame of pPane's frame shows a pane
    // under the point in its client area, or Ctrl is held. With
    // bCaptionJoins (the markers are up) a frame showing one pane also
    // takes the drop on its caption into that pane's tabs.
    static BOOL PlanJoin(const CVrxPDockingControlBar* pPane, CPoint pointScreen, BOOL bCaptionJoins,
                         JoinPlan& plan);
    // pPane joins the target's frame; a one-pane frame becomes a multi-pane
    // frame at its place first. FALSE when nothing changed.
    static BOOL ApplyJoin(CVrxPDockingControlBar* pPane, const JoinPlan& plan);
    // A frame's panes, in their docking order, join the target's frame as
    // they lay in theirs, its hidden panes staying hidden. FALSE when the
    // first could not join.
    static BOOL JoinGroup(const std::vector<DockStep>& order, const JoinPlan& plan);

    // The frame at rectScreen with its first pane, which leaves the place
    // it was at. FALSE on failure (the object has deleted itself then).
    BOOL CreateWithPane(CVrxPDockingControlBar* pPane, CWnd* pOwnerFrame, const CRect& rectScreen);
    // The frame a pane floating by itself makes, hidden, with that pane.
    BOOL CreateFor(CVrxPDockingControlBar* pPane, CWnd* pOwnerFrame, const CRect& rectScreen) override;
    // pPane leaves its place and joins the frame beside pExisting, at the
    // side given by a CBRS_ALIGN_ bit. FALSE when pExisting is not in the
    // frame or pPane already is.
    BOOL DockPaneBeside(CVrxPDockingControlBar* pPane, CVrxPDockingControlBar* pExisting, DWORD dwAlignment);
    // The step's pane joins the frame beside its pBeside, the split keeping
    // the step's share.
    BOOL DockPaneByStep(const DockStep& step);
    // pGroup, a tab group made for pPane, takes pPane's place in the tree
    // before pPane becomes its tab. FALSE when pPane is not in the frame.
    BOOL TakeTabGroupFor(CVrxPDockingControlBar* pPane, CVrxPDockingControlBar* pGroup);
    // A frame made again from its stored entry with the panes findPane
    // gives, shown when it was; null, with no pane moved, when none of them
    // is found.
    static CVrxPMultiMiniFrameWnd* CreateFromRecord(CWnd* pOwnerFrame,
                                                    const CVrxPDockStateRecord::MiniFrameRecord& record,
                                                    const CVrxPBarContainerManager::PaneLookup& findPane);

    // pPane's node and side in this frame's tree are kept in its floating
    // history entry, to come back to.
    void RememberPaneContainer(CVrxPDockingControlBar* pPane);
    // pPane, remembering its place here, docks back where it was docked.
    void DockPaneBack(CVrxPDockingControlBar* pPane);
    // pPane leaves where it is for the node its floating history entry
    // remembers in this frame's tree: alone on its side, or as a tab of the
    // pane that took that side since (a pane that refuses it as a tab leaves
    // it floating by itself). FALSE, with nothing moved, when this tree holds
    // no node for it.
    BOOL RestorePaneToRecentContainer(CVrxPDockingControlBar* pPane);

    std::vector<CVrxPDockingControlBar*> GetPanes() const;
    const CVrxPBarContainerManager& GetContainerManager() const { return m_manager; }
    CVrxPBarContainerManager& GetContainerManager() { return m_manager; }

    // The one visible pane, which the frame's caption drags; null while
    // several show, when a caption drag moves the whole frame.
    CVrxPDockingControlBar* HostedBar() const override;
    BOOL HasHostedBar() const override { return !m_manager.IsEmpty(); }
    CVrxPBaseControlBar* HostedBarAtPoint(CPoint point, BOOL bVisibleOnly) const override;
    BOOL StoreRecord(CVrxPDockStateRecord::MiniFrameRecord& record) const override;
    void ApplyRecord(const CVrxPDockStateRecord::MiniFrameRecord& record) override;
    // Called by a pane that has left: the tree lets it go.
    void ReleaseHostedBar() override;
    // Every pane docks where it was docked last.
    void DockToRecentPlace() override;
    // Top down through the tree: a node's one side docks beside the other
    // before the sides split further, as the tree split them, each split
    // keeping its share.
    std::vector<DockStep> DockingOrder() const override;
    // The one visible pane's title; empty while several show their own.
    CString GetCaptionText() const override;
    BOOL ShowsPaneCaptions() const override;
    // Any pane with the roll-up flag rolls the frame up.
    BOOL HostedBarRollsUp() const override;
    void ShowHostedBar(CVrxPDockingControlBar* pPane, BOOL bShow) override;
    // The panes share the client area along the tree.
    void LayoutHostedBar() override;
    // A pane's own caption comes or goes with the count of panes shown.
    void UpdatePaneCaptions() override;
    int GetVisibleBarCount() const override;
    void PositionAllPanes() override;
    // Every pane becomes a tabbed document.
    void MakeHostedPaneTabbedDocument() override;
    // Every pane floats at the frame's place next time.
    void RememberFloatRect() override;

protected:
    BOOL CanCloseHostedBar() const override;
    // The panes that may close hide, and the frame with the last of them.
    void HideFrame() override;
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnDestroy();
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    // The pane that had the focus last gets it back, else the first shown.
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    // A pane shown or hidden by itself since the last layout gets its room
    // or gives it up, and the caption follows, as it follows a pane's title.
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // Into the tabs of the one pane frame shows, dropped on frame's caption
    // clear of its buttons; FALSE when it shows several or none, or pPane
    // cannot be a tab.
    static BOOL PlanCaptionJoin(const CVrxPDockingControlBar* pPane, const CVrxPMiniFrameWnd& frame,
                                CPoint pointScreen, JoinPlan& plan);
    // The frame window without panes, hidden; FALSE on failure (the object
    // has deleted itself then).
    BOOL CreateFrame(CWnd* pOwnerFrame, const CRect& rectScreen, const CString& caption);
    // Caption, buttons and layout after the panes changed.
    void PanesChanged();
    void ShowAboveOwner();
    // The inner sliders move to their stored places, the panes following,
    // so that the tree's shares come back as they were.
    void RestoreSliderPlaces(const CVrxPDockStateRecord::ContainerRecord& record);
    // The visible panes, in the tree's order.
    std::vector<CVrxPDockingControlBar*> VisiblePanes() const;
    // The first pane (shown, with bShownOnly) of a node's side, or null.
    static CVrxPDockingControlBar* FirstPaneOf(const CVrxPBarContainer* pNode, BOOL bFirst, BOOL bShownOnly);
    static CVrxPDockingControlBar* LeadOf(const CVrxPBarContainer* pNode, BOOL bFirst);
    static void AppendDockSteps(const CVrxPBarContainer* pNode, std::vector<DockStep>& order);

    // Storing the tree lets its unused nodes go.
    mutable CVrxPBarContainerManager m_manager;
    // The visible panes at the last layout.
    std::vector<CVrxPDockingControlBar*> m_laidOut;
    // The pane that held the focus when the frame last looked.
    HWND m_hLastActivePane = NULL;

public:
    void RememberContainerOf(CVrxPDockingControlBar* pBar, CVrxPDockingControlBar* pOther) override;
    // The panes join as a whole: each of them must be able to.
    BOOL HostedBarCanJoinTabs() const override { return m_manager.CanAllPanesBeTabbed(); }
};
