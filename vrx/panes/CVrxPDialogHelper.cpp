/*
 * Closes or feeds the open popup menu from the messages of the dialog that owns the guard. One
 * guard at a time is current and one mouse hook serves it; both are shared statics that
 * SetActivePopup sets and clears. Presses outside the dialog's rectangle arrive through the hook,
 * the dialog's own messages through FilterMessage, and both end in ClosePopupOnClick. A filter
 * returns TRUE when the message must go no further. The guard also works out the caption's active
 * state and, for the main window, refreshes the shared colours and shell settings.
 */
#include "panes/CVrxPDialogHelper.h"

#include "app/CWinThread.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "strings/CPoint.h"
#include "strings/CRect.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPToolBar.h"

#include <windowsx.h>

namespace
{
CVrxPDialogHelper* s_pCurrentGuard = nullptr;
HHOOK s_hMouseHook = NULL;
// The framework's message a frame answers with FS_SYNCACTIVE when it keeps
// its caption active with its owner.
const UINT floatStatusMessage = 0x036D;
const WPARAM floatStatusSyncActive = 0x0040;

CVrxPPopupMenu* OpenPopup()
{
    // A hidden chain waits for a dialog it opened (perhaps this one).
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    return pPopup != nullptr && pPopup->GetSafeHwnd() != NULL && !CVrxPPopupMenu::IsChainHidden() ? pPopup
                                                                                                  : nullptr;
}

BOOL IsMainWindow(const CWnd* pWnd)
{
    CWinThread* pThread = AfxGetThread();
    return pWnd != nullptr && pThread != nullptr && pThread->m_pMainWnd == pWnd;
}

BOOL IsButtonDown(WPARAM message)
{
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        return TRUE;
    default:
        return FALSE;
    }
}
} // namespace

CVrxPDialogHelper::~CVrxPDialogHelper()
{
    if (s_pCurrentGuard == this)
        s_pCurrentGuard = nullptr;
}

CVrxPDialogHelper* CVrxPDialogHelper::CurrentGuard()
{
    return s_pCurrentGuard;
}

BOOL CVrxPDialogHelper::HookInstalled()
{
    return s_hMouseHook != NULL;
}

void CVrxPDialogHelper::SetActivePopup(CVrxPPopupMenu* pPopup)
{
    if (pPopup != nullptr)
    {
        // An existing hook is reused when another popup opens or another dialog's guard takes
        // over.
        if (s_hMouseHook == NULL)
            s_hMouseHook = ::SetWindowsHookEx(WH_MOUSE, MouseHookProc, NULL, ::GetCurrentThreadId());
        s_pCurrentGuard = this;
        return;
    }
    // Hook and pointer are shared, so NULL from one guard ends them for whichever guard is
    // current.
    if (s_hMouseHook != NULL)
    {
        ::UnhookWindowsHookEx(s_hMouseHook);
        s_hMouseHook = NULL;
    }
    s_pCurrentGuard = nullptr;
}

LRESULT CALLBACK CVrxPDialogHelper::MouseHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode >= 0 && s_pCurrentGuard != nullptr && IsButtonDown(wParam))
    {
        CPoint point;
        ::GetCursorPos(&point);
        CRect rectOwner;
        ::GetWindowRect(s_pCurrentGuard->m_pOwner->GetSafeHwnd(), &rectOwner);
        // Presses inside the dialog are left to FilterMessage, so they are not handled twice. The
        // result is ignored here: the press still goes on to its window.
        if (!rectOwner.PtInRect(point))
            s_pCurrentGuard->ClosePopupOnClick(point);
    }
    return ::CallNextHookEx(s_hMouseHook, nCode, wParam, lParam);
}

// The popup's menu may still be tracking: cancelling ends that first, and
// the close arrives once the popup has returned from it.
void CVrxPDialogHelper::ClosePopup(CVrxPPopupMenu* pPopup)
{
    pPopup->SendMessage(WM_CANCELMODE);
    pPopup->PostMessage(WM_CLOSE);
}

