#include "app/CCmdUI.h"
#include "docking/CVrxPBaseControlBar.h"
#include "docking/frames/CVrxPFrameWnd.h"

namespace
{
// The bar with that id among the frame's bars, docked or floating.
CVrxPBaseControlBar* FindViewBar(const CVrxPFrameBarManager& manager, UINT nID)
{
    if (auto* pBar = dynamic_cast<CVrxPBaseControlBar*>(manager.FindBarByID(nID)))
        return pBar;
    const CObList& miniFrames = manager.GetMiniFrames();
    for (POSITION pos = miniFrames.GetHeadPosition(); pos != NULL;)
    {
        const HWND hMiniFrame = static_cast<CWnd*>(miniFrames.GetNext(pos))->GetSafeHwnd();
        if (hMiniFrame == NULL)
            continue;
        if (auto* pBar = dynamic_cast<CVrxPBaseControlBar*>(CWnd::FromHandlePermanent(::GetDlgItem(hMiniFrame, nID))))
            return pBar;
    }
    return nullptr;
}
} // namespace

void CVrxPFrameWnd::OnUpdateViewBar(CCmdUI* pCmdUI)
{
    CVrxPBaseControlBar* pBar = FindViewBar(m_barManager, pCmdUI->m_nID);
    if (pBar == nullptr)
    {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(pBar->IsWindowVisible());
}

// The style bit decides, so a bar whose floating frame is hidden still
// counts as shown.
BOOL CVrxPFrameWnd::OnViewBar(UINT nID)
{
    CVrxPBaseControlBar* pBar = FindViewBar(m_barManager, nID);
    if (pBar == nullptr)
        return FALSE;
    pBar->SetBarShown((pBar->GetStyle() & WS_VISIBLE) == 0, FALSE, FALSE);
    return TRUE;
}
