// The planner view's mouse: wheel, clicks, cursors, the capture that
// extends a selection or resizes an appointment by an edge, and the
// delayed start of an in-place edit.

#include "CVrxPPlannerView.h"

#include "CVrxPAppointment.h"
#include "CVrxPAppointmentProperty.h"
#include "CVrxPAppointmentStorage.h"
#include "VrxPPlannerDates.h"
#include "VrxPPlannerStream.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include "files/CFile.h"
#include "ole/COleDataObject.h"
#include "toolbars/CVrxPPopupMenu.h"

#include <memory>

namespace
{
// Turns mouse input into selections, edge resizes, drag previews and in-place edits. BeginCapture
// notes the date, area and any appointment edge under the cursor; OnMouseMove then extends the
// selection or changes the appointment's dates directly, and EndCapture commits them or puts the
// saved ones back. OnDragOver follows the same capture date and refills the drag storage with
// copies. A button release starts a timer whose tick opens the editor, unless a double click stops
// it. SameDate, used to detect movement, takes two null dates as equal but two invalid ones as
// different.
bool SameDate(const COleDateTime& a, const COleDateTime& b)
{
    if (a.GetStatus() != b.GetStatus())
        return false;
    if (a.GetStatus() == COleDateTime::valid)
        return a.m_dt == b.m_dt;
    return a.GetStatus() == COleDateTime::null;
}

// Resized starts and finishes thus land on whole minutes.
COleDateTime WithoutSeconds(const COleDateTime& date)
{
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), date.GetHour(), date.GetMinute(), 0);
}

POINT CursorIn(const CWnd* pWnd)
{
    POINT point = {};
    ::GetCursorPos(&point);
    ::ScreenToClient(pWnd->GetSafeHwnd(), &point);
    return point;
}
}

bool CVrxPPlannerView::OnMouseWheel(UINT, short zDelta, POINT)
{
    // The wheel is left alone during a resize or while a popup is open, so the rows do not move
    // under either.
    if (m_pCapturedAppointment != nullptr || CVrxPPopupMenu::ActivePopup() != nullptr)
        return false;
    if (m_nScrollMaximum <= 0)
        return true;
    // One line per full notch: a delta of -240 scrolls two lines down, and less than 120 scrolls
    // none.
    const int nLines = (zDelta < 0 ? -zDelta : zDelta) / WHEEL_DELTA;
    for (int i = 0; i < nLines; ++i)
        OnVScroll(zDelta < 0 ? SB_LINEDOWN : SB_LINEUP, 0, nullptr);
    return true;
}

bool CVrxPPlannerView::OnLButtonDown(UINT nFlags, POINT point)
{
    if (m_pControl == nullptr)
        return true;
    const int nCode = HitTest(point);
    if (!(nCode == 1 || nCode == hitDay || nCode == hitDayCaption || nCode >= hitAppointmentBody))
        return true;
    bool bRedraw = false;
    // A plain click starts a new appointment selection; Shift or Ctrl keeps the old one. bRedraw
    // remembers whether there was anything to clear.
    if ((nFlags & (MK_SHIFT | MK_CONTROL)) == 0)
    {
        bRedraw = !m_pControl->Selection().empty();
        m_pControl->ClearSelection(false);
    }
    if (nCode >= hitAppointmentBody)
    {
        if (CVrxPAppointment* pAppointment = AppointmentAtPoint(point))
            m_pControl->SetAppointmentSelected(pAppointment, !pAppointment->IsSelected(), false);
        bRedraw = true;
    }
    COleDateTime day;
    DateFromPoint(day, point);
    // SelectRange is asked to redraw when the date differs from the current selection; otherwise
    // the branch below redraws for a changed appointment selection.
    if (!VrxPIsZeroDate(day) && (!SameDate(day, m_dtCurrent) || !SameDate(day, m_dtSelectionStart) ||
                             !SameDate(day, m_dtSelectionEnd)))
    {
        m_dtCurrent = DateOnly(day);
        // Shift extends the date range from its start, but not over an appointment, where it
        // applies to the appointment selection.
        if ((nFlags & MK_SHIFT) != 0 && nCode < hitAppointmentBody)
            SelectRange(m_dtSelectionStart, day, true);
        else
            SelectRange(day, day, true);
    }
    else if (bRedraw)
    {
        RedrawControl();
    }
    return true;
}

