// The docked tasks pane's caption tips: one tool per navigation button, its
// rectangle taken from the button as the pointer moves in the caption, its
// text asked for when the tip shows.

#include "panes/navigation/CVrxPTasksPane.h"

#include "controls/CToolTipCtrl.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "toolbars/CVrxPPopupMenu.h"

namespace
{
struct CaptionTool
{
    UINT_PTR nTool;
    int nHitCode;
    const char* text;
};

const CaptionTool captionTools[] = {
    {CVrxPTasksPane::backTool, CVrxPMiniFrameTitleButton::hitBack, CVrxPTasksPane::backText},
    {CVrxPTasksPane::forwardTool, CVrxPMiniFrameTitleButton::hitForward, CVrxPTasksPane::forwardText},
    {CVrxPTasksPane::otherPanesTool, CVrxPMiniFrameTitleButton::hitMenuButton, CVrxPTasksPane::otherPanesText},
};
} // namespace

void CVrxPTasksPane::CreateCaptionTooltips()
{
    if (!CVrxPToolTipFactory::MakeToolTip(captionTips, this, CVrxPToolTipFactory::kindDockingPane))
        return;
    const CRect rectNone(0, 0, 0, 0);
    for (const CaptionTool& tool : captionTools)
        captionTips->AddTool(this, LPSTR_TEXTCALLBACK, &rectNone, tool.nTool);
}

void CVrxPTasksPane::OnDestroy()
{
    CVrxPToolTipFactory::DestroyToolTip(captionTips);
    CVrxPDockingControlBar::OnDestroy();
}

LRESULT CVrxPTasksPane::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if ((static_cast<UINT>(wParam) & CVrxPToolTipFactory::kindDockingPane) != 0)
        CreateCaptionTooltips();
    return 0;
}

// Tools lie in client coordinates: the caption is above the client area.
// A hidden button, and every button while the pane floats, has none.
void CVrxPTasksPane::UpdateCaptionTooltipRects()
{
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CPoint origin = rectWindow.TopLeft();
    ScreenToClient(&origin);
    for (const CaptionTool& tool : captionTools)
    {
        const CVrxPMiniFrameTitleButton* pButton = FindCaptionButton(tool.nHitCode);
        CRect rectTool(0, 0, 0, 0);
        if (pButton != nullptr && !pButton->hidden && !IsFloating())
        {
            rectTool = pButton->GetRect();
            rectTool.OffsetRect(origin);
        }
        captionTips->SetToolRect(this, tool.nTool, &rectTool);
    }
}

// Moves over the caption reach the tip as moves in client coordinates, as
// it places its tools.
BOOL CVrxPTasksPane::PreTranslateMessage(MSG* pMsg)
{
    // The second click of a double click is no second press: a caption
    // would fold and unfold again, a task run its command twice. The
    // scroll bar and the toolbar keep theirs, a rapid second click there is
    // a press.
    if (pMsg->message == WM_LBUTTONDBLCLK && pMsg->hwnd == m_hWnd)
    {
        CRect client;
        GetClientRect(&client);
        if (IsToolBoxMode())
            client.DeflateRect(1, 1);
        if (client.PtInRect(CPoint(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)))))
            return TRUE;
    }
    if (captionTips != nullptr && captionTips->GetSafeHwnd() != NULL && pMsg->hwnd == m_hWnd)
    {
        switch (pMsg->message)
        {
        case WM_NCMOUSEMOVE: {
            UpdateCaptionTooltipRects();
            CPoint point(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
            ScreenToClient(&point);
            MSG relayed = *pMsg;
            relayed.message = WM_MOUSEMOVE;
            relayed.wParam = 0;
            relayed.lParam = MAKELPARAM(point.x, point.y);
            captionTips->RelayEvent(&relayed);
            break;
        }
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            captionTips->RelayEvent(pMsg);
            break;
        default:
            break;
        }
    }
    return CVrxPDockingControlBar::PreTranslateMessage(pMsg);
}

BOOL CVrxPTasksPane::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader->code != TTN_NEEDTEXTA || captionTips == nullptr || pHeader->hwndFrom != captionTips->GetSafeHwnd())
        return CVrxPDockingControlBar::OnNotify(wParam, lParam, pResult);
    *pResult = 0;
    if (CVrxPPopupMenu::ActivePopup() != nullptr)
        return TRUE;
    for (const CaptionTool& tool : captionTools)
        if (tool.nTool == pHeader->idFrom)
            reinterpret_cast<NMTTDISPINFOA*>(lParam)->lpszText = const_cast<LPSTR>(tool.text);
    return TRUE;
}
