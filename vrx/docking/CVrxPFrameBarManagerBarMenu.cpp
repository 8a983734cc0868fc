/*
 * Fills the bar menu with rebar bands and with panes shown as MDI documents, and keeps the list of
 * document panes that were closed. Both listing methods record in m_barMenuItems which window a
 * menu id stands for. Closed panes are held as window handles, which DocumentPanes turns back into
 * objects beside the open ones. The same list goes into the stored layout as control ids and is
 * rebuilt from them on loading.
 */
#include "docking/CVrxPBaseControlBar.h"
#include "docking/CVrxPDockStateRecord.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPReBar.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"

#include <vector>

// A rebar is its bands' bars to the user. A band's bar is listed even when
// a bar of the same id was: the rebar holds it apart from the others.
void CVrxPFrameBarManager::ListReBarBands(CVrxPReBar* pReBar, HMENU hMenu, BOOL& bFirstOfPass)
{
    for (CWnd* pBand : pReBar->GetBandWindows())
    {
        CVrxPControlBar* pBar = dynamic_cast<CVrxPControlBar*>(pBand);
        if (pBar == nullptr || pBar->GetSafeHwnd() == NULL || !pBar->IsListedInBarMenu())
            continue;
        // The flag is the caller's, so one separator at most is set before a pass, even if the
        // pass spans several rebars, and none at the top of an empty menu.
        if (bFirstOfPass && ::GetMenuItemCount(hMenu) > 0)
            ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
        bFirstOfPass = FALSE;
        CString caption;
        pBar->GetBarCaption(caption);
        const UINT nID = static_cast<UINT>(pBar->GetDlgCtrlID());
        ::AppendMenu(hMenu, MF_STRING, nID, caption);
        // SetAt replaces an earlier entry of the same id, so the id then leads to this band's bar.
        m_barMenuItems.SetAt(nID, pBar);
    }
}

std::vector<CVrxPDockingControlBar*> CVrxPFrameBarManager::DocumentPanes() const
{
    std::vector<CVrxPDockingControlBar*> panes;
    CMDIFrameWnd* pFrame = dynamic_cast<CVrxPMDIFrameWnd*>(m_pOwnerFrame);
    if (pFrame == nullptr || pFrame->m_hWndMDIClient == NULL)
        return panes;
    for (HWND hChild = ::GetWindow(pFrame->m_hWndMDIClient, GW_CHILD); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        const CVrxPMDIChildWnd* pChild = dynamic_cast<CVrxPMDIChildWnd*>(CWnd::FromHandlePermanent(hChild));
        if (pChild != nullptr && pChild->GetHostedBar() != nullptr && pChild->GetHostedBar()->GetSafeHwnd() != NULL)
            panes.push_back(pChild->GetHostedBar());
    }
    // A handle whose window object is gone resolves to null and is passed over.
    for (POSITION pos = m_closedMdiTabPanes.GetHeadPosition(); pos != NULL;)
        if (CVrxPDockingControlBar* pPane =
                dynamic_cast<CVrxPDockingControlBar*>(CWnd::FromHandlePermanent(m_closedMdiTabPanes.GetNext(pos))))
            panes.push_back(pPane);
    return panes;
}

void CVrxPFrameBarManager::ListDocumentPanes(HMENU hMenu)
{
    for (CVrxPDockingControlBar* pPane : DocumentPanes())
    {
        const UINT nID = static_cast<UINT>(pPane->GetDlgCtrlID());
        CWnd* pListed = nullptr;
        // Unlike a rebar's band, a pane whose id is already in the map is not listed again, so the
        // map has to be filled by the other bars first.
        if (m_barMenuItems.Lookup(nID, pListed))
            continue;
        CString caption;
        pPane->GetWindowText(caption);
        ::AppendMenu(hMenu, MF_STRING, nID, caption);
        m_barMenuItems.SetAt(nID, pPane);
    }
}

void CVrxPFrameBarManager::RememberClosedMdiTabPane(CWnd* pPane)
{
    if (m_closedMdiTabPanes.Find(pPane->GetSafeHwnd()) == NULL)
        m_closedMdiTabPanes.AddTail(pPane->GetSafeHwnd());
}

void CVrxPFrameBarManager::ForgetClosedMdiTabPane(CWnd* pPane)
{
    for (POSITION pos = m_closedMdiTabPanes.GetHeadPosition(); pos != NULL;)
    {
        // GetNext moves pos on before the removal, as RemoveAt makes the removed position invalid.
        const POSITION here = pos;
        if (m_closedMdiTabPanes.GetNext(pos) == pPane->GetSafeHwnd())
            m_closedMdiTabPanes.RemoveAt(here);
    }
}

void CVrxPFrameBarManager::StoreClosedMdiTabPanes(CVrxPDockStateRecord& record) const
{
    for (POSITION pos = m_closedMdiTabPanes.GetHeadPosition(); pos != NULL;)
    {
        const CWnd* pPane =
            dynamic_cast<CVrxPDockingControlBar*>(CWnd::FromHandlePermanent(m_closedMdiTabPanes.GetNext(pos)));
        // A pane that can't be resolved still takes a slot, as -1: a list of pane 1201 and a
        // vanished one is stored as 1201, -1. Loading skips the -1.
        record.closedPaneIds.push_back(pPane != nullptr && pPane->GetSafeHwnd() != NULL ? pPane->GetDlgCtrlID() : -1);
    }
}

void CVrxPFrameBarManager::LoadClosedMdiTabPanes(const CVrxPDockStateRecord& record)
{
    for (int nId : record.closedPaneIds)
    {
        if (nId == -1)
            continue;
        // A pane shown as a document has left the bar list.
        CVrxPDockingControlBar* pPane = dynamic_cast<CVrxPDockingControlBar*>(FindBarByID(static_cast<UINT>(nId)));
        for (CVrxPDockingControlBar* pDocument : DocumentPanes())
            if (pPane == nullptr && pDocument->GetDlgCtrlID() == nId)
                pPane = pDocument;
        if (pPane == nullptr || pPane->GetSafeHwnd() == NULL)
            continue;
        // The handle is remembered after this call, so the list holds the one the pane has as a
        // closed document.
        pPane->BecomeClosedDocument(m_pOwnerFrame);
        RememberClosedMdiTabPane(pPane);
    }
}
