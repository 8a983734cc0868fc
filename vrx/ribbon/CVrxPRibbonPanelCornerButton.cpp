/*
 * The button stays out of a panel's ordinary size and painting until the panel gives it a square;
 * a click goes to the popup's bar, or fires the command if none is set.
 */
#include "ribbon/CVrxPRibbonPanelCornerButton.h"

#include "ribbon/popups/CVrxPRibbonPanelMenuBar.h"
#include "themes/CVrxPVisualManager.h"

CVrxPRibbonPanelCornerButton::CVrxPRibbonPanelCornerButton() : m_pPanel(nullptr)
{
}

CSize CVrxPRibbonPanelCornerButton::RegularSize(CDC*)
{
    // Zero, since the panel's layout sets the square.
    return CSize(0, 0);
}

void CVrxPRibbonPanelCornerButton::Paint(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
    {
        return;
    }
    CVrxPVisualManager::Instance()->PaintRibbonLaunchButton(pDC, this, m_pPanel);
}

void CVrxPRibbonPanelCornerButton::Activate(CPoint)
{
    if (m_pPanelMenuBar != nullptr)
    {
        m_pPanelMenuBar->OnElementClicked(this);
        return;
    }
    FireCommand(FALSE);
}
