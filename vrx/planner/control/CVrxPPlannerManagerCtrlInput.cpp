// The planner control's window messages: creation, double-buffered
// painting, mouse capture, keys, scrolling, timers and fonts. Almost every
// message goes to the current view first.

#include "control/CVrxPPlannerManagerCtrl.h"

#include "CVrxPAppointment.h"
#include "CVrxPPlannerView.h"

#include "controls/CToolTipCtrl.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/VrxPMessages.h"
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "gdi/CPaintDC.h"
#include "themes/CVrxPVisualManager.h"

#include <algorithm>

// The tooltip range covers ids 0 to 0xFFFF because the tools are numbered from 1 upwards, one for
// each tip area, so their ids are not known in advance.
BEGIN_MESSAGE_MAP(CVrxPPlannerManagerCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_MOUSEWHEEL()
    ON_WM_VSCROLL()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_KEYDOWN()
    ON_WM_TIMER()
    ON_WM_TIMECHANGE()
    ON_WM_SETTINGCHANGE()
    ON_WM_CANCELMODE()
    ON_WM_LBUTTONDBLCLK()
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFF, OnNeedToolTipText)
    ON_REGISTERED_MESSAGE(VrxM_UPDATETOOLTIPS, OnUpdateToolTips)
END_MESSAGE_MAP()

namespace
{
bool IsWeekOrMonth(int nType)
{
    return nType == CVrxPPlannerView::typeWeek || nType == CVrxPPlannerView::typeMonth;
}

// The status is compared as well as the value, so a date that turns invalid or null counts as
// changed even if its number stays the same.
bool DateChanged(const COleDateTime& before, const COleDateTime& after)
{
    return before.GetStatus() != after.GetStatus() || before.m_dt != after.m_dt;
}
}

// The child windows are made before the first layout. A tooltip that cannot be made does not stop
// creation: the code that uses it tests the pointer and its window first.
int CVrxPPlannerManagerCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_wndScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, RECT{}, this, scrollBarId);
    // Fails quietly on a thread without OLE: the control then takes no drops.
    m_dropTarget.RegisterOwner(this);
    if (CVrxPToolTipFactory::MakeToolTip(m_pToolTip, this, CVrxPToolTipFactory::kindPlanner))
    {
        m_pToolTip->Activate(TRUE);
        m_pToolTip->SetMaxTipWidth(150);
        m_pToolTip->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    }
    RebuildLayout(false);
    return 0;
}

// Everything that needs the window is taken down before the base class call. The tool count is
// zeroed with the tooltip, so RemoveAllTips and PreTranslateMessage do nothing if they are reached
// later.
void CVrxPPlannerManagerCtrl::OnDestroy()
{
    m_dropTarget.Revoke();
    // The calendar may go first: nothing more is pushed to it.
    m_pCalendar = nullptr;
    CVrxPToolTipFactory::DestroyToolTip(m_pToolTip);
    m_nToolCount = 0;
    DeleteAllAppointments(false);
    if (m_pCurrentView != nullptr)
        m_pCurrentView->DetachFromControl(this);
    CWnd::OnDestroy();
}

void CVrxPPlannerManagerCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RebuildLayout(true);
}

