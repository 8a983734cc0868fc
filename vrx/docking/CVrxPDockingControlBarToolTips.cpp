// The caption buttons' tooltips: tools 1 to 3 cover the close, pin and menu
// buttons, their texts asked for when the tip shows.

#include "docking/CVrxPDockingControlBar.h"

#include "controls/CToolTipCtrl.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/VrxPCaptionTips.h"
#include "docking/VrxPDockingResources.h"
#include "foundation/CVrxPToolTipCtrl.h"
#include "foundation/CVrxPToolTipFactory.h"

#include <algorithm>

#include <windowsx.h>

namespace
{
const int kCaptionTools = 3;
} // namespace

void CVrxPDockingControlBar::CreateCaptionTooltips()
{
    if (!CVrxPToolTipFactory::MakeToolTip(m_pToolTip, this, CVrxPToolTipFactory::kindDockingPane))
        return;
    const CRect rectNone(0, 0, 0, 0);
    for (int nTool = 1; nTool <= kCaptionTools; nTool++)
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &rectNone, static_cast<UINT_PTR>(nTool));
}

// Tool i + 1 covers button i, in client coordinates (the caption lies above
// the client area).
void CVrxPDockingControlBar::UpdateCaptionTooltipRects()
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == NULL)
        return;
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    CPoint origin = rectWindow.TopLeft();
    ScreenToClient(&origin);
    const INT_PTR nTools = std::min<INT_PTR>(m_pToolTip->GetToolCount(), m_captionButtons.GetSize());
    for (INT_PTR i = 0; i < nTools; i++)
    {
        CRect rectTool = m_captionButtons[i]->GetRect();
        rectTool.OffsetRect(origin);
        m_pToolTip->SetToolRect(this, static_cast<UINT_PTR>(i + 1), &rectTool);
    }
}

UINT CVrxPDockingControlBar::CaptionTooltipString(UINT_PTR nTool) const
{
    switch (nTool)
    {
    case 1:
        return VrxPIdsPaneClose;
    case 2:
        return ::GetKeyState(VK_CONTROL) < 0 && m_bAllowsAutoHideAll ? VrxPIdsAutoHideAll : VrxPIdsAutoHideButton;
    case 3:
        return VrxPIdsWindowPosition;
    default:
        return 0;
    }
}

BOOL CVrxPDockingControlBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader->code != TTN_NEEDTEXTA || m_pToolTip == nullptr || pHeader->hwndFrom != m_pToolTip->GetSafeHwnd())
        return CVrxPControlBar::OnNotify(wParam, lParam, pResult);
    *pResult = VrxPSupplyCaptionTipText(lParam, CaptionTooltipString(pHeader->idFrom));
    return TRUE;
}

BOOL CVrxPDockingControlBar::PreTranslateMessage(MSG* pMsg)
{
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL)
    {
        if (CVrxPToolTipCtrl::IsRelayedMessage(pMsg->message))
            m_pToolTip->RelayEvent(pMsg);
        else if (pMsg->message == WM_NCMOUSEMOVE && pMsg->hwnd == m_hWnd)
            RelayCaptionMouseMove(*pMsg);
    }
    return CVrxPControlBar::PreTranslateMessage(pMsg);
}

// The buttons lie on the caption, outside the client area: the tip control
// follows only client mouse moves, so it is told of the move as one, at the
// client point its tools are placed by.
void CVrxPDockingControlBar::RelayCaptionMouseMove(const MSG& msg)
{
    CPoint point(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
    ScreenToClient(&point);
    MSG moved = msg;
    moved.message = WM_MOUSEMOVE;
    moved.wParam = 0;
    moved.lParam = MAKELPARAM(point.x, point.y);
    m_pToolTip->RelayEvent(&moved);
}

LRESULT CVrxPDockingControlBar::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if ((static_cast<UINT>(wParam) & CVrxPToolTipFactory::kindDockingPane) == 0)
        return 0;
    CreateCaptionTooltips();
    UpdateCaptionTooltipRects();
    return 0;
}