bool CVrxPPlannerView::OnRButtonDown(UINT, POINT point)
{
    if (m_pControl == nullptr || HitTest(point) < hitAppointmentBody)
        return true;
    CVrxPAppointment* pAppointment = AppointmentAtPoint(point);
    // A right click on an appointment that is already selected changes nothing, so a selection of
    // several survives it.
    if (pAppointment == nullptr || pAppointment->IsSelected())
        return true;
    m_pControl->ClearSelection(false);
    m_pControl->SetAppointmentSelected(pAppointment, true, false);
    COleDateTime day;
    DateFromPoint(day, point);
    if (!VrxPIsZeroDate(day) && (!SameDate(day, m_dtCurrent) || !SameDate(day, m_dtSelectionStart) ||
                             !SameDate(day, m_dtSelectionEnd)))
    {
        m_dtCurrent = DateOnly(day);
        SelectRange(day, day, true);
    }
    else
    {
        RedrawControl();
    }
    return true;
}

bool CVrxPPlannerView::OnSetCursor(UINT, UINT)
{
    if (!HasControlWindow())
        return false;
    const int nCode = HitTest(CursorIn(m_pControl));
    HCURSOR hCursor = nullptr;
    if (nCode == hitAppointmentGrip)
    {
        // A system cursor is shared, so it is loaded once and needs no destroying.
        static const HCURSOR hMove = ::LoadCursor(nullptr, IDC_SIZEALL);
        hCursor = hMove;
    }
    else if ((nCode == hitAppointmentTop || nCode == hitAppointmentBottom) && IsResizeArea(nCode))
    {
        // IsResizeArea is virtual: a view that does not resize by these edges, such as the month
        // view, shows no sizing cursor here.
        hCursor = m_hCursorSizeNS;
    }
    else if ((nCode == hitAppointmentLeft || nCode == hitAppointmentRight) && IsResizeArea(nCode))
    {
        hCursor = m_hCursorSizeWE;
    }
    // Returning false leaves the choice of cursor to the caller.
    if (hCursor == nullptr)
        return false;
    ::SetCursor(hCursor);
    return true;
}

bool CVrxPPlannerView::CanStartMoveAtCursor() const
{
    if (!HasControlWindow())
        return false;
    const int nCode =
        m_pCapturedAppointment != nullptr ? m_nCapturedPart : HitTestAppointment(CursorIn(m_pControl));
    // An edge that resizes must not also start a move; an edge the view does not resize by can.
    return nCode >= hitAppointmentBody && !IsResizeArea(nCode);
}

bool CVrxPPlannerView::IsResizeArea(int nCode) const
{
    // Relies on the four edge codes being consecutive, from top to right.
    return nCode >= hitAppointmentTop && nCode <= hitAppointmentRight;
}

// The step is the length added past the date under a dragged bottom edge, and the length selected
// for an appointment that starts and finishes at the same time. One day is the default for views
// that do not override it.
void CVrxPPlannerView::ResizeStep(COleDateTimeSpan& step) const
{
    step = COleDateTimeSpan(1, 0, 0, 0);
}

void CVrxPPlannerView::BeginCapture()
{
    if (!HasControlWindow())
        return;
    const POINT cursor = CursorIn(m_pControl);
    DateFromPoint(m_dtCaptureAnchor, cursor);
    // Anchor and current date start out equal, so IsCaptureUnmoved can tell later whether the
    // cursor has left its starting place.
    m_dtCapture = m_dtCaptureAnchor;
    m_nDragLayoutPending = 0;
    m_pCapturedAppointment = nullptr;
    m_bResized = 0;
    const int nCode = HitTest(cursor);
    if (IsResizeArea(nCode))
    {
        m_pCapturedAppointment = AppointmentAtPoint(cursor);
        if (m_pCapturedAppointment != nullptr)
        {
            m_nCapturedPart = nCode;
            m_savedDates.RemoveAll();
            // Slot 0 holds the start and slot 1 the finish; EndCapture and
            // RestoreResizedAppointment read them by these numbers.
            m_savedDates.Add(0, new CVrxPAppointmentProperty(m_pCapturedAppointment->GetStart()));
            m_savedDates.Add(1, new CVrxPAppointmentProperty(m_pCapturedAppointment->GetFinish()));
            // OnMouseMove changes the appointment itself, so the original start is kept for
            // ChangeAppointment.
            m_dtCapturedStart = m_pCapturedAppointment->GetStart();
        }
    }
    m_nCaptureAnchorArea = HitTestArea(cursor);
    m_nCaptureArea = m_nCaptureAnchorArea;
}

