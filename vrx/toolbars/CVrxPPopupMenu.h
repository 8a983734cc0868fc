#pragma once

// One open popup menu: a frameless pop-up window that never takes the
// activation, holding the menu's item bar. It places itself beside what
// opened it inside the work area, runs the menu's keys (they are taken from
// the thread's queue while a menu is open), opens submenus as further
// popups that it owns, and closes as a chain: choosing a command closes
// every popup, then the command reaches its receiver; a click outside
// closes the chain and goes on to the window under it. The object deletes
// itself when its window is gone.

#include "controls/CScrollBar.h"
#include "controls/CToolTipCtrl.h"
#include "frames/CMiniFrameWnd.h"
#include "gdi/CBitmap.h"
#include "toolbars/CVrxPMenuAnimation.h"
#include "toolbars/CVrxPPopupMenuBar.h"

class CVrxPBaseRibbonElement;
class CVrxPMenuBar;
class CVrxPMenuPage;
class CVrxPToolBar;
class CVrxPToolbarMenuButton;

class CVrxPPopupMenu : public CMiniFrameWnd
{
    DECLARE_DYNCREATE(CVrxPPopupMenu)
public:
    CVrxPPopupMenu();
    // A popup with a caption and a system menu, titled: the customise
    // dialog's Menu page previews a context menu in it and hears when it
    // is closed.
    CVrxPPopupMenu(CVrxPMenuPage* pCaptionOwner, const CString& title);
    ~CVrxPPopupMenu() override;
    BOOL IsCaptioned() const { return m_pCaptionOwner != nullptr; }
    // The height a captioned popup adds for its caption.
    static int CaptionHeight();
    // As wide as the caption needs to show the whole title beside its icon
    // and close box.
    int CaptionWidth() const;

    virtual CVrxPPopupMenuBar* MenuBar() const { return &m_menuBar; }
    // (x, y) -1, -1: at the parent's client origin + (5, 5). With
    // bOwnReceiver the parent takes the command, else its top-level frame.
    // The popup is open when this returns; FALSE when it could not be made.
    virtual BOOL CreatePopup(CWnd* pParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE,
                             BOOL bOwnReceiver = FALSE);
    // The idle work of the caller's loop may run: the opening animation is
    // over and no scroll button is scrolling.
    virtual BOOL WantsIdleProcessing() const;
    // A command chosen in this popup is being carried out.
    BOOL MenuBarResult() const;
    // A receiver that is a library dialog or property page is told the
    // popup that opens (bOpen) or that none is open any more; FALSE for
    // other receivers.
    BOOL NotifyReceiverOfPopup(BOOL bOpen);
    // The frame learns that the popup opens: a receiving dialog or page is
    // told, the frame may change the items or refuse the popup (FALSE; the
    // caller closes it), and a shortened menu opened from an item gets its
    // show-all item. Without a popup the frame learns that menus close and
    // none stays active; TRUE.
    static BOOL AnnouncePopupToFrame(CWnd* pFrame, CVrxPPopupMenu* pPopup);
    // Every item's open submenu closes.
    void CloseItemDropDowns();
    // This popup shows every item: the "RecentlyUsedMenus" option is off
    // until it is destroyed, then as it was. Before CreatePopup.
    void SuppressAnimationOnce();
    // In customise mode the items as edited go back into the button that
    // opened this popup, and so on up the chain.
    virtual void SaveItemsToOpeningButton();

    // The innermost open popup, or null.
    static CVrxPPopupMenu* ActivePopup();
    // The command chosen in the last tracked popup (0: none).
    static UINT TrackedCommand();
    // The popups open in the process; the menu's thread hooks are in place
    // while any is.
    static int OpenPopupCount();
    static BOOL MenuHooksInstalled();

    // The open chain was hidden while a dialog it opened runs: presses and
    // keys go to that dialog.
    static BOOL IsChainHidden();

    // TRUE while a press outside the menus is closing them; point: where
    // (screen coordinates).
    static BOOL ClosingPress(CPoint& point);

