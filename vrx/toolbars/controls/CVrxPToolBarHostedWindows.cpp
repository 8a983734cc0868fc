// The toolbar's side of the windows its buttons host.
#include "toolbars/CVrxPToolBar.h"

#include "toolbars/CVrxPToolbarButton.h"

BOOL CVrxPToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    HWND hControl = reinterpret_cast<HWND>(lParam);
    if (hControl == NULL)
        return CVrxPControlBar::OnCommand(wParam, lParam);
    // A control's own reflected handler may take its notification first.
    LRESULT lResult = 0;
    if (ReflectMessageToChild(hControl, WM_COMMAND, wParam, lParam, &lResult))
        return TRUE;
    for (int i = 0; i < GetCount(); i++)
    {
        CVrxPToolbarButton* pButton = GetButton(i);
        if (pButton->HostedWindowHandle() != hControl)
            continue;
        if (pButton->OnControlNotify(HIWORD(wParam)))
            if (CWnd* pOwner = GetOwnerForCommands())
                pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(pButton->commandId, HIWORD(wParam)), lParam);
        return TRUE;
    }
    return CVrxPControlBar::OnCommand(wParam, lParam);
}

HBRUSH CVrxPToolBar::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (customizeMode && !m_bLocked && pWnd != nullptr)
        for (int i = 0; i < GetCount(); i++)
        {
            CVrxPToolbarButton* pButton = GetButton(i);
            const HWND hHosted = pButton->HostedWindowHandle();
            if (hHosted == NULL || (hHosted != pWnd->m_hWnd && !::IsChild(hHosted, pWnd->m_hWnd)))
                continue;
            if (HBRUSH hBrush = pButton->HostedControlColor(pDC, nCtlColor))
                return hBrush;
            break;
        }
    return CVrxPControlBar::OnCtlColor(pDC, pWnd, nCtlColor);
}
