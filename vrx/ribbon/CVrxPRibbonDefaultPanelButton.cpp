/*
 * Draws the button that stands in for a collapsed panel and opens the panel in a popup. A press
 * and an activation both end in OpenPopup, which computes the panel's width steps if there are
 * none yet and places the popup under the button. The panel and the icon are borrowed: the
 * destructor frees neither, and CloneStateFrom copies the bare pointer and handle, so both must
 * outlive the button and its copies.
 */
#include "ribbon/CVrxPRibbonDefaultPanelButton.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CClientDC.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonPanel.h"
#include "ribbon/popups/CVrxPRibbonPanelMenu.h"
#include "themes/CVrxPVisualManager.h"

IMPLEMENT_DYNCREATE(CVrxPRibbonDefaultPanelButton, CVrxPRibbonButton)

CVrxPRibbonDefaultPanelButton::CVrxPRibbonDefaultPanelButton(CVrxPRibbonPanel* pPanel)
    : m_hPanelIcon(nullptr), m_pPanel(pPanel)
{
}

CVrxPRibbonDefaultPanelButton::~CVrxPRibbonDefaultPanelButton() = default;

// Ignores the requested kind and reports the small icon size, the size at which PaintImage draws
// the panel icon.
CSize CVrxPRibbonDefaultPanelButton::QueryImageSize(int) const
{
    CVrxPGlobals& globals = VrxPGlobals();
    return CSize(globals.smallIconWidth, globals.smallIconHeight);
}

void CVrxPRibbonDefaultPanelButton::PaintImage(CDC* pDC, BOOL bSmall, CRect rect)
{
    // A button with a source of its own class lets that source paint, so the source's icon is the
    // one shown.
    if (m_pSource != nullptr && m_pSource->IsKindOf(RUNTIME_CLASS(CVrxPRibbonDefaultPanelButton)))
    {
        m_pSource->PaintImage(pDC, bSmall, rect);
        return;
    }
    if (m_hPanelIcon != nullptr)
    {
        CVrxPGlobals& globals = VrxPGlobals();
        CSize sizeIcon(globals.smallIconWidth, globals.smallIconHeight);
        // Centres the icon: 16 pixels in a 32 pixel wide rectangle starting at 100 begin at 100 +
        // 8 = 108.
        CPoint point(rect.left + (rect.Width() - sizeIcon.cx) / 2, rect.top + (rect.Height() - sizeIcon.cy) / 2);
        pDC->DrawState(point, sizeIcon, m_hPanelIcon, DST_ICON, static_cast<HBRUSH>(nullptr));
        return;
    }
    CVrxPVisualManager::Instance()->PaintRibbonDefaultImage(pDC, rect, m_bDisabled, m_bPressed, m_bHighlighted);
}

void CVrxPRibbonDefaultPanelButton::OpenPopup()
{
    CWnd* pShowing = FindHostWindow();
    if (m_pPanel == nullptr || pShowing == nullptr || !::IsWindow(pShowing->GetSafeHwnd()))
    {
        return;
    }
    // The popup may be requested before the panel has been measured, so its width steps are
    // computed here.
    if (m_pPanel->GetWidthSteps().GetSize() == 0 && m_pPanel->GetCategory() != nullptr)
    {
        CWnd* pOwner = FindOwnerWindow();
        CClientDC dc(pOwner);
        // Measured with the owner's font, because text widths depend on the font selected into the
        // device context.
        CFont* pFont = pOwner != nullptr ? pOwner->GetFont() : nullptr;
        CFont* pOldFont = pFont != nullptr ? dc.SelectObject(pFont) : nullptr;
        m_pPanel->ComputeWidthSteps(&dc, m_pPanel->GetCategory()->PanelAreaHeight(&dc));
        if (pOldFont != nullptr)
        {
            // The owner's font must not stay selected when the device context is released at the
            // end of the block.
            dc.SelectObject(pOldFont);
        }
    }
    // The button's rectangle is in the host window's client coordinates, while the popup is placed
    // on the screen at its lower left corner.
    CRect rectScreen = m_rect;
    pShowing->ClientToScreen(&rectScreen);
    CVrxPRibbonPanelMenu* pPopup = new CVrxPRibbonPanelMenu(m_pPanel);
    pPopup->AttachRibbonElement(this);
    // On failure the popup has deleted itself.
    if (!pPopup->CreatePopup(pShowing, rectScreen.left, rectScreen.bottom, nullptr))
    {
        return;
    }
    // Waits until creation has succeeded; earlier, the button could be left holding a popup that
    // has deleted itself.
    AttachPopupMenu(pPopup);
}

BOOL CVrxPRibbonDefaultPanelButton::HasValidId() const
{
    return TRUE;
}

void CVrxPRibbonDefaultPanelButton::CloneStateFrom(const CVrxPBaseRibbonElement& other)
{
    CVrxPRibbonButton::CloneStateFrom(other);
    // The base call copies from other element classes too; the fields below exist just in this
    // one.
    if (!other.IsKindOf(RUNTIME_CLASS(CVrxPRibbonDefaultPanelButton)))
    {
        return;
    }
    const CVrxPRibbonDefaultPanelButton& button = static_cast<const CVrxPRibbonDefaultPanelButton&>(other);
    m_hPanelIcon = button.m_hPanelIcon;
    m_pPanel = button.m_pPanel;
    m_pCategory = button.m_pCategory;
    if (m_pPanel != nullptr)
    {
        m_strTooltip = m_pPanel->GetName();
    }
}

void CVrxPRibbonDefaultPanelButton::DrawInList(CDC* pDC, const CString& strText, int nImageWidth, CRect rect,
                                               BOOL bSelected)
{
    BOOL bDisabled = m_bDisabled;
    m_bDisabled = FALSE;
    CRect rectText = rect;
    rectText.DeflateRect(m_nHorzMargin, 0);
    pDC->DrawText(strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    m_bDisabled = bDisabled;
    CVrxPVisualManager::Instance()->PaintRibbonDefaultPanelButtonInList(pDC, this, rect, nImageWidth, bSelected);
}

void CVrxPRibbonDefaultPanelButton::Paint(CDC* pDC)
{
    CVrxPVisualManager::Instance()->PaintRibbonDefaultPanelButton(pDC, this);
}

void CVrxPRibbonDefaultPanelButton::OnPress(CPoint point)
{
    // Calls the element base directly, passing over the handling in CVrxPRibbonButton, so that the
    // press itself opens the popup.
    CVrxPBaseRibbonElement::OnPress(point);
    OpenPopup();
}

BOOL CVrxPRibbonDefaultPanelButton::AddsSideMargins() const
{
    return TRUE;
}

void CVrxPRibbonDefaultPanelButton::Activate(CPoint)
{
    OpenPopup();
}
