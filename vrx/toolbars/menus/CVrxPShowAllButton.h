#pragma once

// The last item of a shortened popup menu: it expands the popup to show the
// rarely used items it hides, at once when clicked (or opened with the
// keyboard) and, with "ShowAllMenusAfterDelay" on, when the pointer rests
// on it for twice the submenu delay.

#include "toolbars/CVrxPToolbarMenuButton.h"

class CVrxPShowAllButton : public CVrxPToolbarMenuButton
{
    DECLARE_SERIAL(CVrxPShowAllButton)
public:
    static constexpr int itemWidth = 50;
    // The hover delay is this many submenu delays.
    static constexpr int hoverDelayFactor = 2;

    // Added to a shortened popup each time: never stored with its items.
    BOOL IsDraggable() const override { return FALSE; }
    // FALSE when the item sits in no popup menu bar or the bar in no popup.
    // Delayed: the bar schedules the expansion instead, when the option is
    // on; TRUE either way.
    BOOL HandleClick(CWnd* pBar, BOOL bDelayed) override;
    // Opened as a submenu (the Right key), the item expands its popup.
    BOOL DropDownPopup(CWnd* pWindow) override;
    // A button face, the look's glyph, and a frame while hot or pressed.
    void Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages, BOOL bHorizontal, BOOL bCustomize,
              BOOL bHighlighted, BOOL bDrawBorder, BOOL bGreyDisabled) override;
    CSize MeasureSize(CDC* pDC, CSize sizePlain, BOOL bHorizontal) override;
    static int ItemHeight();
    // "Expand (Ctrl+Down)": the tooltip names the key that expands too.
    static CString TooltipText();
    // That tooltip, for any frame: the record gets the text (made with
    // calloc) and id 0; 1, or 0 without a record.
    int FrameToolHitTest(CWnd* pWnd, TOOLINFO* pInfo) override;
};
