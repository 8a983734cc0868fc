/*
 * Hands mouse and keyboard input to the bar's parts. A press is offered to the main button, the
 * tabs, the context captions and the row elements in turn, and what none of them takes goes to the
 * active category. Row elements without a popup and the active category capture the mouse, and
 * m_bCaptured ties the later release to that press. Highlighted and pressed row elements are
 * looked up in their groups each time, so no pointer is left over when a row is rebuilt.
 */
#include "ribbon/CVrxPRibbonBar.h"

#include "ribbon/CVrxPRibbonCategoryTabElement.h"
#include "ribbon/CVrxPRibbonContextCaption.h"
#include "ribbon/mainpanel/CVrxPRibbonMainButton.h"
#include "toolbars/VrxPTrackMouseLeave.h"

CVrxPRibbonCategoryTabElement* CVrxPRibbonBar::TabAtPoint(CPoint point)
{
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
    {
        CVrxPRibbonCategoryTabElement& tab = m_categories[i]->GetTab();
        if (tab.GetElementRect().PtInRect(point))
        {
            return &tab;
        }
    }
    return nullptr;
}

// The order decides which group answers first for a point, and also whose highlighted or pressed
// element is found first.
std::array<CVrxPRibbonButtonsGroup*, 3> CVrxPRibbonBar::RowGroups()
{
    return {&m_quickAccess, &m_tabRowElements, &m_frameButtons};
}

CVrxPBaseRibbonElement* CVrxPRibbonBar::RowElementAtPoint(CPoint point)
{
    for (CVrxPRibbonButtonsGroup* pGroup : RowGroups())
    {
        if (CVrxPBaseRibbonElement* pElement = pGroup->ElementAtPoint(point))
        {
            return pElement;
        }
    }
    return nullptr;
}

CVrxPBaseRibbonElement* CVrxPRibbonBar::GetHighlightedElement()
{
    for (CVrxPRibbonButtonsGroup* pGroup : RowGroups())
    {
        if (CVrxPBaseRibbonElement* pFound = pGroup->FindHighlighted())
        {
            return pFound;
        }
    }
    return nullptr;
}

CVrxPBaseRibbonElement* CVrxPRibbonBar::GetPressedElement()
{
    for (CVrxPRibbonButtonsGroup* pGroup : RowGroups())
    {
        if (CVrxPBaseRibbonElement* pFound = pGroup->FindPressed())
        {
            return pFound;
        }
    }
    return nullptr;
}

// Moves the highlight from the current row element to the given one; null just clears it. The
// early return spares a redraw on every mouse move within the same element.
void CVrxPRibbonBar::HighlightRowElement(CVrxPBaseRibbonElement* pElement)
{
    CVrxPBaseRibbonElement* pCurrent = GetHighlightedElement();
    if (pCurrent == pElement)
    {
        return;
    }
    if (pCurrent != nullptr)
    {
        pCurrent->SetHighlighted(FALSE);
        pCurrent->Redraw();
    }
    if (pElement != nullptr)
    {
        pElement->SetHighlighted(TRUE);
        pElement->Redraw();
    }
}

void CVrxPRibbonBar::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    if (!m_bTracking)
    {
        // Windows drops a leave request once WM_MOUSELEAVE has been sent, so a new one is made on
        // the first move after that.
        m_bTracking = TrackPointerLeave();
    }
    CVrxPBaseRibbonElement* pRowElement = RowElementAtPoint(point);
    CVrxPBaseRibbonElement* pPressed = GetPressedElement();
    // A pressed row element stays the only hot one until the release.
    if (pPressed == nullptr || pRowElement == pPressed)
    {
        HighlightRowElement(pRowElement);
    }
    else
    {
        HighlightRowElement(nullptr);
    }
    if (pRowElement != nullptr)
    {
        pRowElement->OnPointerMove(point);
    }
    TrackTipElement(point);
    // While a row element is held down, the active category gets no hover, so nothing there lights
    // up under the pointer.
    if (m_pActive != nullptr && pPressed == nullptr)
    {
        m_pActive->TrackHover(point);
    }
}

void CVrxPRibbonBar::OnMouseLeave()
{
    m_bTracking = FALSE;
    // Held, the bar follows the pointer until the release, which looks again.
    if (m_bCaptured)
    {
        return;
    }
    ForgetPointer();
}

// Drops every trace of hovering, in the rows and in the active category. Used when the pointer
// leaves and when a release finds it elsewhere.
void CVrxPRibbonBar::ForgetPointer()
{
    HighlightRowElement(nullptr);
    if (m_pActive != nullptr)
    {
        m_pActive->DropHighlight();
        m_pActive->HoverPanel(nullptr, CPoint(-1, -1));
    }
}

void CVrxPRibbonBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Not the control bar's: a press never drags the ribbon.
    CWnd::OnLButtonDown(nFlags, point);
    if (m_pMainButton != nullptr && m_pMainButton->GetElementRect().PtInRect(point))
    {
        m_pMainButton->OnPress(point);
        return;
    }
    if (CVrxPRibbonCategoryTabElement* pTab = TabAtPoint(point))
    {
        pTab->OnPress(point);
        return;
    }
    if (CVrxPRibbonContextCaption* pCaption = ContextCaptionAtPoint(point))
    {
        pCaption->OnPress(point);
        return;
    }
    if (CVrxPBaseRibbonElement* pRowElement = RowElementAtPoint(point))
    {
        HighlightRowElement(pRowElement);
        // A disabled element still lights up but is neither pressed nor given the capture, so the
        // release after it is ignored.
        if (pRowElement->DisabledFlag())
        {
            return;
        }
        pRowElement->SetPressed(TRUE);
        pRowElement->Redraw();
        // An element that opens a menu runs it here; the mouse is the menu's then.
        if (!pRowElement->OpensPopup())
        {
            // The capture is taken before OnPress, so that a release outside the bar still reaches
            // OnLButtonUp and ends the press.
            SetCapture();
            m_bCaptured = TRUE;
        }
        pRowElement->OnPress(point);
        // Without the capture OnLButtonUp returns early and would never clear the pressed flag, so
        // that is done here once the popup's call returns.
        if (pRowElement->OpensPopup() && pRowElement->PressedFlag())
        {
            pRowElement->SetPressed(FALSE);
            pRowElement->Redraw();
        }
        return;
    }
    if (m_pActive == nullptr)
    {
        return;
    }
    m_pActive->TrackHover(point);
    SetCapture();
    m_bCaptured = TRUE;
    m_pActive->PressAt(point);
}

void CVrxPRibbonBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    // Only a press that took the capture is completed here; presses on the main button, tabs and
    // context captions were dealt with on the way down.
    if (!m_bCaptured)
    {
        return;
    }
    // Cleared before the command runs, so that a leave arriving during it is acted on by
    // OnMouseLeave and not let pass.
    m_bCaptured = FALSE;
    ::ReleaseCapture();
    // The command run by OnRelease may destroy the bar. The handle is kept in a local so that the
    // check needs no member of an object that may be gone.
    const HWND hWnd = GetSafeHwnd();
    if (CVrxPBaseRibbonElement* pPressed = GetPressedElement())
    {
        pPressed->OnRelease(point);
        if (!::IsWindow(hWnd))
        {
            return;
        }
        // A command's handler may have reloaded the rows: ask them again.
        if (CVrxPBaseRibbonElement* pStill = GetPressedElement())
        {
            pStill->SetPressed(FALSE);
            pStill->Redraw();
        }
        HighlightRowElement(RowElementAtPoint(point));
    }
    else if (m_pActive != nullptr)
    {
        m_pActive->ReleaseAt(point);
    }
    if (::IsWindow(hWnd))
    {
        FollowPointerAfterRelease();
    }
}

// Asks where the cursor is now instead of using the release point, since a command may have run in
// between. Over the bar or one of its children the leave request is renewed; anywhere else the
// hover state is dropped.
void CVrxPRibbonBar::FollowPointerAfterRelease()
{
    // A leave that came while the bar held the pointer (a popup opened
    // under it) was let pass and ended the tracking.
    CPoint cursor;
    ::GetCursorPos(&cursor);
    const HWND hUnder = ::WindowFromPoint(cursor);
    if (hUnder == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), hUnder))
    {
        m_bTracking = TrackPointerLeave();
    }
    else
    {
        ForgetPointer();
    }
}

BOOL CVrxPRibbonBar::TrackPointerLeave()
{
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, GetSafeHwnd(), 0};
    return EmulateTrackMouseLeave(&track) != 0;
}

void CVrxPRibbonBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDblClk(nFlags, point);
    if (CVrxPRibbonCategoryTabElement* pTab = TabAtPoint(point))
    {
        pTab->OnDoubleClick(point);
    }
}

void CVrxPRibbonBar::OnContextMenu(CWnd*, CPoint point)
{
    // The message brings screen coordinates: the hit tests need them converted, while the menu
    // takes them as they came.
    CPoint pointClient = point;
    ScreenToClient(&pointClient);
    CVrxPBaseRibbonElement* pElement = RowElementAtPoint(pointClient);
    if (pElement == nullptr && m_pActive != nullptr)
    {
        pElement = m_pActive->ElementAtPoint(pointClient, FALSE);
    }
    ShowQuickAccessMenu(this, point.x, point.y, pElement);
}

UINT CVrxPRibbonBar::OnGetDlgCode()
{
    // In a dialog the arrow keys would otherwise move the focus; this lets them reach OnKeyDown.
    return DLGC_WANTARROWS;
}

void CVrxPRibbonBar::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_LEFT || nChar == VK_RIGHT)
    {
        ActivateNeighbourTab(nChar == VK_LEFT ? -1 : 1);
        return;
    }
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

// Steps over hidden categories and stops at either end without wrapping. With category 1 active
// and 2 hidden, a step of 1 activates 3. With none active the search starts from -1, so a step
// right begins at category 0 and a step left finds nothing.
void CVrxPRibbonBar::ActivateNeighbourTab(int nStep)
{
    INT_PTR nCurrent = -1;
    for (INT_PTR i = 0; i < m_categories.GetSize(); ++i)
    {
        if (m_categories[i] == m_pActive)
        {
            nCurrent = i;
        }
    }
    for (INT_PTR i = nCurrent + nStep; i >= 0 && i < m_categories.GetSize(); i += nStep)
    {
        if (m_categories[i]->IsVisible())
        {
            SetActiveCategory(m_categories[i]);
            return;
        }
    }
}
