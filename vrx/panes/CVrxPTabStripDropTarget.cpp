/*
 * Sorts what is dragged over a tab strip: toolbar buttons in customise mode are forwarded to the
 * owner's drag handlers, and other data can only switch tabs. The test is repeated at enter, over
 * and drop, so no state is kept between the calls.
 */
#include "panes/CVrxPTabStripDropTarget.h"

#include "panes/CVrxPBaseTabWnd.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

BOOL CVrxPTabStripDropTarget::HoldsCustomizedButton(COleDataObject* pDataObject)
{
    return CVrxPToolBar::customizeMode &&
           pDataObject->IsDataAvailable(static_cast<CLIPFORMAT>(CVrxPToolbarButton::ClipboardFormat()));
}

DROPEFFECT CVrxPTabStripDropTarget::OnDragEnter(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    return HoldsCustomizedButton(pDataObject) ? owner->HandleDragEnter(pDataObject, dwKeyState, point)
                                              : DROPEFFECT_NONE;
}

DROPEFFECT CVrxPTabStripDropTarget::OnDragOver(CWnd*, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
{
    if (HoldsCustomizedButton(pDataObject))
        return owner->HandleDragOver(pDataObject, dwKeyState, point);
    // A negative index means no tab is under the point. The active tab is skipped because this
    // call repeats while the drag stays there.
    const int nUnder = owner->TabIndexFromPoint(point);
    if (nUnder >= 0 && nUnder != owner->ActiveTabIndex())
        owner->ActivateTab(nUnder);
    return DROPEFFECT_NONE;
}

void CVrxPTabStripDropTarget::OnDragLeave(CWnd*)
{
    owner->HandleDragLeave();
}

DROPEFFECT CVrxPTabStripDropTarget::OnDrop(CWnd*, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
{
    if (!HoldsCustomizedButton(pDataObject))
        return DROPEFFECT_NONE;
    return owner->HandleDrop(pDataObject, dropEffect, point) ? dropEffect : DROPEFFECT_NONE;
}
