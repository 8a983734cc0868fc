// The panel menu bar's window: painting, the mouse handed to the panel or
// the category, the timers that open and close the shown elements' own
// popups, the context menu and the tooltip.

#include "ribbon/popups/CVrxPRibbonPanelMenuBar.h"

#include "controls/CToolTipCtrl.h"
#include "foundation/CVrxPMemoryDC.h"
#include "foundation/CVrxPToolTipCtrl.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/VrxPMessages.h"
#include "gdi/CPaintDC.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "ribbon/CVrxPRibbonCategory.h"
#include "ribbon/CVrxPRibbonPanel.h"
#include "ribbon/pickers/CVrxPRibbonPaletteButton.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/VrxPTrackMouseLeave.h"

#include <algorithm>

namespace
{
// Wrap width for tip lines. Setting a width at all also lets a tip run over several lines.
constexpr int maxTipWidth = 640;
// AddTool and SetToolRect have to pass the same id, or a resize would miss the one tool the bar
// registers.
constexpr UINT_PTR toolId = 1;
} // namespace

BEGIN_MESSAGE_MAP(CVrxPRibbonPanelMenuBar, CVrxPPopupMenuBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_TIMER()
    ON_WM_CONTEXTMENU()
    ON_WM_VSCROLL()
    ON_REGISTERED_MESSAGE(VrxM_UPDATETOOLTIPS, OnUpdateToolTips)
END_MESSAGE_MAP()

int CVrxPRibbonPanelMenuBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CVrxPPopupMenuBar::OnCreate(lpCreateStruct) == -1)
    {
        return -1;
    }
    // A failure here does not stop the bar from being created. It then runs without tips, which is
    // why the code that uses m_pToolTip tests it for null first.
    CreateToolTip();
    if (m_pPanel != nullptr && m_pPanel->GetPaletteOwner() != nullptr)
    {
        // Created with an empty rectangle, so nothing of it shows until it is given a size.
        // Returning -1 on failure makes the creation of the whole window fail.
        if (!m_scrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), this, 1))
        {
            return -1;
        }
        m_pPanel->SetPaletteScrollBar(&m_scrollBar);
    }
    return 0;
}

// Works from the panel's stored position rather than the thumb's: the scroll code moves that
// position, the result is clamped, and then panel, thumb and screen are brought into line.
// Messages from another scroll bar, or without a palette, go to the base class.
void CVrxPRibbonPanelMenuBar::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CVrxPRibbonPaletteButton* pPalette = m_pPanel != nullptr ? m_pPanel->GetPaletteOwner() : nullptr;
    if (pPalette == nullptr || pScrollBar == nullptr || pScrollBar->GetSafeHwnd() != m_scrollBar.GetSafeHwnd())
    {
        CVrxPPopupMenuBar::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    m_scrollBar.GetScrollInfo(&info, SIF_ALL);
    const int nLine = pPalette->ScrollStep();
    const int nPage = static_cast<int>(info.nPage);
    int nPosition = m_pPanel->GetPaletteScrollPosition();
    switch (nSBCode)
    {
    case SB_LINEUP:
        nPosition -= nLine;
        break;
    case SB_LINEDOWN:
        nPosition += nLine;
        break;
    case SB_PAGEUP:
        nPosition -= nPage;
        break;
    case SB_PAGEDOWN:
        nPosition += nPage;
        break;
    case SB_TOP:
        nPosition = 0;
        break;
    case SB_BOTTOM:
        nPosition = info.nMax;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        nPosition = static_cast<int>(nPos);
        break;
    default:
        return;
    }
    // Keeps the last page filled. With nMax 500 and nPage 200, SB_BOTTOM asks for 500 and gets
    // 300. When the page is larger than the content the inner result is negative and the outer max
    // makes it 0.
    nPosition = std::max(0, std::min(nPosition, info.nMax - nPage));
    // Line and page steps at either end clamp to the position already held, so they cause no
    // repaint.
    if (nPosition == m_pPanel->GetPaletteScrollPosition())
    {
        return;
    }
    // The panel has to move its content before the redraw, which paints at once (RDW_UPDATENOW) so
    // that the icons follow a dragged thumb.
    m_pPanel->ScrollPaletteTo(nPosition);
    m_scrollBar.SetScrollPos(nPosition, TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CVrxPRibbonPanelMenuBar::CreateToolTip()
{
    if (!CVrxPToolTipFactory::MakeToolTip(m_pToolTip, this, CVrxPToolTipFactory::kindRibbon))
    {
        return;
    }
    m_pToolTip->SendMessage(TTM_SETMAXTIPWIDTH, 0, maxTipWidth);
    CRect rectClient;
    GetClientRect(rectClient);
    // One tool covers the whole client area and its text is asked for on demand, so elements can
    // move without any tool being updated. OnNotify finds the element under the cursor when the
    // request comes, and OnSize keeps the rectangle current.
    m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &rectClient, toolId);
}

LRESULT CVrxPRibbonPanelMenuBar::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    // wParam is a set of bits, one per kind of tooltip. The tip is made again only when the ribbon
    // kind is among them.
    if ((static_cast<UINT>(wParam) & CVrxPToolTipFactory::kindRibbon) != 0)
    {
        CreateToolTip();
    }
    return 0;
}

