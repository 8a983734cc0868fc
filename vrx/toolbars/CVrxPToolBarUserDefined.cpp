/*
 * Finds the bar's top-level frame and asks its helper whether the bar counts as a user toolbar; a
 * bar without a window, or under a frame of none of the three kinds tried, answers FALSE.
 */
#include "toolbars/CVrxPToolBar.h"

#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/ole/CVrxPOleIPFrameWnd.h"
#include "docking/ole/VrxPOleFrames.h"

BOOL CVrxPToolBar::IsUserDefinedToolbar() const
{
    if (GetSafeHwnd() == NULL)
        return FALSE;
    // Const is cast away to pass the bar to the lookup and the helper.
    CVrxPToolBar* pThis = const_cast<CVrxPToolBar*>(this);
    CFrameWnd* pFrame = ResolveTopLevelFrame(pThis);
    if (CVrxPMDIFrameWnd* pMdi = dynamic_cast<CVrxPMDIFrameWnd*>(pFrame))
        return pMdi->GetFrameHelper().IsUserToolbar(pThis);
    if (CVrxPFrameWnd* pSdi = dynamic_cast<CVrxPFrameWnd*>(pFrame))
        return pSdi->GetFrameHelper().IsUserToolbar(pThis);
    if (CVrxPOleIPFrameWnd* pInPlace = dynamic_cast<CVrxPOleIPFrameWnd*>(pFrame))
        return pInPlace->GetFrameHelper().IsUserToolbar(pThis);
    return FALSE;
}
