#pragma once

// A floating frame that holds several docking panes, shared among them by a
// container tree with sliders between them, as a dock site shares a side of
// its frame. A pane, or a frame of several, dropped on a floating pane's
// body joins that pane's frame beside it; dropped on the own caption of a
// pane of such a frame it joins that pane's tabs. The frame dropped at a
// frame side or beside a docked pane docks whole: its tree goes into the
// tree there, and its hidden panes stay behind in the frame, which hides.
// While several panes show, each draws its own caption and buttons and the
// frame's caption is empty; a pane dragged by its caption leaves for a
// frame of its own, one closed by its button hides alone, and one that
// docks again leaves the tree. With one pane shown the frame's caption is
// that pane's. The frame hides while no pane shows and goes with its last
// pane, unless a pane that docked back out of it remembers its place there:
// then it waits, hidden, until the last such pane comes back or forgets it.

#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPBarContainerManager.h"

#include <vector>

class CVrxPDockHistoryEntry;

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
    // The frame pTarget floats in as a frame of several panes: a frame of
    // one becomes one at its place. Null when pTarget does not float.
    static CVrxPMultiMiniFrameWnd* MultiFrameOf(CVrxPDockingControlBar* pTarget);

    // The frame at rectScreen with its first pane, which leaves the place
    // it was at. FALSE on failure (the object has deleted itself then).
    BOOL CreateWithPane(CVrxPDockingControlBar* pPane, CWnd* pOwnerFrame, const CRect& rectScreen);
    // The frame a pane floating by itself makes, hidden, with that pane.
    BOOL CreateFor(CVrxPDockingControlBar* pPane, CWnd* pOwnerFrame, const CRect& rectScreen) override;
    // pPane leaves its place and joins the frame beside pExisting, at the
    // side given by a CBRS_ALIGN_ bit. FALSE when pExisting is not in the
    // frame or pPane already is.
    BOOL DockPaneBeside(CVrxPDockingControlBar* pPane, CVrxPDockingControlBar* pExisting, DWORD dwAlignment);
    // With its container tree, empty until AttachRestoredBar fills it.
    BOOL CreateRestored(CWnd* pOwnerFrame, const CVrxPDockStateRecord::MiniFrameRecord& record) override;
    // The stored tree comes back with the panes the bar manager finds, each
    // shown as it was stored, an auto-hidden one off its strip; a frame
    // that finds none goes.
    void AttachRestoredBar(CVrxPFrameBarManager* pManager) override;

    // pPane's node and side in this frame's tree are kept in its floating
    // history entry, to come back to.
    void RememberPaneContainer(CVrxPDockingControlBar* pPane) override;
    // pPane, remembering its place here, docks back where it was docked.
    void DockPaneBack(CVrxPDockingControlBar* pPane);
    // pPane leaves where it is for the node its floating history entry
    // remembers in this frame's tree: alone on its side, or as a tab of the
    // pane that took that side since (a pane that refuses it as a tab leaves
    // it floating by itself). A pane that left a tab group here joins the
    // pane it shared tabs with. FALSE, with nothing moved, when this tree
    // holds no node for it or the pane cannot join those tabs.
    BOOL RestorePaneToRecentContainer(CVrxPDockingControlBar* pPane);

    std::vector<CVrxPDockingControlBar*> GetPanes() const;
    const CVrxPBarContainerManager& GetContainerManager() const { return m_manager; }
    CVrxPBarContainerManager& GetContainerManager() { return m_manager; }

    // The one visible pane, which the frame's caption drags; null while
    // several show, when a caption drag moves the whole frame.
    CVrxPDockingControlBar* HostedBar() const override;
    // The pane that stands for the frame: the first shown, else the first.
    CVrxPControlBar* GetHostedBar() const override;
    BOOL HasHostedBar() const override { return !m_manager.IsEmpty(); }
    CVrxPBaseControlBar* HostedBarAtPoint(CPoint point, BOOL bVisibleOnly) const override;
    BOOL StoreRecord(CVrxPDockStateRecord::MiniFrameRecord& record) const override;
    BOOL ShowsHostedBars() const override { return m_manager.CountVisiblePanes() > 0; }
    // Called by a pane that has left: the tree lets it go.
    void ReleaseHostedBar() override;
    // pBar, a pane of the tree, floats here no more and the others take its
    // room; with none left the frame's posted check-empty decides whether it
    // goes.
    void RemoveHostedBar(CVrxPBaseControlBar* pBar, BOOL bDestroyNow, BOOL bHideWhenEmpty) override;
    // Every pane docks where it was docked last, remembering its place here.
    void DockToRecentPlace() override;
    // The one visible pane's title; empty while several show their own.
    CString GetCaptionText() const override;
    BOOL ShowsPaneCaptions() const override;
    // Any pane with the roll-up flag rolls the frame up.
    BOOL HostedBarRollsUp() const override;
    void ShowHostedBar(CVrxPDockingControlBar* pPane, BOOL bShow) override;
    // A pane of the frame that took the focus: the frame gives the focus
    // back to it.
    void SetLastActivePane(const CVrxPDockingControlBar* pPane) { m_hLastActivePane = pPane->GetSafeHwnd(); }
    // The panes share the client area along the tree.
    void LayoutHostedBar() override;
    // The panes' tree keeps the frame's size: nothing to fit.
    void SyncHostedBarLayout() override {}
    // Beside or into the tabs of the pane under the point; nowhere while
    // rolled up.
    void FindDropRect(CWnd* pDragged, CPoint point, CRect& rect, BOOL& bDrawAsTab,
                      CVrxPDockingControlBar*& pTarget) override;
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
    // Once panes left: the ones left take the room, and a frame that shows
    // none hides.
    void RemainingPanesChanged();
    void ShowAboveOwner();
    // The inner sliders move to their stored places, the panes following,
    // so that the tree's shares come back as they were.
    void RestoreSliderPlaces(const CVrxPDockStateRecord::ContainerRecord& record);
    // The visible panes, in the tree's order.
    std::vector<CVrxPDockingControlBar*> VisiblePanes() const;
    // pNode is a node of this frame's tree.
    BOOL HoldsNode(CVrxPBarContainer* pNode) const;
    // pPane, remembering recent, goes to its side of pNode, or into the
    // tabs of the pane that took that side since.
    BOOL PutPaneBackInto(CVrxPDockingControlBar* pPane, const CVrxPDockHistoryEntry& recent,
                         CVrxPBarContainer* pNode);

    // Storing the tree lets its unused nodes go.
    mutable CVrxPBarContainerManager m_manager;
    // The visible panes at the last layout.
    std::vector<CVrxPDockingControlBar*> m_laidOut;
    // The pane that held the focus last, as it told the frame or the frame
    // found at its idle update.
    HWND m_hLastActivePane = NULL;