    // The items, through the bar: copies go in (the caller keeps the
    // button), the index -1 appends.
    int InsertItemCopy(const CVrxPToolbarButton& button, int nIndex = -1);
    int InsertSeparatorItem(int nIndex = -1);
    int ItemCount() const { return MenuBar()->ButtonCount(); }
    CVrxPToolbarButton* ItemAt(int nIndex) const { return MenuBar()->ButtonAt(nIndex); }
    BOOL RemoveItemAt(int nIndex);
    void RemoveAllItems();
    // The hot item when it is a menu item, else null.
    CVrxPToolbarMenuButton* HighlightedMenuItem() const;
    // The toolbar (a toolbar, the menu bar or a popup's bar) that holds the
    // button this popup opened from, or null.
    CVrxPToolBar* OpeningToolbar() const;
    // The outermost popup of this popup's chain.
    CVrxPPopupMenu* TopOfChain();
    // The window is this popup, one of its open submenus, or inside one.
    BOOL OwnsWindow(HWND hWnd) const;
    // This popup and its owner popups go in front of every other window
    // of the z-order they share, without being activated.
    void BringChainToFront();
    // A platform copy of the items, kept until DestroyNativeMenu or the
    // popup goes: the frames read it while they prepare the popup. FALSE
    // when it could not be made.
    BOOL BuildNativeMenu();
    // FALSE when there was none.
    BOOL DestroyNativeMenu();
    HMENU NativeMenu() const { return m_hNativeMenu; }
    // The command goes to the command receiver (the system-command message
    // for the system's ids); FALSE without one.
    BOOL PostToCommandReceiver(UINT nID) const;
    // The window the menu's commands go to, or null when it is gone.
    CWnd* Receiver() const;

    // A drop-down list: the bar is in list mode (keys stop at the ends,
    // Page Up and Page Down move by a page, a scroll bar instead of scroll
    // buttons), and the chosen item comes to OnListItemChosen. Set before
    // CreatePopup.
    BOOL listMode = FALSE;
    // A drop-down list receives its chosen item here, while it is still
    // open; the list then closes.
    virtual void OnListItemChosen(UINT) {}
    // The content's height limit in pixels (-1: none); a taller menu shows
    // whole rows only and scrolls. Set before CreatePopup.
    int maxHeight = -1;
    // A strip of nSize pixels beside the items on one side, which the
    // frame paints (its DrawPopupMenuLogo); 0 for none. Before CreatePopup.
    enum LogoSide
    {
        logoLeft = 0,
        logoRight = 1,
        logoTop = 2,
        logoBottom = 3
    };
    void SetLogoStrip(int nSize, int nSide);
    // The logo strip's client rectangle with the border on its side,
    // empty without one.
    CRect LogoStrip() const;
    // A strip at the bottom that resizes the popup: both sides when
    // nMinWidth > 0, else only the height. The minimum height includes the
    // strip. Before CreatePopup.
    void EnableResizeGripper(int nMinWidth, int nMinHeight);
    BOOL HasResizeGripper() const { return m_nMinWidth > 0 || m_nMinHeight > 0; }
    // The gripper's client rectangle, empty without one (or when the popup
    // had to move up and dropped it).
    CRect Gripper() const { return m_rectGripper; }
    // Follows the mouse from a press on the gripper until its release,
    // the capture lost or WM_QUIT (posted again); nothing while another
    // window holds the capture.
    void TrackResize();
    // The size the user gave the popup with the gripper (0, 0: none).
    CSize UserSize() const { return m_sizeUser; }
    static constexpr int gripperHeightBothWays = 12;
    static constexpr int gripperHeightDown = 9;

