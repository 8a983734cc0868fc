/*
 * Connects bars, menus and floating frames to the frame that serves them. The static lookups turn
 * a window into its frame's slots, or null, and calls on those slots go on to the bar manager and,
 * where there is one, the frame helper. Both are held by reference, so they must outlive any call
 * made through the slots.
 */
#include "docking/mdi/CVrxPFrameSlots.h"

#include "app/CCmdTarget.h"
#include "app/CCmdUI.h"
#include "docking/CVrxPBaseControlBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/ole/VrxPOleFrames.h"
#include "frames/CFrameWnd.h"
#include "ribbon/CVrxPRibbonBar.h"

BOOL CVrxPDockingFrameSlots::ShowAllBars(BOOL bShow)
{
    const BOOL bResult = m_slotBarManager.HideBars(bShow);
    // Arranged after the change, so that the docked bars fill or give up the space; the result is
    // that of HideBars alone.
    ArrangeDockedBars(NULL);
    return bResult;
}

BOOL CVrxPDockingFrameSlots::RouteMiniFrameMove(CVrxPMiniFrameWnd* pMiniFrame)
{
    return m_slotBarManager.OnMoveMiniFrame(pMiniFrame);
}

// Looks in the bar list first, then in the floating frames, then among the document panes; the
// first match wins.
CVrxPBaseControlBar* CVrxPDockingFrameSlots::LookupBarById(UINT nID) const
{
    if (auto* pBar = dynamic_cast<CVrxPBaseControlBar*>(m_slotBarManager.FindBarByID(nID)))
        return pBar;
    const CObList& miniFrames = m_slotBarManager.GetMiniFrames();
    for (POSITION pos = miniFrames.GetHeadPosition(); pos != NULL;)
    {
        const HWND hMiniFrame = static_cast<CWnd*>(miniFrames.GetNext(pos))->GetSafeHwnd();
        if (hMiniFrame == NULL)
            continue;
        // GetDlgItem sees only direct children of the floating frame.
        if (auto* pBar = dynamic_cast<CVrxPBaseControlBar*>(CWnd::FromHandlePermanent(::GetDlgItem(hMiniFrame, nID))))
            return pBar;
    }
    // Panes shown as MDI documents, or waiting since their document closed,
    // have left the bar list.
    for (CVrxPDockingControlBar* pPane : m_slotBarManager.DocumentPanes())
        if (pPane->GetDlgCtrlID() == static_cast<int>(nID))
            return pPane;
    return nullptr;
}

// FALSE leaves the command to other handlers. pExtra is read as a CCmdUI only for an update; for a
// choice, the new state is the opposite of the style bit.
BOOL CVrxPDockingFrameSlots::RouteViewBarCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if ((nID != viewToolbarCommand && nID != viewStatusBarCommand && nID != viewReBarCommand) ||
        (nCode != CN_COMMAND && nCode != CN_UPDATE_COMMAND_UI))
        return FALSE;
    CVrxPBaseControlBar* pBar = LookupBarById(nID);
    if (pBar == nullptr || pBar->GetSafeHwnd() == NULL)
        return FALSE;
    // The style bit decides, so a bar whose floating frame is hidden still
    // counts as shown.
    const BOOL bShown = (pBar->GetStyle() & WS_VISIBLE) != 0;
    if (nCode == CN_UPDATE_COMMAND_UI)
    {
        if (pExtra == nullptr)
            return FALSE;
        static_cast<CCmdUI*>(pExtra)->SetCheck(bShown ? 1 : 0);
        return TRUE;
    }
    // A probe for a handler only learns that there is one.
    if (pHandlerInfo == nullptr)
        pBar->SetBarShown(!bShown, FALSE, FALSE);
    return TRUE;
}

CVrxPDockingFrameSlots* CVrxPDockingFrameSlots::Of(CWnd* pWnd)
{
    if (pWnd == nullptr)
        return nullptr;
    if (CVrxPDockingFrameSlots* pSlots = dynamic_cast<CVrxPDockingFrameSlots*>(pWnd))
        return pSlots;
    // A floating frame serves the frame that owns it, an MDI child's too.
    if (CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(pWnd))
        return Of(pMiniFrame->ownerFrame != NULL ? CWnd::FromHandlePermanent(pMiniFrame->ownerFrame)
                                                 : pMiniFrame->GetParent());
    // A frame without slots yields null and is not traded for its top-level frame.
    CWnd* pFrame = dynamic_cast<CFrameWnd*>(pWnd) != nullptr ? pWnd : pWnd->GetTopLevelFrame();
    return dynamic_cast<CVrxPDockingFrameSlots*>(pFrame);
}

// An override that skips this leaves the opening bar with the focus it was lent.
void CVrxPFrameSlots::OnPopupMenuClosed(CVrxPPopupMenu* pPopup)
{
    m_slotHelper.OnPopupMenuClosed(pPopup);
    m_slotBarManager.OnBarMenuClosed(pPopup);
}

BOOL CVrxPFrameSlots::PreparePopupMenu(CVrxPPopupMenu* pPopup)
{
    // When the helper refuses, as during a drag with the docking guide, OnPopupMenuShown is not
    // asked.
    return m_slotHelper.PreparePopupMenu(pPopup) && OnPopupMenuShown(pPopup);
}

CVrxPFrameSlots* CVrxPFrameSlots::Of(CWnd* pWnd)
{
    return dynamic_cast<CVrxPFrameSlots*>(ResolveTopLevelFrame(pWnd));
}

// Null also for a frame that has only the docking part.
CVrxPFrameSlots* CVrxPFrameSlots::OwnerOf(CWnd* pWnd)
{
    return dynamic_cast<CVrxPFrameSlots*>(CVrxPDockingFrameSlots::Of(pWnd));
}

BOOL CVrxPFrameSlots::DrawMenuItemImage(CDC* pDC, const CVrxPToolbarMenuButton* pItem, const CRect& rect)
{
    CVrxPRibbonBar* pRibbonBar = m_slotHelper.RibbonBar();
    // Without a ribbon the answer is FALSE, and the item draws its own image.
    return pRibbonBar != nullptr && pRibbonBar->DrawMenuItemImage(pDC, pItem, rect);
}
