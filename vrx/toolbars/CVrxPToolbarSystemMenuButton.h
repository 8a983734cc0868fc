#pragma once

// The maximised MDI child's icon, first on the menu bar: a menu button whose
// popup is the child's own system menu. It only borrows the child's icon
// and menu; neither is ever destroyed here. Like the caption buttons it is
// transient: never dragged, never stored.

#include "toolbars/CVrxPToolbarMenuButton.h"

class CVrxPToolbarSystemMenuButton : public CVrxPToolbarMenuButton
{
    DECLARE_SERIAL(CVrxPToolbarSystemMenuButton)
public:
    CVrxPToolbarSystemMenuButton();
    CVrxPToolbarSystemMenuButton(HMENU hSystemMenu, HICON hIcon);

    void Serialize(CArchive& ar) override;
    void AssignFrom(const CVrxPToolbarButton& other) override;
    BOOL IsDraggable() const override { return FALSE; }
    // The icon at the left edge, centred in height, at the menu-button
    // size; no face, no frame.
    void Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages, BOOL bHorizontal, BOOL bCustomize,
              BOOL bHighlighted, BOOL bDrawBorder, BOOL bGreyDisabled) override;
    // (SM_CXMENUSIZE, the bar's button height).
    static CSize MeasureSize(int nDefaultHeight);
    // The looks do not join the popup's frame to the icon.
    BOOL ConnectsToMenu() const override { return FALSE; }
    // Only remembers the menu: the items stay those made at construction.
    void LoadItemsFromMenu(HMENU hMenu) override;
    // The items with the checked, disabled and greyed states the child's
    // live system menu has now.
    HMENU BuildMenuHandle() const override;
    // The popup goes (unless a command chosen in it is running), without
    // closing the items' drop-downs or repainting the icon.
    void CloseDropDown() override;

    HICON icon;
    HMENU systemMenu;
    // The menu bar measures the icon itself (MeasureSize above) and hands
    // that size over whole.
    CSize MeasureSize(CDC* pDC, CSize sizeDefault, BOOL bHorizontal) override { return sizeDefault; }
};
