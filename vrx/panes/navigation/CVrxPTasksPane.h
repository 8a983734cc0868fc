#pragma once

// The tasks pane: a docking pane showing, on its current page, groups of
// tasks under captions. A click on a caption collapses or expands its group;
// a click on a task with a command posts the command to the owner. Pages
// are shown one at a time, with a back and forward history; the pane keeps
// its metrics, current page, page names and caption in the registry. Content
// taller than the pane scrolls by buttons drawn at its ends (or a scroll
// bar), the wheel and the bar's keys; a group collapses and expands in steps.

#include "app/CRecentFileList.h"
#include "docking/CVrxPDockingControlBar.h"
#include "panes/navigation/CTasksPaneTaskItem.h"
#include "panes/navigation/CTasksPaneGroupItem.h"
#include "controls/CScrollBar.h"
#include "gdi/CFont.h"
#include "panes/navigation/CVrxPTasksPaneHistory.h"
#include "panes/navigation/CVrxPTasksPaneScroll.h"
#include "panes/navigation/CVrxPTasksPaneState.h"
#include "panes/navigation/CTasksPaneToolBar.h"

#include <memory>
#include <vector>

class CCmdUI;
class CImageList;
class CToolTipCtrl;
class CVrxPMiniFrameTitleMenuButton;

// The task that last had the focus, as the accessibility entry reads it.
struct CVrxPTaskFocusRecord
{
    int task = -1;
    int group = -1;
    CString text;
};

// What "VrxM_GETOBGECT" carries to the top-level frame for WM_GETOBJECT.
struct CVrxPAccessibleObjectRequest
{
    CWnd* window;
    WPARAM flags;
    LONG objectId;
    // 2: a tasks pane.
    int kind;
    void* focus;
};

class CVrxPTasksPane : public CVrxPDockingControlBar
{
    DECLARE_DYNCREATE(CVrxPTasksPane)
public:
    // A separator is at least this high.
    static constexpr int separatorHeight = 10;
    // The navigation commands; the pane handles them itself.
    static constexpr UINT idBack = 17020;
    static constexpr UINT idForward = 17021;
    static constexpr UINT idHome = 17022;
    static constexpr UINT idClose = 17023;
    static constexpr UINT idOtherPanes = 17024;
    // The caption of a pane created without a window text.
    static const char defaultCaption[];
    // The navigation commands' names; the page menu's command tells what
    // it does.
    static const char backText[];
    static const char forwardText[];
    static const char homeText[];
    static const char closeText[];
    static const char otherPanesText[];
    // The panes' registry section under the profile.
    static const char registrySection[];
    // Stored metrics, page and names are read from workspaces newer than
    // the first; the caption from newer still; never from the one between.
    static constexpr int pagesVersion = 0x60210;
    static constexpr int captionVersion = 0x60500;
    static constexpr int versionWithoutPages = 0x70000;

    CVrxPTasksPane();
    ~CVrxPTasksPane() override;

    // Page 0 is named after the caption, "Tasks Pane" when there is none.
    BOOL Create(LPCTSTR lpszCaption, CWnd* pParentWnd, CSize sizeDefault, BOOL bHasGripper, UINT nID,
                DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwPaneFlags) override;
    using CVrxPDockingControlBar::Create;

    // Pages: page 0 always exists.
    int AppendPage(LPCTSTR lpszName);
    int CountPages() const { return static_cast<int>(pages.size()); }
    int CurrentPage() const { return history.CurrentPage(); }
    CTasksPanePageItem* CurrentPageItem() const { return pages[static_cast<size_t>(CurrentPage())].get(); }
    std::vector<CString> PageNames() const;
    const CVrxPTasksPaneHistory& GetHistory() const { return history; }
    // A new history entry; the current page or an index outside the pages
    // is ignored. The history position.
    int ShowPage(int nPage);
    virtual void GoBack();
    virtual void GoForward();
    virtual void GoHome();
    // The position moved from nOld to nNew: the new entry's page shows
    // (nothing when both hold the same page).
    void SwitchToHistoryEntry(int nNew, int nOld);
    // Page names of the back menu (newest first) and of the forward menu.
    void CollectBackPageNames(std::vector<CString>& names) const;
    void CollectForwardPageNames(std::vector<CString>& names) const;