    // Closes this popup; the owner popup stays open and takes the keys again.
    void Dismiss();
    // Closes the whole chain this popup belongs to.
    void CloseChain();
    CVrxPPopupMenu* FindOwnerPopup() const { return m_pOwnerPopup; }
    // The menu the items were made from (NULL for one filled otherwise).
    HMENU MenuHandle() const { return m_hMenu; }
    CVrxPPopupMenu* Submenu() const { return m_pSubmenu; }
    // The item whose submenu is open, or -1.
    int OpenSubmenuIndex() const { return m_pSubmenu != nullptr ? m_nSubmenuItem : -1; }
    void OpenSubmenu(int nIndex, BOOL bSelectFirst);
    void CloseSubmenu();
    // Closes the chain, then the command (0: none) reaches the receiver.
    void ExecuteCommand(UINT nID);
    // The pointer is over this popup: a submenu about to close stays.
    void OnPointerInside();
    // The menu's keys, whichever window has the focus.
    virtual BOOL OnMenuKey(UINT nKey);
    // A menu key is being handled (by OnMenuKey, here or further in).
    static BOOL HandlingKey();
    // One row per notch (120 units), up for a positive delta, while the
    // items do not fit.
    virtual void ScrollByWheel(short zDelta);
    // Opened from a menu item or button (a submenu, a menu of the menu
    // bar), not from a point as a context menu is.
    BOOL HasOpeningItem() const { return openingButton != nullptr || m_pOwnerPopup != nullptr; }
    // A shortened popup opened from an item rebuilds itself with every item
    // and expands the other menus until they all closed.
    void ShowAllItems();
    // The width of the menu's border (the look's).
    virtual int VisualManagerOption() const;
    // The rectangle of what opened the popup (client coordinates of the
    // window returned): the opening button in its bar, or the ribbon
    // element in its host; null without either.
    virtual CWnd* ParentButtonRect(RECT* pRect) const;
    // A submenu closing under this popup closes it too, even with the
    // pointer over it (FALSE: it stays while the pointer is over it).
    virtual BOOL ClosesWithSubmenu() const { return FALSE; }
    // The popup hosts controls that take the keys (an edit): keys sent to
    // its windows reach them instead of the menu.
    virtual BOOL HasFocusableControls() const { return FALSE; }
    // The windows under the popup finish their painting, so that the
    // shade's picture of them is whole.
    void UpdateShadeExtent();
    // The drop shade's depth right of and below the menu; 0 without one.
    int ShadeDepth() const { return m_nShade; }
    // Set while the button the popup hangs from repaints for the shade's
    // picture, before the popup shows: the looks draw the button open.
    BOOL repaintingShades = FALSE;
    // Something under the shade changed (within the screen rectangle, or
    // anywhere for null): the shade shows it from now on.
    void RepaintUnderShade(const CRect* pRectScreen);
    // The same for every popup of the open chain.
    static void RepaintShadesOfOpenChain(const CRect* pRectScreen);
    // The items do not fit: scroll buttons show where more rows are.
    BOOL IsScrolling() const { return m_bScrolling; }
    // Client rectangles of the scroll buttons, empty when not shown.
    CRect ScrollUpButton() const { return m_rectScrollUp; }
    CRect ScrollDownButton() const { return m_rectScrollDown; }
    // Places the bar between the scroll buttons that its first visible row
    // and its last item call for.
    void UpdateScrollButtons();
    // Placed and sized again around the bar's items (they changed), and
    // repainted.
    void FitToItems();

    // The id of the bar this popup tears off into: its opening button's or
    // its owner's item's; 0 when it cannot be torn off.
    UINT TearOffId() const;
    // The strip at the top that the popup is dragged off by; empty without.
    CRect TearOffCaption() const { return m_rectTearOff; }
    // The tip over the caption, null until the caption showed.
    CToolTipCtrl* TearOffTip() const { return m_pTearOffTip; }
    static constexpr UINT tearOffToolId = 1;
    // The popup's commands become a floating toolbar at the point (the one
    // torn off before shows again there), and the menus close. FALSE when
    // the bar could not be made; the popup stays open then.
    BOOL TearOffAtPoint(CPoint point);

    // The animation this popup runs (CVrxPMenuAnimation's types); none once
    // it has ended.
    int AnimationType() const { return m_animation.done ? CVrxPMenuAnimation::none : m_animation.type; }
    BOOL IsAnimationDone() const { return m_animation.done; }

    static constexpr int tearOffCaptionHeight = 10;
    static constexpr UINT animationTimer = 1;
    static constexpr UINT scrollTimer = 2;
    static constexpr UINT scrollMilliseconds = 80;

    // The popup destroys its menu handle when it goes.
    BOOL destroyMenuHandle;
    // The chosen command is kept (TrackedCommand) instead of being sent.
    BOOL trackMode;
    // x is the popup's right edge.
    BOOL placementFlag;
    // 0 for an ordinary popup menu.
    int menuMode;
    // Where the popup hangs from what opened it (see CVrxPPopupMenuPlacement).
    int dropDirection;
    BOOL closedByEscape;
    // This popup shows at once, whatever the library's animation option
    // says (set before CreatePopup; the option itself is left alone).
    BOOL noAnimation = FALSE;
    // The menu's width limit in pixels (0 or less: none); a submenu takes
    // its owner's.
    int maxWidth = -1;
    // The button whose menu this popup shows (null when opened from a point).
    CVrxPToolbarMenuButton* openingButton;

    // The popup reads right to left (its parent or owner popup did).
    BOOL IsRightToLeft() const { return m_bRightToLeft; }

protected:
    // A popup's content torn off into a bar of its own kind: the bar takes
    // the title, shows tooltips and fly-by prompts, and docks on the sides
    // given (none: it floats).
    static void FinishTornOffBar(CVrxPToolBar* pBar, const CString& title, DWORD dwDockAlign);
    // WS_CHILD | WS_VISIBLE with the bar's border and alignment bits.
    static constexpr DWORD tornOffBarStyle = 0x50402808;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    // Mouse messages reach the tear-off caption's tip first.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The caption's tip showing or going highlights the caption or not.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The items' updates reach the window the menu serves.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    // The items from the menu handle (a popup opened from a point shows
    // all), with the user tools in place of their placeholder item.
    virtual BOOL BuildItems();
    // The object a submenu of this popup opens in.
    virtual CVrxPPopupMenu* NewSubmenu() { return new CVrxPPopupMenu; }
    // The item bar's window style: hidden while the opening animation
    // shows the menu, which then shows the bar.
    DWORD MenuBarStyle(DWORD dwStyle) const;

