// The bar's tooltip: one tool over the whole client area whose text is asked
// for when it shows, from the element under the pointer. The tip is popped
// whenever the pointer reaches another element, so the next one asks again.

#include "ribbon/CVrxPRibbonBar.h"

#include "controls/CToolTipCtrl.h"
#include "foundation/CVrxPToolTipCtrl.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/VrxPMessages.h"

namespace
{
// Width in pixels at which the tip wraps its text; without a maximum width a tooltip control
// doesn't break lines.
const int kMaxTipWidth = 640;
} // namespace

void CVrxPRibbonBar::CreateToolTip()
{
    if (!CVrxPToolTipFactory::MakeToolTip(m_pToolTip, this, CVrxPToolTipFactory::kindRibbon))
    {
        return;
    }
    m_pToolTip->SendMessage(TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
    CRect rectClient;
    GetClientRect(rectClient);
    // The callback text makes the control send TTN_NEEDTEXTA, answered in OnNotify, instead of
    // keeping a fixed string.
    m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &rectClient, toolTipId);
}

void CVrxPRibbonBar::PopToolTip()
{
    if (m_pToolTip != nullptr && ::IsWindow(m_pToolTip->GetSafeHwnd()))
    {
        m_pToolTip->SendMessage(TTM_POP);
    }
}

// The row's elements win over those of the active category; null means the pointer is over
// neither.
CVrxPBaseRibbonElement* CVrxPRibbonBar::TipElementAtPoint(CPoint point)
{
    if (CVrxPBaseRibbonElement* pElement = RowElementAtPoint(point))
    {
        return pElement;
    }
    return m_pActive != nullptr ? m_pActive->ElementAtPoint(point, FALSE) : nullptr;
}

void CVrxPRibbonBar::TrackTipElement(CPoint point)
{
    CVrxPBaseRibbonElement* pElement = TipElementAtPoint(point);
    // One tool covers the whole client area, so moving between buttons never leaves the tool, and
    // without the pop the old text would stay. Moving on to or off an element counts as a change
    // too, since null is compared like any other value.
    if (pElement != m_pTipElement)
    {
        m_pTipElement = pElement;
        PopToolTip();
    }
}

BOOL CVrxPRibbonBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    // Requests from any other control go on to the base class.
    if (pHeader->code != TTN_NEEDTEXTA || m_pToolTip == nullptr || pHeader->hwndFrom != m_pToolTip->GetSafeHwnd())
    {
        return CVrxPControlBar::OnNotify(wParam, lParam, pResult);
    }
    NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(lParam);
    pInfo->hinst = NULL;
    // The text lives in a member because the control reads lpszText after this method has
    // returned.
    m_strTipText.Empty();
    *pResult = 0;
    if (!showToolTips)
    {
        pInfo->lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(m_strTipText));
        *pResult = 1;
        return TRUE;
    }
    // The notification carries no position, so the element is found from where the cursor is now.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    CVrxPBaseRibbonElement* pElement = TipElementAtPoint(point);
    if (pElement != nullptr)
    {
        m_strTipText = pElement->ComposeTooltip();
    }
    // Taken only after the assignment above, which may move the string's buffer.
    pInfo->lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(m_strTipText));
    // The kind check guards the cast below, since only CVrxPToolTipCtrl takes a description.
    if (pElement != nullptr && showToolTipDescriptions && m_pToolTip->IsKindOf(RUNTIME_CLASS(CVrxPToolTipCtrl)))
    {
        static_cast<CVrxPToolTipCtrl*>(m_pToolTip)->AssignDescription(pElement->Description());
    }
    return TRUE;
}

BOOL CVrxPRibbonBar::PreTranslateMessage(MSG* pMsg)
{
    if (m_pToolTip != nullptr && ::IsWindow(m_pToolTip->GetSafeHwnd()) &&
        CVrxPToolTipCtrl::IsRelayedMessage(pMsg->message))
    {
        // Relaying lets the control time the tip and doesn't consume the message, which still
        // reaches the base class.
        m_pToolTip->RelayEvent(pMsg);
    }
    return CVrxPControlBar::PreTranslateMessage(pMsg);
}

LRESULT CVrxPRibbonBar::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    // wParam is a set of tooltip kinds; the tip is made again only when the ribbon's bit is among
    // them.
    if ((static_cast<UINT>(wParam) & CVrxPToolTipFactory::kindRibbon) != 0)
    {
        CreateToolTip();
    }
    return 0;
}
