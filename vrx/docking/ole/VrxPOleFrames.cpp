/*
 * Answers questions about in-place activation from the current override, window types and hooks,
 * keeping no state, so an answer may change with the next activation.
 */
#include "docking/ole/VrxPOleFrames.h"

#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/ole/CVrxPOleDocIPFrameWnd.h"
#include "docking/ole/CVrxPOleIPFrameWnd.h"
#include "ole/COleClientItem.h"

CFrameWnd* ResolveTopLevelFrame(CWnd* pWnd)
{
    // Wins even for a null pWnd; a server toolbar docked on the container's frame would otherwise
    // resolve to that frame.
    if (VrxPTopLevelFrameOverride != nullptr)
        return VrxPTopLevelFrameOverride;
    return pWnd != nullptr ? pWnd->GetTopLevelFrame() : nullptr;
}

CVrxPFrameBarManager* OleFrameBarManager(CWnd* pWnd)
{
    // A null pWnd fails each cast and ends at the null return.
    if (CVrxPOleIPFrameWnd* pFrame = dynamic_cast<CVrxPOleIPFrameWnd*>(pWnd))
        return &pFrame->GetBarManager();
    if (CVrxPOleDocIPFrameWnd* pFrame = dynamic_cast<CVrxPOleDocIPFrameWnd*>(pWnd))
        return &pFrame->GetBarManager();
    if (CVrxPOleCntrFrameWnd* pFrame = dynamic_cast<CVrxPOleCntrFrameWnd*>(pWnd))
        return &pFrame->GetBarManager();
    return nullptr;
}

BOOL HostsInPlaceItem(const CWnd* pFrame)
{
    const CFrameWnd* pFrameWnd = dynamic_cast<const CFrameWnd*>(pFrame);
    return pFrameWnd != nullptr && pFrameWnd->GetSafeHwnd() != NULL && pFrameWnd->m_pNotifyHook != nullptr;
}

void RelayoutInPlaceItem(COleClientItem* pItem)
{
    // The frame is fetched only once the item has an in-place window.
    if (pItem != nullptr && pItem->GetInPlaceWindow() != nullptr)
        pItem->GetInPlaceFrame()->OnRecalcLayout();
}