    // A new popup menu, the caller's: one item per page, command
    // idOtherPanes, the current page's item checked.
    HMENU BuildPageMenu() const;
    // The page menu made again, the history menus and the caption's Back
    // and Forward following the history.
    void RebuildPageMenus();
    HMENU PageMenu() const { return m_hPageMenu; }
    // Drops the page menu below the caption button; the chosen page is
    // shown. Nothing without a button.
    virtual void ShowOtherPanesMenu(CVrxPMiniFrameTitleMenuButton* pButton, CWnd* pOwner);
    // Floating, the pane's frame carries its navigation buttons.
    CRuntimeClass* FloatingFrameClass() const override;
    // Dragged, the pane moves at once, whatever the frames' docking style.
    int GetDockingStyle() const override;
    // Docked, Back, Forward and the page menu's button sit in the caption
    // while there is more than one page.
    void OnCaptionButtonClick(int nHitCode) override;
    BOOL IsPageMenuOpen() const { return pageMenuOpen; }

    // The navigation toolbar shows with more than one page when the option
    // is on or the pane needs it: in a tab group, or floating in a frame
    // without navigation buttons. With the toolbar option the caption's
    // navigation buttons hide.
    BOOL NeedsNavigationToolBar() const;
    BOOL ShowsNavigationToolBar() const;
    CTasksPaneToolBar& NavigationToolBar() { return toolBar; }
    CRect ToolBarRect() const { return toolBarRect; }
    // Set before the window is made. Back and Forward on the toolbar drop
    // their history with historyDropDowns; a bitmap of the caller's
    // (0: the library's) gives the toolbar's four images, each
    // toolBarImageSize, on toolBarButtonSize buttons ((0, 0): the image
    // size + 4 both ways).
    BOOL navigationToolBar = FALSE;
    BOOL historyDropDowns = FALSE;
    UINT toolBarBitmap = 0;
    CSize toolBarImageSize = CSize(0, 0);
    CSize toolBarButtonSize = CSize(0, 0);

    const CString& GetCaption() const { return caption; }
    // The window text: the caption with several pages, else the current
    // page's name; the caption (the floating frame's, when floating) is
    // drawn again.
    void RefreshCaption();
    // The caption, then the areas and tasks laid out and drawn again.
    virtual void RefreshCaptionAndLayout();

    // The docked caption's Back, Forward and page-menu buttons have tips:
    // tools 4, 5 and 6 of the pane window, over their buttons as the pointer
    // moves in the caption.
    static constexpr UINT_PTR backTool = 4;
    static constexpr UINT_PTR forwardTool = 5;
    static constexpr UINT_PTR otherPanesTool = 6;
    CToolTipCtrl* GetCaptionTooltips() const { return captionTips; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Every task of every page takes its command's state from pTarget's
    // update handlers (CTaskItemCmdUI); system and reserved commands are
    // left alone, and from the first user tool on nothing is disabled for
    // want of a handler.
    virtual void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    // The "Settings" value under VrxPTasksPanes: FALSE when it could not be
    // written (or read) or the docking pane's own state failed.
    BOOL StoreToRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) override;
    BOOL RestoreFromRegistry(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) override;
    CVrxPTasksPaneState SavedState() const;
    // The "Settings" value's bytes. A load short of data throws the
    // archive's exception and leaves the pane as it was.
    void Serialize(CArchive& ar) override;
    // A stored page outside the pages shows page 0; names replace the
    // pages' only when there are as many.
    void ApplyState(const CVrxPTasksPaneState& state, BOOL bWithPages, BOOL bWithCaption);

    // A page outside the pages puts the group on page 0.
    CTasksPaneGroupItem* AddGroup(LPCTSTR lpszCaption, int nPage = 0, BOOL bSpecial = FALSE);
    CTasksPaneTaskItem* AddTask(CTasksPaneGroupItem* pGroup, LPCTSTR lpszText, UINT nCommand, int nImage = -1);
    CTasksPaneTaskItem* AddSeparator(CTasksPaneGroupItem* pGroup);
    // A task showing the pane's child window nHeight high: placed by the
    // layout, shown with its page and open group, hidden otherwise.
    CTasksPaneTaskItem* AddWindow(CTasksPaneGroupItem* pGroup, HWND hWnd, int nHeight);
    int CountGroups() const { return static_cast<int>(groups.size()); }
    CTasksPaneGroupItem* GroupAt(int nIndex) const;

