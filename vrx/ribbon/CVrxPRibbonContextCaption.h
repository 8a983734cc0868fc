#pragma once

// A context's name over the tabs of its categories, in the caption band of
// a ribbon in caption mode, tinted in the context's colour. A press shows
// the context's first category.

#include "ribbon/CVrxPRibbonButton.h"

class CVrxPRibbonContextCaption : public CVrxPRibbonButton
{
    DECLARE_DYNAMIC(CVrxPRibbonContextCaption)
public:
    // nColor: 1 to 7, the look's context colour; 0 none.
    CVrxPRibbonContextCaption(UINT nContextId, LPCTSTR lpszName, int nColor);
    ~CVrxPRibbonContextCaption() override;

    UINT GetContextId() const { return m_nContextId; }
    // It stands for no command: no command list or update takes it.
    BOOL HasValidId() const override;
    BOOL CanFocus() const override;
    void Paint(CDC* pDC) override;
    void OnPress(CPoint point) override;
    // The width its name takes whole, margins included.
    int NameWidth(CDC* pDC) const;

private:
    UINT m_nContextId;
};
