#pragma once

// The items of one popup menu, held as toolbar buttons and shown one per
// row (a menu break starts a column): image column, text, accelerator and
// submenu arrow. It runs the mouse and the keyboard inside the menu, opens
// submenus after the system's submenu delay, and carries out the chosen
// command. It also converts between its buttons and platform menus in both
// directions, which is what the menu store keeps for a menu. With the
// recently-used-menus option on it can hide the rarely used commands.

#include "collections/CMap.h"
#include "toolbars/CVrxPPopupMenuLayout.h"
#include "toolbars/CVrxPToolBar.h"

#include <string>
#include <unordered_map>

class CVrxPPopupMenu;

class CVrxPPopupMenuBar : public CVrxPToolBar
{
    DECLARE_SERIAL(CVrxPPopupMenuBar)
public:
    static constexpr UINT maxItemText = 1024;
    // The derived bars' image cells (the colour bar's) are never smaller.
    static constexpr int menuImageSize = 16;
    // From a menu break: the item starts a new column.
    static constexpr UINT styleColumnBreak = 0x20000000;
    static constexpr int defaultSubmenuDelay = 500;
    static constexpr int maxSubmenuDelay = 5000;
    static constexpr UINT openSubmenuTimer = 1;
    static constexpr UINT closeSubmenuTimer = 2;
    // The pointer has rested on an item: accessibility hears of it.
    static constexpr UINT pointerRestTimer = 20;

    CVrxPPopupMenuBar();

    // The buttons become the menu's items: separators (none leading,
    // trailing or doubled), submenus (menu buttons holding the submenu's
    // handle) and commands with their checked, disabled and menu-break
    // states. Without bShowAll, rarely used commands are left out while
    // "RecentlyUsedMenus" is on, the menus are not expanded and enough uses
    // were counted; never in a menu the context-menu manager tracks, nor in
    // a submenu opened in context help. FALSE for a null menu, which
    // changes nothing.
    virtual BOOL FillFromMenu(HMENU hMenu, BOOL bShowAll = FALSE);
    // The command of the menu's default item (drawn in bold), 0 for none.
    UINT defaultItem = 0;
    // FALSE when FillFromMenu left out an allowed command.
    BOOL AllItemsShown() const { return m_bAllItemsShown; }
    // The command of a left-out item with this mnemonic, 0 for none.
    UINT HiddenMnemonicCommand(TCHAR ch) const;
    // Appends the show-all item when items are hidden and it is not there.
    void AppendShowAllItem();
    // The item opens (a show-all item: expands its popup) after nFactor
    // submenu delays unless the pointer moves on.
    void ScheduleSubmenu(CVrxPToolbarButton* pItem, int nFactor);
    // The reset items become the first sub-menu of the menu resource, the
    // items a context menu is reset to; none without the application's main
    // window or the resource (FALSE).
    BOOL BuildFromMenuResource(UINT nMenuId);
    // A new platform popup menu with the buttons as items (the caller
    // destroys it); submenus are copied from the handles the buttons hold.
    HMENU BuildMenuHandle() const;

