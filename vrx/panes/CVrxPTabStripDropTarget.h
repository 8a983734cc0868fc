#pragma once

// The drop target every tab window registers for itself. Toolbar buttons
// dragged in customise mode go to the tab window's drop handlers; any other
// data dragged over a tab brings that tab to the front and is refused.

#include "ole/COleDropTarget.h"

class CVrxPBaseTabWnd;

class CVrxPTabStripDropTarget : public COleDropTarget
{
public:
    explicit CVrxPTabStripDropTarget(CVrxPBaseTabWnd* pOwner) : owner(pOwner) {}

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    DROPEFFECT OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;

    CVrxPBaseTabWnd* const owner;

private:
    static BOOL HoldsCustomizedButton(COleDataObject* pDataObject);
};