    DECLARE_MESSAGE_MAP()

private:
    // Every item of the tools placeholder command goes; the user tools
    // take the first one's place, set apart by separators.
    void ExpandUserTools();
    // Accessibility asks for the item under a screen point (x in the low
    // word of lParam): its index, -1 for none.
    LRESULT AccessibleItemAt(LPARAM lParam) const;
    // Posted to the receiver (kept instead in track mode).
    void DeliverCommand(UINT nID);
    void PlaceWindow();
    // The opening button, where the shade strips fall on it, painted open
    // at once, for the shade's picture.
    void RepaintOpeningButtonUnderShade();
    // A window inside the popup: its item bar or a window the bar holds.
    BOOL HostsControl(HWND hWnd) const;
    // The menu bar the chain of this popup was opened from, or null.
    CVrxPMenuBar* OpeningMenuBar() const;
    // The toolbar, neither a menu bar nor a popup's, that this top-level
    // popup opened from, or null.
    CVrxPToolBar* OpeningPlainToolbar() const;
    // The menu's own rectangle: the client area less the shade strips.
    CRect MenuRect() const;
    int ScrollButtonHeight() const;
    // The gripper's height as it shows (0 without one).
    int GripperHeight() const;
    // The gripper strip and, in list mode while scrolling, the scroll bar
    // are taken from the inner rectangle that the bar then fills.
    void PlaceGripperAndListScrollBar(CRect& rectInner);
    // The list's scroll bar: range, page and thumb from the bar's rows,
    // and the rows per page.
    void SetupListScrollBar();
    void SetFirstVisibleRow(int nRow);
    // One pass of TrackResize's loop: FALSE when it ends.
    BOOL TrackResizeMessage(const MSG& msg, CPoint pointStart, CSize sizeStart, BOOL& bMoved);
    // What lies under the window and its shade, taken before it shows.
    void CaptureBackground();
    // The same for the window at rect (screen coordinates).
    void CaptureBackground(const CRect& rect);
    void PaintShade(CDC& dc, const CRect& rectMenu);
    void PaintScrollButton(CDC& dc, const CRect& rect, BOOL bUp);
    // The frame, shade, caption and scroll buttons around the item bar.
    void DrawFrame(CDC& dc);

    // The opening animation: chosen before the window is made (the item
    // bar then starts hidden), started once the popup is placed, one step
    // per timer tick, each painted from the menu drawn once off screen.
    int ChooseAnimationType() const;
    void StartAnimation();
    void StepAnimation();
    void EndAnimation();
    void DrawAnimationFrame(CDC& dc);
    // The menu as it will show, frame and items, into m_menuImage.
    BOOL DrawMenuOffScreen();
    // A toolbar of the menu's commands and submenus, text only; a popup
    // of another content tears off into a bar of its own kind.
    virtual CVrxPToolBar* TearOffToToolbar(CFrameWnd* pFrame, UINT nID, const CString& title) const;
    // The menu button or owner item this popup shows the menu of, or null.
    const CVrxPToolbarMenuButton* OpeningItem() const;
    // The caption's tip, made the first time the caption shows (not in
    // customise mode) and following it when the popup changes size.
    void UpdateTearOffTip();
    // A press on the tear-off caption: it shows pressed and the mouse is
    // followed until the pointer leaves it or the button is released.
    void StartGripperDrag();
    // The caption was pressed and the pointer has left it.
    void EndTearOffTracking();
    // The caption shows highlighted while pressed and while its tip shows.
    void HighlightTearOffCaption(BOOL bOn);
    static LRESULT CALLBACK KeyboardHook(int nCode, WPARAM wParam, LPARAM lParam);
    // Customising, a window outside the open chain and outside the window
    // the chain belongs to (the customise sheet) keeps its keys.
    static BOOL KeepsItsKeys(HWND hWnd);
    // A press on the bar of the active submenu's owner: on the item that
    // opened the submenu the owner's bar decides (TRUE: the press is
    // swallowed); elsewhere a submenu about to close closes at once.
    static BOOL PressOnOwnerBar(WPARAM message, const MOUSEHOOKSTRUCT& info);
    static BOOL ReturnPressToChain(WPARAM message, const MOUSEHOOKSTRUCT& info);
    static LRESULT CALLBACK MouseHook(int nCode, WPARAM wParam, LPARAM lParam);

