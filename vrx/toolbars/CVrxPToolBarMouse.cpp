// The mouse on the bar: hot tracking (across bars too while a menu is open),
// pressing and releasing buttons, and dragging the bar by its gripper.

#include "toolbars/CVrxPToolBar.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPLibrary.h"
#include "toolbars/CVrxPMenuSound.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/CVrxPToolbarSystemMenuButton.h"
#include "toolbars/VrxPTrackMouseLeave.h"
#include "toolbars/controls/CVrxPDropDownToolbarButton.h"

#include <vector>

// The gripper answers as a caption, so a press on it drags the bar.
LRESULT CVrxPToolBar::OnNcHitTest(CPoint point)
{
    CRect rectGripper;
    m_painter.GripperRect(&rectGripper, FALSE);
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (rectGripper.PtInRect(CPoint(point.x - rectWindow.left, point.y - rectWindow.top)))
        return HTCAPTION;
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    return rectClient.PtInRect(point) ? HTCLIENT : HTBORDER;
}

void CVrxPToolBar::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (nHitTest == HTCAPTION && !IsDragging() && CanFloat())
    {
        BeginDragFromCursor(TRUE);
        return;
    }
    CVrxPControlBar::OnNcLButtonDown(nHitTest, point);
}

void CVrxPToolBar::SetHotIndex(int nIndex)
{
    if (nIndex == m_nHot)
        return;
    // Only the buttons that lose and gain the highlight are drawn again.
    for (int nChanged : {m_nHot, nIndex})
        InvalidateButtonAt(nChanged);
    m_nHot = nIndex;
}

void CVrxPToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    // The bar dragged by the mouse moves in its own handling.
    if (IsDragging())
    {
        CVrxPControlBar::OnMouseMove(nFlags, point);
        return;
    }
    // In customise mode buttons are selected and dragged, never hot.
    if (customizeMode && !m_bLocked)
    {
        if (m_pStretched != nullptr)
            StretchTo(point);
        return;
    }
    if (point == m_lastMouse)
        return;
    m_lastMouse = point;
    // The leave notice of the bar left behind may come late or not at all
    // when the mouse goes straight onto another bar. A bar keeps its
    // highlight for the pointer gone into the menu it opened.
    if (hoveredBar != this)
    {
        if (hoveredBar != nullptr && !IsMenuOpenedFrom(hoveredBar))
        {
            hoveredBar->m_bTrackingLeave = FALSE;
            hoveredBar->m_lastMouse = CPoint(-1, -1);
            hoveredBar->SetHotIndex(-1);
            hoveredBar->m_nKeyboard = -1;
            hoveredBar->UpdateWindow();
        }
        hoveredBar = this;
    }
    int nHit = ButtonIndexAtPoint(point);
    // The highlight stays for the keys of a focused bar that gives the focus
    // back when done, while the mouse is over no button, and while an open
    // menu keeps the keys to itself.
    if (nHit < 0 && restoresFocus && ::GetFocus() == m_hWnd)
        return;
    if (const CVrxPToolbarMenuButton* pOpen = FindOpenMenuButton())
        if (pOpen->CapturesKeyboard())
            return;
    const CVrxPToolbarButton* pHit = ButtonAt(nHit);
    if (pHit != nullptr && (pHit->style & CVrxPToolbarButton::styleDisabled) != 0 && !HighlightsDisabledItems())
        nHit = -1;
    if (!m_bTrackingLeave)
    {
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, 0};
        m_bTrackingLeave = EmulateTrackMouseLeave(&track) != 0;
    }
    if (nHit == m_nHot)
        return;
    if (pHit != nullptr && nHit >= 0 && (m_nPressed < 0 || m_nPressed == nHit))
        ShowCommandPrompt(pHit->commandId);
    else if (nHit < 0 && m_nPressed < 0)
        SendIdlePrompt();
    // The pressed button looks pressed only while the mouse is over it.
    if (CVrxPToolbarButton* pPressed = ButtonAt(m_nPressed))
    {
        const UINT nStyle = nHit == m_nPressed ? pPressed->style | CVrxPToolbarButton::stylePressed
                                                : pPressed->style & ~CVrxPToolbarButton::stylePressed;
        ChangeButtonStyle(m_nPressed, nStyle);
    }
    SetHotIndex(nHit);
    SetHighlightedIndex(nHit);
    UpdateWindow();
}

// The hot-track hook hands the moves on while a menu is open. A menu item
// whose submenu is open stays lit while the pointer goes into the submenu.
void CVrxPToolBar::OnMouseLeave()
{
    if (IsHotTrackHookInstalled())
        return;
    if (ShowsButtonAsMenuItem(nullptr) && !customizeMode && FindOpenMenuButton() != nullptr)
        return;
    m_bTrackingLeave = FALSE;
    m_lastMouse = CPoint(-1, -1);
    if (m_nHot < 0)
    {
        SendIdlePrompt();
        return;
    }
    if (HasKeyboardForHighlight() || m_nPressed >= 0 || KeepsHighlightWithoutFocus())
        return;
    const CVrxPToolbarMenuButton* pHot = dynamic_cast<const CVrxPToolbarMenuButton*>(HotButton());
    const BOOL bPopupOpen = pHot != nullptr && pHot->popup != nullptr;
    SetHotIndex(-1);
    m_nKeyboard = -1;
    UpdateWindow();
    if (!bPopupOpen)
        SendIdlePrompt();
}

