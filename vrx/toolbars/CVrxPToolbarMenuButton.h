#pragma once

// A button that owns a list of sub-items and opens them as a popup menu:
// every title of the menu bar, every submenu item of a popup, and a
// drop-down button on an ordinary toolbar (plain, or split into a command
// part and an arrow part). The sub-items are its own copies: a platform
// menu is read into them and built from them whenever a popup opens. The
// popup it opened is the library's own and forgets the button when either
// goes first.

#include "collections/CObList.h"
#include "toolbars/CVrxPToolbarButton.h"

class CVrxPMenuBar;
class CVrxPPopupMenu;
class CVrxPPopupMenuBar;

class CVrxPToolbarMenuButton : public CVrxPToolbarButton
{
    DECLARE_SERIAL(CVrxPToolbarMenuButton)
public:
    static constexpr UINT stateChecked = 0x10000;
    // From a menu break: the item starts a new column.
    static constexpr UINT styleColumnBreak = 0x20000000;
    // Set on a highlighted, checked item while its check cell is framed, in
    // a look that marks such checks (markCheckedMenuImages).
    static constexpr UINT styleMarkedCheck = 0x800000;
    static constexpr UINT maxItemText = 1024;
    // The command id of an item that holds a submenu.
    static constexpr UINT submenuId = static_cast<UINT>(-1);

    CVrxPToolbarMenuButton();
    // The sub-items are read from hMenu (none for a null or stale handle);
    // the caller keeps the menu.
    CVrxPToolbarMenuButton(UINT nID, HMENU hMenu, int nImage, LPCTSTR lpszText = nullptr, BOOL bUserImage = FALSE);
    ~CVrxPToolbarMenuButton() override;
    CVrxPToolbarMenuButton(const CVrxPToolbarMenuButton&) = delete;
    CVrxPToolbarMenuButton& operator=(const CVrxPToolbarMenuButton&) = delete;

    // Re-runs the constructor's work on this object.
    void Initialize(UINT nID, HMENU hMenu, int nImage, LPCTSTR lpszText = nullptr, BOOL bUserImage = FALSE);

