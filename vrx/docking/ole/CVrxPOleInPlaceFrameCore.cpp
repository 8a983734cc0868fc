#include "docking/ole/CVrxPOleInPlaceFrameCore.h"

#include "docking/ole/CVrxPOleCntrFrameWnd.h"
#include "docking/preview/CVrxPPrintPreviewView.h"
#include "foundation/VrxPMessages.h"
#include "frames/FrameIds.h"
#include "ole/COleIPFrameWnd.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolBar.h"
#include "windows/FrameworkMessages.h"

#include <vector>

CVrxPOleInPlaceFrameCore::CVrxPOleInPlaceFrameCore(COleIPFrameWnd* pFrame)
    : helper(pFrame), contextHelp(FALSE), previousTopLevelFrame(NULL), m_pFrame(pFrame)
{
    barManager.Create(pFrame);
}

void CVrxPOleInPlaceFrameCore::PrepareCreate()
{
    helper.frameWindow = m_pFrame;
    helper.barManager = &barManager;
}

void CVrxPOleInPlaceFrameCore::TakeOverride()
{
    if (VrxPTopLevelFrameOverride == m_pFrame)
        return;
    previousTopLevelFrame = VrxPTopLevelFrameOverride != nullptr ? VrxPTopLevelFrameOverride->GetSafeHwnd() : NULL;
    VrxPTopLevelFrameOverride = m_pFrame;
}

void CVrxPOleInPlaceFrameCore::GiveBackOverride()
{
    if (VrxPTopLevelFrameOverride != m_pFrame)
        return;
    CFrameWnd* pPrevious =
        previousTopLevelFrame != NULL ? dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(previousTopLevelFrame))
                                      : nullptr;
    VrxPTopLevelFrameOverride = pPrevious;
    previousTopLevelFrame = NULL;
}

BOOL CVrxPOleInPlaceFrameCore::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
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
        if (!helper.RouteMnemonicKey(LOWORD(wParam)))
            return FALSE;
        result = static_cast<LRESULT>(0xFFFF0002u);
        return TRUE;
    case WM_CLOSE:
        helper.OnFrameClosing();
        return FALSE;
    case WM_DESTROY:
        CloseOpenPopup();
        GiveBackOverride();
        helper.OnFrameDeactivated();
        if (m_pFrame->m_hAccelTable != NULL)
        {
            ::DestroyAcceleratorTable(m_pFrame->m_hAccelTable);
            m_pFrame->m_hAccelTable = NULL;
        }
        DestroyChildWindows();
        return FALSE;
    case WM_IDLEUPDATECMDUI:
        for (POSITION pos = barManager.GetMiniFrames().GetHeadPosition(); pos != NULL;)
        {
            CWnd* pMiniFrame = static_cast<CWnd*>(barManager.GetMiniFrames().GetNext(pos));
            if (pMiniFrame->GetSafeHwnd() != NULL)
                pMiniFrame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        }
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

void CVrxPOleInPlaceFrameCore::DestroyChildWindows()
{
    std::vector<HWND> children;
    for (HWND hChild = ::GetTopWindow(m_pFrame->GetSafeHwnd()); hChild != NULL;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        children.push_back(hChild);
    for (HWND hChild : children)
    {
        if (::IsWindow(hChild) && ::GetParent(hChild) == m_pFrame->GetSafeHwnd())
            ::DestroyWindow(hChild);
    }
}

namespace
{
// The pointer lies on none of the open popups.
BOOL IsOutsideOpenPopups(CPoint point)
{
    for (CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup(); pPopup != nullptr; pPopup = pPopup->OwnerPopup())
    {
        if (pPopup->GetSafeHwnd() == NULL)
            continue;
        CRect rect;
        pPopup->GetWindowRect(&rect);
        if (rect.PtInRect(point))
            return FALSE;
    }
    return TRUE;
}

CPoint ScreenPointOf(const MSG* pMsg)
{
    CPoint point(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
    ::ClientToScreen(pMsg->hwnd, &point);
    return point;
}
} // namespace

BOOL CVrxPOleInPlaceFrameCore::PreTranslate(const MSG* pMsg)
{
    switch (pMsg->message)
    {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
        return helper.HandleMenuMouse(
            pMsg->message, CPoint(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam))),
            pMsg->hwnd);
    case WM_KEYDOWN:
    {
        const BOOL bPlainF1 = pMsg->wParam == VK_F1 && (pMsg->lParam & 0x40000000) == 0 &&
                              ::GetKeyState(VK_SHIFT) >= 0 && ::GetKeyState(VK_CONTROL) >= 0 &&
                              ::GetKeyState(VK_MENU) >= 0;
        return !bPlainF1 && helper.HandleMenuKey(static_cast<UINT>(pMsg->wParam));
    }
    case WM_MOUSEMOVE:
        return CVrxPPopupMenu::ActivePopup() != nullptr && !CVrxPToolBar::customizeMode &&
               IsOutsideOpenPopups(ScreenPointOf(pMsg));
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        // The press may close the window it was meant for.
        return helper.HandleMenuMouse(pMsg->message, ScreenPointOf(pMsg), pMsg->hwnd) || !::IsWindow(pMsg->hwnd);
    default:
        return FALSE;
    }
}

void CVrxPOleInPlaceFrameCore::PlaceView(BOOL bAlways)
{
    const BOOL bPreview =
        barManager.IsPrintPreview() && dynamic_cast<CVrxPPrintPreviewView*>(m_pFrame->GetActiveView()) != nullptr;
    CWnd* pView = m_pFrame->GetDlgItem(AFX_IDW_PANE_FIRST);
    if ((!bAlways && !bPreview) || pView == nullptr || pView->GetSafeHwnd() == NULL)
        return;
    CRect rect = barManager.GetOuterRect();
    const CRect& border = m_pFrame->m_rectBorder;
    rect.DeflateRect(border.left, border.top, border.right, border.bottom);
    pView->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}
