#pragma once

// The round button at the left of the ribbon's tab row: a press opens the
// main panel under it.

#include "ribbon/CVrxPRibbonButton.h"

class CVrxPRibbonMainPanel;

class CVrxPRibbonMainButton : public CVrxPRibbonButton
{
    DECLARE_DYNCREATE(CVrxPRibbonMainButton)
public:
    // The panel belongs to the ribbon's main category; it learns its button.
    explicit CVrxPRibbonMainButton(CVrxPRibbonMainPanel* pPanel = nullptr);
    ~CVrxPRibbonMainButton() override;

    BOOL OpensPopup() const override;
    void OpenPopup() override;
    void OnPress(CPoint point) override;
    void Paint(CDC* pDC) override;

    CVrxPRibbonMainPanel* GetMainPanel() const { return m_pMainPanel; }

private:
    CVrxPRibbonMainPanel* m_pMainPanel;
};
