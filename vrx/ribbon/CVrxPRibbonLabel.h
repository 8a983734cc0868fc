#pragma once

// A button that only shows its text: it takes no focus and fires nothing.

#include "ribbon/CVrxPRibbonButton.h"

class CVrxPRibbonLabel : public CVrxPRibbonButton
{
    DECLARE_DYNCREATE(CVrxPRibbonLabel)
public:
    explicit CVrxPRibbonLabel(LPCTSTR lpszText = nullptr);
    ~CVrxPRibbonLabel() override;

    BOOL CanFocus() const override;
    BOOL HasValidId() const override;
    void Paint(CDC* pDC) override;
};