    // Lays the current page out in the tasks area; the content's height.
    // With bCalculateOnly nothing is moved.
    virtual int LayoutTasks(BOOL bCalculateOnly);
    void RelayoutTasks(BOOL bRedraw);
    // The pane's own font (WM_SETFONT; none: the default GUI font) measures
    // the tasks, its bold copy the line height.
    void CreateTaskFonts();
    CFont* SelectPaneFont(CDC* pDC);
    // Places the scroll bar or buttons and the tasks area, and recomputes
    // the scroll range.
    void ArrangeAreas();
    const CVrxPTasksPaneScroll& GetScroll() const { return scroll; }
    CRect UpButtonRect() const { return upButton; }
    CRect DownButtonRect() const { return downButton; }
    CScrollBar* GetScrollBarCtrl(int nBar) const override;
    // A group in the middle of collapsing or expanding.
    BOOL IsAnimating(const CTasksPaneGroupItem& group) const
    {
        return animation && &group == animatedGroup && animationOffset > 0;
    }
    CTasksPaneTaskItem* TaskAtPoint(CPoint point) const;
    // The current page's group whose caption holds the point; none when
    // groups do not collapse or the point is outside the tasks area.
    virtual CTasksPaneGroupItem* GroupCaptionAtPoint(CPoint point) const;
    CRect TasksArea() const;
    // Each group hosts one toolbox page.
    virtual BOOL IsToolBoxMode() const { return FALSE; }
    // The title the platform gives the file of a recent-file entry; FALSE
    // for an entry with no path (or none at that index) and for a path the
    // platform cannot name.
    virtual BOOL GetRecentFileTitle(CRecentFileList* pList, int nIndex, CString& strTitle) const;
    // Room between a group's frame and its hosted windows.
    virtual void GetGroupInset(SIZE& inset) const;

    // The metrics: -1 takes the look's value.
    int MarginV() const;
    int MarginH() const;
    int GroupSpacing() const;
    int CaptionHeight() const;
    int CaptionIndentV() const;
    int TaskIndent() const;
    int IconGap() const;
    int TaskSpacing() const;

    int verticalMargin = -1;
    int horizontalMargin = -1;
    int groupSpacing = -1;
    int captionHeight = -1;
    int captionIndentH = -1;
    int captionIndentV = -1;
    int taskIndent = -1;
    int iconTextGap = -1;
    int taskSpacing = -1;
    // Task texts wrap over several lines: tasks with a command, and labels
    // (tasks without one).
    BOOL wrapTasks = FALSE;
    BOOL wrapLabels = FALSE;
    BOOL collapsibleGroups = TRUE;
    // Scroll with buttons at the pane's ends rather than a scroll bar.
    BOOL scrollButtons = TRUE;
    // Collapsing and expanding run in steps (not over a remote display).
    BOOL animation = TRUE;
    // Hosted windows keep the task indent and spacing; else the group inset.
    BOOL hostedWindowsSpaced = TRUE;
    // Not owned.
    CImageList* taskImages = nullptr;
    CSize iconSize = CSize(16, 16);

    std::vector<std::unique_ptr<CTasksPanePageItem>> pages;
    std::vector<std::unique_ptr<CTasksPaneGroupItem>> groups;
    CTasksPaneGroupItem* hotGroup = nullptr;
    CTasksPaneGroupItem* pressedGroup = nullptr;
    CTasksPaneTaskItem* hotTask = nullptr;
    CTasksPaneTaskItem* pressedTask = nullptr;

protected:
    static constexpr UINT_PTR animationTimer = 4;
    static constexpr UINT_PTR scrollButtonTimer = 5;
    static constexpr UINT scrollButtonPeriod = 80;