    // After the button record: the tear-off id, the palette pair where the
    // stored state's version has it (always in the menu store), then the
    // sub-items (CVrxPStoredMenuButton.h).
    void Serialize(CArchive& ar) override;
    // The sub-items become deep copies of the other's.
    void AssignFrom(const CVrxPToolbarButton& other) override;
    // Same command and, position by position, the same sub-items.
    BOOL SameAs(const CVrxPToolbarButton& other) const override;
    // An open popup closes (its submenus first) before the button moves.
    BOOL PrepareForDrag() override;
    void AttachToParent(CWnd* pParent) override;
    // A menu-mode button opens its popup on the press (a split button only
    // from its arrow part) and closes an open one; on the menu bar through
    // the bar, which keeps its open title. Delayed, a popup menu's item
    // only schedules its submenu (outside customise mode).
    BOOL HandleClick(CWnd* pBar, BOOL bDelayed) override;
    void OnSetRadio() override;
    // Help mode still opens the menu.
    BOOL HandleContextHelp(CWnd* pBar) override;
    // The command-list row shows a drop-down arrow for a menu.
    int DrawInCommandList(CDC* pDC, const CRect& rectRow, BOOL bSelected) override;
    // The popup around the button writes its items back up its chain.
    void OnAltDragDropped() override;
    // The button's own default image, then its items'.
    void RestoreDefaultImage() override;
    // The button frames itself in Draw, split buttons part by part.
    BOOL DrawsHotBorder() const override { return FALSE; }
    // Outside popups the button is longer by the look's menu margins less 2;
    // a menu-mode button on an ordinary toolbar by its arrow part instead.
    CSize MeasureSize(CDC* pDC, CSize sizePlain, BOOL bHorizontal) override;
    // In a popup: as a menu item. On an ordinary toolbar in menu mode: the
    // face, the content and the drop-down arrow part; a split button frames
    // its two parts apart. Elsewhere as a plain button, down while its popup
    // is open.
    void Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages, BOOL bHorizontal, BOOL bCustomize,
              BOOL bHighlighted, BOOL bDrawBorder, BOOL bGreyDisabled) override;
    // As an item of a popup menu: image column (or check mark), label with
    // the accelerator right-aligned, and the submenu arrow; an item that
    // forces the arrow gets a split arrow part. With bNoHighlight a hot item
    // only changes its text colour.
    virtual void DrawAsMenuItem(CDC* pDC, const CRect& rect, BOOL bCustomize, BOOL bHighlighted, BOOL bGreyDisabled,
                                BOOL bNoHighlight);
    // The label as it fits nWidth in the DC's font: cut from its end with
    // "..." appended when too long.
    static CString FitLabel(CDC* pDC, const CString& label, int nWidth);
    // The popup menu bar's separators leave these margins beside items
    // whose images are nImageWidth wide.
    static void SeparatorInsets(int nImageWidth, int& nLeft, int& nRight);
    // The length the arrow part adds along the bar.
    static int ArrowPartLength();
    virtual BOOL IsPopupOpen() const { return popupOpen; }
    // Closes the open popup, its submenus first, unless a command chosen in
    // it is being carried out.
    virtual void CloseDropDown();

    // Opens the popup of the sub-items beside the button; pWindow's
    // coordinates place it (the button's bar when null). FALSE when a popup
    // is open already or none could be made.
    virtual BOOL DropDownPopup(CWnd* pWindow);
    // The sub-items become those of the menu: submenus recursively (their
    // tear-off tags become tear-off ids), the default item, column breaks
    // and the checked and disabled states.
    virtual void LoadItemsFromMenu(HMENU hMenu);
    // A new platform menu of the sub-items (the caller destroys it); NULL
    // for a plain command without sub-items, or when the platform failed.
    virtual HMENU BuildMenuHandle() const;
    // The popup kind this button opens.
    virtual CVrxPPopupMenu* AllocatePopupMenu();
    // The popup was created.
    virtual void OnPopupOpened() {}
    // The button fills its popup itself and needs no sub-items.
    virtual BOOL OpensWithoutMenu() const { return FALSE; }
    // The looks join the popup's frame to the button.
    virtual BOOL ConnectsToMenu() const { return TRUE; }
    // A click on this item inside pBar's popup; TRUE when the item acted
    // itself and the menu stays open.
    virtual BOOL HandleMenuItemClick(CVrxPPopupMenuBar* pBar) { return FALSE; }
    // An item of the popup this button opened was chosen; TRUE when the
    // button carried it out and the menu only closes.
    virtual BOOL HandleChosenItem(CVrxPPopupMenuBar* pBar, CVrxPToolbarButton* pItem) { return FALSE; }
    virtual BOOL CapturesKeyboard() const { return FALSE; }
    // The item is split with an arrow part even without sub-items.
    virtual BOOL ForcesMenuArrow() const { return FALSE; }

    BOOL HasTearOffId() const { return tearOffId != 0; }
    // The id of the bar the button's menu tears off into (0: none); the
    // pool counts the ids the buttons hold.
    void AssignTearOffId(UINT nID);
    UINT TearOffId() const { return tearOffId; }

    const CObList& SubItems() const { return m_subItems; }
    BOOL HasSubItems() const { return !m_subItems.IsEmpty(); }
    CVrxPToolbarButton* SubItem(int nIndex) const;
    // Takes ownership of pItem.
    void AppendSubItem(CVrxPToolbarButton* pItem);
    void DeleteSubItems();
    // The item opens a popup: it has sub-items or fills its popup itself.
    BOOL OpensPopup() const { return HasSubItems() || OpensWithoutMenu(); }
    // The button has a command part of its own besides its menu.
    BOOL HasCommandPart() const { return commandId != 0 && commandId != submenuId && !menuOnly; }
    // The popup this button opened has gone (CVrxPPopupMenu calls it).
    void OnPopupDestroyed();

    BOOL popupOpen;
    // The popup this button opened while it is open (never copied).
    CVrxPPopupMenu* popup;
    // The button opens on click or hover (set by AttachToParent).
    BOOL menuMode;
    // The button is an item of a popup menu.
    BOOL inPopup;
    BOOL defaultItem;
    // The item data of the platform menu item the button was made from.
    DWORD_PTR itemData = 0;
    // The last press hit the arrow part of a split button.
    BOOL arrowClicked;
    // The item's submenu is about to close; it is still drawn highlighted.
    BOOL closingMark;
    // A command id, but the button acts only as a menu.
    BOOL menuOnly;
    BOOL radio;
    // Takes the popup's commands; null: the owner popup's receiver.
    CWnd* messageReceiver;
    // The popup shows the sub-items as an image grid of this many rows.
    BOOL paletteMode;
    int paletteRows;
    BOOL attachedSubmenu;
    // On a toolbar the popup opens at the button's top-right corner.
    BOOL opensRight;
    // The arrow part of a split toolbar button, set when drawn.
    CRect arrowPart;
    // The arrow part of a popup item that forces the menu arrow.
    CRect itemArrowPart;

protected:
    // The open popup closes; else the popup drops down, unless the press
    // that closed it a moment ago was on this button. FALSE when it could
    // not open.
    BOOL OpenOrCloseDropDown(CWnd* pBar);
    BOOL OpenOrCloseTitle(CVrxPMenuBar& menuBar);
    // Where the bar's press went down, else the cursor, in the bar.
    CPoint PressPoint(CWnd* pBar) const;

private:
    // Not the menu bar's nor a popup's: there the bars draw their items.
    BOOL OnOrdinaryToolBar() const;
    // Where the popup goes and how it hangs from the button, in screen
    // coordinates through pWindow.
    void PopupPosition(CWnd* pWindow, const CVrxPPopupMenu& popupMenu, CPoint& point, int& nDirection) const;
    BOOL m_bClosedByPressHere = FALSE;
    DWORD m_dwClosedAt = 0;
    UINT tearOffId = 0;
    CObList m_subItems;

public:
    // The button and the shade around it, repainted at once.
    void RedrawButton() const;
    // Room an item draws beside the usual columns of a popup row.
    virtual int ExtraItemWidth() const { return 0; }
};
