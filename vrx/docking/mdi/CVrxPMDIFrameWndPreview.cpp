#include "docking/mdi/CVrxPMDIFrameWnd.h"

#include "docking/preview/CVrxPPrintPreviewView.h"
#include "docking/preview/VrxPPreviewBars.h"
#include "foundation/VrxPMessages.h"
#include "frames/FrameIds.h"
#include "printing/CPrintPreviewState.h"

// The MDI tabs would stay over the preview: they are the frame's child, not
// the hidden MDI client's.
void CVrxPMDIFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    CVrxPTabWnd& tabs = m_clientArea.MainTabs();
    if (m_clientArea.AreTabsShown() && tabs.GetSafeHwnd() != NULL)
        tabs.ShowWindow(bPreview ? SW_HIDE : SW_SHOWNOACTIVATE);
    m_barManager.SetPrintPreviewMode(bPreview, pState);
    // The library's bars are the bar manager's to hide and show.
    const DWORD dwStates = pState->dwStates;
    CMDIFrameWnd::OnSetPreviewMode(bPreview, pState);
    pState->dwStates = VrxPPreviewStatesAfter(this, bPreview, dwStates, pState->dwStates);
    ArrangeDockedBars(NULL);
    RecalcLayout(TRUE);
    // The ribbon in the caption is laid out again once the preview's
    // windows are in place.
    if (m_helper.VisibleRibbonBar() != nullptr)
        PostMessage(VrxM_POSTSETPREVIEWFRAME, static_cast<WPARAM>(bPreview));
}

BOOL CVrxPMDIFrameWnd::PlacePreviewView()
{
    if (!m_barManager.IsPrintPreview())
        return FALSE;
    CVrxPPrintPreviewView::PlaceInFrame(this, m_barManager);
    return TRUE;
}
