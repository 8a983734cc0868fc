#pragma once

// The launch button in a panel caption's corner; it shows only once it has
// a command id, and the panel's layout gives it its square.

#include "ribbon/CVrxPRibbonButton.h"

class CVrxPRibbonPanel;

class CVrxPRibbonPanelCornerButton : public CVrxPRibbonButton
{
public:
    CVrxPRibbonPanelCornerButton();

    CSize RegularSize(CDC* pDC) override;
    void Paint(CDC* pDC) override;
    void Activate(CPoint point) override;

    CVrxPRibbonPanel* GetPanel() const { return m_pPanel; }
    void SetPanel(CVrxPRibbonPanel* pPanel) { m_pPanel = pPanel; }

private:
    CVrxPRibbonPanel* m_pPanel;
};