BOOL CVrxPToolBar::IsMenuOpenedFrom(const CVrxPToolBar* pBar) const
{
    const CVrxPPopupMenu* pPopup = dynamic_cast<const CVrxPPopupMenu*>(GetParent());
    return pPopup != nullptr && pPopup->OpeningToolbar() == pBar;
}

// A disabled button is not pressed; a pressed one shows its prompt and
// holds the mouse until it is released. A press the button takes itself
// (a menu opened or closed) ends at once: its release must not hand the
// focus away from the bar while the menu it opened is shown.
void CVrxPToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (HandleCustomizePress(nFlags, point))
        return;
    // A bar inside another bar gives that bar the focus, as a right press does.
    if (dynamic_cast<CVrxPControlBar*>(GetParent()) != nullptr)
        GetParent()->SetFocus();
    const int nHit = ButtonIndexAtPoint(point);
    CVrxPToolbarButton* pButton = ButtonAt(nHit);
    m_nPressed = -1;
    if (pButton == nullptr)
    {
        // Between and after the buttons the bar is its own handle.
        if (CanFloat())
            ::SetCursor(VrxPGlobals().cursorMove);
        CVrxPControlBar::OnLButtonDown(nFlags, point);
        return;
    }
    UpdateButtonCmdUI(nHit);
    // A disabled drop-down or menu still opens: its items decide for
    // themselves.
    if ((pButton->style & CVrxPToolbarButton::styleDisabled) != 0 &&
        dynamic_cast<CVrxPDropDownToolbarButton*>(pButton) == nullptr &&
        dynamic_cast<CVrxPToolbarMenuButton*>(pButton) == nullptr)
        return;
    m_nPressed = nHit;
    ChangeButtonStyle(nHit, pButton->style | CVrxPToolbarButton::stylePressed);
    ShowCommandPrompt(pButton->commandId);
    Invalidate();
    m_bHandlingPress = TRUE;
    m_pressPoint = point;
    const BOOL bTaken = pButton->HandleClick(this, FALSE);
    m_bHandlingPress = FALSE;
    if (!bTaken)
    {
        m_hPreviousCapture = ::SetCapture(m_hWnd);
        return;
    }
    m_nPressed = -1;
    if (ButtonAt(nHit) == pButton)
        ChangeButtonStyle(nHit, pButton->style & ~CVrxPToolbarButton::stylePressed);
    SetHotIndex(-1);
}

BOOL CVrxPToolBar::GetPressPoint(CPoint& point) const
{
    if (m_bHandlingPress)
        point = m_pressPoint;
    return m_bHandlingPress;
}

// A double click on a button is the button's to answer, and then a press
// like the first click (the system menu button's answer is all); elsewhere
// the bar floats or docks.
void CVrxPToolBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CVrxPToolbarButton* pButton = ButtonAt(ButtonIndexAtPoint(point));
    if (pButton == nullptr)
    {
        CVrxPControlBar::OnLButtonDblClk(nFlags, point);
        return;
    }
    const BOOL bSystemMenu = dynamic_cast<CVrxPToolbarSystemMenuButton*>(pButton) != nullptr;
    pButton->HandleDoubleClick(this);
    if (!bSystemMenu)
        OnLButtonDown(nFlags, point);
}

