// The planner view's date model, its link to the control and what it
// reads of it.

#include "CVrxPPlannerView.h"

#include "CVrxPAppointment.h"
#include "CVrxPAppointmentBaseStorage.h"
#include "CVrxPPlannerClockIcons.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CDC.h"

// Holds the state common to the planner views: the shown range, the current date, the selection,
// and a control pointer that is valid between AttachToControl and DetachFromControl. Changes of
// date pass through RequeryAppointments, SelectRange and RebuildLayout in that order, and the
// accessors give neutral answers while there is no control. It also runs the edit timer and owns
// the drag storage with the occurrences copied out of it.
IMPLEMENT_DYNAMIC(CVrxPPlannerView, CObject)

CVrxPPlannerView::CVrxPPlannerView()
    : m_rectView{}
    , m_nRowHeight(0)
    , m_nScrollPosition(0)
    , m_nScrollMaximum(0)
    , m_nScrollPage(0)
    , m_dtCurrent(0.0)
    , m_dtRangeStart(0.0)
    , m_dtRangeEnd(0.0)
    , m_dtSelectionStart(0.0)
    , m_dtSelectionEnd(0.0)
    , m_dtCaptureAnchor(0.0)
    , m_dtCapture(0.0)
    , m_nDragLayoutPending(0)
    , m_pControl(nullptr)
    , m_hFont(nullptr)
    , m_bAttached(0)
    , m_pDragStorage(nullptr)
    , m_nEditTimer(0)
    , m_hCursorSizeWE(::LoadCursor(nullptr, IDC_SIZEWE))
    , m_hCursorSizeNS(::LoadCursor(nullptr, IDC_SIZENS))
    , m_pCapturedAppointment(nullptr)
    , m_nCapturedPart(0)
    , m_dtCapturedStart(0.0)
    , m_bResized(0)
    , m_nCaptureAnchorArea(0)
    , m_nCaptureArea(0)
    , m_bLayoutDone(0)
{
}

CVrxPPlannerView::~CVrxPPlannerView()
{
    ClearDragCopies();
}

// Being attached does not imply a window, so code that redraws, sets timers or edits in place asks
// this first.
bool CVrxPPlannerView::HasControlWindow() const
{
    return m_bAttached && m_pControl != nullptr && m_pControl->GetSafeHwnd() != nullptr;
}