void CVrxPRibbonPanelMenuBar::OnDestroy()
{
    // Timers and tooltip go while the window still exists, before the base class handles the
    // destruction.
    KillTimer(openTimer);
    KillTimer(closeTimer);
    CVrxPToolTipFactory::DestroyToolTip(m_pToolTip);
    CVrxPPopupMenuBar::OnDestroy();
}

void CVrxPRibbonPanelMenuBar::OnPaint()
{
    CPaintDC dcPaint(this);
    // Declared after dcPaint, so it is destroyed first, while the paint DC it was built on is
    // still valid.
    CVrxPMemoryDC memory(dcPaint, this);
    CDC& dc = memory.GetDC();
    CRect rectUpdate = dcPaint.m_ps.rcPaint;
    dc.IntersectClipRect(rectUpdate);
    PaintBar(&dc);
}

BOOL CVrxPRibbonPanelMenuBar::OnEraseBkgnd(CDC*)
{
    // Claims the background as erased, which avoids a flash before each paint. PaintBar therefore
    // has to cover the background itself.
    return TRUE;
}

void CVrxPRibbonPanelMenuBar::OnSize(UINT nType, int cx, int cy)
{
    CVrxPPopupMenuBar::OnSize(nType, cx, cy);
    if (m_pToolTip != nullptr && ::IsWindow(m_pToolTip->GetSafeHwnd()))
    {
        m_pToolTip->SetToolRect(this, toolId, CRect(0, 0, cx, cy));
    }
}

// The category is asked first and the panel only without one, the same order ElementAt and the
// mouse handlers use. The result is null when the bar has neither.
CVrxPBaseRibbonElement* CVrxPRibbonPanelMenuBar::DroppedDownElement() const
{
    if (m_pCategory != nullptr)
    {
        return m_pCategory->FindDroppedDown();
    }
    return m_pPanel != nullptr ? m_pPanel->FindDroppedDown() : nullptr;
}

CVrxPBaseRibbonElement* CVrxPRibbonPanelMenuBar::ElementAt(CPoint point) const
{
    if (m_pCategory != nullptr)
    {
        return m_pCategory->ElementAtPoint(point, FALSE);
    }
    return m_pPanel != nullptr ? m_pPanel->ElementAtPoint(point, FALSE) : nullptr;
}

CPoint CVrxPRibbonPanelMenuBar::CursorInClient() const
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    return point;
}

