/*
 * Draws a context's name over a background from the visual manager, which also returns the text
 * colour, and passes a press to the ribbon bar with the context's id. The underlying button is
 * built with command id 0.
 */
#include "ribbon/CVrxPRibbonContextCaption.h"

#include "gdi/CDC.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "themes/CVrxPVisualManager.h"

IMPLEMENT_DYNAMIC(CVrxPRibbonContextCaption, CVrxPRibbonButton)

CVrxPRibbonContextCaption::CVrxPRibbonContextCaption(UINT nContextId, LPCTSTR lpszName, int nColor)
    : CVrxPRibbonButton(0, lpszName), m_nContextId(nContextId)
{
    SetContextColor(nColor);
}

CVrxPRibbonContextCaption::~CVrxPRibbonContextCaption() = default;

BOOL CVrxPRibbonContextCaption::HasValidId() const
{
    return FALSE;
}

BOOL CVrxPRibbonContextCaption::CanFocus() const
{
    return FALSE;
}

void CVrxPRibbonContextCaption::Paint(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
    {
        return;
    }
    const COLORREF colorText = CVrxPVisualManager::Instance()->PaintRibbonContextTabBackground(pDC, this);
    CRect rectText = m_rect;
    rectText.DeflateRect(m_nHorzMargin, 0);
    PaintLabelText(pDC, m_strLabel, rectText, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_END_ELLIPSIS, colorText);
}

// Adds on both sides the margin that Paint takes off, so a caption this wide has room for the
// whole name: 60 of text and a margin of 4 give 68.
int CVrxPRibbonContextCaption::NameWidth(CDC* pDC) const
{
    CRect rectText(0, 0, 0, 0);
    pDC->DrawText(m_strLabel, rectText, DT_CALCRECT | DT_SINGLELINE);
    return rectText.Width() + 2 * m_nHorzMargin;
}

void CVrxPRibbonContextCaption::OnPress(CPoint)
{
    // The press does nothing when the host window is null or not a ribbon bar.
    if (CVrxPRibbonBar* pBar = dynamic_cast<CVrxPRibbonBar*>(m_pHostWnd))
    {
        pBar->ActivateContextCategory(m_nContextId);
    }
}
