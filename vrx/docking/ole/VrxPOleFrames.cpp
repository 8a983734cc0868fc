#include "docking/ole/VrxPOleFrames.h"

#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/ole/CVrxPOleDocIPFrameWnd.h"
#include "docking/ole/CVrxPOleIPFrameWnd.h"

CFrameWnd* ResolveTopLevelFrame(CWnd* pWnd)
{
    if (VrxPTopLevelFrameOverride != nullptr)
        return VrxPTopLevelFrameOverride;
    return pWnd != nullptr ? pWnd->GetTopLevelFrame() : nullptr;
}

CVrxPFrameBarManager* OleFrameBarManager(CWnd* pWnd)
{
    if (CVrxPOleIPFrameWnd* pFrame = dynamic_cast<CVrxPOleIPFrameWnd*>(pWnd))
        return &pFrame->GetBarManager();
    if (CVrxPOleDocIPFrameWnd* pFrame = dynamic_cast<CVrxPOleDocIPFrameWnd*>(pWnd))
        return &pFrame->GetBarManager();
    if (CVrxPOleCntrFrameWnd* pFrame = dynamic_cast<CVrxPOleCntrFrameWnd*>(pWnd))
        return &pFrame->GetBarManager();
    return nullptr;
}
