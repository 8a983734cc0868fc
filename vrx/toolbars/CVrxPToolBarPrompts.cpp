// The status bar's prompt for the button under the pointer or pressed,
// and the help context of a click in help mode.

#include "toolbars/CVrxPToolBar.h"

#include "toolbars/CVrxPToolbarButton.h"
#include "windows/FrameworkMessages.h"

UINT CVrxPToolBar::PromptStringId(UINT nCommand)
{
    const UINT firstSystemCommand = 0xF000;
    const UINT lastSystemCommand = 0xF1EF;
    const UINT firstSystemPrompt = 0xEF00;
    const UINT reservedPrompt = 0xEF1F;
    if (nCommand >= firstSystemCommand && nCommand <= lastSystemCommand)
        return ((nCommand - firstSystemCommand) >> 4) + firstSystemPrompt;
    if (nCommand == static_cast<UINT>(-1) || nCommand == static_cast<UINT>(-20))
        return idleMessageId;
    if (nCommand > 0xFEFF)
        return reservedPrompt;
    return nCommand;
}

void CVrxPToolBar::SendPrompt(UINT nStringId) const
{
    CWnd* pTarget = GetOwner();
    if (pTarget == nullptr)
        pTarget = GetParent();
    if (pTarget != nullptr && pTarget->GetSafeHwnd() != NULL)
        pTarget->SendMessage(WM_SETMESSAGESTRING, nStringId, 0);
}

UINT CVrxPToolBar::SendOwnCommandPrompt(UINT nOwnCommand) const
{
    const UINT nStringId = nOwnCommand == static_cast<UINT>(-1) ? idleMessageId : nOwnCommand;
    SendPrompt(nStringId);
    return nStringId;
}

// While the hot-track hook is on a menu is open and owns the status bar.
UINT CVrxPToolBar::ShowCommandPrompt(UINT nCommand) const
{
    if (IsHotTrackHookInstalled())
        return 0;
    const UINT nStringId = PromptStringId(nCommand);
    SendPrompt(nStringId);
    return nStringId;
}

void CVrxPToolBar::SendIdlePrompt() const
{
    if (!IsHotTrackHookInstalled())
        SendPrompt(idleMessageId);
}

// Help mode asks for the context of a click: a button's command (a system
// command's own help id), or none with a beep where there is no button.
LRESULT CVrxPToolBar::OnHelpHitTest(WPARAM wParam, LPARAM lParam)
{
    // An open menu stays: a press on its title closes it.
    AbandonPress();
    const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    CVrxPToolbarButton* pButton = ButtonAt(ButtonIndexAtPoint(point));
    if (pButton == nullptr)
    {
        ::MessageBeep(MB_OK);
        return -1;
    }
    if (pButton->HandleContextHelp(this))
        return -1;
    LRESULT nContext = CVrxPControlBar::OnHelpHitTest(wParam, lParam);
    if (pButton->commandId >= systemCommandFirst)
        nContext = ((pButton->commandId - systemCommandFirst) >> 4) + systemCommandHelpBase;
    if (nContext > 0)
        SetHotTrackHook(FALSE);
    return nContext;
}