    // Handed out by the const queries too: the caller drives the bar.
    mutable CVrxPPopupMenuBar m_menuBar;
    HMENU m_hMenu;
    HWND m_hReceiver;
    // The receiver was given by the caller (a submenu's by its chain's top),
    // not taken as the frame the menu serves.
    BOOL m_bOwnReceiver = FALSE;
    CPoint m_position;
    CVrxPPopupMenu* m_pOwnerPopup;
    // The owner's item that opened this popup, its rectangle on the screen.
    CRect m_rectOpeningItem;
    CVrxPPopupMenu* m_pSubmenu;
    int m_nSubmenuItem;
    // Destroying this popup closes its owner too (the chain goes).
    BOOL m_bCloseOwnerOnDestroy;
    // This popup opened and counts among the open popups.
    BOOL m_bCounted = FALSE;
    // SuppressAnimationOnce turned the option off; it was on before.
    BOOL m_bSuspendedRecentlyUsed = FALSE;
    BOOL m_bRecentlyUsedBefore = FALSE;
    int m_nLogoSize = 0;
    int m_nLogoSide = logoLeft;
    int m_nMinWidth = 0;
    int m_nMinHeight = 0;
    CRect m_rectGripper;
    // The popup had to move up: it shows without its gripper.
    BOOL m_bGripperDropped = FALSE;
    BOOL m_bResizing = FALSE;
    CSize m_sizeUser = CSize(0, 0);
    CScrollBar m_listScrollBar;
    int m_nShade = 0;
    CBitmap m_background;
    CBitmap m_shadeBottom;
    CBitmap m_shadeRight;
    BOOL m_bScrolling = FALSE;
    CRect m_rectScrollUp;
    CRect m_rectScrollDown;
    // -1 up, +1 down while the pointer rests on a scroll button.
    int m_nScrollDirection = 0;
    CRect m_rectTearOff;
    BOOL m_bRightToLeft = FALSE;
    CToolTipCtrl* m_pTearOffTip = nullptr;
    BOOL m_bTearOffTracking = FALSE;
    BOOL m_bTearOffHighlighted = FALSE;
    int m_nAnimationType = CVrxPMenuAnimation::none;
    CVrxPMenuAnimation m_animation;
    BOOL m_bAnimateFromLeft = TRUE;
    BOOL m_bAnimateFromTop = TRUE;
    DWORD m_dwLastAnimationTick = 0;
    // The screen under the whole window, taken before it showed; the menu
    // drawn off screen; the blend of the two while fading.
    CBitmap m_screenImage;
    CBitmap m_menuImage;
    CBitmap m_blendImage;

public:
    // The ribbon element that opened this popup; it learns when the popup
    // goes (null: none, or it no longer listens).
    void AttachRibbonElement(CVrxPBaseRibbonElement* pElement) { m_pRibbonElement = pElement; }
    CVrxPBaseRibbonElement* RibbonElement() const { return m_pRibbonElement; }

private:
    void DetachFromRibbonElement();
    CVrxPBaseRibbonElement* m_pRibbonElement = nullptr;
    CVrxPMenuPage* m_pCaptionOwner = nullptr;
    HMENU m_hNativeMenu = NULL;
    CString m_title;

public:
    // Where a screen point lies: 0 the items, 1 the right shade strip, 2 the
    // bottom one, 3 the logo strip, 4 outside, 5 the tear-off caption.
    int ClassifyPoint(CPoint pointScreen) const;
    // A ribbon popup that shows the ribbon's main panel.
    virtual BOOL IsRibbonMainPanelMenu() const { return FALSE; }
    // The popup takes the menu's keys again once a popup it opened without
    // being its owner has gone; nothing for a popup whose window is gone.
    static void ReactivatePopup(CVrxPPopupMenu* pPopup);

protected:
    // Drawn over the finished frame; nothing here.
    virtual void PaintOverFrame(CDC&) {}

public:
    // The popup is a toolbar's options menu: its add-or-remove submenus
    // are filled with a toolbar's buttons.
    BOOL toolbarOptionsMark = FALSE;
    // What kind of menu the looks paint: a tab window's menu, a toolbar's
    // options menu or a floating frame's caption menu, or any other.
    enum LookHint
    {
        lookHintTabMenu = 0,
        lookHintToolbarOptions = 1,
        lookHintOther = 2
    };
    int lookHint = lookHintOther;
};