public:
    void RememberContainerOf(CVrxPDockingControlBar* pBar, CVrxPDockingControlBar* pOther) override;
    // The panes join as a whole: each of them must be able to.
    BOOL HostedBarCanJoinTabs() const override { return m_manager.CanAllPanesBeTabbed(); }

    // Some pane of the frame and pBar take each other.
    BOOL CanBeAcceptedBy(const CVrxPBaseControlBar* pBar) const override;
    // The whole group docks by its tree: beside pTarget (nMode 1) its
    // panes keep their arrangement, at a frame side they make a new site;
    // nMode 2 makes each pane a tab of pTarget. Hidden panes stay in the
    // frame, which hides; it goes once empty. 0 when done, 1 when refused.
    int DockHostedBarNow(int nMode, CVrxPDockingControlBar* pTarget, int nHow) override;
    // Into another floating frame of several panes (AcceptMiniFrame), else
    // as DockHostedBarNow docks; never a bar of its own to answer.
    CVrxPBaseControlBar* DockByTracker(BOOL& bDone) override;
    // pOther's panes join this frame as they lay in theirs: beside the pane
    // its drag dropped them at (or the pane at the cursor), or into that
    // pane's tabs. nHow 1 or 5 (a drag's move or its end). 0 when done, 1
    // when refused.
    int AcceptMiniFrame(CVrxPMultiMiniFrameWnd* pOther, int nHow);
    // pBar, docked or floating elsewhere, joins this frame beside the pane
    // its drag showed it at (or the pane at the cursor), on that side.
    // TRUE when it did not join.
    BOOL AcceptBar(CVrxPDockingControlBar* pBar);
    // pPane floats in this frame from now on: it is found among the
    // floating bars. TRUE.
    BOOL RegisterPane(CVrxPDockingControlBar* pPane);
    // pNew, a tab group made for pOld, takes pOld's place in the tree
    // before pOld becomes its tab.
    void ReplaceHostedBar(CVrxPBaseControlBar* pOld, CVrxPBaseControlBar* pNew) override;
    // Every pane's registry state; TRUE.
    BOOL StoreHostedBarState(LPCTSTR lpszProfileName, int nIndex) override;
    BOOL RestoreHostedBarState(LPCTSTR lpszProfileName, int nIndex) override;

protected:
    CVrxPDockingControlBar* LeadPane() const override { return m_manager.GetFirstVisiblePane(); }
    // The tree lets its unused nodes go: a frame left without panes that no
    // pane remembers goes, one that shows no pane hides.
    afx_msg LRESULT OnCheckEmptyMiniFrame(WPARAM wParam, LPARAM lParam);

private:
    // A split of two shown sides, named by the first shown pane of each,
    // and the thousandths of it the first side holds.
    struct SplitShare
    {
        CVrxPDockingControlBar* pFirst;
        CVrxPDockingControlBar* pSecond;
        int nShare;
    };
    // The pane a drag's plan names in this frame, with its side and whether
    // the drop makes tabs; else the pane at the cursor. FALSE when there is
    // none.
    BOOL FindDropTarget(const DropPlan& plan, CVrxPDockingControlBar*& pTarget, DWORD& dwSide, BOOL& bTabs);
    static void CollectShares(CVrxPBarContainer* pNode, std::vector<SplitShare>& shares);
    // Each split of the tree whose sides hold a share's two panes takes
    // that share again.
    static void ApplyShares(CVrxPBarContainer* pRoot, const std::vector<SplitShare>& shares);
    // The panes, shown or hidden, now held by manager, taken over from this
    // frame: they float here no more.
    std::vector<CVrxPDockingControlBar*> ReleaseCarried(const std::vector<CVrxPDockingControlBar*>& panes,
                                                      const CVrxPBarContainerManager& manager);
};
