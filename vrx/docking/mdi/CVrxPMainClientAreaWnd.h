#pragma once

// The library's MDI client area: the system's MDI client window, subclassed
// by the MDI frame. Besides plain MDI it shows the children as MDI tabs: one
// tab window, a sibling of the client in the frame, with a tab per child;
// children without a system menu are stretched so that their client areas
// cover the client exactly, their captions and borders outside it. A menu
// the MDI machinery gives the frame goes to the frame's menu bar.
//
// Or the children are shown in tab groups: tab windows inside the client,
// all side by side or all stacked, each holding some of the children, which
// lose their frames and cover their group's content area. A tab dragged out
// of its strip moves to another group or splits a group in two; the edge
// between two groups is dragged to share their space.

#include "docking/mdi/CVrxPMDITabOptions.h"
#include "docking/mdi/CVrxPMDITabsState.h"
#include "collections/CStringList.h"
#include "gdi/CImageList.h"
#include "panes/CVrxPTabWnd.h"
#include "windows/CWnd.h"

#include <map>
#include <memory>
#include <vector>

class CVrxPMDIChildWnd;
class CVrxPMDIFrameWnd;

class CVrxPMainClientAreaWnd : public CWnd
{
    DECLARE_DYNAMIC(CVrxPMainClientAreaWnd)
public:
    CVrxPMainClientAreaWnd();
    ~CVrxPMainClientAreaWnd() override;

