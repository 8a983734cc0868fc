/*
 * Paints one tool in layers, the look's face and border first, then the image and the label on
 * top.
 */
#include "panes/navigation/CVrxPToolBoxItem.h"

#include "gdi/CDC.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "themes/CVrxPVisualManager.h"

void CVrxPToolBoxItem::Draw(CDC* pDC, CVrxPToolbarImageList* pImages, CSize imageSize, BOOL bWithLabel)
{
    if (rect.IsRectEmpty())
        return;
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    pLook->PaintToolItemFace(pDC, rect, this);
    CRect border = rect;
    pLook->PaintToolItemBorder(pDC, &border, this, 0);
    // Without a label the image is centred: 16 pixels in a cell of 28 start 6 from the left. With
    // one it starts 4 from the left edge.
    const int x = bWithLabel ? rect.left + 4 : rect.left + (rect.Width() - imageSize.cx) / 2;
    const int y = rect.top + (rect.Height() - imageSize.cy) / 2;
    if (pImages != nullptr && image >= 0)
        pImages->DrawImage(pDC, x, y, image);
    if (bWithLabel)
    {
        CRect rectLabel(x + imageSize.cx + 4, rect.top, rect.right - 2, rect.bottom);
        pDC->DrawText(label, &rectLabel, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    }
}