void CVrxPPlannerView::RedrawControl() const
{
    if (HasControlWindow())
        m_pControl->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Cell i belongs to the day i days after m_dtRangeStart. With a range starting on Monday, Tuesday
// to Wednesday joins cells 1 and 2. If no cell matches, the whole control is redrawn.
void CVrxPPlannerView::RedrawDays(const COleDateTime& first, const COleDateTime& last) const
{
    if (!HasControlWindow())
        return;
    const COleDateTime from = DateOnly(first);
    const COleDateTime to = DateOnly(last);
    CRect area;
    for (size_t i = 0; i < m_dayCells.size(); ++i)
    {
        const COleDateTime day = m_dtRangeStart + COleDateTimeSpan(static_cast<int>(i), 0, 0, 0);
        if (from <= day && day <= to)
            area.UnionRect(&area, &m_dayCells[i]);
    }
    if (area.IsRectEmpty())
    {
        RedrawControl();
        return;
    }
    area.InflateRect(8, 8);
    m_pControl->RedrawWindow(&area, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// A view serves one control at a time; a second call does nothing until it is detached.
void CVrxPPlannerView::AttachToControl(CVrxPPlannerManagerCtrl* pControl, CVrxPPlannerView*)
{
    if (m_bAttached || pControl == nullptr)
        return;
    m_pControl = pControl;
    m_bAttached = 1;
    m_nScrollPosition = 0;
    m_nScrollMaximum = 0;
    m_nScrollPage = 0;
    // Works because m_bAttached and m_pControl are already set; otherwise no reload would take
    // place.
    RequeryAppointments();
    if (HasControlWindow())
        RebuildLayout(true);
}

void CVrxPPlannerView::DetachFromControl(CVrxPPlannerManagerCtrl*)
{
    if (!m_bAttached)
        return;
    // Both calls need m_pControl. Were it cleared first, the edit would stay open and the timer
    // would keep running in the control's window.
    CommitInPlaceEdit();
    StopEditTimer();
    m_bAttached = 0;
    m_pControl = nullptr;
}

// A selection may run backwards, with its start later than its end, so the ends are put in order
// before the test. Both ends count as selected.
bool CVrxPPlannerView::IsDateSelected(const COleDateTime& date) const
{
    const bool bForward = m_dtSelectionStart <= m_dtSelectionEnd;
    const COleDateTime& low = bForward ? m_dtSelectionStart : m_dtSelectionEnd;
    const COleDateTime& high = bForward ? m_dtSelectionEnd : m_dtSelectionStart;
    return low <= date && date <= high;
}

void CVrxPPlannerView::SelectRange(const COleDateTime& start, const COleDateTime& end, bool bRedraw)
{
    // Each end is clamped by itself, so a range wholly outside the shown one shrinks to the
    // nearest limit, and a backward selection stays backward.
    const auto clamp = [this](const COleDateTime& date) {
        if (date < m_dtRangeStart)
            return m_dtRangeStart;
        if (date > m_dtRangeEnd)
            return m_dtRangeEnd;
        return date;
    };
    const COleDateTime newStart = clamp(start);
    const COleDateTime newEnd = clamp(end);
    if (newStart != m_dtSelectionStart || newEnd != m_dtSelectionEnd)
    {
        m_dtSelectionStart = newStart;
        m_dtSelectionEnd = newEnd;
    }
    if (bRedraw && HasControlWindow() && m_pControl->IsWindowVisible())
        RedrawControl();
}

// SelectRange clamps to the shown range, so a view that moves its range must do so before calling
// this.
void CVrxPPlannerView::SetCurrentDate(const COleDateTime& date)
{
    m_dtCurrent = DateOnly(date);
    RequeryAppointments();
    SelectRange(m_dtCurrent, m_dtCurrent, false);
    RebuildLayout(true);
}

void CVrxPPlannerView::SetShownRange(const COleDateTime&, const COleDateTime&)
{
}

// The base ignores this option and answers false; the same holds for end times and clock icon
// times below.
void CVrxPPlannerView::SetWeekendSharesCell(bool)
{
}

bool CVrxPPlannerView::WeekendSharesCell() const
{
    return false;
}

void CVrxPPlannerView::SetShowEndTime(bool)
{
}

bool CVrxPPlannerView::ShowsEndTime() const
{
    return false;
}

void CVrxPPlannerView::SetClockIconTimes(bool)
{
}

bool CVrxPPlannerView::UsesClockIconTimes() const
{
    return false;
}

bool CVrxPPlannerView::ShadesAppointments() const
{
    return false;
}

// An open edit is ended before the control reloads, while the list it was begun from is still in
// place.
void CVrxPPlannerView::RequeryAppointments()
{
    CommitInPlaceEdit();
    if (m_bAttached && m_pControl != nullptr)
        m_pControl->ReloadAppointments();
}

// The + 1 counts the first day as well as the last: Monday to Friday is five days.
int CVrxPPlannerView::ShownDayCount() const
{
    return DaysBetween(m_dtRangeStart, m_dtRangeEnd) + 1;
}

// The view just keeps the handle; the previous font goes back to the caller and is not deleted
// here.
HFONT CVrxPPlannerView::SetFont(HFONT hFont)
{
    const HFONT hPrevious = m_hFont;
    m_hFont = hFont;
    RebuildLayout(true);
    return hPrevious;
}

// Returns the object that was selected before, which the caller must select back. Without a font
// of its own the view uses the shared regular one.
HGDIOBJ CVrxPPlannerView::SelectViewFont(CDC* pDC) const
{
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr)
        return nullptr;
    const HGDIOBJ hFont = m_hFont != nullptr ? static_cast<HGDIOBJ>(m_hFont) : VrxPGlobals().fontRegular.GetSafeHandle();
    return ::SelectObject(pDC->GetSafeHdc(), hFont);
}

SIZE CVrxPPlannerView::ClockIconSize() const
{
    // A zero size makes DrawAppointment write times as text instead of drawing clocks.
    return m_pControl != nullptr ? m_pControl->ClockIconSize() : SIZE{0, 0};
}

void CVrxPPlannerView::DrawClockIcon(CDC* pDC, POINT point, const COleDateTime& date) const
{
    if (m_pControl != nullptr && m_pControl->ClockIcons() != nullptr)
        m_pControl->ClockIcons()->DrawTime(pDC, point, date);
}

// Points at the control's own list, not a copy, so it must not be walked across a call that may
// change that list.
const std::vector<CVrxPAppointment*>* CVrxPPlannerView::ControlAppointments() const
{
    return m_pControl != nullptr ? &m_pControl->Appointments() : nullptr;
}

const std::vector<CVrxPAppointment*>* CVrxPPlannerView::ControlSelection() const
{
    return m_pControl != nullptr ? &m_pControl->Selection() : nullptr;
}

bool CVrxPPlannerView::IsControlDragging() const
{
    return m_pControl != nullptr && m_pControl->IsOwnDragging();
}

bool CVrxPPlannerView::IsControlCapturing() const
{
    return m_pControl != nullptr && m_pControl->IsCapturing();
}

DWORD CVrxPPlannerView::ControlDropEffect() const
{
    return m_pControl != nullptr ? m_pControl->LastDragEffect() : 0;
}

void CVrxPPlannerView::ClearControlSelection(bool bRedraw)
{
    if (m_pControl != nullptr)
        m_pControl->ClearSelection(bRedraw);
}

void CVrxPPlannerView::StartEditTimer()
{
    if (m_nEditTimer != 0 || !HasControlWindow())
        return;
    // A third of the double-click time: 500 milliseconds give 166. If no timer could be set the id
    // stays 0, so a later call tries again.
    m_nEditTimer = m_pControl->SetTimer(editTimerId, ::GetDoubleClickTime() / 3u, nullptr);
}

void CVrxPPlannerView::StopEditTimer()
{
    if (m_nEditTimer == 0)
        return;
    if (m_pControl != nullptr && m_pControl->GetSafeHwnd() != nullptr)
        m_pControl->KillTimer(editTimerId);
    m_nEditTimer = 0;
}

// The flag limits the rebuilding of tooltips to the first paint after a layout instead of
// repeating it at every paint.
void CVrxPPlannerView::AfterPaint()
{
    if (!m_bLayoutDone)
        return;
    if (m_pControl != nullptr)
        m_pControl->RebuildToolTips();
    m_bLayoutDone = 0;
}

// The copies go first: releasing them reads every one, so the storage they came from must still
// exist.
void CVrxPPlannerView::ClearDragCopies()
{
    ReleaseDraggedCopies();
    delete m_pDragStorage;
    m_pDragStorage = nullptr;
}

// The drag storage's query made the occurrences among the copies: they are
// the view's to delete.
void CVrxPPlannerView::ReleaseDraggedCopies()
{
    for (CVrxPAppointment* pAppointment : m_draggedCopies)
    {
        if (pAppointment != nullptr && pAppointment->IsOccurrence())
            delete pAppointment;
    }
    m_draggedCopies.clear();
}

// During the control's own drag, copies stay out while the pointer has not moved and the effect is
// not a copy, so an appointment is not doubled in its own place. The copy effect brings them in
// even unmoved.
bool CVrxPPlannerView::CopiesTakePart() const
{
    if (m_draggedCopies.empty())
        return false;
    return !(IsControlDragging() && (ControlDropEffect() & DROPEFFECT_COPY) == 0 && IsCaptureUnmoved());
}

void CVrxPPlannerView::CommitInPlaceEdit()
{
    if (!HasControlWindow() || m_pControl->GetDlgItem(CVrxPPlannerManagerCtrl::editWindowId) == nullptr)
        return;
    // Copies: ending an edit may change the control's array.
    const std::vector<CVrxPAppointment*> appointments = m_pControl->Appointments();
    for (CVrxPAppointment* pAppointment : appointments)
    {
        if (pAppointment != nullptr && pAppointment->IsEditing())
            pAppointment->EndInPlaceEdit(false);
    }
}
