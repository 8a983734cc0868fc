// A button drawn as a row of the customise dialog's command lists.

#include "toolbars/CVrxPToolbarButton.h"

#include "foundation/CVrxPToolbarImageList.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolBar.h"

// The selection is painted first, so the highlighted image column stays
// visible on a selected row.
int CVrxPToolbarButton::DrawInCommandList(CDC* pDC, const CRect& rectRow, BOOL bSelected)
{
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const CSize sizeImage = CVrxPToolBar::EffectiveMenuImageSize();
    CVrxPToolbarImageList* pImages = userImage ? CVrxPToolBar::UserImageList() : CVrxPToolBar::SharedImages();
    const int nImage = GetEffectiveImage();
    const BOOL bHasImage = pImages != nullptr && nImage >= 0 && nImage < pImages->GetCount();
    const COLORREF colorText = pLook->PaintCustomizeSelection(pDC, rectRow, bSelected);
    if (bSelected && bHasImage && !pLook->UsesFullWidthMenuHighlight())
    {
        const CRect rectColumn(rectRow.left, rectRow.top, rectRow.left + sizeImage.cx + commandListImageMargin,
                               rectRow.bottom);
        pLook->PaintButtonFace(pDC, this, rectColumn, CVrxPVisualManager::stateHighlighted);
        pLook->PaintButtonFrame(pDC, this, rectColumn, CVrxPVisualManager::stateHighlighted);
    }
    if (bHasImage)
    {
        CVrxPImageDrawState state;
        if (pImages->BeginDraw(state, sizeImage.cx, sizeImage.cy))
        {
            pImages->DrawImage(pDC, rectRow.left + imageInset, rectRow.top + imageInset, nImage);
            pImages->EndDraw(state);
        }
    }
    CRect rectText = rectRow;
    rectText.left += sizeImage.cx + commandListTextOffset;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(colorText);
    pDC->DrawText(text, &rectText, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    CRect rectUsed = rectText;
    pDC->DrawText(text, &rectUsed, DT_SINGLELINE | DT_LEFT | DT_CALCRECT);
    return rectUsed.right - rectRow.left;
}