    // The size of the laid-out items, borders excluded: the popup sizes
    // itself around it. The items are measured in the menu font; a derived
    // bar (a colour grid, a calculator, a calendar) gives its own.
    CSize MeasureButtonsExtent(BOOL bVertical) override;
    void LayoutButtons() override;
    // The items are placed again; in customise mode, where items come and
    // go, the popup then sizes itself around them.
    void RecalcBarLayout() override;
    // The popup, not the bar, decides the bar's size.
    void ResizeToLayout() override {}
    // Drops go between rows: before the item whose upper half is under
    // the point, after it for its lower half, at the end below all items.
    // None in palette mode.
    int DropIndexAtPoint(CPoint point, CRect* pMark) const override;
    // A line across the bar with a bar down each end.
    void DrawInsertMark(CDC* pDC) const override;
    // The item that opened this popup, being dragged (not copied), cannot
    // go into its own menu.
    DROPEFFECT HandleDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    // A changed check mark repaints the item's image cell at once.
    void ChangeButtonStyle(int nIndex, UINT nStyle) override;
    // None for a tracked menu, which hands its choice back; the popup for
    // one with a command receiver (the popup routes to the receiver after
    // itself); else the toolbar's owner.
    CWnd* GetOwnerForCommands() const override;
    // Where the items take their commands' states from: the owner for
    // commands when that is a frame, else the nearest frame.
    CWnd* CommandStateTarget() const;
    // Laid out again and repainted at once.
    void RefreshLayoutNow() override;
    // An item's rectangle; with bWrapGap, below a palette cell that ends
    // its row, the gap from that cell to the grid's right edge.
    void ButtonFullRect(const CVrxPToolbarButton* pButton, RECT* pRect, BOOL bWrapGap) const override;
    // The pointer's item: a submenu item schedules its submenu, an open
    // submenu of another item closes after the submenu delay (at once in
    // customise mode), one about to close stays when its item is pointed at
    // again.
    void SetHighlightedIndex(int nIndex) override;
    BOOL IsListedOnToolbarsPage() const override { return FALSE; }
    // Menu items and palette cells are measured by the menu sizes: the
    // look's extra toolbar button size is not theirs.
    BOOL AllowsButtonPadding() const override { return FALSE; }
    // Alt held from the mnemonic that opened the menu still lets a click
    // choose an item: no item is dragged off a menu with Alt.
    BOOL AllowsAltDrag() const override { return FALSE; }
    // The menu's mnemonics are its own keys' (HandleNavigationKey), never
    // the frame's Alt mnemonics for its bars.
    BOOL HandleMnemonicKey(UINT) override { return FALSE; }
    // A palette cell's tip is its own; the frame is not asked.
    BOOL AskFrameForTooltip(CVrxPToolbarButton*, CString&) const override { return FALSE; }
    // The items are menu items: always with their text.
    BOOL ShowsButtonAsMenuItem(const CVrxPToolbarButton*) const override { return TRUE; }
    // A drop-down list keeps its row lit while the pointer is away.
    BOOL KeepsHighlightWithoutFocus() const override { return listMode; }
    // A list's rows are values: it prompts nothing but the idle prompt.
    UINT ShowCommandPrompt(UINT nCommand) const override;
    // An item's tip comes from its FrameToolHitTest (the frame's, or the
    // show-all item's own); without one the tool is the item's command.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    int RowHeight() const { return m_nRowHeight; }
    // The background and the items in client coordinates of dc, as the bar
    // paints itself (the popup's opening animation prints it off screen).
    virtual void PaintItems(CDC& dc);

    // Up, Down, Home, End, Tab, Enter and mnemonics, and Page Up and Page
    // Down in list mode; FALSE for other keys.
    BOOL HandleNavigationKey(UINT nKey);
    // A chosen item: a label does nothing (TRUE); a disabled or submenu
    // item, or one whose submenu is open, is not chosen (FALSE); an item
    // that acts itself (a customise-menu item, the show-all item) does so;
    // any other runs its command and closes the chain (TRUE).
    BOOL HandleButtonCommand(CVrxPToolbarButton* pButton) override;
    void SetHotItem(int nIndex) { SetHotIndex(nIndex); }
    // Runs the command (0: closes without one) and closes the popup chain;
    // pItem is the chosen item, null for a hidden item's mnemonic.
    void ExecuteItemCommand(UINT nID, CVrxPToolbarButton* pItem);
    // The pointer came back into the submenu that was about to close: it
    // stays open and its item hot.
    virtual void OpenScheduledSubmenu();
    // The submenu that was about to close closes now.
    virtual void CloseOpenSubmenu();
    // A bar of its own kind may handle WM_CONTEXTMENU itself; this one
    // does not.
    virtual BOOL HandlesContextMenu() const { return FALSE; }
    // A press on the item that opened the active submenu closes that
    // submenu (TRUE), or is swallowed and leaves it open (FALSE, here).
    virtual BOOL ClosesOnOpenerClick() const { return FALSE; }
    // The bar of an owner popup, or the toolbar the chain opened from,
    // that lies under the screen point; null for none.
    CWnd* MenuWindowAtPoint(CPoint pointScreen) const;
    // Moves the rows by nRows (down for a positive count), no further than
    // the first row or than the last item's bottom at the bar's bottom.
    // FALSE when nothing moved.
    BOOL ScrollRows(int nRows);

