/*
 * Wraps the tool palette after three buttons, taking the first non-separator's measured width for
 * them all, and leaves the length unlimited if there is none.
 */
#include "toolbars/appearance/CVrxPEditorToolBar.h"

#include "gdi/CClientDC.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarLayout.h"

IMPLEMENT_DYNAMIC(CVrxPEditorToolBar, CVrxPToolBar)

int CVrxPEditorToolBar::WrapLength(const CRect&) const
{
    for (int i = 0; i < ButtonCount(); i++)
    {
        const CVrxPToolbarButton* pButton = ButtonAt(i);
        if (pButton->IsSeparator())
            continue;
        CClientDC dc(const_cast<CVrxPEditorToolBar*>(this));
        // A button 24 wide gives firstPosition + 72.
        return firstPosition + buttonsPerRow * MeasureButton(dc, *pButton).cx;
    }
    return CVrxPToolbarLayout::unlimited;
}
