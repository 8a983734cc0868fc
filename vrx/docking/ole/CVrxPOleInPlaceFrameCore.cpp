/*
 * Holds the part of the in-place frames that does not depend on their base class. The frame
 * template passes each message to HandleMessage before its base class and to AfterMessage
 * afterwards. Activation takes over the global top-level frame override, and deactivation or
 * destruction gives it back. PlaceView fits the view or a print preview into the room the bar
 * manager leaves.
 */
#include "docking/ole/CVrxPOleInPlaceFrameCore.h"

#include "docking/ole/CVrxPOleCntrFrameWnd.h"
#include "docking/preview/CVrxPPrintPreviewView.h"
#include "foundation/VrxPMessages.h"
#include "frames/FrameIds.h"
#include "ole/COleIPFrameWnd.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"
#include "windows/FrameworkMessages.h"

CVrxPOleInPlaceFrameCore::CVrxPOleInPlaceFrameCore(COleIPFrameWnd* pFrame)
    : helper(pFrame), contextHelp(FALSE), previousTopLevelFrame(NULL), m_pFrame(pFrame)
{
    barManager.Create(pFrame);
}

// Runs from the frame's PreCreateWindow, so the helper knows its frame and bar manager before the
// window's first messages.
void CVrxPOleInPlaceFrameCore::PrepareCreate()
{
    helper.frameWindow = m_pFrame;
    helper.barManager = &barManager;
}

void CVrxPOleInPlaceFrameCore::TakeOverride()
{
    // A repeated activation must stop here, or the frame would record itself as the previous one.
    if (VrxPTopLevelFrameOverride == m_pFrame)
        return;
    previousTopLevelFrame = VrxPTopLevelFrameOverride != nullptr ? VrxPTopLevelFrameOverride->GetSafeHwnd() : NULL;
    VrxPTopLevelFrameOverride = m_pFrame;
}

void CVrxPOleInPlaceFrameCore::GiveBackOverride()
{
    // If another frame has taken the override since, it keeps it.
    if (VrxPTopLevelFrameOverride != m_pFrame)
        return;
    // The previous frame was kept as a handle because it may be gone by now; the lookup then gives
    // null and the override is cleared.
    CFrameWnd* pPrevious =
        previousTopLevelFrame != NULL ? dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(previousTopLevelFrame))
                                      : nullptr;
    VrxPTopLevelFrameOverride = pPrevious;
    previousTopLevelFrame = NULL;
}

// TRUE ends the message with result as its answer; FALSE lets the base class handle it as well.
BOOL CVrxPOleInPlaceFrameCore::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // These ids are compared at run time; the test for 0 keeps WM_NULL from matching an id that is
    // 0.
    if (message != 0 && message == VrxTOOLBAR_POPUPMENU)
    {
        result = 1;
        return TRUE;
    }
    if (message != 0 && message == VrxTOOLBAR_CREATE)
    {
        result = reinterpret_cast<LRESULT>(helper.CreateUserToolbar(reinterpret_cast<LPCTSTR>(lParam)));
        return TRUE;
    }
    if (message != 0 && message == VrxTOOLBAR_DELETE)
    {
        result = helper.DeleteUserToolbar(reinterpret_cast<CVrxPToolBar*>(lParam));
        return TRUE;
    }
    switch (message)
    {
    case WM_MENUCHAR:
        return helper.RouteMenuChar(wParam, result);
    case WM_CLOSE:
        helper.OnFrameClosing();
        return FALSE;
    case WM_DESTROY:
        CloseOpenPopup();
        // Destruction may come without a deactivation first; if the override was already given
        // back, this does nothing.
        GiveBackOverride();
        helper.OnFrameDeactivated();
        // The bars going with the frame lay nothing out.
        barManager.EnableLayout(FALSE);
        helper.OnFrameDestroying(NULL);
        return FALSE;
    case WM_IDLEUPDATECMDUI:
        barManager.SendMessageToMiniFrames(WM_IDLEUPDATECMDUI, TRUE, 0);
        // The cast gives null for a container frame of another class or none at all, and only the
        // floating frames are updated.
        if (CVrxPOleCntrFrameWnd* pContainer = dynamic_cast<CVrxPOleCntrFrameWnd*>(m_pFrame->GetContainerFrame()))
            pContainer->UpdateBarsOnIdle();
        return FALSE;
    default:
        return FALSE;
    }
}

void CVrxPOleInPlaceFrameCore::AfterMessage(UINT message, WPARAM wParam)
{
    if (message != WM_ACTIVATE)
        return;
    // The high word tells whether the window is minimised, so only the low word is compared.
    switch (LOWORD(wParam))
    {
    case WA_INACTIVE:
        helper.OnFrameDeactivated();
        CloseOpenPopup();
        GiveBackOverride();
        break;
    case WA_CLICKACTIVE:
        m_pFrame->UpdateWindow();
        TakeOverride();
        break;
    default:
        TakeOverride();
        break;
    }
}

void CVrxPOleInPlaceFrameCore::CloseOpenPopup()
{
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    if (pPopup != nullptr && pPopup->GetSafeHwnd() != NULL)
        pPopup->SendMessage(WM_CLOSE);
}

BOOL CVrxPOleInPlaceFrameCore::PreTranslate(const MSG* pMsg)
{
    // Plain F1 is left to the base class, and a key press never reaches the mouse routing below.
    if (pMsg->message == WM_KEYDOWN)
        return !CVrxPFrameHelper::IsPlainF1KeyDown(pMsg) && helper.HandleMenuKey(static_cast<UINT>(pMsg->wParam));
    return pMsg->message != WM_MOUSEWHEEL && helper.RouteFrameMouse(pMsg);
}

void CVrxPOleInPlaceFrameCore::PlaceView(BOOL bAlways)
{
    // A placed preview ends the work; without one, bAlways FALSE leaves the view where the
    // framework put it.
    if (CVrxPPrintPreviewView::PlaceInFrame(m_pFrame, barManager) || !bAlways)
        return;
    CWnd* pView = m_pFrame->GetDlgItem(AFX_IDW_PANE_FIRST);
    if (pView == nullptr || pView->GetSafeHwnd() == NULL)
        return;
    // A copy, so deflating it leaves the manager's rectangle alone: (0, 30, 400, 300) with borders
    // of 4 puts the view at (4, 34), 392 by 262.
    CRect rect = barManager.GetOuterRect();
    const CRect& border = m_pFrame->m_rectBorder;
    rect.DeflateRect(border.left, border.top, border.right, border.bottom);
    pView->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}