// Claims the background is erased without touching it. OnPaint copies a finished picture over it,
// and erasing first would flicker.
BOOL CVrxPPlannerManagerCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CVrxPPlannerManagerCtrl::OnPaint()
{
    CPaintDC paintDC(this);
    CRect rect;
    GetClientRect(&rect);
    RECT viewRect;
    ViewRect(viewRect);
    rect.right = viewRect.right;
    // Only what was invalidated is painted and shown (a drag step
    // repaints one day). The buffer keeps the client's coordinates: the
    // views' clip regions are given in them.
    CRect paint;
    // Returning without drawing does not bring the message back, because the CPaintDC has already
    // validated the update region.
    if (!paint.IntersectRect(&rect, &paintDC.m_ps.rcPaint))
        return;

    CDC memoryDC;
    CBitmap bitmap;
    CBitmap* pOldBitmap = nullptr;
    CDC* pDC = &paintDC;
    if (memoryDC.CreateCompatibleDC(&paintDC))
    {
        // The bitmap is as large as the whole drawn area, not just the invalid part, so views can
        // draw at their usual coordinates. Only the invalid part is copied to the screen.
        if (bitmap.CreateCompatibleBitmap(&paintDC, rect.Width(), rect.Height()))
        {
            pOldBitmap = memoryDC.SelectObject(&bitmap);
            memoryDC.SetWindowOrg(rect.left, rect.top);
            memoryDC.IntersectClipRect(&paint);
            // The views select clip regions of their own: they stay
            // inside the painted part.
            ::SetMetaRgn(memoryDC.GetSafeHdc());
            pDC = &memoryDC;
        }
        else
        {
            // With no bitmap the drawing goes straight to the window: it may flicker, but the
            // planner still gets painted.
            memoryDC.DeleteDC();
        }
    }
    pDC->SetBkMode(TRANSPARENT);
    // The view's font is selected into whichever device context was chosen above, so this has to
    // come after the buffer is set up. The old font goes back before the buffer is released.
    const HGDIOBJ hOldFont = m_pCurrentView != nullptr ? m_pCurrentView->SelectViewFont(pDC) : nullptr;
    DrawContents(pDC);
    if (hOldFont != nullptr)
        ::SelectObject(pDC->GetSafeHdc(), hOldFont);
    if (pDC == &memoryDC)
    {
        paintDC.BitBlt(paint.left, paint.top, paint.Width(), paint.Height(), &memoryDC, paint.left, paint.top,
                       SRCCOPY);
        // The old bitmap must go back in before the function ends: the bitmap is destroyed before
        // the memory device context, and GDI does not delete a bitmap that is still selected.
        memoryDC.SelectObject(pOldBitmap);
    }
}

// Gives the view the client area cut off at the right edge of ViewRect, the same limit that
// OnPaint uses for its buffer. The caller must have set the font and background mode.
void CVrxPPlannerManagerCtrl::DrawContents(CDC* pDC)
{
    if (m_pCurrentView == nullptr || pDC == nullptr)
        return;
    CRect rect;
    GetClientRect(&rect);
    RECT viewRect;
    ViewRect(viewRect);
    rect.right = viewRect.right;
    m_pCurrentView->Draw(pDC, rect);
}

// The view keeps the font, not the control, and the layout is redone because text sizes may
// differ. With no view, nothing is stored and OnGetFont answers with the shared regular font.
LRESULT CVrxPPlannerManagerCtrl::OnSetFont(WPARAM wParam, LPARAM)
{
    if (m_pCurrentView != nullptr)
        m_pCurrentView->SetFont(reinterpret_cast<HFONT>(wParam));
    RebuildLayout(true);
    return 0;
}

LRESULT CVrxPPlannerManagerCtrl::OnGetFont(WPARAM, LPARAM)
{
    if (m_pCurrentView != nullptr && m_pCurrentView->GetFont() != nullptr)
        return reinterpret_cast<LRESULT>(m_pCurrentView->GetFont());
    return reinterpret_cast<LRESULT>(VrxPGlobals().fontRegular.GetSafeHandle());
}

// Only a non-zero bar number gets the child scroll bar: SB_VERT is 1, while SB_HORZ is 0 and gets
// null, as the control has no horizontal bar. The cast is needed because the method is const.
CScrollBar* CVrxPPlannerManagerCtrl::GetScrollBarCtrl(int nBar) const
{
    if (nBar != 0 && m_wndScrollBar.GetSafeHwnd() != nullptr)
        return const_cast<CScrollBar*>(&m_wndScrollBar);
    return nullptr;
}

void CVrxPPlannerManagerCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (m_pCurrentView == nullptr || !m_pCurrentView->OnTimer(nIDEvent))
        CWnd::OnTimer(nIDEvent);
}

// Treats a clock change as a tick of the view's own timer, so the day and work week views react at
// once instead of at the next tick.
void CVrxPPlannerManagerCtrl::OnTimeChange()
{
    if (m_pCurrentView != nullptr &&
        (m_nViewType == CVrxPPlannerView::typeDay || m_nViewType == CVrxPPlannerView::typeWorkWeek))
        m_pCurrentView->OnTimer(CVrxPPlannerView::nowTimerId);
}

