#pragma once

// A popup that serves as a drop-down list: its bar is in list mode, so the
// keys stop at the ends and page by the rows shown, and the chosen item
// comes to OnListItemChosen rather than going out as a command. Its rows
// are measured and painted by the list, not as menu items.

#include "toolbars/CVrxPPopupMenu.h"

class CVrxPToolbarMenuButton;

class CVrxPDropDownList : public CVrxPPopupMenu
{
    DECLARE_DYNAMIC(CVrxPDropDownList)
public:
    CVrxPDropDownList();
    ~CVrxPDropDownList() override;

    // One row, over the highlight the look painted and in the text colour
    // it chose: the item's text.
    virtual void DrawListItem(CDC* pDC, CVrxPToolbarMenuButton& item, const CRect& rect, BOOL bHighlighted);
    // The room one row takes; sizeAsMenuItem is what it would take as a
    // menu item.
    virtual CSize MeasureListItem(CDC* pDC, const CVrxPToolbarMenuButton& item, CSize sizeAsMenuItem);
    // The list whose rows the bar holds, or null.
    static CVrxPDropDownList* OfBar(const CVrxPPopupMenuBar* pBar);

    // The text's inset from a row's left edge.
    static constexpr int textInset = 4;
};
