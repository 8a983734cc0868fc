#include "docking/mdi/CVrxPFrameSlots.h"

#include "app/CCmdTarget.h"
#include "app/CCmdUI.h"
#include "docking/CVrxPBaseControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/ole/VrxPOleFrames.h"
#include "frames/CFrameWnd.h"

BOOL CVrxPDockingFrameSlots::ShowAllBars(BOOL bShow)
{
    const BOOL bResult = m_slotBarManager.HideBars(bShow);
    ArrangeDockedBars(NULL);
    return bResult;
}

BOOL CVrxPDockingFrameSlots::RouteMiniFrameMove(CVrxPMiniFrameWnd* pMiniFrame)
{
    return m_slotBarManager.OnMoveMiniFrame(pMiniFrame);
}

BOOL CVrxPDockingFrameSlots::RouteViewBarCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if ((nID != viewToolbarCommand && nID != viewStatusBarCommand && nID != viewReBarCommand) ||
        (nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI))
        return FALSE;
    CVrxPBaseControlBar* pBar = dynamic_cast<CVrxPBaseControlBar*>(m_slotBarManager.FindBarByID(nID));
    if (pBar == nullptr || pBar->GetSafeHwnd() == NULL)
        return FALSE;
    if (nCode == CN_UPDATE_COMMAND_UI)
    {
        if (pExtra == nullptr)
            return FALSE;
        static_cast<CCmdUI*>(pExtra)->SetCheck(pBar->IsWindowVisible() ? 1 : 0);
        return TRUE;
    }
    // A probe for a handler only learns that there is one.
    if (pHandlerInfo == nullptr)
        pBar->SetBarShown(!pBar->IsWindowVisible(), FALSE, FALSE);
    return TRUE;
}

CVrxPDockingFrameSlots* CVrxPDockingFrameSlots::Of(CWnd* pWnd)
{
    if (pWnd == nullptr)
        return nullptr;
    if (CVrxPDockingFrameSlots* pSlots = dynamic_cast<CVrxPDockingFrameSlots*>(pWnd))
        return pSlots;
    CWnd* pFrame = dynamic_cast<CFrameWnd*>(pWnd) != nullptr ? pWnd : pWnd->GetTopLevelFrame();
    // A floating frame serves the frame that owns it.
    if (CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(pFrame))
        return Of(pMiniFrame->ownerFrame != NULL ? CWnd::FromHandlePermanent(pMiniFrame->ownerFrame)
                                                 : pMiniFrame->GetParent());
    return dynamic_cast<CVrxPDockingFrameSlots*>(pFrame);
}

void CVrxPFrameSlots::OnPopupMenuClosed(CVrxPPopupMenu*)
{
    m_slotBarManager.OnBarMenuClosed();
}

BOOL CVrxPFrameSlots::PreparePopupMenu(CVrxPPopupMenu* pPopup)
{
    return m_slotHelper.PreparePopupMenu(pPopup) && OnPopupMenuShown(pPopup);
}

CVrxPFrameSlots* CVrxPFrameSlots::Of(CWnd* pWnd)
{
    return dynamic_cast<CVrxPFrameSlots*>(ResolveTopLevelFrame(pWnd));
}

CVrxPFrameSlots* CVrxPFrameSlots::OwnerOf(CWnd* pWnd)
{
    return dynamic_cast<CVrxPFrameSlots*>(CVrxPDockingFrameSlots::Of(pWnd));
}
