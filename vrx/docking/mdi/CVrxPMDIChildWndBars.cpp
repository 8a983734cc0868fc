#include "docking/mdi/CVrxPMDIChildWnd.h"

#include "app/CWinThread.h"
#include "docking/CVrxPBaseControlBar.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/preview/VrxPPreviewBars.h"
#include "printing/CPrintPreviewState.h"

void CVrxPMDIChildWnd::ArrangeDockedBars(HDWP hdwp)
{
    if (m_barManager.IsLayoutBusy())
        return;
    m_barManager.AdjustDockingLayout(hdwp);
    AdjustDocumentArea();
}

void CVrxPMDIChildWnd::PlaceBarDocked(CVrxPBaseControlBar* pBar, UINT nDockBarId, LPCRECT)
{
    if (pBar->CanFloat())
        pBar->SetBarFlags(pBar->GetBarFlags() & ~CVrxPBaseControlBar::flagFloat);
    if (!pBar->IsDockable() && !pBar->CanFloat())
    {
        m_barManager.AddBar(pBar, TRUE);
        return;
    }
    pBar->AllowDocking(CBRS_ALIGN_ANY);
    m_barManager.DockControlBar(pBar, nDockBarId, nullptr);
}

// The framework hides and shows its own bars by the states word; the
// library's bars are the bar manager's. (The framework previews in the
// top-level frame, so a child previews only where it is one.)
void CVrxPMDIChildWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    if (auto* pMain = dynamic_cast<CVrxPMDIFrameWnd*>(AfxGetMainWnd()))
        pMain->SetPreviewingChild(bPreview ? this : nullptr);
    m_barManager.SetPrintPreviewMode(bPreview, pState);
    const DWORD dwStates = pState->dwStates;
    CMDIChildWnd::OnSetPreviewMode(bPreview, pState);
    pState->dwStates = VrxPPreviewStatesAfter(this, bPreview, dwStates, pState->dwStates);
    ArrangeDockedBars(NULL);
    RecalcLayout(TRUE);
}

BOOL CVrxPMDIChildWnd::RegisterBar(CVrxPBaseControlBar* pBar, BOOL bTail)
{
    return m_barManager.AddBar(pBar, bTail);
}

BOOL CVrxPMDIChildWnd::AllowDockingSides(DWORD dwAlignment)
{
    return m_barManager.EnableDocking(dwAlignment & CBRS_ALIGN_ANY);
}