// A press on a drop shade, or on the button that opened the popup, ends
// there: it would otherwise reach what lies under the shade, or open the
// popup again at once.
BOOL CVrxPDialogHelper::ClosePopupOnClick(CPoint point)
{
    CVrxPPopupMenu* pPopup = OpenPopup();
    if (CVrxPToolBar::customizeMode || pPopup == nullptr)
        return FALSE;
    // 1 and 2 close the popup and swallow the press, 4 goes on to the checks below, and anything
    // else leaves the popup open and lets the press through.
    switch (pPopup->ClassifyPoint(point))
    {
    case 1:
    case 2: CloseAndFocusOwner(pPopup); return TRUE;
    case 4: break;
    default: return FALSE;
    }
    CRect rectOpener;
    CWnd* pHolder = pPopup->ParentButtonRect(&rectOpener);
    if (pHolder != nullptr && pHolder->GetSafeHwnd() != NULL)
    {
        CPoint pointHolder = point;
        pHolder->ScreenToClient(&pointHolder);
        auto* pParentBar = dynamic_cast<CVrxPPopupMenuBar*>(pHolder);
        if (rectOpener.PtInRect(pointHolder))
        {
            if (pParentBar == nullptr && !pPopup->MenuBarResult())
                ClosePopup(pPopup);
            return TRUE;
        }
        // The popup hangs from another popup's bar and the press missed its opening item: the
        // submenu closes, then the parent popup classifies the same point. An answer other than 1,
        // 2 or 4 leaves the parent open and lets the press through.
        if (pParentBar != nullptr)
        {
            pParentBar->CloseOpenSubmenu();
            if (auto* pParentPopup = dynamic_cast<CVrxPPopupMenu*>(pParentBar->GetParent()))
                switch (pParentPopup->ClassifyPoint(point))
                {
                case 1:
                case 2: CloseAndFocusOwner(pParentPopup); return TRUE;
                case 4: break;
                default: return FALSE;
                }
        }
    }
    if (pPopup->MenuBarResult())
        return FALSE;
    ClosePopup(pPopup);
    // Focus left on a toolbar goes back to the dialog; focus on another control stays. FALSE then
    // lets the press reach the window it hit.
    HWND hFocus = ::GetFocus();
    if (hFocus != NULL && dynamic_cast<CVrxPToolBar*>(CWnd::FromHandlePermanent(hFocus)) != nullptr &&
        m_pOwner->GetSafeHwnd() != NULL)
        m_pOwner->SetFocus();
    return FALSE;
}

void CVrxPDialogHelper::CloseAndFocusOwner(CVrxPPopupMenu* pPopup) const
{
    ClosePopup(pPopup);
    if (m_pOwner->GetSafeHwnd() != NULL)
        m_pOwner->SetFocus();
}

// TRUE makes FilterMessage drop the mouse move, so controls beneath do not react to it while a
// popup is open.
BOOL CVrxPDialogHelper::IsPointOutsideActivePopup(CPoint point)
{
    CVrxPPopupMenu* pPopup = OpenPopup();
    if (CVrxPToolBar::customizeMode || pPopup == nullptr)
        return FALSE;
    CRect rectPopup;
    pPopup->GetWindowRect(&rectPopup);
    // The pointer may go back over the menus and bar the chain came from.
    return !rectPopup.PtInRect(point) && pPopup->MenuBar()->MenuWindowAtPoint(point) == nullptr;
}

