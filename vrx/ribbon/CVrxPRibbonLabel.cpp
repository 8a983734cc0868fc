/*
 * Shows its text over the look's label background, refuses the focus, and reports that it has no
 * valid id.
 */
#include "ribbon/CVrxPRibbonLabel.h"

#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"

IMPLEMENT_DYNCREATE(CVrxPRibbonLabel, CVrxPRibbonButton)

CVrxPRibbonLabel::CVrxPRibbonLabel(LPCTSTR lpszText)
{
    AssignLabel(lpszText);
}

CVrxPRibbonLabel::~CVrxPRibbonLabel() = default;

BOOL CVrxPRibbonLabel::CanFocus() const
{
    return FALSE;
}

BOOL CVrxPRibbonLabel::HasValidId() const
{
    return FALSE;
}

void CVrxPRibbonLabel::Paint(CDC* pDC)
{
    if (m_rect.IsRectEmpty())
    {
        return;
    }
    CRect rectText = m_rect;
    rectText.DeflateRect(m_nHorzMargin, 0);
    if (IsShownInPanelMenu())
    {
        rectText.bottom -= 2;
    }
    // The background covers the whole rectangle; just the text is inset by the margin and, in a
    // panel menu, raised slightly.
    CVrxPVisualManager::Instance()->PaintRibbonLabel(pDC, this, m_rect);
    PaintLabelText(pDC, m_strLabel, rectText, DT_SINGLELINE | DT_VCENTER);
}