    void PreSubclassWindow() override;
    // Places the MDI tabs and the client in the rectangle (frame client
    // coordinates), then stretches the tabbed children over the client.
    void CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType = adjustBorder) override;
    // Null makes a new one; null when the window cannot be made.
    virtual CVrxPTabWnd* CreateTabWindow(CVrxPTabWnd* pTabWnd);

    void EnableMDITabs(BOOL bEnable, const CVrxPMDITabOptions& options);
    // Brings the tabs in step with the children.
    void UpdateTabs(BOOL bEnsureVisible);
    void ActivateChild(HWND hChild);
    void ApplyTabOptions(CVrxPTabWnd* pTabWnd);
    // Puts the windows of the tabs over the tab window's content area.
    void PlaceTabbedChildren(CVrxPTabWnd* pTabWnd);
    // Only plain MDI (no tab groups) with an active child that has a system
    // menu shows the client's sunken edge.
    BOOL NeedsClientEdge() const;
    // Moves a child so that its client area covers the rectangle (MDI
    // client coordinates), its caption and borders outside it.
    static void CoverClientArea(CWnd* pChild, const CRect& rect, UINT nFlags);

    BOOL AreMDITabsOn() const { return m_mdiTabsOn; }
    BOOL AreTabGroupsOn() const { return m_groupsOn; }
    BOOL AreTabsShown() const { return m_tabsShown; }
    CVrxPTabWnd& MainTabs() { return m_mainTabs; }
    const CVrxPMDITabOptions& Options() const { return m_options; }
    // While a saved arrangement loads nothing is laid out or activated.
    void SetRestoring(BOOL bRestoring) { m_restoring = bRestoring; }

    // The children's arrangement as "MDITabsState" under the profile's
    // "MDIClientArea-<id>" key. Loading reopens the documents through the
    // frame; nothing is closed unless the whole stored value reads soundly.
    BOOL SaveState(LPCTSTR lpszProfileName, int nId);
    BOOL LoadState(LPCTSTR lpszProfileName, int nId);
    // WM_CLOSE to every MDI child frame, all found first; with a tab window,
    // to its tabs' child frames, the last tab's first.
    void CloseAllChildren(CVrxPBaseTabWnd* pTabs = nullptr);

    // Tab groups. Turning them on turns the single strip off.
    void EnableTabGroups(BOOL bEnable, const CVrxPMDITabOptions& options);
    void UpdateTabGroups(BOOL bEnsureVisible);
    // Splits the group: the new one, placed after it, takes the screen
    // rectangle's width (bVertical) or height from its right or bottom side.
    CVrxPTabWnd* CreateTabGroup(CVrxPTabWnd* pAfter, const CRect& rectScreen, BOOL bVertical);
    // The emptied group's space goes to its neighbour; it is kept hidden.
    void RemoveTabGroup(CVrxPTabWnd* pGroup);
    // nIndex -1: the active tab of pFrom.
    BOOL MoveTabToGroup(CVrxPTabWnd* pFrom, CVrxPTabWnd* pTo, int nIndex);
    // Places the client at the rectangle (frame client coordinates) and the
    // groups inside it.
    void ArrangeTabGroups(const CRect& rect);
    CVrxPTabWnd* FindActiveTabGroup() const;
    CVrxPTabWnd* GetNextTabGroup(CVrxPTabWnd* pGroup) const;
    CVrxPTabWnd* FindTabGroupOfActiveChild() const;
    CVrxPTabWnd* TabGroupFromScreenPoint(CPoint point) const;
    BOOL IsTabGroup(const CObject* pObject) const;
    // Bits: 1 a new group beside, 2 below (3 either), 4 a previous group,
    // 8 a next group, for the active child's group.
    int GetTabGroupMenuFlags() const;
    const std::vector<CVrxPTabWnd*>& TabGroups() const { return m_groups; }
    // 0 one group; 1 side by side; 2 stacked.
    int TabGroupArrangement() const { return m_arrangement; }
    // The drop frame drawn while a tab is dragged between groups (screen).
    const CRect& DropRect() const { return m_dropRect; }
    // The least extent either of two groups keeps while their edge is
    // dragged, and the strip along a group's far side where a dropped tab
    // makes a new group.
    static constexpr int defaultResizeMargin = 40;
    static constexpr int defaultNewGroupZone = 40;

    // Posted to have the tabs updated once the current message is done.
    static const UINT updateTabsMessage = WM_USER + 0x65;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Which image of a tab window's image list holds each icon.
    using IconIndex = std::map<HICON, int>;
    // A group's image list with its icon index.
    struct TabImages
    {
        CImageList images;
        IconIndex iconIndex;
    };

    CVrxPMDIFrameWnd* MDIFrame() const;
    // The library's own MDI child of that window; null for any other window.
    static CVrxPMDIChildWnd* LibraryChild(HWND hWnd);
    // The MDI children in the order the groups take new ones in.
    std::vector<HWND> ChildrenInTabOrder() const;
    LRESULT OnMDINext(HWND hChild, BOOL bPrevious);
    LRESULT OnMDIDestroy(HWND hChild);
    LRESULT OnMDISetMenu(HMENU hFrameMenu, HMENU hWindowMenu);
    LRESULT OnMDIRefreshMenu();
    BOOL OnEraseBackground(HDC hDC);
    // Appended the first time; -1 when it cannot be.
    static int ImageOfIcon(CImageList& images, IconIndex& iconIndex, HICON hIcon);
    static void ForgetImages(CVrxPTabWnd& tabWnd, CImageList& images, IconIndex& iconIndex);
    void StretchTabbedChildren();
    void KeepMinimisedAtBottom(int nHeightChange);
    void DrawDropFeedback(const CRect* pNew, const CRect* pOld);
    void EraseDropFeedback();
    CRect ContentScreenRect(CVrxPTabWnd* pGroup) const;
    void ShowGroupIcon(CVrxPTabWnd* pGroup, int nTab, HICON hIcon);
    LRESULT OnGetDragBounds(CVrxPTabWnd* pGroup, RECT* pBounds);
    LRESULT OnDragComplete(CVrxPTabWnd* pGroup, const RECT* pRect);
    LRESULT OnTabGroupMouseMove(CPoint point);
    LRESULT OnMoveTabComplete(CVrxPTabWnd* pSource, CPoint point);
    LRESULT OnCancelTabMove();
    LRESULT OnMDINextGroup(HWND hChild, BOOL bPrevious);
    // The stored groups, each with the children that reopened; a group
    // none of whose documents reopened is not kept.
    void ApplyGroups(CVrxPMDITabsState& state);
    CVrxPMDITabsState CurrentState();
    CVrxPMDITabsState::TabWindow StoredTabWindow(CVrxPTabWnd& tabWnd);
    void ApplyState(CVrxPMDITabsState& state);
    // A name met before, or any name of plain windows (bFirstByName FALSE),
    // gets another window on the open document.
    // A pane id (of a tab without a document, of any window of the list)
    // shows that docking pane as a document again.
    CVrxPMDIChildWnd* OpenStoredDocument(CVrxPMDITabsState::Document& document, int nPaneId, BOOL bFirstByName);
    static CVrxPMDIChildWnd* PaneDocument(CVrxPMDIFrameWnd* pFrame, int nPaneId);

    CVrxPTabWnd m_mainTabs;
    BOOL m_tabsShown;
    BOOL m_mdiTabsOn;
    CImageList m_singleImages;
    IconIndex m_singleIconIndex;
    CVrxPMDITabOptions m_options;
    BOOL m_restoring;
    // The documents a load has opened so far.
    CStringList m_openedDocuments;

    std::vector<CVrxPTabWnd*> m_groups;
    std::map<CVrxPTabWnd*, std::unique_ptr<TabImages>> m_groupImages;
    BOOL m_groupsOn;
    // Emptied groups, hidden and never used again; deleted with the client.
    std::vector<CVrxPTabWnd*> m_retiredGroups;
    int m_arrangement;
    int m_resizeMargin;
    CRect m_dropRect;
    BOOL m_dropVertical;
    int m_newGroupZone;
    // What integer division left over between layouts, so that repeated
    // resizes do not drift.
    int m_layoutRemainder;
};
