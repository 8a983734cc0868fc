#pragma once

// The strip along one side of a frame that holds the auto-hide toolbars of
// the panes hidden at that side, in one dock-bar row end to end. It is a
// dock bar of the frame's bar list, so the frame's layout gives it its edge
// in list order. A pane slides out from under the strip over the frame's middle
// (the pane's own slide) while the mouse rests on its button.

#include "docking/CVrxPDockBar.h"

#include <vector>

class CDC;
class CVrxPAutoHideButton;
class CVrxPAutoHideToolBar;
class CVrxPDockingControlBar;

class CVrxPAutoHideDockBar : public CVrxPDockBar
{
    DECLARE_DYNCREATE(CVrxPAutoHideDockBar)
public:
    // Room between the buttons and the frame's middle.
    static constexpr int rowGap = 2;
    // Where the first toolbar starts, and the room between groups.
    static constexpr int firstOffset = 4;
    static constexpr int groupSpacing = 14;
    // How often a slid-in pane checks whether it is still wanted.
    static constexpr UINT checkInterval = 700;
    // How long the mouse rests on a button before its pane slides in.
    static constexpr UINT hoverDelay = 400;
    static constexpr UINT slideInterval = 1;
    // Set: every slide is done in one step.
    static BOOL slideAnimationOff;

    CVrxPAutoHideDockBar() = default;
    ~CVrxPAutoHideDockBar() override;

    // Only auto-hide toolbars dock here.
    BOOL CanAcceptBar(const CVrxPBaseControlBar* pBar) const override;
    // The toolbar joins the strip's one row after its last one (once), the
    // row as thick as the toolbar and the gap to the frame's middle; the
    // strip shows.
    BOOL DockBar(CVrxPControlBar* pBar, int nMethod, const CRect* pRect) override;
    // The row's toolbars end to end from the start offset, groups apart,
    // members of a group overlapping; the rectangle is not needed.
    void AdjustLayout(const CRect& rectNewClient) override;

    // The pane gets a toolbar of its own, with its button.
    BOOL AddPane(CVrxPDockingControlBar* pPane);
    BOOL RemovePane(CVrxPDockingControlBar* pPane);
    int GetButtonCount() const;
    // Counting the buttons of every toolbar in order.
    CVrxPAutoHideButton* GetButton(int nIndex) const;
    int GetToolBarCount() const { return static_cast<int>(m_lstDockedBars.GetCount()); }
    CVrxPAutoHideToolBar* GetToolBar(int nIndex) const;
    CVrxPAutoHideToolBar* ToolBarOf(const CVrxPDockingControlBar* pPane) const;
    // The other members of the toolbar's group stop being active.
    void DeactivateGroupPeers(CVrxPAutoHideToolBar* pToolBar);
    // The toolbar's group in its row, from its member flagged first to the
    // one flagged last; the toolbar alone when no member is flagged first.
    std::vector<CVrxPAutoHideToolBar*> CollectGroup(CVrxPAutoHideToolBar* pToolBar) const;
    // Group flags from elsewhere (a stored layout) made whole: a toolbar
    // starts a group when it is the strip's first, is flagged first, or
    // follows one flagged last; each group has one active member, the first
    // flagged one, else its last.
    void MendGroups();
    // The panes of the toolbar's group leave auto-hide as one tab group:
    // the first member's panes on their own, the others as tabs beside the
    // first one's pane. Without a toolbar every group of the strip does.
    void UnhideGroup(CVrxPAutoHideToolBar* pToolBar);
    // In or sliding in.
    BOOL IsPaneIn(const CVrxPDockingControlBar* pPane) const;

    // The pane is at once in over the frame's middle, next to the strip, or
    // hidden; another pane in goes.
    void ShowPane(CVrxPDockingControlBar* pPane, BOOL bShow);
    // The strip's pane that is in or on its way, null when none is.
    CVrxPDockingControlBar* GetShownPane() const;
    BOOL IsSliding() const;
    // The pane's place, in its frame's client coordinates, when fully in.
    CRect FullPaneRect(CVrxPDockingControlBar* pPane) const;
    // How far along its edge the strip keeps clear of the strips at its
    // start and at its end, where their corners meet; the frame's bar
    // manager sets them after each layout.
    int GetStartOffset() const { return m_nStartOffset; }
    int GetEndOffset() const { return m_nEndOffset; }
    void SetStartOffset(int nOffset) { m_nStartOffset = nOffset; }
    void SetEndOffset(int nOffset) { m_nEndOffset = nOffset; }

protected:
    afx_msg void OnPaint();
    // The paint covers the whole strip: an erase first would draw its
    // background twice.
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    CVrxPAutoHideToolBar* ToolBarAt(POSITION& pos) const;

    int m_nStartOffset = 0;
    int m_nEndOffset = 0;
};
