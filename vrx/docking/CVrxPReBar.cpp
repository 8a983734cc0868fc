/*
 * Keeps a process-wide count of rebar objects, raised and lowered by constructor and destructor,
 * and reads a rebar's child windows from the control itself, band by band.
 */
#include "docking/CVrxPReBar.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CVrxPReBar, CWnd)

std::atomic<int> CVrxPReBar::s_nObjects{0};

CVrxPReBar::CVrxPReBar()
{
    ++s_nObjects;
}

CVrxPReBar::~CVrxPReBar()
{
    --s_nObjects;
}

BOOL CVrxPReBar::AnyExists()
{
    return s_nObjects.load() > 0;
}

std::vector<CWnd*> CVrxPReBar::GetBandWindows() const
{
    std::vector<CWnd*> windows;
    if (m_hWnd == NULL)
        return windows;
    const LRESULT nBands = ::SendMessage(m_hWnd, RB_GETBANDCOUNT, 0, 0);
    for (LRESULT i = 0; i < nBands; i++)
    {
        REBARBANDINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
        if (::SendMessage(m_hWnd, RB_GETBANDINFO, WPARAM(i), reinterpret_cast<LPARAM>(&info)) == 0)
            continue;
        // Bands without a child that has a permanent CWnd are skipped, so a result index may
        // differ from the band's.
        if (CWnd* pChild = CWnd::FromHandlePermanent(info.hwndChild))
            windows.push_back(pChild);
    }
    return windows;
}