// Released over the pressed button: a check box toggles (an indeterminate
// one becomes checked) and the command goes to the owner. Released
// elsewhere: nothing is sent and the style is as before the press.
void CVrxPToolBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_pStretched != nullptr)
    {
        EndStretch(point, TRUE);
        return;
    }
    if (IsDragging())
    {
        CVrxPControlBar::OnLButtonUp(nFlags, point);
        return;
    }
    const int nPressed = m_nPressed;
    // Away from the buttons the release is the bar's: it may end a drag of
    // its floating frame.
    if (nPressed < 0)
    {
        if (ButtonIndexAtPoint(point) >= 0)
            return;
        const HWND hWnd = m_hWnd;
        CVrxPControlBar::OnLButtonUp(nFlags, point);
        if (CWnd::FromHandlePermanent(hWnd) != this)
            return;
        m_lastMouse = CPoint(-1, -1);
        OnMouseMove(0, point);
        return;
    }
    m_nPressed = -1;
    ::ReleaseCapture();
    RestorePreviousCapture();
    CVrxPToolbarButton* pButton = ButtonAt(nPressed);
    // Asked wherever the release is: a button may have a press of its own to end.
    const BOOL bButtonTookRelease = pButton->HandleClickRelease();
    BOOL bReleasedOver = !bButtonTookRelease && ButtonIndexAtPoint(point) == nPressed;
    if (bReleasedOver)
    {
        UpdateButtonCmdUI(nPressed);
        bReleasedOver = (pButton->style & CVrxPToolbarButton::styleDisabled) == 0;
    }
    UINT nStyle = pButton->style & ~CVrxPToolbarButton::stylePressed;
    if (bReleasedOver && (pButton->style & CVrxPToolbarButton::styleCheckBox) != 0)
    {
        const BOOL bWasIndeterminate = (nStyle & CVrxPToolbarButton::styleIndeterminate) != 0;
        nStyle &= ~CVrxPToolbarButton::styleIndeterminate;
        nStyle = bWasIndeterminate ? nStyle | CVrxPToolbarButton::styleChecked
                                   : nStyle ^ CVrxPToolbarButton::styleChecked;
    }
    ChangeButtonStyle(nPressed, nStyle);
    SendIdlePrompt();
    RestoreSavedFocus();
    Invalidate();
    if (bReleasedOver)
    {
        // The click may close the window that holds this bar (a colour
        // picked in a popup) and delete the bar with it.
        const HWND hWnd = m_hWnd;
        OnClickButton(nPressed);
        if (CWnd::FromHandlePermanent(hWnd) != this)
            return;
    }
    m_lastMouse = CPoint(-1, -1);
    OnMouseMove(0, point);
}

void CVrxPToolBar::OnCancelMode()
{
    AbandonPress();
    for (int i = 0; i < ButtonCount(); i++)
        ButtonAt(i)->CloseDropDown();
}

void CVrxPToolBar::AbandonPress()
{
    CVrxPControlBar::OnCancelMode();
    if (m_pStretched != nullptr)
        EndStretch(CPoint(), FALSE);
    if (CVrxPToolbarButton* pPressed = ButtonAt(m_nPressed))
    {
        pPressed->style &= ~CVrxPToolbarButton::stylePressed;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
    m_nPressed = -1;
    SetHotIndex(-1);
    m_nKeyboard = -1;
    if (m_hWnd != NULL)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void CVrxPToolBar::RestorePreviousCapture()
{
    const HWND hPrevious = m_hPreviousCapture;
    m_hPreviousCapture = NULL;
    if (hPrevious != NULL && ::IsWindow(hPrevious))
        ::SetCapture(hPrevious);
}

void CVrxPToolBar::OnRButtonDown(UINT nFlags, CPoint point)
{
    CVrxPControlBar::OnRButtonDown(nFlags, point);
    if (!customizeMode && dynamic_cast<CVrxPControlBar*>(GetParent()) != nullptr)
        GetParent()->SetFocus();
}

void CVrxPToolBar::SetHotTrackHook(BOOL bOn)
{
    if (bOn)
    {
        if (hotTrackHook == NULL)
            hotTrackHook = ::SetWindowsHookEx(WH_MOUSE, HotTrackHookProc, NULL, ::GetCurrentThreadId());
        return;
    }
    if (hotTrackHook != NULL)
        ::UnhookWindowsHookEx(hotTrackHook);
    hotTrackHook = NULL;
    hoveredBar = nullptr;
    // A menu closed on the way takes its bar out of the list.
    std::vector<HWND> bars;
    CObList& all = VrxPAllToolBars();
    for (POSITION pos = all.GetHeadPosition(); pos != NULL;)
        bars.push_back(static_cast<CVrxPToolBar*>(all.GetNext(pos))->GetSafeHwnd());
    for (const HWND hBar : bars)
        if (CVrxPToolBar* pBar = dynamic_cast<CVrxPToolBar*>(CWnd::FromHandlePermanent(hBar)))
            pBar->OnCancelMode();
}

void CVrxPToolBar::TrackHotAcrossBars(CPoint pointScreen)
{
    CVrxPToolBar* pBar = dynamic_cast<CVrxPToolBar*>(CWnd::FromHandlePermanent(::WindowFromPoint(pointScreen)));
    CVrxPToolBar* pPrevious = hoveredBar;
    if (pPrevious != nullptr && pPrevious != pBar && pPrevious->GetSafeHwnd() != NULL)
    {
        pPrevious->m_bTrackingLeave = FALSE;
        pPrevious->m_lastMouse = CPoint(-1, -1);
        pPrevious->m_nKeyboard = -1;
        pPrevious->SetHotIndex(-1);
        pPrevious->UpdateWindow();
    }
    hoveredBar = pBar;
    if (pBar == nullptr)
        return;
    CPoint point = pointScreen;
    pBar->ScreenToClient(&point);
    pBar->OnMouseMove(0, point);
}

LRESULT CALLBACK CVrxPToolBar::HotTrackHookProc(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode != HC_ACTION)
        return ::CallNextHookEx(hotTrackHook, nCode, wParam, lParam);
    if (wParam == WM_MOUSEMOVE)
        TrackHotAcrossBars(reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam)->pt);
    return 0;
}