// Also called directly: OnMouseLeave passes (-1, -1) to say that the mouse has gone, and
// OnLButtonUp passes the current cursor position to refresh the highlight.
void CVrxPRibbonPanelMenuBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CVrxPPopupMenuBar::OnMouseMove(nFlags, point);
    // An element's own popup has the mouse until it closes.
    if (m_pCategory != nullptr ? m_pCategory->FindDroppedDown() != nullptr
                               : m_pPanel != nullptr && !m_pPanel->IsMenuMode() && m_pPanel->FindDroppedDown() != nullptr)
    {
        // A panel in menu mode is exempt from this stop, so its highlight goes on following the
        // mouse while a submenu is open.
        return;
    }
    if (point == CPoint(-1, -1))
    {
        // A leave request serves once, so the next move into the bar has to ask again.
        m_bTrackingLeave = FALSE;
    }
    else if (!m_bTrackingLeave)
    {
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, GetSafeHwnd(), 0};
        // The flag stays clear if the request is refused, and the next move tries again.
        m_bTrackingLeave = EmulateTrackMouseLeave(&track) != 0;
        // The mouse has come in with the left button up, so an element still marked pressed missed
        // its release and would otherwise keep the pressed look.
        if ((nFlags & MK_LBUTTON) == 0 && m_pPanel != nullptr)
        {
            if (CVrxPBaseRibbonElement* pPressed = m_pPanel->FindPressed())
            {
                pPressed->SetPressed(FALSE);
            }
        }
    }
    // A button finds its command and menu parts as it paints: a move that
    // came before the popup's first paint would find none.
    UpdateWindow();
    if (m_pCategory != nullptr)
    {
        m_pCategory->TrackHover(point);
        return;
    }
    if (m_pPanel == nullptr)
    {
        return;
    }
    // Read before TrackHover, which may change it. Only the move that makes the panel hot repaints
    // the whole bar with its children.
    const BOOL bWasHot = m_pPanel->IsHot();
    m_pPanel->TrackHover(TRUE, point);
    if (!bWasHot && ::IsWindow(GetSafeHwnd()))
    {
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

void CVrxPRibbonPanelMenuBar::OnMouseLeave()
{
    m_bTrackingLeave = FALSE;
    CRect rectClient;
    GetClientRect(rectClient);
    // A leave reported while the cursor is still over the client area is ignored. The flag was
    // cleared above, so the next move starts tracking again.
    if (rectClient.PtInRect(CursorInClient()))
    {
        return;
    }
    OnMouseMove(0, CPoint(-1, -1));
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CVrxPRibbonPanelMenuBar::OnLButtonDown(UINT, CPoint point)
{
    // An open popup is closed before the press is handed on, so that the press does not act beside
    // it.
    if (CVrxPBaseRibbonElement* pOpen = DroppedDownElement())
    {
        pOpen->ClosePopup();
    }
    if (m_pCategory != nullptr)
    {
        m_pCategory->PressAt(point);
    }
    else if (m_pPanel != nullptr)
    {
        m_pPanel->PressAt(point);
    }
}

void CVrxPRibbonPanelMenuBar::OnLButtonUp(UINT, CPoint point)
{
    if (m_pCategory != nullptr)
    {
        m_pCategory->ReleaseAt(point);
    }
    else if (m_pPanel != nullptr)
    {
        m_pPanel->ReleaseAt(point);
    }
    // Handling the release may close the popup and destroy this window with it, so the highlight
    // is refreshed only if the window is still there. The cursor is read afresh because it may
    // have moved meanwhile.
    if (::IsWindow(GetSafeHwnd()))
    {
        OnMouseMove(0, CursorInClient());
    }
}

void CVrxPRibbonPanelMenuBar::OnLButtonDblClk(UINT, CPoint point)
{
    if (ClosesPopupOnDoubleClick())
    {
        if (CVrxPBaseRibbonElement* pOpen = DroppedDownElement())
        {
            pOpen->ClosePopup();
        }
    }
    if (CVrxPBaseRibbonElement* pElement = ElementAt(CursorInClient()))
    {
        pElement->OnDoubleClick(point);
    }
}

void CVrxPRibbonPanelMenuBar::OnTimer(UINT_PTR nIDEvent)
{
    const CPoint point = CursorInClient();
    if (nIDEvent == openTimer)
    {
        // Windows timers repeat until killed, so killing each one on its first tick turns it into
        // a single delay.
        KillTimer(openTimer);
        HideToolTip();
        // The mouse is back on the element whose popup is open, so that popup stays and the
        // pending element is left unopened.
        if (m_pOpenElement != nullptr && m_pOpenElement->GetElementRect().PtInRect(point))
        {
            return;
        }
        CloseOpenSubmenu();
        // Taken out of the member before OpenPopup runs, so that code called while the popup opens
        // finds no pending element.
        CVrxPBaseRibbonElement* pPending = m_pPendingElement;
        m_pPendingElement = nullptr;
        // If the mouse has gone to another element during the delay, the highlight is gone and
        // nothing opens.
        if (pPending != nullptr && pPending->HighlightedFlag())
        {
            pPending->OpenPopup();
        }
        return;
    }
    if (nIDEvent == closeTimer)
    {
        KillTimer(closeTimer);
        if (m_pOpenElement == nullptr)
        {
            return;
        }
        CRect rectKeep = m_pOpenElement->GetElementRect();
        if (CVrxPRibbonButton* pButton = dynamic_cast<CVrxPRibbonButton*>(m_pOpenElement))
        {
            // For a button with a separate menu part only that part keeps the popup open. If the
            // element spans x 0 to 100 and its menu part 80 to 100, a cursor at 90 keeps the popup
            // and one at 40 closes it.
            if (!pButton->GetMenuPartRect().IsRectEmpty())
            {
                rectKeep = pButton->GetMenuPartRect();
            }
        }
        if (rectKeep.PtInRect(point))
        {
            return;
        }
        CloseOpenElementNow();
        return;
    }
    CVrxPPopupMenuBar::OnTimer(nIDEvent);
}

void CVrxPRibbonPanelMenuBar::OnContextMenu(CWnd*, CPoint point)
{
    const BOOL bInPanelMenu = m_pPanel != nullptr && m_pPanel->IsInPanelMenu();
    // Inside a panel menu the context menu comes up only for the quick access overflow. A left
    // button held down means a press is still under way, so no menu interrupts it.
    if (!AllowsContextMenu() || !m_bContextMenuAllowed || (bInPanelMenu && !m_bQuickAccessOverflow) ||
        (::GetKeyState(VK_LBUTTON) & 0x8000) != 0)
    {
        return;
    }
    if (CVrxPBaseRibbonElement* pOpen = DroppedDownElement())
    {
        pOpen->ClosePopup();
    }
    // Otherwise an element's popup could still open while the context menu is up.
    KillTimer(openTimer);
    // The message carries screen coordinates. The hit test needs client ones, while the menu is
    // placed with the original point.
    CPoint pointClient = point;
    ScreenToClient(&pointClient);
    CVrxPBaseRibbonElement* pElement = ElementAt(pointClient);
    if (CVrxPRibbonBar* pBar = GetRibbonBar())
    {
        pBar->ShowQuickAccessMenu(this, point.x, point.y, pElement);
    }
}

BOOL CVrxPRibbonPanelMenuBar::PreTranslateMessage(MSG* pMsg)
{
    if (m_pToolTip != nullptr && ::IsWindow(m_pToolTip->GetSafeHwnd()) &&
        CVrxPToolTipCtrl::IsRelayedMessage(pMsg->message))
    {
        // Relayed before the base class sees the message, since the base may consume it and the
        // tip would then miss the mouse movement.
        m_pToolTip->RelayEvent(pMsg);
    }
    return CVrxPPopupMenuBar::PreTranslateMessage(pMsg);
}

BOOL CVrxPRibbonPanelMenuBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader->code != TTN_NEEDTEXTA || m_pToolTip == nullptr || pHeader->hwndFrom != m_pToolTip->GetSafeHwnd())
    {
        return CVrxPPopupMenuBar::OnNotify(wParam, lParam, pResult);
    }
    // Only the active popup's tips show.
    CVrxPPopupMenu* pActive = CVrxPPopupMenu::ActivePopup();
    if (pActive != nullptr && pActive != GetParent())
    {
        *pResult = 0;
        return TRUE;
    }
    NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(lParam);
    pInfo->hinst = NULL;
    // The tooltip reads the text through the pointer after this handler has returned, so the
    // string has to outlive the call.
    static CString s_strTipText;
    s_strTipText.Empty();
    pInfo->lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(s_strTipText));
    CVrxPRibbonBar* pBar = GetRibbonBar();
    if (pBar != nullptr && !pBar->showToolTips)
    {
        *pResult = 1;
        return TRUE;
    }
    CVrxPBaseRibbonElement* pElement = ElementAt(CursorInClient());
    if (pElement != nullptr)
    {
        s_strTipText = pElement->ComposeTooltip();
        // Set again because the assignment may have moved the string's buffer.
        pInfo->lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(s_strTipText));
    }
    *pResult = 0;
    // Past this point pElement cannot be null, since only an element can have supplied text.
    if (s_strTipText.IsEmpty())
    {
        return TRUE;
    }
    // Descriptions are on when there is no ribbon bar to ask. The class is checked because only
    // CVrxPToolTipCtrl takes a description.
    if ((pBar == nullptr || pBar->showToolTipDescriptions) && m_pToolTip->IsKindOf(RUNTIME_CLASS(CVrxPToolTipCtrl)))
    {
        static_cast<CVrxPToolTipCtrl*>(m_pToolTip)->AssignDescription(pElement->Description());
    }
    return TRUE;
}
