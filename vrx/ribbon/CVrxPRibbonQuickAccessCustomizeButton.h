#pragma once

// The small drop-down button that ends the quick access toolbar: it opens
// the toolbar's menu, and shows a double chevron while some of the
// toolbar's elements did not fit.

#include "ribbon/CVrxPRibbonButton.h"

class CVrxPRibbonQuickAccessCustomizeButton : public CVrxPRibbonButton
{
    DECLARE_DYNCREATE(CVrxPRibbonQuickAccessCustomizeButton)
public:
    CVrxPRibbonQuickAccessCustomizeButton();
    ~CVrxPRibbonQuickAccessCustomizeButton() override;

    CString ComposeTooltip() const override;
    CSize CompactSize(CDC* pDC) override;
    CSize QueryImageSize(int nKind) const override;
    BOOL OpensPopup() const override;
    void OpenPopup() override;
    void CloneStateFrom(const CVrxPBaseRibbonElement& other) override;
    void Paint(CDC* pDC) override;
    void OnPress(CPoint point) override;

    // The toolbar's elements that did not fit, then this button; not owned.
    CVrxPRibbonElementArray& HiddenElements() { return m_hidden; }
    const CString& MoreButtonsText() const { return m_strMoreButtons; }

private:
    CVrxPRibbonElementArray m_hidden;
    CString m_strMoreButtons;
};