    // The submenu delay in milliseconds: the user's "MenuShowDelay", read
    // once per process.
    static int SubmenuDelay();
    // The user's "MenuShowDelay" as the registry holds it now: 500 without
    // the value, 0 for one that is no number, and never more than 5000 (a
    // negative one neither).
    static int ReadSubmenuDelay();
    // The index of the item last chosen in any popup menu, -1 without one.
    static int lastChosenIndex;

    // The items are a drop-down list (set by its popup): the keys do not
    // wrap around the ends, Page Up and Page Down move by rowsPerPage, and
    // the chosen item goes to the popup's OnListItemChosen.
    BOOL listMode = FALSE;
    int rowsPerPage = 0;
    // Page Up or Page Down is stepping through the rows.
    BOOL pageMove = FALSE;
    // The popup's resize gripper is being dragged.
    BOOL resizing = FALSE;
    // A command chosen in this popup's chain is being carried out.
    BOOL commandInProgress = FALSE;
    // While set, keys the frame passes to the popup are not reported as
    // taken, so they go on to the window they were meant for as well.
    BOOL passKeys = FALSE;
    // Sets commandInProgress here and in the bars of every owner popup.
    void SetChainResult(BOOL bInProgress);
    // A label item: it names the items below it and cannot be chosen.
    static constexpr UINT labelId = static_cast<UINT>(-2);

    // In customise mode an item always shows its text: Image is greyed,
    // Text and Image and Text are offered, Text checked for a command shown
    // without image. FALSE outside customise mode.
    BOOL PrepareCustomizeMenu(CVrxPToolbarButton* pItem, CMenu* pMenu) override;

    // The looks draw no image column when set.
    BOOL noImageColumn;
    // The looks fill the items' background with the window colour.
    BOOL whiteBackground = FALSE;
    int firstVisibleRow = 0;
    // The items are a grid of images, this many rows high (from a palette
    // button, before the items are made).
    BOOL paletteMode = FALSE;
    int paletteRows = 1;

