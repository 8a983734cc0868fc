/*
 * Runs the button image editor modally on a bitmap and tells whether OK closed it.
 */
#include "toolbars/CVrxPToolbarCustomize.h"

#include "toolbars/appearance/CVrxPEditButtonImageDialog.h"

BOOL CVrxPToolbarCustomize::EditButtonImage(CWnd* pParent, CBitmap* pImage, int nBitsPerPixel)
{
    CVrxPEditButtonImageDialog editor(pImage, pParent, nBitsPerPixel);
    return editor.DoModal() == IDOK;
}