bool CVrxPPlannerView::OnMouseMove(UINT, POINT point)
{
    if (!IsControlCapturing())
        return false;
    const int nArea = HitTestArea(point);
    // Over the header or outside the days the last valid date and area stay in force.
    if (nArea == hitNowhere || nArea == hitHeader)
        return true;
    m_nCaptureArea = nArea;
    COleDateTime day;
    DateFromPoint(day, point);
    // Nothing is recomputed until the cursor reaches another date.
    if (VrxPIsZeroDate(day) || SameDate(day, m_dtCapture))
        return true;
    m_dtCapture = day;
    // With neither a drag nor a captured appointment, the movement extends the date selection.
    if (!IsControlDragging() && m_pCapturedAppointment == nullptr)
    {
        SelectRange(m_dtSelectionStart, day, true);
        return true;
    }
    CVrxPAppointment* pAppointment = m_pCapturedAppointment;
    if (pAppointment == nullptr)
        return true;
    // Side edges move by whole days, so the time of day under the cursor is dropped.
    if (m_nCapturedPart == hitAppointmentLeft || m_nCapturedPart == hitAppointmentRight)
        day = DateOnly(day);
    COleDateTime newStart = pAppointment->GetStart();
    COleDateTime newFinish = pAppointment->GetFinish();
    if (m_nCapturedPart == hitAppointmentTop || m_nCapturedPart == hitAppointmentLeft)
    {
        if (day != newStart)
        {
            newStart = WithoutSeconds(day);
            // An edge dragged past the opposite one stops there, leaving a zero length instead of
            // a reversed interval.
            if (newStart > newFinish)
                newStart = newFinish;
        }
    }
    else
    {
        COleDateTime end = day;
        // A timed finish is the midnight after the last covered day: with the cursor on 10 May it
        // becomes 11 May 00:00. An all-day appointment stores the day itself.
        if (m_nCapturedPart == hitAppointmentRight && !pAppointment->IsAllDay())
            end = day + COleDateTimeSpan(1, 0, 0, 0);
        else if (m_nCapturedPart == hitAppointmentBottom)
        {
            COleDateTimeSpan step;
            ResizeStep(step);
            // The date under the cursor is where its slot starts, so the step is added to cover
            // that slot: 10:00 with a half-hour step finishes at 10:30.
            end = day + step;
        }
        if (end != newFinish)
        {
            newFinish = WithoutSeconds(end);
            if (newFinish < newStart)
                newFinish = newStart;
        }
    }
    if (newStart == pAppointment->GetStart() && newFinish == pAppointment->GetFinish())
        return true;
    // Read before SetInterval, since the new dates can turn a short appointment into a long one or
    // back.
    const bool bWasLong = pAppointment->IsLong();
    const COleDateTime oldStart = pAppointment->GetStart();
    const COleDateTime oldFinish = pAppointment->GetFinish();
    m_bResized = 1;
    pAppointment->SetInterval(newStart, newFinish);
    m_pControl->SortAppointments();
    // An appointment that is short before and after can be placed anew within the existing cells;
    // any other change goes through a full rebuild.
    if (!bWasLong && !pAppointment->IsLong())
    {
        // Only the days the appointment covered or covers change.
        LayoutAppointments();
        // The redrawn span runs from the earlier start to the later finish, so days the
        // appointment has left are repainted too.
        RedrawDays(oldStart < newStart ? oldStart : newStart, oldFinish > newFinish ? oldFinish : newFinish);
        return true;
    }
    m_pControl->RebuildLayout(false);
    COleDateTime again;
    // The rebuild can put another date under a still cursor. Taking it as the current one keeps
    // the next move from seeing a change that the mouse did not make.
    DateFromPoint(again, point);
    if (!VrxPIsZeroDate(again))
        m_dtCapture = again;
    RedrawControl();
    return true;
}

