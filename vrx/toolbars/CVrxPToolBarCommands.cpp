// The commands behind the buttons: where they go, their update handlers,
// how often they are used, and the commands every bar offers or refuses.

#include "toolbars/CVrxPToolBar.h"

#include "foundation/CVrxPUserToolsManager.h"
#include "foundation/VrxPFindOwnerFrame.h"
#include "frames/CFrameWnd.h"
#include "toolbars/CVrxPCommandUsage.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarCmdUI.h"

namespace
{
CList<UINT, UINT>& BasicCommandList()
{
    static CList<UINT, UINT> commands;
    return commands;
}

// Commands no update handler is asked about: system commands and the
// framework's reserved ids.
BOOL IsUpdatedCommand(UINT nID)
{
    const UINT firstSystemCommand = 0xF000;
    const UINT lastSystemCommand = 0xF1EF;
    const UINT firstReservedId = 0xFF00;
    return nID != 0 && (nID < firstSystemCommand || nID > lastSystemCommand) && nID < firstReservedId;
}

CVrxPCommandUsage::Context UsageContext()
{
    CVrxPCommandUsage::Context context;
    context.customizeMode = CVrxPToolBar::customizeMode;
    context.basicCommands = &CVrxPToolBar::BasicCommands();
    return context;
}
} // namespace

// The owner, else the parent; the owner frame when neither is a frame and
// the bar sends its commands to the frame (a dialog's bar too, unless it
// clears that). Without an owner frame the window keeps them: a null
// target would drop every command.
CWnd* CVrxPToolBar::GetOwnerForCommands() const
{
    CWnd* pOwner = GetOwner();
    if (pOwner == nullptr)
        pOwner = GetParent();
    if (pOwner != nullptr && (pOwner->IsFrameWnd() || !commandsToFrame))
        return pOwner;
    CWnd* pFrame = VrxPFindOwnerFrame(const_cast<CVrxPToolBar*>(this));
    return pFrame != nullptr ? pFrame : pOwner;
}

void CVrxPToolBar::OnUpdateCmdUI(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (pTarget == nullptr)
        return;
    for (int i = 0; i < ButtonCount(); i++)
        UpdateButtonCmdUI(i, pTarget, bDisableIfNoHndler);
    if (m_hWnd != NULL)
        UpdateDialogControls(pTarget, bDisableIfNoHndler && updatesDialogControls);
}

// A frame disables unhandled commands as it does in its menus.
void CVrxPToolBar::UpdateButtonCmdUI(int nIndex)
{
    CWnd* pTarget = GetOwnerForCommands();
    CFrameWnd* pFrame = pTarget != nullptr && pTarget->IsFrameWnd() ? static_cast<CFrameWnd*>(pTarget) : nullptr;
    UpdateButtonCmdUI(nIndex, pTarget, pFrame != nullptr && pFrame->m_bAutoMenuEnable);
}

void CVrxPToolBar::UpdateButtonCmdUI(int nIndex, CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    const CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    if (pTarget == nullptr || pButton == nullptr || pButton->IsSeparator() || !IsUpdatedCommand(pButton->commandId) ||
        !pButton->FollowsCommandState())
        return;
    const CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance();
    CVrxPToolbarCmdUI state(this);
    state.m_nIndex = static_cast<UINT>(nIndex);
    state.m_nID = pButton->commandId;
    const BOOL bUserTool = pTools != nullptr && pTools->IsToolCommandId(pButton->commandId);
    state.DoUpdate(pTarget, bDisableIfNoHndler && !bUserTool);
}

// Idle time: wParam says whether a command nobody handles is disabled.
LRESULT CVrxPToolBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if ((GetStyle() & WS_VISIBLE) != 0)
        OnUpdateCmdUI(GetOwnerForCommands(), static_cast<BOOL>(wParam));
    return 0;
}

void CVrxPToolBar::OnClickButton(int nIndex)
{
    CVrxPToolbarButton* pButton = ButtonAt(nIndex);
    if ((pButton->style & CVrxPToolbarButton::styleDisabled) != 0 || pButton->OnClick(this) ||
        HandleButtonCommand(pButton) || pButton->commandId == 0 || pButton->commandId == static_cast<UINT>(-1))
        return;
    RecordCommandUse(pButton->commandId);
    // A user tool's button runs the tool; no window handles its command.
    const CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance();
    if (pTools != nullptr && pTools->LaunchTool(pButton->commandId))
        return;
    if (CWnd* pTarget = GetOwnerForCommands())
        pTarget->SendMessage(WM_COMMAND, pButton->commandId, 0);
}

void CVrxPToolBar::RecordCommandUse(UINT nCommand)
{
    CVrxPCommandUsage::Global().AddCommandUsage(nCommand, UsageContext());
}

BOOL CVrxPToolBar::IsRarelyUsedCommand(UINT nCommand)
{
    return CVrxPCommandUsage::Global().IsRarelyUsed(nCommand, UsageContext());
}

void CVrxPToolBar::ReplaceBasicCommands(const CList<UINT, UINT>& commands)
{
    CList<UINT, UINT>& basic = BasicCommandList();
    basic.RemoveAll();
    for (POSITION pos = commands.GetHeadPosition(); pos != NULL;)
        basic.AddTail(commands.GetNext(pos));
}

CList<UINT, UINT>& CVrxPToolBar::ForbiddenCommands()
{
    static CList<UINT, UINT> commands;
    return commands;
}

const CList<UINT, UINT>& CVrxPToolBar::BasicCommands()
{
    return BasicCommandList();
}

BOOL CVrxPToolBar::CommandAllowed(UINT nCommand)
{
    return ForbiddenCommands().Find(nCommand) == NULL;
}

void CVrxPToolBar::AppendBasicCommand(UINT nCommand)
{
    if (!IsBasicCommand(nCommand))
        BasicCommandList().AddTail(nCommand);
}

BOOL CVrxPToolBar::IsBasicCommand(UINT nCommand)
{
    return BasicCommandList().Find(nCommand) != NULL;
}
