/*
 * Opens the main panel in a popup under the button and paints the button with its large image in
 * the middle. The panel is given on construction and told of its button, so that it can draw the
 * button over itself; without a panel the button opens nothing.
 */
#include "ribbon/mainpanel/CVrxPRibbonMainButton.h"

#include "ribbon/mainpanel/CVrxPRibbonMainPanel.h"
#include "ribbon/popups/CVrxPRibbonPanelMenu.h"
#include "themes/CVrxPVisualManager.h"
#include "windows/CWnd.h"

IMPLEMENT_DYNCREATE(CVrxPRibbonMainButton, CVrxPRibbonButton)

CVrxPRibbonMainButton::CVrxPRibbonMainButton(CVrxPRibbonMainPanel* pPanel) : m_pMainPanel(pPanel)
{
    m_bSplit = FALSE;
    if (pPanel != nullptr)
    {
        pPanel->SetMainButton(this);
    }
}

CVrxPRibbonMainButton::~CVrxPRibbonMainButton() = default;

BOOL CVrxPRibbonMainButton::OpensPopup() const
{
    return m_pMainPanel != nullptr;
}

void CVrxPRibbonMainButton::OpenPopup()
{
    CWnd* pShowing = FindHostWindow();
    // An open popup is not opened twice, and the position below can only be worked out from a live
    // host window.
    if (m_pMainPanel == nullptr || m_bDroppedDown || pShowing == nullptr || !::IsWindow(pShowing->GetSafeHwnd()))
    {
        return;
    }
    CRect rectScreen = m_rect;
    pShowing->ClientToScreen(&rectScreen);
    CVrxPRibbonPanelMenu* pPopup = new CVrxPRibbonPanelMenu(m_pMainPanel);
    pPopup->AttachRibbonElement(this);
    // On failure the popup has deleted itself.
    if (!pPopup->CreatePopup(pShowing, rectScreen.left, rectScreen.bottom, nullptr))
    {
        return;
    }
    // Attached only after the popup was created, so the button does not keep a pointer to one that
    // has deleted itself.
    AttachPopupMenu(pPopup);
}

void CVrxPRibbonMainButton::OnPress(CPoint point)
{
    // Calls the base element directly, passing over CVrxPRibbonButton's own handling of a press.
    CVrxPBaseRibbonElement::OnPress(point);
    OpenPopup();
}

void CVrxPRibbonMainButton::Paint(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
    {
        return;
    }
    CVrxPVisualManager::Instance()->PaintRibbonMainButton(pDC, this);
    const CSize sizeImage = QueryImageSize(1);
    if (sizeImage.cx > 0 && sizeImage.cy > 0)
    {
        // A 32 pixel image in a 40 pixel wide button starts 4 pixels in.
        const CPoint corner(m_rect.left + (m_rect.Width() - sizeImage.cx) / 2,
                            m_rect.top + (m_rect.Height() - sizeImage.cy) / 2);
        PaintImage(pDC, TRUE, CRect(corner, sizeImage));
    }
}
