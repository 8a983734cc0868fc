#pragma once

// The frame's menu shown as a toolbar: one button per top-level item of the
// frame's current menu. A popup item opens the library's popup menu under
// the button and the application goes on running while it is open; moving
// the mouse to another title, or Left and Right in the popup, opens the
// neighbour's, and a click on the open title closes it. Alt+mnemonic opens
// a menu from the keyboard; Alt or F10 alone gives the bar the keyboard
// (arrows, Enter, Down, Esc, mnemonics). While the active MDI child is
// maximised the bar carries its icon first and its minimise, restore and
// close buttons at the far end.

#include "toolbars/CVrxPToolBar.h"

#include <utility>
#include <vector>

class CDocTemplate;
class CFrameWnd;
class CVrxPMenuPage;
class CVrxPToolbarMenuButton;
class CVrxPToolbarMenuButtonsButton;

class CVrxPMenuBar : public CVrxPToolBar
{
    DECLARE_SERIAL(CVrxPMenuBar)
public:
    static constexpr const char windowText[] = "Menu Bar";
    static constexpr UINT maxItemText = 1024;
    // What a bar spanning its row reports missing: any length.
    static constexpr int rowLength = 0xFFFF;

    CVrxPMenuBar();
    // Top-level menus show no tooltip.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

    // Records the parent as the owner frame, then creates the bar (the
    // default style comes here too).
    BOOL CreateWithStyles(CWnd* pParent, DWORD dwCtrlStyle, DWORD dwStyle, CRect rectBorders, UINT nID) override;

    // Shows the menu's items. A null menu leaves the bar as it is. With
    // bDefault the menu is also the one shown while no document is active.
    virtual void BuildFromMenu(HMENU hMenu, BOOL bDefault, BOOL bForce);
    virtual void OnDefaultMenuLoaded(HMENU) {}
    void SetDefaultMenuId(UINT nID) { m_nDefaultMenuId = nID; }
    UINT GetDefaultMenuId() const { return m_nDefaultMenuId; }
    HMENU GetCurrentMenu() const { return m_hMenu; }
    HMENU GetDefaultMenu() const { return m_hDefaultMenu; }
    CFrameWnd* GetOwnerFrame() const { return m_pOwnerFrame; }
    // The owner frame falls back on its default menu when it is given none,
    // so it must learn each new one before the old one is destroyed.
    void HandDefaultMenuToFrame(HMENU hMenu);
    // The user cannot hide the menu bar.
    BOOL CanBeClosed() const override { return FALSE; }
    // A bar that keeps its row to itself takes whatever length the row has.
    int GetMissingLength() const override;
    // Every menu the bar shows can be reset to its resource.
    BOOL CanRestoreOriginal() const override { return TRUE; }
    // Each document type's menu and the default menu are loaded again from
    // their resources (open children take the new menus), a menu the
    // application added shows its own items again, and the menu of the
    // active document (else the default menu) is shown.
    BOOL RestoreOriginalState() override;
    // The customise dialog's Menu page while it is open: a reset has it
    // pick the active document type's menu again.
    CVrxPMenuPage* menuPage = nullptr;
    // The images of every kept menu, not only the one shown.
    void RefreshButtonImages() override;
    // One toolbar state per menu under "VrxMenuBar" (the profile when
    // given): the key's menu part is the document type's resource id, 0 for
    // the default menu. A maximised child's icon and buttons are never
    // stored. A state that does not load, or whose resource menu changed
    // since, leaves the menu as its resource has it and the owner hears
    // "VrxTOOLBAR_RESETMENU" (the menu's resource id, 0 for the default).
    BOOL StoreToRegistry(LPCTSTR lpszProfile, int nIndex = -1, int nID = -1) override;
    BOOL RestoreFromRegistry(LPCTSTR lpszProfile, int nIndex = -1, int nID = -1) override;
    // A menu the application gives its own windows outside any document
    // type: its state is saved and restored as a document type's is, under
    // its resource id. The application keeps the menu.
    void AddSavedMenu(HMENU hMenu, UINT nMenuId);
    // The resource menu's items become the resource items the saved states
    // are compared with; only while the workspace compares them. FALSE when
    // nothing was loaded.
    virtual BOOL LoadOriginalMenuItems(UINT nMenuId);
    // Titles are stored with their items; the child's icon and buttons are
    // not.
    BOOL KeepsInState(const CVrxPToolbarButton& button) const override;
    // A maximised child's icon stays first and its caption buttons last: a
    // drop before the icon is refused, one past the buttons lands before
    // them. Nor does a drop pass a help combo.
    int DropIndexAtPoint(CPoint point, CRect* pMark) const override;
    // Docked, the bar spans its row: the row's length, and the height of the
    // buttons wrapped to it.
    CSize ComputeLayoutSize(int nMode, int nLength) override;

