// The caption buttons' tooltips: one tool per button, in list order, its
// text asked for when the tip shows.

#include "docking/CVrxPMiniFrameWnd.h"

#include "controls/CToolTipCtrl.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/VrxPCaptionTips.h"
#include "docking/VrxPDockingResources.h"
#include "foundation/CVrxPToolTipCtrl.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/VrxPToolBarResources.h"

void CVrxPMiniFrameWnd::CreateCaptionTooltips()
{
    if (CVrxPToolTipFactory::MakeToolTip(m_pToolTip, this, CVrxPToolTipFactory::kindMiniFrameCaption))
        m_pToolTip->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void CVrxPMiniFrameWnd::DestroyCaptionTooltips()
{
    CVrxPToolTipFactory::DestroyToolTip(m_pToolTip);
}

// Tools are numbered by position, not tied to a button: while the count stays the same, exchanging
// one button for another needs no rebuild, as the text is looked up when asked for. Going from
// three buttons to two deletes tools 1 to 3 and adds 1 and 2.
void CVrxPMiniFrameWnd::UpdateCaptionTooltips()
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == NULL)
        return;
    const int nButtons = static_cast<int>(m_buttons.GetCount());
    const int nTools = m_pToolTip->GetToolCount();
    if (nTools == nButtons)
        return;
    for (int i = 1; i <= nTools; i++)
        m_pToolTip->DelTool(this, static_cast<UINT_PTR>(i));
    // New tools cover nothing until UpdateCaptionTooltipRects places them, so that call has to
    // follow a rebuild.
    const CRect rectNone(0, 0, 0, 0);
    for (int i = 1; i <= nButtons; i++)
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &rectNone, static_cast<UINT_PTR>(i));
}

// Tool n covers the n-th button, in client coordinates (the caption lies
// above the client area).
void CVrxPMiniFrameWnd::UpdateCaptionTooltipRects()
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == NULL)
        return;
    const int nTools = m_pToolTip->GetToolCount();
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    // The window's corner in client coordinates, usually negative: at (-4, -24), a button at (60,
    // 4) in the window gets its tool at (56, -20).
    CPoint origin = rectWindow.TopLeft();
    ScreenToClient(&origin);
    int nTool = 1;
    for (POSITION pos = m_buttons.GetHeadPosition(); pos != NULL && nTool <= nTools; nTool++)
    {
        const CVrxPMiniFrameTitleButton* pButton = m_buttons.GetNext(pos);
        CRect rectTool(0, 0, 0, 0);
        // A hidden button keeps its tool number but gets an empty rectangle, so the numbers after
        // it still match the list.
        if (!pButton->hidden)
        {
            rectTool = pButton->GetRect();
            rectTool.OffsetRect(origin);
        }
        m_pToolTip->SetToolRect(this, static_cast<UINT_PTR>(nTool), &rectTool);
    }
}

UINT CVrxPMiniFrameWnd::CaptionTooltipString(int nHitCode)
{
    switch (nHitCode)
    {
    case hitClose:
        return VrxPIdsClose;
    case hitPin:
    case hitCode8:
        return VrxPIdsAutoHideButton;
    case hitMenu:
        return VrxPIdsToolbarOptions;
    default:
        return 0;
    }
}

BOOL CVrxPMiniFrameWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader->code != TTN_NEEDTEXTA || m_pToolTip == nullptr || pHeader->hwndFrom != m_pToolTip->GetSafeHwnd())
        return CWnd::OnNotify(wParam, lParam, pResult);
    *pResult = 0;
    // With a popup menu open the request counts as handled, yet no text is supplied.
    if (CVrxPPopupMenu::ActivePopup() != nullptr)
        return TRUE;
    const UINT_PTR nTool = pHeader->idFrom;
    // Tool ids start at 1, list indexes at 0: tool 3 asks for index 2. Id 0, or one past the list,
    // ends as string 0.
    POSITION pos = nTool == 0 ? NULL : m_buttons.FindIndex(static_cast<INT_PTR>(nTool - 1));
    const UINT nString = pos == NULL ? 0 : CaptionTooltipString(m_buttons.GetAt(pos)->HitCode());
    VrxPSupplyCaptionTipText(lParam, nString);
    return TRUE;
}

BOOL CVrxPMiniFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // The tip tracks the mouse through relayed messages; the message itself still takes its normal
    // way.
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != NULL && CVrxPToolTipCtrl::IsRelayedMessage(pMsg->message))
        m_pToolTip->RelayEvent(pMsg);
    return CWnd::PreTranslateMessage(pMsg);
}

LRESULT CVrxPMiniFrameWnd::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if ((static_cast<UINT>(wParam) & CVrxPToolTipFactory::kindMiniFrameCaption) == 0)
        return 0;
    // The order matters: tools need the control, and rectangles need the tools.
    CreateCaptionTooltips();
    UpdateCaptionTooltips();
    UpdateCaptionTooltipRects();
    return 0;
}