    // The toolbar of the opening button answers first (the menu bar knows
    // its menus' texts); then the string resource.
    BOOL LoadButtonTextFromResource(CVrxPToolbarButton& button) const override;
    // The popup window the bar sits in.
    CVrxPPopupMenu* Popup() const;
    // A locked toolbar whose own images the items show (its quick-customise
    // menu); null: the shared images.
    CVrxPToolBar* relatedToolbar = nullptr;
    // The items' image size: the related locked bar's own, else the menus'
    // size of the toolbar size model.
    virtual CSize ItemImageSize() const;
    // The image cell of the item at rectItem, in the bar's coordinates.
    CRect ItemImageRect(const CRect& rectItem) const;
    // The command's image (the user's menu image first), raised over its
    // shade or faded as asked, a user tool's or a tab's icon or a system
    // command's glyph, centred in the image cell; FALSE when the item has
    // none.
    BOOL DrawItemImage(CDC& dc, const CVrxPToolbarButton& item, const CRect& rectImage, BOOL bDisabled,
                       BOOL bShade, BOOL bFaded);
    // The menu is no wider than this (0 or less: no limit); items that do
    // not fit draw their texts shortened.
    int maxWidth = -1;

protected:
    void DrawOneButton(CDC* pDC, CVrxPToolbarButton* pButton, CVrxPToolbarImageList* pImages, BOOL bHighlighted,
                       BOOL bFromDisabledList) override;
    // A menu's separator is a line across it, whatever the bar's
    // orientation.
    void DrawSeparator(CDC& dc, const CRect& rect, BOOL bHorizontal) override;
    // The bands behind runs of rarely used items of an expanded menu.
    void PaintBehindButtons(CDC& dc);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    // The second click on a submenu item leaves the submenu the first one
    // opened.
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    // The customise menu's "&Text" and "Image &and Text" for the selected
    // item: its command shows without, or with, its menu image.
    afx_msg void OnItemTextOnly();
    afx_msg void OnItemImageAndText();
    afx_msg LRESULT OnNcHitTest(CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    // The window told WM_INITMENUPOPUP before the items are made: the
    // popup's command receiver, else the top-level frame, else the main
    // window; none for a tracked popup.
    CWnd* MenuInitTarget() const;
    // Lays the items out now when the bar has a size.
    void LayoutIfSized();
    std::vector<VrxPMenuItemMetrics> MeasureItems();
    int TextLeft(const CRect& rectItem) const;
    int TextWidth(CDC& dc, const CString& text);
    int FindMnemonic(TCHAR ch) const;
    // The item about to close its submenu (-1: none) is marked so and
    // stays drawn highlighted.
    void MarkClosingSubmenu(int nIndex);
    // No submenu opens after the delay.
    void CancelPendingSubmenu();
    void BringIntoView(int nIndex);
    // Page Up (-1) or Page Down (+1) in list mode; FALSE outside it.
    BOOL MoveByPage(int nDirection);

    BOOL ShowsRarelyUsedBands() const;

    int PaletteColumns() const;
    // The grid cell an arrow, Home or End moves to: Left and Right step
    // along the rows in reading order, Up and Down keep the column.
    int PaletteNextIndex(int nCurrent, UINT nKey) const;
    BOOL FillPalette(HMENU hMenu);
    // One grid cell: the widest item by the bar's button height.
    CSize PaletteCell();
    CSize MeasurePalette();
    void LayoutPalette();
    void PaintPalette(CDC& dc);
    // The opening button takes the chosen command and its image.
    void TakePaletteChoice(const CVrxPToolbarButton& item);
    static void TakeMenuUserImage(CVrxPToolbarButton& item);

    int m_nRowHeight = 0;
    BOOL m_bAllItemsShown = TRUE;
    // Upper-case mnemonic of a left-out item -> its command.
    CMap<UINT, UINT, UINT, UINT> m_hiddenMnemonics;
    // No press was made in the bar yet: a release on an item after a press
    // elsewhere (on the menu bar) chooses the item.
    BOOL m_bNoButtonDownYet = TRUE;
    // Presses and releases outside the bar go to the menu window there.
    void PassToMenuWindow(UINT nMessage, UINT nFlags, CPoint point);
    BOOL IsCursorOn(const CRect& rect) const;
    // While an accessibility entry is there: the pointer came to rest on
    // another item (lit now, or greyed and never lit), which accessibility
    // hears of when the pointer is still on it a while later.
    void WatchPointerRest(CPoint point, int nHotBefore);
    // The item accessibility was last told the pointer rests on.
    int m_nAccessible = -10;
    // Item whose submenu opens, and whose open submenu closes, when the
    // timers fire; -1 none.
    int m_nPendingSubmenu = -1;
    int m_nClosingSubmenu = -1;
    // The first mouse move comes from the popup appearing under the pointer,
    // when it is reported where the pointer rested as the bar was made.
    BOOL m_bSkipFirstMove = TRUE;
    CPoint m_pointAtCreation;
    // A release chooses only while armed: a press in the bar arms it, an
    // item arriving under the pointer disarms it.
    BOOL m_bButtonUpArmed = TRUE;
    // An item came under the resting pointer by no press of the user's
    // (the menu unfolded by itself) and the pointer has not moved since:
    // the first press there aims at what lay there before and arms nothing.
    BOOL m_bItemCameUnderRestingPointer = FALSE;
    CPoint m_pointItemCame;
    // Widths of the texts, by font and text.
    std::unordered_map<std::string, int> m_textWidths;

public:
    // A dropped menu item comes as it is; any other button becomes an item
    // of its command, named through its drop data (a drop-down button makes
    // a submenu of its commands). Null when the item would have no text.
    CVrxPToolbarButton* ButtonFromDropData(COleDataObject* pDataObject) override;

protected:
    // The bar and, with PRF_CHILDREN, its visible child windows drawn into
    // the given DC at their places, though the bar is hidden.
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    // The same with the DC's origin at the window's corner: PRF_NONCLIENT
    // adds the bar's borders, and the client area goes inside them.
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
};
