/*
 * Runs a frame's context help with toolbar hot-tracking around it.
 */
#include "docking/frames/VrxPContextHelp.h"

#include "frames/CFrameWnd.h"
#include "toolbars/CVrxPToolBar.h"

void VrxPRunContextHelp(CFrameWnd* pFrame, BOOL& bRunning)
{
    bRunning = TRUE;
    // A call made while help mode is already on leaves the hook alone; the call that installed it
    // removes it.
    const BOOL bHooked = !pFrame->m_bHelpMode && pFrame->CanEnterHelpMode();
    if (bHooked)
        CVrxPToolBar::SetHotTrackHook(TRUE);
    pFrame->OnContextHelp();
    if (bHooked && !pFrame->m_bHelpMode)
        CVrxPToolBar::SetHotTrackHook(FALSE);
    bRunning = FALSE;
}

BOOL VrxPContextHelpInstead(CFrameWnd* pFrame, BOOL& bRunning, DWORD_PTR dwData)
{
    if (!bRunning || dwData != 0)
        return FALSE;
    VrxPRunContextHelp(pFrame, bRunning);
    return TRUE;
}