    // Runs after the current page changed.
    virtual void OnPageShown() {}
    virtual void PaintPaneBackground(CDC* pDC, CRect rect);
    void CreateCaptionButtons() override;
    BOOL HidesCaptionButton(int nHitCode) const override;
    // Back and Forward are drawn as the history allows them.
    void DrawCaptionArea(CDC* pDC, CRect rectCaption) override;
    void EnableHistoryCaptionButtons();
    // While the page menu shows, its button stays pressed.
    void TrackCaptionButtonHover(CPoint pointScreen) override;
    void ResetCaptionButtonStates() override;
    // In toolbox mode: the layout cut nHiddenAbove pixels off the top of
    // the hosted window.
    virtual void OnHostedWindowScrolled(HWND /*hWnd*/, int /*nHiddenAbove*/) {}
    // The page's groups and tasks in rect, the background reaching over
    // what is scrolled off.
    virtual void PaintTasks(CDC* pDC, CRect rect);
    // A click on the task (its group's index and its own, -1 when not
    // found): its command goes to the owner, or the parent without one.
    virtual void ExecuteTask(int nGroup, int nTask, UINT nCommand, DWORD dwUserData);
    // Tells the accessibility entry (when one is loaded) that the task has
    // the focus, and keeps it for WM_GETOBJECT.
    virtual void NotifyAccessibleTaskFocus(int nGroup, int nTask);
    // The command being forwarded, again, to the direct child that holds
    // the focus; FALSE when the focus is outside the pane.
    BOOL ForwardToFocusedChild();
    // The status text for the command (-1: the idle text) goes to the
    // owner, or the parent without one.
    virtual void ShowTaskPrompt(UINT nCommand) const;
    BOOL IsShownCollapsed(const CTasksPaneGroupItem& group) const;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    // IDOK and IDCANCEL go again, as they came, to the child holding the
    // focus, as a dialog would have them; Cancel then gives the focus back
    // to the frame.
    virtual void ForwardOk();
    virtual void ForwardCancel();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg void OnBack();
    afx_msg void OnForward();
    afx_msg void OnClose();
    afx_msg void OnOtherPanes();
    afx_msg void OnUpdateBack(CCmdUI* pCmdUI);
    afx_msg void OnUpdateForward(CCmdUI* pCmdUI);
    afx_msg void OnUpdateClose(CCmdUI* pCmdUI);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM, LPARAM);
    afx_msg void OnSettingChange(UINT nFlags, LPCTSTR lpszSection);
    afx_msg LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void CreateCaptionTooltips();
    void UpdateCaptionTooltipRects();
    // FALSE, the pane without toolbar, when it could not be made.
    BOOL CreateNavigationToolBar();
    // The toolbar across the top of rest when it shows, hidden otherwise;
    // rest loses its height.
    void PlaceNavigationToolBar(CRect& rest);
    // The capture taken for hot tracking, when the pane still holds it.
    void ReleaseHoverCapture();
    // The hosted task's rectangle at y, and y past it.
    void LayoutHostedTask(CTasksPaneTaskItem& task, const CRect& R, const CRect& area, int& y, BOOL& bSpacingBefore,
                          BOOL bCalculateOnly);
    // Windows of the current page's open groups at their tasks' places,
    // every other hosted window hidden.
    void PlaceHostedWindows();
    void RefreshScrollRange();
    void ScrollTo(int nPosition);
    void PaintScrollButtons(CDC& dc);
    // Over a shown scroll button the pane scrolls while the mouse rests;
    // TRUE when it does.
    BOOL TrackScrollButtons(CPoint point);
    void StartAnimation(CTasksPaneGroupItem* pGroup);
    void AdvanceAnimation();
    CString KeyName(LPCTSTR lpszProfileName, int nIndex, int nSubIndex) const;
    static BOOL WorkspaceAtLeast(int nVersion);

    CVrxPTasksPaneHistory history;
    // The IDOK or IDCANCEL message ForwardOk or ForwardCancel hands on.
    struct
    {
        WPARAM wParam;
        LPARAM lParam;
    } m_forwardedCommand = {0, 0};
    // Owned; made again at every page change.
    HMENU m_hPageMenu = NULL;
    CTasksPaneToolBar toolBar;
    CToolTipCtrl* captionTips = nullptr;
    CRect toolBarRect;
    CString caption;
    BOOL pageMenuOpen = FALSE;
    // The capture was taken for hot tracking.
    BOOL hoverCapture = FALSE;
    CVrxPTasksPaneScroll scroll;
    CScrollBar scrollBar;
    HFONT m_hPaneFont = NULL;
    CFont m_boldPaneFont;
    // Made on the first focus event.
    std::unique_ptr<CVrxPTaskFocusRecord> m_pFocusRecord;
    CRect tasksArea;
    CRect upButton;
    CRect downButton;
    // -1 while scrolling up by the up button, 1 down, 0 none.
    int scrollDirection = 0;
    int lineHeight = 0;
    CTasksPaneGroupItem* animatedGroup = nullptr;
    // The animated group's shown height, and what the last layout cut off.
    int animationOffset = 0;
    int hiddenHeight = 0;
    // One clock for every pane's animation.
    static DWORD lastAnimationTick;
};

// The looks tell the toolbox form apart wherever they know the pane.
#include "panes/navigation/CVrxPToolBoxEx.h"