void CVrxPPlannerView::EndCapture()
{
    m_dtCaptureAnchor = COleDateTime(0.0);
    m_dtCapture = COleDateTime(0.0);
    m_nDragLayoutPending = 0;
    m_nCaptureAnchorArea = 0;
    m_nCaptureArea = 0;
    CVrxPAppointment* pAppointment = m_pCapturedAppointment;
    if (pAppointment != nullptr && m_bResized && m_pControl != nullptr)
    {
        const CVrxPAppointmentBaseProperty* pStart = m_savedDates.Get(0);
        const CVrxPAppointmentBaseProperty* pFinish = m_savedDates.Get(1);
        const COleDateTime savedStart =
            pStart != nullptr ? static_cast<const CVrxPAppointmentProperty*>(pStart)->AsDate() : COleDateTime(0.0);
        const COleDateTime savedFinish =
            pFinish != nullptr ? static_cast<const CVrxPAppointmentProperty*>(pFinish)->AsDate() : COleDateTime(0.0);
        // An edge dragged back to where it began leaves nothing to commit.
        if (pAppointment->GetStart() != savedStart || pAppointment->GetFinish() != savedFinish)
        {
            const bool bOccurrence = pAppointment->IsRecurring() && pAppointment->IsOccurrence();
            const bool bWasChanged = pAppointment->IsChanged();
            // An occurrence of a series is marked as changed before the commit; if the control
            // refuses, the former mark and then the former dates are put back.
            if (bOccurrence)
                pAppointment->SetChanged(true);
            if (!m_pControl->ChangeAppointment(pAppointment, m_dtCapturedStart, false, false))
            {
                if (bOccurrence)
                    pAppointment->SetChanged(bWasChanged);
                RestoreResizedAppointment();
            }
        }
        // The saved dates are cleared after the commit attempt, because restoring a refused change
        // still needs them.
        m_savedDates.RemoveAll();
        COleDateTime finish = pAppointment->GetFinish();
        // A zero-length appointment gets one step, otherwise the end of the selection would fall
        // before its start.
        if (finish == pAppointment->GetStart())
        {
            COleDateTimeSpan step;
            ResizeStep(step);
            finish = finish + step;
        }
        // One second less keeps a midnight finish from selecting the next day: 11 May 00:00
        // selects up to 10 May 23:59:59.
        SelectRange(pAppointment->GetStart(), finish - COleDateTimeSpan(0, 0, 0, 1), false);
        LayoutAppointments();
        RedrawControl();
        m_pControl->PushBusyDaysToCalendar(nullptr);
    }
    m_dtCapturedStart = COleDateTime(0.0);
    m_pCapturedAppointment = nullptr;
    m_nCapturedPart = 0;
    m_bResized = 0;
}

void CVrxPPlannerView::RestoreResizedAppointment()
{
    if (m_pCapturedAppointment == nullptr || !m_bResized)
        return;
    const CVrxPAppointmentBaseProperty* pStart = m_savedDates.Get(0);
    const CVrxPAppointmentBaseProperty* pFinish = m_savedDates.Get(1);
    // Both dates are needed; with either missing the appointment keeps its present interval.
    if (pStart == nullptr || pFinish == nullptr)
        return;
    m_pCapturedAppointment->SetInterval(static_cast<const CVrxPAppointmentProperty*>(pStart)->AsDate(),
                                        static_cast<const CVrxPAppointmentProperty*>(pFinish)->AsDate());
    // Nothing is left to commit when the capture ends.
    m_bResized = 0;
    if (m_pControl != nullptr)
        m_pControl->SortAppointments();
    if (HasControlWindow())
        m_pControl->RebuildLayout(true);
}

// The dragged copies are rebuilt only when the effect or the date under
// the cursor changes; the control lays out by the pending flag.
DWORD CVrxPPlannerView::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, POINT point)
{
    if (m_pControl == nullptr)
        return DROPEFFECT_NONE;
    const DWORD dwEffect = DropEffectAt(dwKeyState, point);
    const bool bEffectChanged = dwEffect != ControlDropEffect();
    // Read before TakeCaptureDateAt, which overwrites the date this test compares.
    const bool bWasUnmoved = IsCaptureUnmoved();
    m_nDragLayoutPending = 0;
    // Where dropping is refused, the capture date is left as it was.
    const bool bDateChanged = dwEffect != DROPEFFECT_NONE && TakeCaptureDateAt(point);
    if (!bEffectChanged && !bDateChanged)
    {
        m_nDragLayoutPending = IsCaptureUnmoved() != bWasUnmoved ? 1 : 0;
        return dwEffect;
    }
    EmptyDragStorage();
    if (dwEffect == DROPEFFECT_NONE)
    {
        // The copies are gone by now, and the flag has the control lay out without them.
        m_nDragLayoutPending = 1;
        return DROPEFFECT_NONE;
    }
    std::vector<CVrxPAppointment*> read;
    if (!ReadDraggedAppointments(pDataObject, read))
        return DROPEFFECT_NONE;
    StoreDraggedCopies(read);
    m_nDragLayoutPending = 1;
    return dwEffect;
}

