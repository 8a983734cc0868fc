#include "docking/ole/CVrxPOleInPlaceFrameCore.h"

#include "docking/ole/CVrxPOleCntrFrameWnd.h"
#include "docking/preview/CVrxPPrintPreviewView.h"
#include "foundation/VrxPMessages.h"
#include "frames/FrameIds.h"
#include "ole/COleIPFrameWnd.h"
#include "toolbars/CVrxPToolBar.h"
#include "windows/FrameworkMessages.h"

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
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            GiveBackOverride();
        else
            TakeOverride();
        return FALSE;
    case WM_CLOSE:
        helper.OnFrameClosing();
        return FALSE;
    case WM_DESTROY:
        GiveBackOverride();
        if (m_pFrame->m_hAccelTable != NULL)
        {
            ::DestroyAcceleratorTable(m_pFrame->m_hAccelTable);
            m_pFrame->m_hAccelTable = NULL;
        }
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

BOOL CVrxPOleInPlaceFrameCore::PreTranslate(const MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN)
        return FALSE;
    const BOOL bPlainF1 = pMsg->wParam == VK_F1 && (pMsg->lParam & 0x40000000) == 0 && ::GetKeyState(VK_SHIFT) >= 0 &&
                          ::GetKeyState(VK_CONTROL) >= 0 && ::GetKeyState(VK_MENU) >= 0;
    return !bPlainF1 && helper.HandleMenuKey(static_cast<UINT>(pMsg->wParam));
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