// The user's time format may have changed: time texts made from now on read
// it again.
void CVrxPPlannerManagerCtrl::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CVrxPTimeLocale::Forget();
    CWnd::OnSettingChange(uFlags, lpszSection);
}

BOOL CVrxPPlannerManagerCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (m_pCurrentView != nullptr && m_pCurrentView->OnSetCursor(nHitTest, message))
        return TRUE;
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CVrxPPlannerManagerCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    if (m_pCurrentView == nullptr || !m_pCurrentView->OnRButtonDown(nFlags, point))
        CWnd::OnRButtonDown(nFlags, point);
}

// The owner is told of the double click whether or not the view handled it. The position is packed
// as two 16-bit halves, x in the low one.
void CVrxPPlannerManagerCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_pCurrentView == nullptr || !m_pCurrentView->OnLButtonDblClk(nFlags, point))
        CWnd::OnLButtonDblClk(nFlags, point);
    Notify(VrxP_PLANNER_LBUTTONDBLCLK, nFlags, MAKELPARAM(point.x, point.y));
}

BOOL CVrxPPlannerManagerCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint point)
{
    if (m_pCurrentView == nullptr)
        return FALSE;
    // An open edit is committed before the date is read, so a date change made by the commit is
    // not taken for one made by the wheel.
    m_pCurrentView->CommitInPlaceEdit();
    const COleDateTime before = CurrentDate();
    const bool bHandled = m_pCurrentView->OnMouseWheel(nFlags, zDelta, point);
    // Only the week and month views are checked for a new date here; in the other views the wheel
    // does not lead to AfterDateChange.
    if (IsWeekOrMonth(m_nViewType) && bHandled && DateChanged(before, CurrentDate()))
        AfterDateChange();
    return bHandled ? TRUE : FALSE;
}

void CVrxPPlannerManagerCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (m_pCurrentView == nullptr)
        return;
    const COleDateTime before = CurrentDate();
    m_pCurrentView->OnVScroll(nSBCode, nPos, pScrollBar);
    if (IsWeekOrMonth(m_nViewType) && DateChanged(before, CurrentDate()))
        AfterDateChange();
}

// Starts following the mouse after a press that the view accepted. The start point is kept in
// client coordinates, since DragThresholdPassed compares it with the points of later mouse moves.
// A second call during a capture changes nothing.
void CVrxPPlannerManagerCtrl::BeginMouseCapture()
{
    if (m_bCapture)
        return;
    POINT point = {};
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    m_ptCaptureStart = point;
    m_ptCaptureCurrent = point;
    if (m_pCurrentView != nullptr)
        m_pCurrentView->BeginCapture();
    // The window that had the capture before is remembered, so EndMouseCapture can hand it back.
    m_hPreviousCapture = ::SetCapture(GetSafeHwnd());
    m_bCapture = TRUE;
}

LRESULT CVrxPPlannerManagerCtrl::EndMouseCapture()
{
    if (!m_bCapture)
        return 0;
    // The flag is cleared before the release because ReleaseCapture sends WM_CAPTURECHANGED at
    // once; a nested call then returns at the test above.
    m_bCapture = FALSE;
    ::ReleaseCapture();
    // The earlier owner may have been destroyed during the drag, so its handle is checked before
    // it gets the capture back.
    if (m_hPreviousCapture != nullptr && ::IsWindow(m_hPreviousCapture))
        ::SetCapture(m_hPreviousCapture);
    m_hPreviousCapture = nullptr;
    if (m_pCurrentView != nullptr)
        m_pCurrentView->EndCapture();
    m_ptCaptureStart = POINT{};
    m_ptCaptureCurrent = POINT{};
    return 0;
}

// Ends a drag that this control started and returns its last drop effect. The effect is handed out
// once: a second call finds the flag clear and returns 0.
DWORD CVrxPPlannerManagerCtrl::StopOwnDrag()
{
    if (m_pCurrentView == nullptr || !m_bOwnDrag)
        return 0;
    const DWORD dwEffect = m_dwLastDragEffect;
    m_bOwnDrag = FALSE;
    m_dwLastDragEffect = 0;
    return dwEffect;
}

