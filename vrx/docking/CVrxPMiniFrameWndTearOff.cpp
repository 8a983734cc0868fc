// A menu torn off into a floating toolbar while the button is still down:
// the new bar's frame follows the mouse in a loop of its own.
#include "docking/CVrxPMiniFrameWnd.h"

#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/mdi/CVrxPFrameSlots.h"
#include "docking/ole/VrxPOleFrames.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"

#include <vector>

namespace
{
// The frame's top stays this far above the cursor.
const int kGrabDepth = 5;

// The popup and the menus it opened from hide, top first. The menus'
// hooks step aside while their chain is hidden, so the drag gets its keys
// and presses; a submenu's owners would otherwise take them.
std::vector<HWND> HideMenus(CVrxPPopupMenu* pPopupMenu)
{
    std::vector<HWND> hidden;
    for (CVrxPPopupMenu* pMenu = pPopupMenu; pMenu != nullptr; pMenu = pMenu->FindOwnerPopup())
        if (pMenu->IsWindowVisible())
            hidden.insert(hidden.begin(), pMenu->GetSafeHwnd());
    for (HWND hMenu : hidden)
        ::ShowWindow(hMenu, SW_HIDE);
    return hidden;
}

// The toolbar button the popup opened from is drawn again without it.
void RepaintOpeningButton(const CVrxPPopupMenu* pPopupMenu)
{
    const CVrxPToolbarMenuButton* pButton = pPopupMenu->openingButton;
    if (pButton == nullptr || pButton->parent == nullptr || pButton->parent->GetSafeHwnd() == NULL)
        return;
    CRect rect = pButton->rect;
    rect.InflateRect(4, 4);
    pButton->parent->InvalidateRect(&rect);
    pButton->parent->UpdateWindow();
}

// What waits to be painted in the frame and its owner paints before the
// loop holds the messages.
void PaintPending(CWnd* pFrame, CWnd* pOwner)
{
    pFrame->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (pOwner != nullptr)
        pOwner->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Runs until the release (TRUE) or a cancel (FALSE); the frame follows
// the cursor at the grab offset. A right press cancels once its button is
// up again: the click is the drag's, and its release, outside the menus
// shown again, would close them.
BOOL FollowMouse(HWND hBar, HWND hFrame, CSize grab)
{
    BOOL bRightPressed = FALSE;
    while (::GetCapture() == hBar)
    {
        MSG msg;
        if (!::GetMessage(&msg, NULL, 0, 0))
        {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return FALSE;
        }
        switch (msg.message)
        {
        case WM_KEYDOWN:
            if (msg.wParam == VK_ESCAPE)
                return FALSE;
            break;
        case WM_MOUSEMOVE:
            if (!bRightPressed)
                ::SetWindowPos(hFrame, NULL, msg.pt.x - grab.cx, msg.pt.y - grab.cy, 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        case WM_LBUTTONUP:
            if (!bRightPressed)
                return TRUE;
            break;
        case WM_RBUTTONDOWN:
            bRightPressed = TRUE;
            break;
        case WM_RBUTTONUP:
            if (bRightPressed)
                return FALSE;
            [[fallthrough]];
        default:
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
            break;
        }
    }
    return FALSE;
}
} // namespace

int CVrxPMiniFrameWnd::RunFloatingDrag(CVrxPPopupMenu* pPopupMenu)
{
    CVrxPToolBar* pBar = dynamic_cast<CVrxPToolBar*>(m_pBar);
    if (pBar == nullptr || pBar->GetSafeHwnd() == NULL)
        return 0;
    PaintPending(this, ResolveTopLevelFrame(this));
    if (::GetCapture() != NULL)
        return 0;
    RepaintOpeningButton(pPopupMenu);
    const std::vector<HWND> hiddenMenus = HideMenus(pPopupMenu);
    const HWND hBar = pBar->GetSafeHwnd();
    pBar->SetCapture();
    CRect rect;
    GetWindowRect(&rect);
    const CSize grab(rect.Width() / 2, kGrabDepth);
    ::SetCursorPos(rect.left + grab.cx, rect.top + grab.cy);
    const BOOL bAccepted = FollowMouse(hBar, m_hWnd, grab);
    if (::GetCapture() == hBar)
        ::ReleaseCapture();
    if (bAccepted)
    {
        if (!hiddenMenus.empty() && ::IsWindow(hiddenMenus.front()))
            ::SendMessage(hiddenMenus.front(), WM_CLOSE, 0, 0);
        if (CFrameWnd* pTopFrame = ResolveTopLevelFrame(this))
            pTopFrame->SetFocus();
        return 1;
    }
    for (HWND hMenu : hiddenMenus)
        if (::IsWindow(hMenu))
            ::ShowWindow(hMenu, SW_SHOWNOACTIVATE);
    // The frame goes with its bar, whether or not a frame still lists it.
    CVrxPFrameSlots* pSlots = dynamic_cast<CVrxPFrameSlots*>(ResolveTopLevelFrame(this));
    if (pSlots == nullptr)
    {
        CVrxPFrameHelper::DestroyBar(pBar);
        return 0;
    }
    CVrxPFrameHelper& helper = pSlots->FrameHelper();
    helper.ForgetTearOffBar(pBar);
    helper.DiscardBar(pBar);
    return 0;
}
