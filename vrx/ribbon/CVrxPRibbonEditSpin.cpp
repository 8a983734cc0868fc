/*
 * Wraps the base painting of the spin, raising the global VrxPAlphaDrawing around it for a quick
 * access spin on glass.
 */
#include "ribbon/CVrxPRibbonEditSpin.h"

#include "foundation/CVrxPPainter.h"
#include "ribbon/CVrxPRibbonBar.h"

IMPLEMENT_DYNAMIC(CVrxPRibbonEditSpin, CVrxPOwnerDrawnSpin)

void CVrxPRibbonEditSpin::PaintSpin(CDC* pDC)
{
    CWnd* pParent = GetParent();
    const BOOL bGlass = m_bQuickAccess && pParent != nullptr && pParent->IsKindOf(RUNTIME_CLASS(CVrxPRibbonBar)) &&
                        static_cast<CVrxPRibbonBar*>(pParent)->DrawsQuickAccessOnGlass();
    // The flag is global, so its earlier value is put back afterwards.
    const int nSaved = VrxPAlphaDrawing;
    if (bGlass)
        VrxPAlphaDrawing = TRUE;
    CVrxPOwnerDrawnSpin::PaintSpin(pDC);
    VrxPAlphaDrawing = nSaved;
}