void CVrxPPlannerManagerCtrl::OnCancelMode()
{
    // The drag source is reset first, because StopOwnDrag clears the flag tested here.
    if (m_pCurrentView != nullptr && m_bOwnDrag)
        m_dragSource.ResetDragState();
    StopOwnDrag();
    EndMouseCapture();
    CWnd::OnCancelMode();
}

// Breaks off a capture before the message that interrupts it is handled. The message itself is
// still passed on afterwards, so a right click during a drag both cancels the drag and acts as a
// click.
LRESULT CVrxPPlannerManagerCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_bCapture)
    {
        // The range runs from 0x0203 to 0x020A: left double click, right and middle buttons, and
        // the wheel. Mouse move (0x0200) and left button up (0x0202) lie below it, so a normal
        // drag goes on and ends undisturbed.
        if (message >= WM_LBUTTONDBLCLK && message <= WM_MOUSEWHEEL)
            OnCancelMode();
        else if (message == WM_KEYDOWN && (wParam == VK_CANCEL || wParam == VK_ESCAPE))
        {
            // Escape in a resize puts the appointment back as it was. This comes before
            // OnCancelMode, which ends the capture in the view. A drag of the control's own has no
            // resize to undo.
            if (!m_bOwnDrag && m_pCurrentView != nullptr)
                m_pCurrentView->RestoreResizedAppointment();
            OnCancelMode();
        }
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// The tooltip learns of mouse movement only through these relayed messages. Without tools there is
// nothing for it to show, so the relay is skipped.
BOOL CVrxPPlannerManagerCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (m_nToolCount > 0 && m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
        m_pToolTip->RelayEvent(pMsg);
    return CWnd::PreTranslateMessage(pMsg);
}

void CVrxPPlannerManagerCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    if (m_pCurrentView == nullptr)
        return;
    const int nCode = m_pCurrentView->HitTest(point);
    if (nCode == CVrxPPlannerView::hitUpperMark || nCode == CVrxPPlannerView::hitLowerMark)
    {
        // A non-zero answer means the owner has dealt with the mark, and the default step into the
        // day view is left out.
        if (Notify(VrxP_PLANNER_ICONUPDOWN_CLICK, nCode, 0) != 0)
            return;
        if (IsWeekOrMonth(m_nViewType) && nCode == CVrxPPlannerView::hitLowerMark &&
            ViewForType(CVrxPPlannerView::typeDay) != nullptr)
        {
            // Drawing is off while both the view and the date change, so the day view is not seen
            // for a moment on the wrong date.
            SetRedraw(FALSE);
            COleDateTime day;
            // The date has to be read before SwitchView, while the view that was clicked is still
            // the current one.
            m_pCurrentView->DateFromPoint(day, point);
            SwitchView(CVrxPPlannerView::typeDay, false);
            if (DateChanged(day, CurrentDate()))
                GoToDate(day, true);
            SetRedraw(TRUE);
            // Turning redraw on again does not invalidate anything by itself, so the window and
            // its children are invalidated here.
            RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
            UpdateWindow();
        }
        return;
    }
    const COleDateTime before = CurrentDate();
    // The mouse is captured only if the view accepts the press. The date is compared after that,
    // since the click itself may have moved it.
    if (m_pCurrentView->OnLButtonDown(nFlags, point))
        BeginMouseCapture();
    else
        CWnd::OnLButtonDown(nFlags, point);
    if (DateChanged(before, CurrentDate()))
        AfterDateChange();
}

// Finishes a drag, a resize or a sweep over empty time. For a sweep, the owner is told the
// interval that was picked.
void CVrxPPlannerManagerCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    const bool bWasCapturing = m_bCapture != 0;
    COleDateTime a;
    COleDateTime b;
    if (m_pCurrentView != nullptr)
    {
        // Both dates are read before EndMouseCapture, which ends the capture in the view and
        // clears the stored points.
        a = m_pCurrentView->CaptureAnchorDate();
        b = m_pCurrentView->CaptureDate();
    }
    StopOwnDrag();
    EndMouseCapture();
    if (m_pCurrentView == nullptr || !m_pCurrentView->OnLButtonUp(nFlags, point))
        CWnd::OnLButtonUp(nFlags, point);
    // A plain click gives two equal dates and reports nothing, and neither does a release while
    // appointments are selected.
    if (bWasCapturing && DateChanged(a, b) && m_selection.empty() && m_pCurrentView != nullptr)
    {
        if (b < a)
            std::swap(a, b);
        // In the time-scaled views one step is added to take in the last slot: with a 30-minute
        // step, a sweep from 9:00 to 10:00 is reported as 9:00 to 10:30. A backward sweep was
        // swapped into order first.
        if (m_nViewType == CVrxPPlannerView::typeDay || m_nViewType == CVrxPPlannerView::typeWorkWeek)
        {
            COleDateTimeSpan step;
            m_pCurrentView->ResizeStep(step);
            b = b + step;
        }
        ReportPickedInterval(a, b);
    }
}

void CVrxPPlannerManagerCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bCapture)
    {
        // Stored before the threshold test, which compares this point with the start of the
        // capture.
        m_ptCaptureCurrent = point;
        if ((nFlags & MK_LBUTTON) != 0 && DragThresholdPassed())
        {
            // Once a drag has started, the view is not given this move as well.
            StartDragging();
            return;
        }
    }
    if (m_pCurrentView == nullptr || !m_pCurrentView->OnMouseMove(nFlags, point))
        CWnd::OnMouseMove(nFlags, point);
}

// Tells whether the mouse has left the system's drag box around the press, so that a slightly
// shaky click moves nothing. It also needs a selection, a view that allows a move at the cursor,
// and no drag already running.
bool CVrxPPlannerManagerCtrl::DragThresholdPassed() const
{
    if (m_bOwnDrag || m_pCurrentView == nullptr || !m_pCurrentView->CanStartMoveAtCursor() || m_selection.empty())
        return false;
    const int cx = ::GetSystemMetrics(SM_CXDRAG);
    const int cy = ::GetSystemMetrics(SM_CYDRAG);
    RECT box = {m_ptCaptureStart.x - cx / 2, m_ptCaptureStart.y - cy / 2, 0, 0};
    box.right = box.left + cx;
    box.bottom = box.top + cy;
    // PtInRect leaves out the right and bottom edges. With a width of 4 and a press at x = 100,
    // the box runs from 98 to 102: 98 to 101 stay inside, and 102 starts the drag.
    return ::PtInRect(&box, m_ptCaptureCurrent) == FALSE;
}

void CVrxPPlannerManagerCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const COleDateTime before = CurrentDate();
    if (m_pCurrentView == nullptr || !m_pCurrentView->OnKeyDown(nChar, nRepCnt, nFlags))
    {
        // Tab moves the selection only if the view left the key alone. The base class still gets
        // the key afterwards.
        if (nChar == VK_TAB && !m_appointments.empty())
            CycleSelectionWithTab();
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    }
    if (DateChanged(before, CurrentDate()))
        AfterDateChange();
    Notify(VrxP_PLANNER_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
}

// Moves the selection one appointment forward in the order of m_appointments. After the last one
// nothing is selected, and the next Tab begins again at the front.
void CVrxPPlannerManagerCtrl::CycleSelectionWithTab()
{
    CVrxPAppointment* pCandidate = nullptr;
    if (m_selection.size() >= 2)
    {
        // Several selected appointments shrink to the last one in the selection. The pointer is
        // taken before the list is cleared.
        pCandidate = m_selection.back();
        ClearSelection(false);
    }
    else if (m_selection.size() == 1)
    {
        CVrxPAppointment* pSelected = m_selection.front();
        if (pSelected == nullptr)
            return;
        const std::vector<CVrxPAppointment*>::reverse_iterator it =
            std::find(m_appointments.rbegin(), m_appointments.rend(), pSelected);
        // The search runs backwards, so it - 1 is the next appointment in forward order. With B
        // selected in A, B, C, the iterator stands on B and it - 1 is C. If C is selected, it
        // equals rbegin and there is no candidate.
        if (it != m_appointments.rend() && it != m_appointments.rbegin())
            pCandidate = *(it - 1);
        if (pCandidate != pSelected)
            ClearSelection(pCandidate == nullptr);
    }
    else
    {
        pCandidate = m_appointments.front();
    }
    if (pCandidate != nullptr)
        SetAppointmentSelected(pCandidate, !pCandidate->IsSelected(), true);
}
