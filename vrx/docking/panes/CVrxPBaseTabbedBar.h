#pragma once

// A docking pane that holds other docking panes as the tabs of a tab
// window: the group that forms when a pane is dropped on another pane's
// caption. It docks and floats like any pane; its panes hide their own
// captions while they are tabs. The tab window itself belongs to the
// derived class, which answers the tab operations below.

#include "docking/CVrxPDockingControlBar.h"

#include <functional>
#include <vector>

class CArchive;
class CVrxPAutoHideDockBar;
struct CVrxPTabbedPaneRecord;

class CVrxPBaseTabbedBar : public CVrxPDockingControlBar
{
    DECLARE_DYNAMIC(CVrxPBaseTabbedBar)
public:
    explicit CVrxPBaseTabbedBar(BOOL bAutoDestroy = FALSE);

    virtual int GetTabCount() const = 0;
    // The window of the tab at nIndex, null out of range.
    virtual CWnd* GetTabBar(int nIndex) const = 0;
    // FALSE for a tab the user closed or that was added hidden, and out of
    // range.
    virtual BOOL IsTabVisible(int nIndex) const = 0;
    // FALSE for a tab that may not be dragged out, and out of range; a
    // tab window without the notion lets every tab go.
    virtual BOOL IsTabDetachable(int nIndex) const { return nIndex >= 0 && nIndex < GetTabCount(); }
    // The window the tabs' panes are children of.
    virtual CWnd* GetTabWindow() const = 0;
    virtual BOOL DestroysWhenEmpty() const { return TRUE; }

    // The pane becomes the last tab: it leaves its site, hides its caption
    // and moves into the tab window. A tabbed bar's tabs move here one by
    // one and the emptied donor goes; the answer is then FALSE, as the bar
    // itself became no tab.
    virtual BOOL AddBarAsTab(CVrxPDockingControlBar* pBar, BOOL bVisible, BOOL bActivate, BOOL bDetachable);
    // The pane's tab goes (the window stays). FALSE when it is no tab, or
    // when it was the last one and the bar went.
    virtual BOOL RemoveTabOf(CVrxPDockingControlBar* pBar);
    // The pane of tab nIndex leaves the group and floats at its recent
    // floating rectangle with its caption again, named after its tab when
    // it has no text; the group goes when it was the last tab. nMode: 0
    // asked by the group, 1 dragged out of the strip, 2 double click, which
    // in a floating frame of several panes docks the pane back instead.
    // FALSE for a window that is no control bar.
    virtual BOOL DetachTabBar(CWnd* pWnd, int nIndex, int nMode, BOOL bFlag);
    // The pane's tab torn off by the tab window, as a drag out of the strip
    // tears it (with bHow its way of placing the floating pane); FALSE when
    // the pane is no tab here or may not leave.
    virtual BOOL DetachTabOf(CVrxPDockingControlBar* pBar, BOOL bHow);
    // The pane whose tab holds the point (screen), or null.
    virtual CVrxPDockingControlBar* TabBarAtPoint(CPoint point) const = 0;
    virtual int GetVisibleTabCount() const;
    // Whether the tab window hides its strip while it holds one tab.
    virtual BOOL HidesSingleTab() const { return FALSE; }
    // The pane's tab shown or hidden; the bar shows while some tab does and
    // hides when none does. FALSE when the window is no tab here.
    virtual BOOL ShowTab(CWnd* pBar, BOOL bShow);
    // The tab whose window has the control id, or null.
    CWnd* FindTabById(UINT nID) const;
    // The first visible tab's window and its index; null and -1 for none.
    CWnd* GetFirstVisibleTab(int& nIndex) const;
    // Whether the bar's text becomes the active tab's label (at first it
    // does).
    void SetCaptionFollowsActiveTab(BOOL bFollows) { m_bCaptionFollowsActiveTab = bFollows; }
    virtual BOOL GetCaptionFollowsActiveTab() const { return m_bCaptionFollowsActiveTab; }
    // Appends each tab's docking pane, of the class when one is given
    // (IsKindOf); the tab count.
    int CollectTabbedBars(std::vector<CVrxPDockingControlBar*>& panes, CRuntimeClass* pClass = nullptr) const;
    // Notes the tab window's tab ids in tab order; their count.
    int RememberTabOrder();
    // The order the last RememberTabOrder found: the tabs as they were
    // before a stored layout reordered them.
    const std::vector<int>& GetTabOrder() const { return m_tabOrder; }
    // Called after another tab became the active one.
    virtual void OnActiveTabChanged(int /*nIndex*/) {}
    // Whether the pane may join the group as a tab: any pane, unless a
    // group of its own kind says otherwise.
    BOOL CanAcceptBar(const CVrxPBaseControlBar* pBar) const override { return pBar != nullptr; }
    BOOL ReservedPaneQuery() const override { return FALSE; }

