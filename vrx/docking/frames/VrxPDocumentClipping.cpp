/*
 * Adds clipping styles to a document window and takes none away.
 */
#include "docking/frames/VrxPDocumentClipping.h"

#include "frames/CFormView.h"

void VrxPClipDocument(CWnd* pDocument)
{
    const DWORD dwChildren = dynamic_cast<CFormView*>(pDocument) != nullptr ? 0 : WS_CLIPCHILDREN;
    pDocument->ModifyStyle(0, WS_CLIPSIBLINGS | dwChildren);
}