BOOL CVrxPDialogHelper::FilterMessage(MSG* pMsg)
{
    CVrxPPopupMenu* pPopup = OpenPopup();
    switch (pMsg->message)
    {
    case WM_SYSKEYDOWN:
        if (pPopup != nullptr && pMsg->wParam == VK_MENU)
        {
            pPopup->SendMessage(WM_CLOSE);
            return TRUE;
        }
        return FALSE;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
        // Non-client messages carry screen coordinates already; the client ones below need
        // ClientToScreen. The signed macros matter left of the primary monitor: a low word of
        // 0xFFF6 is -10, not 65526.
        return ClosePopupOnClick(CPoint(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)));
    case WM_KEYDOWN:
        if (pPopup == nullptr)
            return FALSE;
        pPopup->SendMessage(WM_KEYDOWN, pMsg->wParam, 0);
        return TRUE;
    case WM_SYSKEYUP:
        // The release of Alt is swallowed too, as it would otherwise put the dialog into menu
        // mode.
        return pPopup != nullptr;
    case WM_MOUSEMOVE:
    {
        CPoint point(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
        ::ClientToScreen(pMsg->hwnd, &point);
        return IsPointOutsideActivePopup(point);
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    {
        if (!::IsWindow(pMsg->hwnd))
            return TRUE;
        CPoint point(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
        ::ClientToScreen(pMsg->hwnd, &point);
        // Closing the popup can destroy the window that was hit; TRUE then keeps the message from
        // being dispatched to a dead handle.
        return ClosePopupOnClick(point) || !::IsWindow(pMsg->hwnd);
    }
    case WM_MOUSEWHEEL:
        if (pPopup != nullptr && pPopup->IsScrolling())
            pPopup->SendMessage(WM_MOUSEWHEEL, pMsg->wParam, pMsg->lParam);
        return FALSE;
    default:
        return FALSE;
    }
}

BOOL CVrxPDialogHelper::FilterCommand(WPARAM wParam)
{
    // Accelerators send a high word of 1: 0x00010064 is command 100. With a popup open the
    // shortcut acts as Escape and is not run, though its use is already recorded.
    if (HIWORD(wParam) != 1)
        return FALSE;
    CVrxPToolBar::RecordCommandUse(LOWORD(wParam));
    if (CVrxPPopupMenu* pPopup = OpenPopup())
    {
        pPopup->SendMessage(WM_KEYDOWN, VK_ESCAPE);
        return TRUE;
    }
    if (CVrxPUserToolsManager* pTools = CVrxPUserToolsManager::Instance())
        return pTools->LaunchTool(LOWORD(wParam));
    return FALSE;
}

void CVrxPDialogHelper::TrackActivation(BOOL bActivating, CWnd* pOther)
{
    // The flag is worked out afresh at each change: set when the dialog gains the activation, or
    // when the window taking it answers the status message with nonzero.
    m_pOwner->m_nFlags &= ~WF_STAYACTIVE;
    CWnd* pWnd = bActivating ? m_pOwner : pOther;
    if (pWnd == nullptr || pWnd->GetSafeHwnd() == NULL)
    {
        m_pOwner->SendMessage(WM_NCPAINT, 1);
        return;
    }
    if (pWnd == m_pOwner || pWnd->SendMessage(floatStatusMessage, floatStatusSyncActive) != 0)
        m_pOwner->m_nFlags |= WF_STAYACTIVE;
}

BOOL CVrxPDialogHelper::AdjustNcActive(BOOL bActive) const
{
    if ((m_pOwner->m_nFlags & WF_STAYACTIVE) != 0)
        bActive = TRUE;
    // Tested last so that it wins: a dialog disabled by a modal child shows an inactive caption
    // even with WF_STAYACTIVE set.
    if (!m_pOwner->IsWindowEnabled())
        bActive = FALSE;
    return bActive;
}

// A popup outliving its dialog would report its close to a window that is
// gone: it is dismissed with the dialog, and the hook goes with the guard.
void CVrxPDialogHelper::ForgetOwner()
{
    // Another dialog's guard may be current by now; its hook and popup must not go with this
    // dialog.
    if (s_pCurrentGuard == nullptr || s_pCurrentGuard->m_pOwner != m_pOwner)
        return;
    if (CVrxPPopupMenu* pPopup = OpenPopup())
        ClosePopup(pPopup);
    SetActivePopup(nullptr);
}

void CVrxPDialogHelper::FollowSysColorChange() const
{
    // The globals are shared, so the refresh is left to the main window and not repeated by other
    // open dialogs.
    if (IsMainWindow(m_pOwner))
        VrxPGlobals().RefreshSysColors();
}

void CVrxPDialogHelper::FollowSettingChange() const
{
    if (IsMainWindow(m_pOwner))
        VrxPGlobals().RefreshShellSettings();
}
