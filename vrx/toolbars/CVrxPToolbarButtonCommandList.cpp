// A button drawn as a row of the customise dialog's command lists.

#include "toolbars/CVrxPToolbarButton.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/CVrxPUserTool.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "gdi/CDC.h"
#include "themes/CVrxPVisualManager.h"
#include "toolbars/CVrxPToolBar.h"

namespace
{
// The user's images for user images; else the menu images when they match
// the toolbar images one for one, else the toolbar images.
CVrxPToolbarImageList* CommandListImages(BOOL bUserImage)
{
    // The shared list is chosen by image count alone: with equal counts one index means a valid
    // slot in either list, so the bounds check in DrawInCommandList holds for whichever list comes
    // back.
    if (bUserImage)
        return CVrxPToolBar::UserImageList();
    CVrxPToolbarImageList* pImages = CVrxPToolBar::SharedImages();
    CVrxPToolbarImageList* pMenuImages = CVrxPToolBar::SharedList(CVrxPToolBar::listMenu);
    if (pImages != nullptr && pMenuImages != nullptr && pMenuImages->GetCount() == pImages->GetCount())
        return pMenuImages;
    return pImages;
}
} // namespace

// The selection is painted first, so the highlighted image column stays
// visible on a selected row.
int CVrxPToolbarButton::DrawInCommandList(CDC* pDC, const CRect& rectRow, BOOL bSelected)
{
    // The flag is off while the row is painted, since the visual manager is handed this button and
    // the text is drawn separately below. It must be put back before the return, so an early
    // return added here would have to restore it too.
    const BOOL bTextShown = textShown;
    textShown = FALSE;
    CVrxPVisualManager* pLook = CVrxPVisualManager::Instance();
    const CVrxPGlobals& globals = VrxPGlobals();
    const CSize sizeImage = CVrxPToolBar::EffectiveMenuImageSize();
    CVrxPToolbarImageList* pImages = CommandListImages(userImage);
    CVrxPUserTool* pTool = CVrxPUserToolsManager::ToolForCommand(commandId);
    const int nImage = GetEffectiveImage();
    // A user tool paints its own icon and needs no list. Otherwise the index must lie inside the
    // list: with 40 images, 39 is drawn, while 40 or -1 leaves the image column blank.
    const BOOL bHasImage = pTool != nullptr || (pImages != nullptr && nImage >= 0 && nImage < pImages->GetCount());
    const COLORREF colorText = pLook->PaintCustomizeSelection(pDC, rectRow, bSelected);
    if (bSelected && bHasImage && !pLook->UsesFullWidthMenuHighlight())
    {
        const CRect rectColumn(rectRow.left, rectRow.top, rectRow.left + sizeImage.cx + commandListImageMargin,
                               rectRow.bottom);
        pLook->PaintButtonFace(pDC, this, rectColumn, CVrxPVisualManager::stateHighlighted);
        pLook->PaintButtonFrame(pDC, this, rectColumn, CVrxPVisualManager::stateHighlighted);
    }
    const BOOL bShade =
        bSelected && pLook->shadeHotImages && !globals.highContrastBlack && !globals.highContrastWhite;
    if (pTool != nullptr)
        pTool->PaintIcon(pDC, CRect(rectRow.TopLeft() + CSize(imageInset, imageInset), sizeImage));
    else if (bHasImage)
    {
        // Fading needs an unselected row and shading a selected one, so the two never meet and the
        // raised drawing needs no faded variant.
        const BOOL bFaded = !bSelected && pLook->fadeInactiveImages;
        CVrxPImageDrawState state;
        if (pImages->BeginDraw(state, sizeImage.cx, sizeImage.cy, bFaded))
        {
            if (bShade)
                pImages->DrawRaised(pDC, rectRow.left + imageInset, rectRow.top + imageInset, nImage);
            else
                pImages->DrawImage(pDC, rectRow.left + imageInset, rectRow.top + imageInset, nImage, FALSE, FALSE,
                                   FALSE, FALSE, bFaded);
            pImages->EndDraw(state);
        }
    }
    CRect rectText = rectRow;
    rectText.left += sizeImage.cx + commandListTextOffset;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(colorText);
    pDC->DrawText(text, &rectText, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    CRect rectUsed = rectText;
    // DT_CALCRECT draws nothing and only fits the rectangle to the text. The result counts from
    // the row's left edge, image column included: a row at 0 with text from 24 and 60 wide gives
    // 84.
    pDC->DrawText(text, &rectUsed, DT_SINGLELINE | DT_LEFT | DT_CALCRECT);
    textShown = bTextShown;
    return rectUsed.right - rectRow.left;
}
