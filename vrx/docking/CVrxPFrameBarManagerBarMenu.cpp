#include "docking/CVrxPBaseControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPReBar.h"

// A rebar is its bands' bars to the user. A band's bar is listed even when
// a bar of the same id was: the rebar holds it apart from the others.
void CVrxPFrameBarManager::ListReBarBands(CVrxPReBar* pReBar, HMENU hMenu, BOOL& bFirstOfPass)
{
    for (CWnd* pBand : pReBar->GetBandWindows())
    {
        if (dynamic_cast<CVrxPBaseControlBar*>(pBand) == nullptr || pBand->GetSafeHwnd() == NULL)
            continue;
        if (bFirstOfPass && ::GetMenuItemCount(hMenu) > 0)
            ::AppendMenu(hMenu, MF_SEPARATOR, 0, nullptr);
        bFirstOfPass = FALSE;
        CString caption;
        pBand->GetWindowText(caption);
        const UINT nID = static_cast<UINT>(pBand->GetDlgCtrlID());
        ::AppendMenu(hMenu, MF_STRING, nID, caption);
        m_barMenuItems.SetAt(nID, pBand);
    }
}
