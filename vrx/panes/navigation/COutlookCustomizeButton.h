#pragma once

// The customise button that ends an outlook page window's icon row: two
// glyphs, and a popup opening to its right that lists the icons the row had
// no room for, then "Show More Buttons", "Show Fewer Buttons" and
// "Navigation Pane Options...". The popup's commands go to the page window.

#include "toolbars/chevron/CCustomizeButton.h"

class COutlookCustomizeButton : public CCustomizeButton
{
    DECLARE_DYNCREATE(COutlookCustomizeButton)
public:
    COutlookCustomizeButton();

    CSize MeasureSize(CDC* pDC, CSize sizePlain, BOOL bHorizontal) override;
    void Draw(CDC* pDC, const CRect& rectButton, CVrxPToolbarImageList* pImages, BOOL bHorizontal, BOOL bCustomize,
              BOOL bHighlighted, BOOL bDrawBorder, BOOL bGreyDisabled) override;
    // A press on the button while its popup is open closes the popup first;
    // that click must not open it again.
    BOOL HandleClick(CWnd* pBar, BOOL bDelayed) override;
    BOOL OnClick(CWnd* pBar) override;
    void OnOutlookPopupClosing();
    // The popup's menu: the hidden icons' commands with their labels, a
    // separator when there are any, then the stack commands and the
    // options, their texts the library's strings. The caller destroys it.
    HMENU BuildMenu() const;

private:
    static constexpr DWORD pressCloseWindow = 500;
    BOOL m_bClosedByPressHere = FALSE;
    DWORD m_dwClosedAt = 0;
    BOOL m_bPressClosedPopup = FALSE;
};
