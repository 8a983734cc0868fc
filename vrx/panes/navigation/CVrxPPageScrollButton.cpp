/*
 * Paints the button's face and frame through the current visual manager, passing on the
 * highlighted and pushed state so that both parts follow the mouse alike.
 */
#include "panes/navigation/CVrxPPageScrollButton.h"

#include "themes/CVrxPVisualManager.h"

IMPLEMENT_DYNAMIC(CVrxPPageScrollButton, CVrxPButton)

void CVrxPPageScrollButton::DrawBackground(CDC* pDC, const CRect& rect)
{
    CRect rectFace = rect;
    COLORREF textColor = 0;
    CVrxPVisualManager::Instance()->PaintPushButtonFace(pDC, &rectFace, highlighted, pushed, &textColor);
}

void CVrxPPageScrollButton::DrawBorder(CDC* pDC, CRect& rect, UINT)
{
    CVrxPVisualManager::Instance()->PaintPushButtonFrame(pDC, &rect, highlighted, pushed);
}