// Stores the date under the cursor and reports whether it is new, so repeated calls over one day
// return true once.
bool CVrxPPlannerView::TakeCaptureDateAt(POINT point)
{
    COleDateTime day;
    DateFromPoint(day, point);
    if (VrxPIsZeroDate(day) || SameDate(day, m_dtCapture))
        return false;
    m_dtCapture = day;
    return true;
}

// The copies are looked at before the storage deletes those it holds.
void CVrxPPlannerView::EmptyDragStorage()
{
    ReleaseDraggedCopies();
    // Created at the first drag and reused, emptied, afterwards.
    if (m_pDragStorage == nullptr)
        m_pDragStorage = new CVrxPAppointmentStorage;
    m_pDragStorage->RemoveAll();
}

bool CVrxPPlannerView::ReadDraggedAppointments(COleDataObject* pDataObject,
                                               std::vector<CVrxPAppointment*>& read) const
{
    const UINT nFormat = CVrxPPlannerManagerCtrl::ClipboardFormat();
    std::unique_ptr<CFile> pFile(pDataObject != nullptr && nFormat != 0
                                     ? pDataObject->GetFileData(static_cast<CLIPFORMAT>(nFormat))
                                     : nullptr);
    if (pFile == nullptr)
        return false;
    const bool bOwn = IsControlDragging();
    if (CVrxPPlannerManagerCtrl::ReadAppointmentsFromFile(pFile.get(), read, m_pControl->ViewType(),
                                                          bOwn ? COleDateTime(0.0) : m_dtCapture) &&
        bOwn)
        CVrxPPlannerManagerCtrl::ShiftAppointments(read, m_dtCapture - m_dtCaptureAnchor, true);
    return true;
}

void CVrxPPlannerView::StoreDraggedCopies(const std::vector<CVrxPAppointment*>& read)
{
    for (CVrxPAppointment* pAppointment : read)
    {
        pAppointment->SetSelected(true);
        // A copy the storage refuses has no other holder, so it is deleted here.
        if (!m_pDragStorage->Add(pAppointment))
            delete pAppointment;
    }
    // Picks the stored copies that fall in the shown range; they stay in the storage and must be
    // released before it is emptied.
    m_pDragStorage->Query(m_draggedCopies, m_dtRangeStart, m_dtRangeEnd);
}

bool CVrxPPlannerView::IsCaptureUnmoved() const
{
    // The area counts as well as the date: going from a day's caption to its body is a move
    // although the day is the same.
    return SameDate(m_dtCapture, m_dtCaptureAnchor) && m_nCaptureArea == m_nCaptureAnchorArea;
}

bool CVrxPPlannerView::OnLButtonUp(UINT nFlags, POINT point)
{
    // A release with Shift, Ctrl or another mouse button held belongs to a different gesture and
    // must not open the editor.
    if (m_pControl == nullptr || m_pControl->IsReadOnly() || HitTest(point) < hitAppointmentBody ||
        (nFlags & (MK_SHIFT | MK_CONTROL | MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0)
        return false;
    CVrxPAppointment* pAppointment = AppointmentAtPoint(point);
    if (pAppointment != nullptr && pAppointment->IsSelected() && pAppointment->IsPointInText(point))
    {
        // The spot clicked is known now but not when the timer fires, so the part to edit is
        // chosen here.
        pAppointment->ChooseEditRectAt(point);
        StartEditTimer();
    }
    return true;
}

bool CVrxPPlannerView::OnLButtonDblClk(UINT, POINT)
{
    // The first click of the pair has already started the timer; stopping it keeps the editor from
    // opening as well.
    StopEditTimer();
    return false;
}

bool CVrxPPlannerView::OnTimer(UINT_PTR nId)
{
    if (nId != editTimerId || m_nEditTimer == 0)
        return false;
    // Windows timers repeat, so it is stopped before the edit begins.
    StopEditTimer();
    // The selection may have changed during the delay, so the edit needs exactly one appointment
    // that is still selected.
    if (m_pControl != nullptr && m_pControl->Selection().size() == 1)
    {
        CVrxPAppointment* pAppointment = m_pControl->Selection().front();
        if (pAppointment != nullptr && pAppointment->IsSelected())
            BeginAppointmentEdit(pAppointment);
    }
    return true;
}

void CVrxPPlannerView::BeginAppointmentEdit(CVrxPAppointment* pAppointment)
{
    if (pAppointment == nullptr || !HasControlWindow())
        return;
    // No edit starts when the text begins above the visible area, where the editor would cover the
    // header.
    if (pAppointment->GetEditRect(COleDateTime(0.0)).top >= m_rectView.top)
        pAppointment->BeginInPlaceEdit(m_pControl);
}