    // A floating group whose panes that may leave all remember a place they
    // were docked at, while the group itself remembers none, sends each such
    // pane that shows back there; any other docks as a pane does.
    void DockPane() override;
    // The shown panes of a floating group that may leave go back to their
    // own recent places; the group goes when no tab stays, stays hidden
    // while no tab that stayed shows, else docks with them as a pane does.
    // FALSE, nothing changed, unless each pane that may leave remembers a
    // place and one of them shows.
    BOOL DockTabsAtRecentPlaces();

    // The active tab's pane (bActiveOnly), else every visible tab's pane in
    // tab order, becomes an MDI tabbed document and leaves the group; a
    // group left with hidden tabs alone hides.
    void MakeTabbedDocument(BOOL bActiveOnly) override;

    // Switched on, every visible tab's pane that may leave becomes an
    // auto-hidden pane of its own, their buttons one group on the strip, the
    // active tab's the active member; the group keeps its place hidden until
    // they come back as its tabs. With tabs that stayed and show, the group
    // auto-hides as a pane does, holding them. FALSE, nothing changed, when
    // no tab could go.
    BOOL SwitchAutoHide(BOOL bOn, BOOL bAnimate = FALSE) override;

    // The pane's archive, then whether the bar goes with its window.
    void Serialize(CArchive& ar) override;

    // The tab whose pane shows; -1 when none does.
    virtual int GetActiveTab() const;

    // The tab window's archived state: its tabs' labels, order, panes and
    // which of them show. Nothing for a bar without a tab window.
    virtual void SerializeTabWindow(CArchive& ar);
    // The state the tab window last read given to its tabs; FALSE without
    // a tab window, or when no tab shows afterwards.
    virtual BOOL ReapplySavedTabs(BOOL bReorder);

    // The bar's own state, then each tab's pane's with the same arguments;
    // storing stops at the first that fails.
    BOOL StoreToRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) override;
    BOOL RestoreFromRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) override;

    // The group as a container's record holds it, its tab window's state
    // with it; FALSE for a group without tabs, which no record holds.
    BOOL StoreRecord(CVrxPTabbedPaneRecord& record);
    // A group made again in pDockSite from its record, the object read by
    // its class's own Serialize: its tabs are the panes findPane gives for
    // the record's ids, in order (the others are left out), labelled, shown
    // or closed and ordered as the stored tab window's state says. Null,
    // with no pane moved, when no tab is found or the window cannot be made.
    static CVrxPBaseTabbedBar* CreateFromRecord(const CVrxPTabbedPaneRecord& record, CWnd* pDockSite,
                                                const std::function<CVrxPDockingControlBar*(int)>& findPane);

    // The bar's own icon, else its active tab's.
    HICON GetBarIcon(BOOL bBig) const override;
    // Its own layout rectangle, then its tabs arranged again.
    void SyncLayoutRect() override;
    // Every tab remembers the node holding the group, then the group its own.
    void RememberRecentDockPlace() override;

    BOOL IsAutoDestroy() const { return m_bAutoDestroy; }
    void SetAutoDestroy(BOOL bAutoDestroy) { m_bAutoDestroy = bAutoDestroy; }

protected:
    // The tab window's part: a new last tab for the window, labelled; the
    // tab of the window removed, the window kept.
    virtual BOOL InsertTab(CWnd* pWnd, LPCTSTR lpszLabel, BOOL bVisible, BOOL bActivate, BOOL bDetachable) = 0;
    virtual BOOL RemoveTab(CWnd* pWnd) = 0;

    void PostNcDestroy() override;
    // The focus goes on to the tab window.
    afx_msg void OnSetFocus(CWnd* pOldWnd);

    DECLARE_MESSAGE_MAP()

private:
    void CloseEmptyBar();
    // The buttons of the tabs just auto-hidden form one group on the strip.
    static void GroupAutoHideButtons(CVrxPAutoHideDockBar& strip, const std::vector<CVrxPDockingControlBar*>& hidden,
                                     CVrxPDockingControlBar* pActive);

    BOOL m_bAutoDestroy;
    BOOL m_bCaptionFollowsActiveTab = TRUE;
    std::vector<int> m_tabOrder;
};