    // The item whose mnemonic is ch opens (or runs); FALSE when none has it.
    BOOL HandleMnemonicKey(UINT ch);
    // Keyboard mode: the bar takes the focus with its first item hot.
    void EnterKeyboardMode();
    // Opens item nIndex's popup (with its first item selected when
    // bSelectFirst, the keyboard's way), closing any other; a plain command
    // item runs its command (from the keyboard as a menu command, with the
    // menu sound).
    void OpenItem(int nIndex, BOOL bSelectFirst);
    // The item whose popup is open, or -1.
    int GetOpenItem() const { return m_nTracking; }
    // Closes the open popup chain, if any.
    void CloseOpenMenu();
    // Left (nStep -1) or Right (+1) out of the open popup: the neighbour's
    // popup opens with its first item selected.
    void OpenNeighbour(int nStep);
    // The popup opened from the bar has gone; Escape leaves the keyboard
    // on the bar with its title hot.
    void OnPopupClosed(BOOL bByEscape);

    // The upper-case mnemonic of a menu text ("&File" gives 'F', "a&&b" none).
    static TCHAR MnemonicOf(LPCTSTR lpszText);
    // Depth-first search of the menu for the command's item text.
    static BOOL FindMenuItemText(HMENU hMenu, UINT nID, CString& text);
    // The index Left (nStep -1) or Right (+1) moves to, wrapping; -1 when
    // the bar has no item that can be chosen.
    int NeighbourIndex(int nIndex, int nStep) const;

    // The MDI frame reports its active child after every change: with
    // bMaximised and a child that has a system menu, the child's icon goes
    // first and its caption buttons (minimise and restore as its style
    // allows, always close) last; otherwise they go. Another maximised child
    // takes the place of the one shown.
    void UpdateMdiChildButtons(BOOL bMaximised, CWnd* pChild, BOOL bRedraw);
    BOOL MdiButtonsShown() const { return m_bMdiButtonsShown; }
    // The icon and buttons taken off for a store, a restore or a reset come
    // back for the child they stood for (nothing while they show); with
    // bRedraw the frame lays out and the bar is painted at once.
    void RestoreMdiChildButtons(BOOL bRedraw);
    int MdiButtonCount() const { return m_nMdiButtonCount; }
    // One caption button is this big: SM_CXMENUSIZE on both sides, less the
    // caption frame's edges.
    CSize MdiButtonSize() const { return m_sizeMdiButton; }
    // A caption button's system command goes to the active child; TRUE for
    // every caption button (a beep without an MDI frame), FALSE otherwise.
    BOOL HandleButtonCommand(CVrxPToolbarButton* pButton) override;

    // The menus are expanded: shortened popups show all their items. A
    // popup that expands sets it; it clears when the menus closed.
    static BOOL showAllMenus;
    static BOOL recentlyUsedMenus;
    static void SetMenusExpanded(BOOL bExpanded) { showAllMenus = bExpanded; }
    // The "RecentlyUsedMenus" option: menus hide their rarely used items.
    static void SetShortMenusOption(BOOL bShort) { recentlyUsedMenus = bShort; }
    // The library's menu font for a bar along (bHorizontal) or across.
    static CFont* MenuFontFor(BOOL bHorizontal);
    // Where the button lies on a floating bar of several rows, one of
    // CVrxPPopupMenuPlacement's row positions: rowEnd for the last button
    // of a row, rowStart for the first, rowFirst inside the first row,
    // rowLater inside a later one; rowNone for a button not on the bar, a
    // bar not floating, or a bar of one row.
    int ButtonRowPosition(const CVrxPToolbarButton* pButton) const;
    // With an accessibility entry loaded, the highlighted menu is
    // announced as the focus.
    void NotifyAccessibleFocus();
    // What accessibility's hit test answers for a maximised child's icon.
    static constexpr LRESULT accessibleSystemIcon = -10;
    // Resting this long on the title of an open shortened menu expands it;
    // the time starts again on every title opened.
    static constexpr UINT expandTimer = 1;
    static constexpr UINT expandDelay = 5000;

protected:
    // Accessibility asks for the item under a screen point (x in the low
    // word of lParam): its index among the menus, -1 for none.
    afx_msg LRESULT OnAccHitTest(WPARAM wParam, LPARAM lParam);
    int WrapLength(const CRect& rectClient) const override;
    void OnClickButton(int nIndex) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CSize MeasureButton(CDC& dc, const CVrxPToolbarButton& button) const override;
    void LayoutButtons() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    // A double click on a title reopens a shortened menu with all its
    // items, once the user has used the menus enough.
    afx_msg void OnMenuDoubleClick(UINT nFlags, CPoint point);
    afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    // Resting on the open menu's title expands it.
    afx_msg void OnMenuTimer(UINT_PTR nIDEvent);
    // With an accessibility entry loaded: the object for the bar's menus.
    afx_msg LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSetFocus(CWnd* pOldWnd);

