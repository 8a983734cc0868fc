// The toolbar's side of the windows its buttons host.
#include "toolbars/CVrxPToolBar.h"

#include "toolbars/CVrxPToolbarButton.h"

BOOL CVrxPToolBar::PostButtonCommand(CVrxPToolbarButton* pButton, BOOL bUnconditional, UINT nCode, LPARAM lParam)
{
    if (pButton == nullptr || (!bUnconditional && !pButton->OnControlNotify(nCode)))
        return FALSE;
    CWnd* pOwner = GetOwnerForCommands();
    return pOwner != nullptr && pOwner->PostMessage(WM_COMMAND, MAKEWPARAM(pButton->commandId, nCode), lParam);
}

// While an unlocked bar is customised its controls wait: nothing of theirs
// goes to the owner.
BOOL CVrxPToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (customizeMode && !m_bLocked)
        return CVrxPControlBar::OnCommand(wParam, lParam);
    const HWND hControl = reinterpret_cast<HWND>(lParam);
    if (hControl != NULL)
    {
        // A control's own reflected handler may take its notification first.
        LRESULT lResult = 0;
        if (ReflectMessageToChild(hControl, WM_COMMAND, wParam, lParam, &lResult))
            return TRUE;
        for (int i = 0; i < ButtonCount(); i++)
            if (ButtonAt(i)->OwnsWindow(hControl))
            {
                PostButtonCommand(ButtonAt(i), FALSE, HIWORD(wParam), lParam);
                return TRUE;
            }
        return CVrxPControlBar::OnCommand(wParam, lParam);
    }
    // Escape and Return in a hosted control (a dialog's keys).
    if (wParam == IDCANCEL)
    {
        RestoreSavedFocus();
        return TRUE;
    }
    if (wParam == IDOK)
        for (int i = 0; i < ButtonCount(); i++)
            if (ButtonAt(i)->HostedWindowHasFocus())
            {
                PostButtonCommand(ButtonAt(i), TRUE, 0, lParam);
                return TRUE;
            }
    return CVrxPControlBar::OnCommand(wParam, lParam);
}

HBRUSH CVrxPToolBar::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (customizeMode && !m_bLocked && pWnd != nullptr)
        for (int i = 0; i < ButtonCount(); i++)
        {
            CVrxPToolbarButton* pButton = ButtonAt(i);
            const HWND hHosted = pButton->HostedWindowHandle();
            if (hHosted == NULL || (hHosted != pWnd->m_hWnd && !::IsChild(hHosted, pWnd->m_hWnd)))
                continue;
            if (HBRUSH hBrush = pButton->HostedControlColor(pDC, nCtlColor))
                return hBrush;
            break;
        }
    return CVrxPControlBar::OnCtlColor(pDC, pWnd, nCtlColor);
}
