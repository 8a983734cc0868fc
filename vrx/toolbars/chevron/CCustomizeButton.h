#pragma once

// The chevron at the far end of a docked toolbar: it holds the buttons the
// bar has no room for and opens the toolbar-options popup, which lists them
// as commands and, with a customise command, offers "Add or Remove Buttons"
// or the customise command itself. It is never stored with its bar.

#include "toolbars/CVrxPToolbarMenuButton.h"

#include <utility>
#include <vector>

class CVrxPPopupMenu;
class CVrxPPopupMenuBar;

class CCustomizeButton : public CVrxPToolbarMenuButton
{
    DECLARE_SERIAL(CCustomizeButton)
public:
    CCustomizeButton();
    CCustomizeButton(UINT nCustomizeCommand, LPCTSTR lpszLabel);

    void AssignFrom(const CVrxPToolbarButton& other) override;
    // 0 x 0 on a floating bar; otherwise the glyphs with their margins
    // along the bar and the bar's thickness across it.
    CSize MeasureSize(CDC* pDC, CSize sizePlain, BOOL bHorizontal) override;
    void AttachToParent(CWnd* pParent) override;
    BOOL IsDraggable() const override { return FALSE; }
    BOOL AllowsEditing() const override { return FALSE; }
    // The face, the customise glyph in one strip, the "more" glyph in the
    // other, and the frame: the chevron has no arrow part.
    void Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages, BOOL bHorizontal, BOOL bCustomize,
              BOOL bHighlighted, BOOL bDrawBorder, BOOL bGreyDisabled) override;
    // Opens the toolbar-options popup under the chevron, unless the press
    // of this click is what closed it.
    BOOL OnClick(CWnd* pBar) override;
    BOOL HandleClick(CWnd* pBar, BOOL bDelayed) override;
    // The popup is going; a press on the chevron that closes it is noted
    // for the press to find.
    void OnPopupClosing();
    // The popup closes; a chevron the look drew beyond its rectangle is
    // repainted there too.
    void CloseDropDown() override;
    // Runs the hidden button the chosen item stands for.
    BOOL HandleChosenItem(CVrxPPopupMenuBar* pBar, CVrxPToolbarButton* pItem) override;

    // The popup's items, filled into pBar: the hidden buttons (no leading
    // or trailing separator), then the customise part. FALSE in customise
    // mode, during an Alt-drag or without a bar. *phBuilt: the menu handle
    // made for the popup (NULL for none), which the caller destroys.
    BOOL FillOptionsMenu(CVrxPPopupMenu* pPopup, HMENU* phBuilt);
    // The menu handle of the "Add or Remove Buttons" submenu: one submenu
    // per toolbar with a chevron in the bar's dock row, each holding the
    // placeholder item (command 1, the toolbar's control id as its text),
    // then the customise command. The caller destroys it.
    HMENU BuildAddRemoveMenu() const;

    UINT customizeCommand;
    CString label;
    CVrxPToolBar* toolBar;
    BOOL rightAlignedPopup;
    // Off, a look draws the chevron as any other button.
    BOOL lookShape;
    // The bar lives in a rebar, which draws its own chevron.
    BOOL inRebar;
    // The chevron measures 0 x 0: the bar's size leaves no room for a
    // chevron that has nothing to show.
    BOOL collapsed = FALSE;
    // How far the look painted the chevron beyond its rectangle, to the
    // bar's window edge.
    CSize extraExtent;
    // The bar's buttons that did not fit, in bar order; the bar owns them.
    std::vector<CVrxPToolbarButton*> hiddenButtons;

    // The placeholder item of a per-toolbar submenu.
    static constexpr UINT placeholderCommand = 1;

private:
    // The glyphs are drawn twice their size: large icons without a large
    // glyph set.
    int GlyphScale() const;
    // Each popup item made from a hidden button, with that button's index
    // on the bar.
    std::vector<std::pair<const CVrxPToolbarButton*, int>> m_itemSources;
    // The popup closed with the pointer on the chevron, this long ago at
    // most, for a press there that the bar has yet to see.
    static constexpr DWORD pressCloseWindow = 500;
    BOOL m_bClosedByPressHere;
    DWORD m_dwClosedAt;
    BOOL m_bPressClosedPopup;
};