    DECLARE_MESSAGE_MAP()

private:
    int DropIndexBeforeMdiButtons(int nIndex, CRect* pMark) const;
    // The bar's buttons kept for the menu in the menu store; FALSE when
    // the bar has none or the store failed.
    BOOL StoreMenuButtons(HMENU hMenu);
    // The menu's kept buttons come back, the bar keeping its side.
    BOOL RestoreMenuButtons(HMENU hMenu);
    // Menus destroyed since they were kept lose their entries: a new menu
    // may get the same handle.
    void DiscardDestroyedMenus();
    // The menu leaves the store and the bar's list of kept menus.
    void ForgetMenu(HMENU hMenu);
    // The document type of the owner MDI frame's active child, or null.
    const CDocTemplate* ActiveTemplate() const;
    void FillFromMenu(HMENU hMenu);
    // Every document type's shared menu, then the menus added, each once,
    // with its resource id.
    std::vector<std::pair<HMENU, UINT>> SavedMenus() const;
    // The toolbar's load of one menu's state; on failure or when its
    // resource changed, the menu's own items and the owner told.
    void RestoreMenuState(LPCTSTR lpszPath, int nIndex, HMENU hMenu, UINT nMenuId, BOOL bDefault);
    // The child's icon and buttons come off while the bar's buttons are
    // stored or replaced; TRUE when they were shown.
    BOOL TakeOffMdiChildButtons();
    // After the bar's buttons were replaced: the child's icon and buttons
    // back when bMdiButtons, mnemonics and layout anew, painted.
    void ShowRebuiltMenu(BOOL bMdiButtons);
    // The window fits the bar's buttons unless the bar spans its row.
    void FitUnlessSpanningRow();
    void UpdateMdiButtonSize();
    // The icon and buttons go; the child they stood for stays held.
    void RemoveMdiChildButtons();
    void AddMdiChildButtons(CWnd* pChild);
    BOOL IsMdiCaptionButton(int nIndex) const;
    void ReloadItems(CVrxPToolbarMenuButton& button) const;
    // The active child of the owner MDI frame, or null.
    CWnd* ActiveMdiChild() const;
    // A double-click on the child's icon closes the child, unless its
    // system menu greys Close.
    void CloseChildFromIcon();
    // A double-click on a menu title reopens its menu with every item,
    // once enough uses were counted to shorten menus; FALSE when it did not.
    BOOL ExpandOnDoubleClick(int nIndex);

    CFrameWnd* m_pOwnerFrame;
    HMENU m_hMenu;
    HMENU m_hDefaultMenu;
    UINT m_nDefaultMenuId;
    BOOL m_bKeyboardMode;
    // The item whose popup is open, -1 none.
    int m_nTracking;
    // One popup closes because another opens: nothing of the bar changes.
    BOOL m_bSwitching;
    BOOL m_bMdiButtonsShown;
    // The maximised child whose icon and buttons are shown, and its system
    // menu and icon (borrowed, never destroyed here).
    HWND m_hMdiChild;
    HMENU m_hChildSystemMenu;
    HICON m_hChildIcon;
    int m_nMdiButtonCount;
    CSize m_sizeMdiButton;
    // The menus whose buttons this bar put in the menu store.
    std::vector<HMENU> m_storedMenus;
    std::vector<std::pair<HMENU, UINT>> m_addedMenus;

public:
    // Its items are texts already: no labels under images.
    BOOL AllowsTextLabels() const override { return FALSE; }
    // The user never hides the menus by name: the bar is left out of the
    // frame's list of bars, in a rebar band too.
    BOOL IsListedInBarMenu() const override { return FALSE; }
    // The menus' titles show as menu items do, text only; a command button
    // dropped beside them keeps its own look.
    BOOL ShowsButtonAsMenuItem(const CVrxPToolbarButton* pButton) const override;
    // Items take the toolbar button size while any shows an image; else
    // the menu button size (the toolbar's when none is set) less 2, never
    // below the text. The look adds no padding.
    int EffectiveButtonHeight() const override;
    int EffectiveButtonWidth() const override;
    BOOL AllowsButtonPadding() const override { return FALSE; }
    // No labels: the images decide the height.
    int ComputeTextLabelHeight() override;
    // An item other than the child's icon and buttons shows an image.
    BOOL HasImages() const { return m_bHasImages; }
    // A button takes the text of its command's item in the shown menu;
    // else the string resource's.
    BOOL LoadButtonTextFromResource(CVrxPToolbarButton& button) const override;

private:
    void UpdateImageFlag();
    BOOL m_bHasImages = FALSE;
};
