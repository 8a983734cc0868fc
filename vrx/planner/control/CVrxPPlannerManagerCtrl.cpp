/*
 * Runs the planner's state: which view is shown and on what date, which appointments are loaded
 * and which are selected. The constructor builds the storage, the clock icons and one view per
 * type, then attaches the day view on today. A change of date or type goes through the current
 * view, carries the time selection over, refreshes the linked calendar and tells the parent
 * window. Appointments come from the storage into one array that mixes the storage's own objects
 * with occurrences the control must delete, so a reload clears the selection before it releases
 * the array. Edits and deletions ask the parent first, then change the storage, then reload or lay
 * out again.
 */
#include "control/CVrxPPlannerManagerCtrl.h"

#include "control/CVrxPPlannerManagerView.h"

#include "CVrxPAppointment.h"
#include "CVrxPAppointmentStorage.h"
#include "CVrxPPlannerClockIcons.h"
#include "CVrxPPlannerView.h"
#include "CVrxPRecurrenceRuleDaily.h"
#include "CVrxPRecurrenceRuleMonthly.h"
#include "CVrxPRecurrenceRuleRegistrator.h"
#include "printing/CVrxPPlannerPrint.h"
#include "CVrxPRecurrenceRuleWeekly.h"
#include "CVrxPRecurrenceRuleYearly.h"
#include "VrxPPlannerResources.h"
#include "VrxPPlannerStream.h"
#include "calendar/CVrxPMonthCalendar.h"
#include "views/CVrxPPlannerViewDay.h"
#include "views/CVrxPPlannerViewMonth.h"
#include "views/CVrxPPlannerViewWeek.h"
#include "views/CVrxPPlannerViewWorkWeek.h"

#include "controls/CToolTipCtrl.h"
#include "foundation/CVrxPResourceScope.h"
#include "foundation/CVrxPToolTipFactory.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "foundation/VrxPMessages.h"
#include "foundation/VrxPSectionNames.h"
#include "gdi/CBitmap.h"

#include <algorithm>
#include <ctime>

IMPLEMENT_DYNCREATE(CVrxPPlannerManagerCtrl, CWnd)

UINT CVrxPPlannerManagerCtrl::s_nClipboardFormat = 0;
int CVrxPPlannerManagerCtrl::s_nFirstWeekday = 1;

namespace
{
// The registrator is one shared instance while each new control runs this, so the lookup keeps a
// second control from registering the same rule class twice.
void RegisterRuleOnce(CRuntimeClass* pClass)
{
    CVrxPRecurrenceRuleRegistrator& registrator = CVrxPRecurrenceRuleRegistrator::Instance();
    const std::vector<CRuntimeClass*>& classes = registrator.GetClasses();
    if (std::find(classes.begin(), classes.end(), pClass) == classes.end())
        registrator.Register(pClass);
}


// Compares status before value: two dates that are both not valid count as equal whatever number
// they hold. Valid dates are compared by their exact value, time of day included, so callers cut
// the time off first.
bool SameDate(const COleDateTime& a, const COleDateTime& b)
{
    if (a.GetStatus() != b.GetStatus())
        return false;
    return a.GetStatus() != COleDateTime::valid || a.m_dt == b.m_dt;
}

// Compares addresses and never reads the appointments, so the list may hold pointers to objects
// that have been deleted.
bool Contains(const std::vector<CVrxPAppointment*>& list, const CVrxPAppointment* pAppointment)
{
    return std::find(list.begin(), list.end(), pAppointment) != list.end();
}
}

CVrxPPlannerManagerCtrl::CVrxPPlannerManagerCtrl(CRuntimeClass* pStorageClass, CRuntimeClass* pClockIconsClass)
    : m_bReadOnly(FALSE)
    , m_clrBackground(CVrxPAppointment::defaultColor)
    , m_dFirstWorkingHour(9.0)
    , m_dLastWorkingHour(18.0)
    , m_nViewType(CVrxPPlannerView::typeDay)
    , m_nOperation(operationNone)
    , m_nTimeScale(0)
    , m_nMarkWidth(0)
    , m_nMarkHeight(0)
    , m_views{}
    , m_pCurrentView(nullptr)
    , m_pPrinter(nullptr)
    , m_bCapture(FALSE)
    , m_hPreviousCapture(nullptr)
    , m_ptCaptureStart{}
    , m_ptCaptureCurrent{}
    , m_bOwnDrag(FALSE)
    , m_dwLastDragEffect(0)
    , m_bNotify(TRUE)
    , m_pStorage(nullptr)
    , m_pClockIcons(nullptr)
    , m_pToolTip(nullptr)
    , m_nToolCount(0)
    , m_bToolTips(TRUE)
    , m_bTipOnEvery(FALSE)
    , m_bDrawFlagsFromLook(TRUE)
    , m_nOwnDrawFlags(0)
{
    // The format is static: the first control registers it and later ones reuse the number.
    if (s_nClipboardFormat == 0)
        s_nClipboardFormat = ::RegisterClipboardFormatA(VrxPPlannerClipboardFormat);
    // Null or unsuitable classes are fine here, since both creators fall back to a default class.
    CreateStorage(pStorageClass);
    CreateClockIcons(pClockIconsClass);
    RegisterRuleOnce(RUNTIME_CLASS(CVrxPRecurrenceRuleDaily));
    RegisterRuleOnce(RUNTIME_CLASS(CVrxPRecurrenceRuleWeekly));
    RegisterRuleOnce(RUNTIME_CLASS(CVrxPRecurrenceRuleMonthly));
    RegisterRuleOnce(RUNTIME_CLASS(CVrxPRecurrenceRuleYearly));
    // The view type is the index into the array, which ViewForType and AttachShownView rely on.
    m_views[CVrxPPlannerView::typeDay] = new CVrxPPlannerViewDay;
    m_views[CVrxPPlannerView::typeWorkWeek] = new CVrxPPlannerViewWorkWeek;
    m_views[CVrxPPlannerView::typeWeek] = new CVrxPPlannerViewWeek;
    m_views[CVrxPPlannerView::typeMonth] = new CVrxPPlannerViewMonth;

    CBitmap marks;
    BOOL bMarksLoaded;
    {
        // The scope ends with the load, so the rest of the constructor runs outside it.
        CVrxPResourceScope scope;
        bMarksLoaded = marks.LoadBitmap(VrxPIdbScrollMarks);
    }
    if (bMarksLoaded)
    {
        BITMAP info = {};
        // The bitmap holds two marks side by side: one of 32 by 16 pixels gives two images of 16
        // by 16. The mark sizes stay 0 unless the image list could be created.
        if (marks.GetBitmap(&info) != 0 && info.bmWidth >= 2 && info.bmHeight > 0 &&
            m_markImages.Create(info.bmWidth / 2, info.bmHeight, ILC_COLOR24 | ILC_MASK, 2, 0))
        {
            m_nMarkWidth = info.bmWidth / 2;
            m_nMarkHeight = info.bmHeight;
            // Before the list is given the bitmap: adding it with a mask
            // colour blackens those pixels.
            m_markStrip.Take(marks, RGB(255, 0, 255));
            m_markImages.Add(&marks, RGB(255, 0, 255));
        }
    }

    // 12-hour locales start their weeks on Sunday, 24-hour ones on Monday.
    char szTime[10] = {};
    // An answer of "0" stores 1 and "1" stores 2; with another answer the value stays. It is
    // shared by all controls, and each new control sets it again here, replacing what
    // SetFirstWeekday stored before.
    if (::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_ITIME, szTime, sizeof(szTime)) > 0 && szTime[0] >= '0' &&
        szTime[0] <= '1')
        s_nFirstWeekday = 1 + (szTime[0] - '0');
    AttachShownView();
}

CVrxPPlannerManagerCtrl::~CVrxPPlannerManagerCtrl()
{
    delete m_pPrinter;
    for (CVrxPPlannerView*& pView : m_views)
    {
        delete pView;
        pView = nullptr;
    }
    m_pCurrentView = nullptr;
    // Reads every listed appointment to tell occurrences from the rest, so it has to run while the
    // storage still exists.
    ReleaseAppointments();
    delete m_pStorage;
    delete m_pClockIcons;
}

// Replaces the storage and never returns null: a null class, one not derived from the base storage
// or one that yields no object gives a CVrxPAppointmentStorage. The loaded appointments and the
// selection are dropped first, as they may point into the old storage. Nothing is loaded from the
// new one here; that takes a ReloadAppointments.
CVrxPAppointmentBaseStorage* CVrxPPlannerManagerCtrl::CreateStorage(CRuntimeClass* pClass)
{
    ReleaseAppointments();
    m_selection.clear();
    delete m_pStorage;
    m_pStorage = nullptr;
    if (pClass != nullptr && pClass->IsDerivedFrom(RUNTIME_CLASS(CVrxPAppointmentBaseStorage)))
        m_pStorage = dynamic_cast<CVrxPAppointmentBaseStorage*>(pClass->CreateObject());
    if (m_pStorage == nullptr)
        m_pStorage = new CVrxPAppointmentStorage;
    return m_pStorage;
}

// Falls back to the base icon class in the same way as CreateStorage, so the result is not null.
// The old object is deleted, so pointers taken from ClockIcons() earlier end here.
CVrxPPlannerClockIcons* CVrxPPlannerManagerCtrl::CreateClockIcons(CRuntimeClass* pClass)
{
    delete m_pClockIcons;
    m_pClockIcons = nullptr;
    if (pClass != nullptr && pClass->IsDerivedFrom(RUNTIME_CLASS(CVrxPPlannerClockIcons)))
        m_pClockIcons = dynamic_cast<CVrxPPlannerClockIcons*>(pClass->CreateObject());
    if (m_pClockIcons == nullptr)
        m_pClockIcons = new CVrxPPlannerClockIcons;
    return m_pClockIcons;
}

BOOL CVrxPPlannerManagerCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    const CString strClass = VrxPMakeWindowClass(_T("VrxPPlannerManagerCtrl"));
    return CWnd::Create(strClass, _T(""), dwStyle, rect, pParentWnd, nID);
}

void CVrxPPlannerManagerCtrl::AttachShownView()
{
    CVrxPPlannerView* pView = m_views[m_nViewType];
    m_pCurrentView = pView;
    // There is no earlier view to take over from, hence the null.
    pView->AttachToControl(this, nullptr);
    pView->SetCurrentDate(Now());
    // Start and end are the same moment, which stands for the single row at the start of work.
    const COleDateTime workStart = CVrxPPlannerView::DateOnly(pView->CurrentDate()) + FirstWorkingTime();
    pView->SelectRange(workStart, workStart, true);
}

CVrxPPlannerView* CVrxPPlannerManagerCtrl::ViewForType(int nType) const
{
    // The range check guards the array index; callers take null to mean an unknown type.
    if (nType < CVrxPPlannerView::typeDay || nType > CVrxPPlannerView::typeMonth)
        return nullptr;
    return m_views[nType];
}

// Detaches the old view, attaches the new one and carries over what still fits: the time selection
// between day views, and the selected appointments that are still loaded. An unknown type or the
// type already shown changes nothing and sends no notification.
void CVrxPPlannerManagerCtrl::SwitchView(int nType, bool bRedraw)
{
    CVrxPPlannerView* pNew = ViewForType(nType);
    if (nType == m_nViewType || pNew == nullptr)
        return;
    const bool bWindow = GetSafeHwnd() != nullptr;
    // Painting is held back until the new view is attached and its selection set, so half-finished
    // states don't show.
    if (bWindow)
        SetRedraw(FALSE);
    // A copy, because the member is cleared when appointments are reloaded or reselected.
    const std::vector<CVrxPAppointment*> selected = m_selection;
    CVrxPPlannerView* pOld = m_pCurrentView;
    COleDateTime oldStart;
    COleDateTime oldEnd;
    if (pOld != nullptr)
    {
        // Read before the detach and used further down to restore the time selection.
        oldStart = pOld->SelectionStart();
        oldEnd = pOld->SelectionEnd();
        pOld->DetachFromControl(this);
    }
    const int nOldType = m_nViewType;
    m_nViewType = nType;
    m_pCurrentView = pNew;
    pNew->AttachToControl(this, pOld);

    if (nType == CVrxPPlannerView::typeDay || nType == CVrxPPlannerView::typeWorkWeek)
    {
        const COleDateTime& first = pNew->RangeStart();
        const COleDateTime& last = pNew->RangeEnd();
        COleDateTime start = oldStart;
        COleDateTime end = oldEnd;
        // The old times survive only when the old view was a day view too and both ends lie in the
        // new range. Coming from a week or month view, the selection starts afresh at the first
        // working time of the first shown day.
        if (nOldType == CVrxPPlannerView::typeWeek || nOldType == CVrxPPlannerView::typeMonth ||
            oldEnd < first || oldEnd > last || oldStart < first || oldStart > last)
        {
            start = first + FirstWorkingTime();
            end = start;
        }
        pNew->SelectRange(start, end, false);
    }
    ReselectAppointments(selected, false);
    if (bWindow)
    {
        SetRedraw(TRUE);
        if (bRedraw)
            RedrawNow();
    }
    PushRangeToCalendar(nullptr);
    PushBusyDaysToCalendar(nullptr);
    // The parent gets the old type first and the new one second, once the control is already in
    // its new state.
    Notify(VrxP_PLANNER_TYPE_CHANGED, static_cast<WPARAM>(nOldType), static_cast<LPARAM>(nType));
}

// Moves the current date, and the shown range if needed. Going to the day that is already current
// does nothing, not even a notification. Week and month views select whole days; day views keep
// the selected time of day. A work week asked for a day less than seven days after its start, but
// not among the shown ones, keeps its date and selection and still ends in AfterDateChange.
void CVrxPPlannerManagerCtrl::GoToDate(const COleDateTime& date, bool bRedraw)
{
    CVrxPPlannerView* pView = m_pCurrentView;
    if (pView == nullptr)
        return;
    const COleDateTime day = CVrxPPlannerView::DateOnly(date);
    if (SameDate(day, pView->CurrentDate()))
        return;

    if (m_nViewType == CVrxPPlannerView::typeWeek || m_nViewType == CVrxPPlannerView::typeMonth)
    {
        COleDateTime start;
        pView->RangeStartFor(start, day);
        // Lying within the shown range is not enough: the day may call for a different range
        // start, and then the view has to move. Only when the start matches too is the day simply
        // selected in place.
        if (pView->RangeStart() <= day && day <= pView->RangeEnd() && SameDate(start, pView->RangeStart()))
        {
            ClearSelection(false);
            pView->SetCurrentDate(day);
            pView->SelectRange(day, day, true);
        }
        else
        {
            pView->SetCurrentDate(day);
        }
        AfterDateChange();
        return;
    }

    const bool bWindow = GetSafeHwnd() != nullptr;
    if (bWindow)
        SetRedraw(FALSE);
    // Kept before the view's setter runs, so the selection can be rebuilt from the old times.
    const COleDateTime oldStart = pView->SelectionStart();
    const COleDateTime oldEnd = pView->SelectionEnd();
    const bool bInRange = pView->RangeStart() <= day && day <= pView->RangeEnd();
    if (ShownDayCount() > 1 && bInRange)
    {
        // The range stays: a day view's own setter would start it at the day.
        pView->CVrxPPlannerView::SetCurrentDate(day);
        MoveSelectionOntoCurrentDate(oldStart, oldEnd);
    }
    else if (m_nViewType == CVrxPPlannerView::typeWorkWeek && pView->RangeStart() <= day &&
             day <= pView->RangeStart() + COleDateTimeSpan(6.999988425925926))
    {
        // A day of the shown week that the work week leaves out.
    }
    else
    {
        pView->SetCurrentDate(day);
        // The day can fall after the last shown day of its work week. With Monday to Friday shown,
        // a Saturday brings up its week and the current date becomes that Monday.
        if (m_nViewType == CVrxPPlannerView::typeWorkWeek && day > pView->RangeEnd())
            pView->SetCurrentDate(pView->RangeStart());
        MoveSelectionOntoCurrentDate(oldStart, oldEnd);
    }
    if (bWindow)
    {
        SetRedraw(TRUE);
        if (bRedraw)
            RedrawNow();
    }
    AfterDateChange();
}

// Puts the old selection on the current date with the same time of day and length: Monday 10:00 to
// 11:30 becomes Thursday 10:00 to 11:30 when Thursday is current. The view's current date must be
// set before the call.
void CVrxPPlannerManagerCtrl::MoveSelectionOntoCurrentDate(const COleDateTime& oldStart, const COleDateTime& oldEnd)
{
    CVrxPPlannerView* pView = m_pCurrentView;
    const COleDateTime& current = pView->CurrentDate();
    COleDateTime start(current.GetYear(), current.GetMonth(), current.GetDay(), oldStart.GetHour(),
                       oldStart.GetMinute(), oldStart.GetSecond());
    COleDateTime end;
    if (oldStart <= oldEnd)
    {
        end = start + (oldEnd - oldStart);
    }
    else
    {
        // A selection made backwards comes out in order: an old start of 11:30 and end of 10:00
        // give an end of 11:30 and a start 1:30 earlier, at 10:00.
        end = start;
        start = start - (oldStart - oldEnd);
    }
    // If either end leaves the shown range, for instance a long selection moved to the last day,
    // the selection shrinks to the first working time of the current day.
    if (start < pView->RangeStart() || start > pView->RangeEnd() || end < pView->RangeStart() ||
        end > pView->RangeEnd())
    {
        start = CVrxPPlannerView::DateOnly(current) + FirstWorkingTime();
        end = start;
    }
    pView->SelectRange(start, end, false);
}

const COleDateTime& CVrxPPlannerManagerCtrl::CurrentDate() const
{
    // Gives the returned reference something lasting to refer to when there is no view.
    static const COleDateTime none;
    return m_pCurrentView != nullptr ? m_pCurrentView->CurrentDate() : none;
}

const COleDateTime& CVrxPPlannerManagerCtrl::FirstShownDate() const
{
    static const COleDateTime none;
    return m_pCurrentView != nullptr ? m_pCurrentView->RangeStart() : none;
}

const COleDateTime& CVrxPPlannerManagerCtrl::LastShownDate() const
{
    static const COleDateTime none;
    return m_pCurrentView != nullptr ? m_pCurrentView->RangeEnd() : none;
}

bool CVrxPPlannerManagerCtrl::WeekendSharesCell() const
{
    return m_pCurrentView != nullptr && m_pCurrentView->WeekendSharesCell();
}

int CVrxPPlannerManagerCtrl::ShownDayCount() const
{
    // Both ends count: Monday to Friday are 4 days apart and make 5 shown days.
    return CVrxPPlannerView::DaysBetween(FirstShownDate(), LastShownDate()) + 1;
}

// Working hours are written as hour.minutes, not as a fraction of an hour: 9.30 is half past nine
// and gives 30. The added 0.05 keeps a product such as 29.9999 from being cut down to 29.
int CVrxPPlannerManagerCtrl::WorkStartMinutes() const
{
    return static_cast<int>((m_dFirstWorkingHour - static_cast<int>(m_dFirstWorkingHour)) * 100 + 0.05);
}

COleDateTimeSpan CVrxPPlannerManagerCtrl::FirstWorkingTime() const
{
    const int nStep = CVrxPPlannerView::MinutesPerScaleStep(m_nTimeScale);
    const int nHours = static_cast<int>(m_dFirstWorkingHour);
    const int nMinutes = nStep * (WorkStartMinutes() / nStep);
    const double dDays = nHours / 24.0 + nMinutes / 1440.0;
    COleDateTimeSpan span(dDays);
    // The limits, in days, of what COleDateTimeSpan can hold; a value beyond them marks the span
    // invalid.
    if (dDays < -3615897.0 || dDays > 3615897.0)
        span.SetStatus(COleDateTimeSpan::invalid);
    return span;
}

// Only stores the values, in the hour.minutes form that WorkStartMinutes reads; layout and
// painting are left to the caller.
void CVrxPPlannerManagerCtrl::SetWorkingHours(double dFirst, double dLast)
{
    m_dFirstWorkingHour = dFirst;
    m_dLastWorkingHour = dLast;
}

void CVrxPPlannerManagerCtrl::RebuildLayout(bool bRedraw)
{
    if (m_pCurrentView != nullptr)
        m_pCurrentView->RebuildLayout(bRedraw);
}

int CVrxPPlannerManagerCtrl::HitTest(POINT point) const
{
    // With no view a point hits nothing; the other forwarding methods answer with an equally
    // neutral value.
    return m_pCurrentView != nullptr ? m_pCurrentView->HitTest(point) : CVrxPPlannerView::hitNowhere;
}

int CVrxPPlannerManagerCtrl::HitTestArea(POINT point) const
{
    return m_pCurrentView != nullptr ? m_pCurrentView->HitTestArea(point) : CVrxPPlannerView::hitNowhere;
}

int CVrxPPlannerManagerCtrl::HitTestAppointment(POINT point) const
{
    return m_pCurrentView != nullptr ? m_pCurrentView->HitTestAppointment(point) : CVrxPPlannerView::hitNowhere;
}

void CVrxPPlannerManagerCtrl::ViewRect(RECT& rect) const
{
    if (m_pCurrentView != nullptr)
        m_pCurrentView->ViewRect(rect);
    else
        rect = RECT{};
}

bool CVrxPPlannerManagerCtrl::OnScroll(UINT nPackedCode, UINT nPosition, bool bDoScroll)
{
    return m_pCurrentView != nullptr && m_pCurrentView->OnScroll(nPackedCode, nPosition, bDoScroll);
}

// Brings the linked calendar in line and then tells the parent, which is told even when no
// calendar is linked.
void CVrxPPlannerManagerCtrl::AfterDateChange()
{
    if (m_pCalendar != nullptr)
    {
        PushRangeToCalendar(nullptr);
        // Selecting the range may have made the calendar show other months. The busy days are
        // worked out again only if its visible dates differ from those remembered from the last
        // time.
        if (m_pCalendar->GetSafeHwnd() != nullptr &&
            (m_pCalendar->FirstVisibleDate() != m_dtCalendarRangeStart ||
             m_pCalendar->LastVisibleDate() != m_dtCalendarRangeEnd))
        {
            m_dtCalendarRangeStart = m_pCalendar->FirstVisibleDate();
            m_dtCalendarRangeEnd = m_pCalendar->LastVisibleDate();
            PushBusyDaysToCalendar(nullptr);
        }
    }
    Notify(VrxP_PLANNER_DATE_CHANGED, 0, 0);
}

void CVrxPPlannerManagerCtrl::ReportPickedInterval(const COleDateTime& start, const COleDateTime& end)
{
    // The parent is asked for only when there is a window; a parent of another class is not told.
    CVrxPPlannerManagerView* pView = GetSafeHwnd() != nullptr ? dynamic_cast<CVrxPPlannerManagerView*>(GetParent()) : nullptr;
    if (pView != nullptr)
        pView->IntervalWasPicked(start, end);
}

// ReloadAppointments loads through this virtual method. Occurrences an override puts in the result
// are later freed with delete by ReleaseAppointments, so they must come from new and have no other
// owner.
void CVrxPPlannerManagerCtrl::CollectAppointments(std::vector<CVrxPAppointment*>& result, const COleDateTime& from,
                                                  const COleDateTime& to)
{
    if (m_pStorage != nullptr)
        m_pStorage->Query(result, from, to);
}

// Loads the current view's range anew. Pointers to occurrences that callers took from
// Appointments() or Selection() are dead afterwards. Layout and painting are not done here.
void CVrxPPlannerManagerCtrl::ReloadAppointments()
{
    if (m_pCurrentView == nullptr)
        return;
    const COleDateTime first = m_pCurrentView->RangeStart();
    const COleDateTime last = m_pCurrentView->RangeEnd();
    // Must come before the release: it resets the selected flag on objects that the release may
    // delete.
    ClearSelection(false);
    ReleaseAppointments();
    CollectAppointments(m_appointments, first, last);
}

// Deletes the occurrences, which belong to the control, and merely forgets the other appointments.
// The selection is left alone, so callers have to clear it as well or it would keep pointers to
// deleted objects.
void CVrxPPlannerManagerCtrl::ReleaseAppointments()
{
    for (CVrxPAppointment* pAppointment : m_appointments)
    {
        if (pAppointment != nullptr && pAppointment->IsOccurrence())
            delete pAppointment;
    }
    m_appointments.clear();
}

// Writes a changed appointment to the storage; the previous start goes along to the storage's
// Update. Returns false on a null appointment, a veto from the parent or a failed update, and in
// those cases neither reloads nor redraws. After a true result with bReload, a pointer to an
// occurrence must not be used again.
bool CVrxPPlannerManagerCtrl::ChangeAppointment(CVrxPAppointment* pAppointment, const COleDateTime& previousStart,
                                                bool bReload, bool bRedraw)
{
    if (pAppointment == nullptr || m_pStorage == nullptr)
        return false;
    const bool bOccurrence = pAppointment->IsRecurring() && pAppointment->IsOccurrence();
    if (Notify(VrxP_PLANNER_BEFORE_UPDATE_APPOINTMENT, 0, reinterpret_cast<LPARAM>(pAppointment)) == -1)
        return false;
    if (!m_pStorage->Update(pAppointment, previousStart, false))
        return false;
    // A reload deletes the occurrence, so the parent is not handed it.
    Notify(VrxP_PLANNER_UPDATE_APPOINTMENT, 0,
           bOccurrence && bReload ? 0 : reinterpret_cast<LPARAM>(pAppointment));
    if (bReload)
    {
        ReloadAppointments();
    }
    else
    {
        // The same objects stay loaded, but a changed start can alter their order, so they are
        // sorted before the view lays them out.
        SortAppointments();
        if (m_pCurrentView != nullptr)
            m_pCurrentView->LayoutAppointments();
    }
    if (bRedraw && GetSafeHwnd() != nullptr && m_pCurrentView != nullptr)
    {
        m_pCurrentView->LayoutAppointments();
        RedrawNow();
    }
    // The calendar's busy days are refreshed only along with a reload.
    if (bReload)
        PushBusyDaysToCalendar(nullptr);
    return true;
}

void CVrxPPlannerManagerCtrl::SortAppointments()
{
    // Sort gets the raw array and its length, so null entries are squeezed out first.
    m_appointments.erase(std::remove(m_appointments.begin(), m_appointments.end(), nullptr), m_appointments.end());
    CVrxPAppointment::Sort(m_appointments.data(), static_cast<int>(m_appointments.size()));
}

// Asks the parent about each selected appointment: -1 keeps it, 1 for an occurrence removes its
// whole series, anything else removes just that one. Say two occurrences of series 7 and a single
// appointment are selected. An answer of 1 for the first removes the series, the second is not
// asked about and goes in the later sweep, and the single one gets its own question. The result is
// true even if everything was kept.
bool CVrxPPlannerManagerCtrl::DeleteSelectedAppointments(bool bReload, bool bRedraw)
{
    if (m_pStorage == nullptr)
        return false;
    std::vector<int> removedSeries;
    // How much must be laid out again: 1 means the appointments, 2 the whole view. A day view
    // needs 2 once an all-day or long appointment is involved, and a 2 is never lowered again.
    int nLevel = 0;
    const bool bDayViews =
        m_nViewType == CVrxPPlannerView::typeDay || m_nViewType == CVrxPPlannerView::typeWorkWeek;
    auto raise = [&](const CVrxPAppointment* p) {
        if (nLevel != 2)
            nLevel = ((p->IsAllDay() || p->IsLong()) && bDayViews) ? 2 : 1;
    };
    const auto inSeries = [&](const CVrxPAppointment* p) {
        return std::find(removedSeries.begin(), removedSeries.end(), p->GetRecurrenceId()) != removedSeries.end();
    };

    std::vector<CVrxPAppointment*> kept;
    // Walked as a copy, since the parent's handler runs in the middle of the loop and can change
    // the selection.
    const std::vector<CVrxPAppointment*> selected = m_selection;
    for (CVrxPAppointment* pAppointment : selected)
    {
        if (pAppointment == nullptr)
            continue;
        raise(pAppointment);
        const bool bOccurrence = pAppointment->IsOccurrence();
        LRESULT nAnswer = 0;
        if (!(bOccurrence && inSeries(pAppointment)))
            nAnswer = Notify(VrxP_PLANNER_REMOVE_APPOINTMENT, 0, reinterpret_cast<LPARAM>(pAppointment));
        if (nAnswer == -1)
        {
            kept.push_back(pAppointment);
            continue;
        }
        CVrxPAppointment* pRemoved = pAppointment;
        if (bOccurrence && nAnswer == 1)
        {
            // If no master is found, pRemoved stays the occurrence and only that one is removed.
            CVrxPAppointment* pMaster = m_pStorage->FindRecurrence(pAppointment->GetRecurrenceId());
            if (pMaster != nullptr)
            {
                raise(pMaster);
                removedSeries.push_back(pAppointment->GetRecurrenceId());
                pRemoved = pMaster;
            }
        }
        else if (bOccurrence && inSeries(pAppointment))
        {
            // Its series went with an earlier answer.
            continue;
        }
        // The array entry goes first: the storage may delete what it removes.
        std::vector<CVrxPAppointment*>::iterator it = std::find(m_appointments.begin(), m_appointments.end(), pRemoved);
        // The entry is set to null rather than erased; the holes are squeezed out in one go after
        // both loops.
        if (it != m_appointments.end())
            *it = nullptr;
        if (pRemoved != pAppointment)
        {
            it = std::find(m_appointments.begin(), m_appointments.end(), pAppointment);
            if (it != m_appointments.end())
                *it = nullptr;
            // The storage is handed the master here, so the control deletes the occurrence itself.
            delete pAppointment;
        }
        m_pStorage->Remove(pRemoved);
    }

    // Before the orphans go: a kept occurrence of a series removed by a
    // later answer is one of them.
    m_selection.clear();
    // The list is empty now, so the flags of the kept appointments are reset to agree with it.
    for (CVrxPAppointment* pAppointment : kept)
        pAppointment->SetSelected(false);

    // Occurrences of a removed series have lost their master: they leave
    // the array so no walk meets them.
    for (CVrxPAppointment*& pAppointment : m_appointments)
    {
        if (pAppointment == nullptr || !pAppointment->IsOccurrence() || !inSeries(pAppointment))
            continue;
        raise(pAppointment);
        delete pAppointment;
        pAppointment = nullptr;
    }
    m_appointments.erase(std::remove(m_appointments.begin(), m_appointments.end(), nullptr), m_appointments.end());

    if (bReload)
        ReloadAppointments();
    if (bRedraw && GetSafeHwnd() != nullptr && m_pCurrentView != nullptr)
    {
        if (nLevel == 2)
            m_pCurrentView->RebuildLayout(false);
        else
            m_pCurrentView->LayoutAppointments();
        RedrawNow();
    }
    if (bReload)
        PushBusyDaysToCalendar(nullptr);
    return true;
}

// Empties the storage without asking: the parent hears of it afterwards, and only if there was
// something to remove.
bool CVrxPPlannerManagerCtrl::DeleteAllAppointments(bool bRedraw)
{
    if (m_pStorage == nullptr)
        return false;
    // Read beforehand, because after RemoveAll the storage no longer tells whether it held
    // anything.
    const bool bWasEmpty = m_pStorage->IsEmpty();
    // Has to precede RemoveAll, as it reads appointments that the storage may delete.
    ReleaseAppointments();
    if (!m_pStorage->RemoveAll())
        return false;
    // Cleared without touching the selected flags, since the objects may be gone.
    m_selection.clear();
    if (bRedraw && GetSafeHwnd() != nullptr)
        RedrawNow();
    if (!bWasEmpty)
        Notify(VrxP_PLANNER_REMOVE_ALL_APPOINTMENTS, 0, 0);
    PushBusyDaysToCalendar(nullptr);
    return true;
}

// Keeps the appointment's flag and the selection list in step. Selecting a listed one or
// deselecting an unlisted one changes nothing, so the unchanged size also spares the redraw.
void CVrxPPlannerManagerCtrl::SetAppointmentSelected(CVrxPAppointment* pAppointment, bool bSelect, bool bRedraw)
{
    if (pAppointment == nullptr)
        return;
    const size_t nBefore = m_selection.size();
    const bool bListed = Contains(m_selection, pAppointment);
    if (bSelect && !bListed)
    {
        pAppointment->SetSelected(true);
        m_selection.push_back(pAppointment);
    }
    else if (!bSelect && bListed)
    {
        pAppointment->SetSelected(false);
        m_selection.erase(std::find(m_selection.begin(), m_selection.end(), pAppointment));
    }
    if (bRedraw && nBefore != m_selection.size())
        RedrawNow();
}

void CVrxPPlannerManagerCtrl::ClearSelection(bool bRedraw)
{
    // Noted before the list is emptied, so that clearing an empty selection doesn't repaint.
    const bool bHad = !m_selection.empty();
    for (CVrxPAppointment* pAppointment : m_selection)
    {
        if (pAppointment != nullptr)
            pAppointment->SetSelected(false);
    }
    m_selection.clear();
    if (bHad && bRedraw)
        RedrawNow();
}

// Selects those of the given appointments that are loaded now. It walks the loaded array and only
// compares addresses with the list, so entries deleted by a reload are not read. The others drop
// out silently.
void CVrxPPlannerManagerCtrl::ReselectAppointments(const std::vector<CVrxPAppointment*>& list, bool bRedraw)
{
    ClearSelection(false);
    for (CVrxPAppointment* pAppointment : m_appointments)
    {
        if (pAppointment != nullptr && Contains(list, pAppointment) && !Contains(m_selection, pAppointment))
        {
            pAppointment->SetSelected(true);
            m_selection.push_back(pAppointment);
        }
    }
    if (!m_selection.empty() && bRedraw)
        RedrawNow();
}

// Starts or ends a cut, paste, drag or drop. Starting needs a notified parent that answers 0, and
// true is returned only then; ending returns false as well, so its result says nothing. While one
// operation runs, a request for another is refused without effect.
bool CVrxPPlannerManagerCtrl::ChangeOperation(int nOperation, bool bResult)
{
    if (nOperation == m_nOperation)
        return false;
    CWnd* pParent = GetSafeHwnd() != nullptr ? GetParent() : nullptr;
    const bool bCanTell = m_bNotify && pParent != nullptr && pParent->GetSafeHwnd() != nullptr;
    if (m_nOperation == operationNone)
    {
        // Set before the parent is asked, so its handler sees the new operation in
        // CurrentOperation() and can't start a second one meanwhile. A refusal sets it back.
        m_nOperation = nOperation;
        if (bCanTell && pParent->SendMessage(VrxP_PLANNER_BEGIN_CHANGE_OPERATION, nOperation, 0) == 0)
            return true;
        m_nOperation = operationNone;
        return false;
    }
    if (nOperation == operationNone)
    {
        // Posted, not sent: the parent handles the end later, when the operation is already none.
        // Both parameters are plain numbers, so nothing they refer to can expire.
        if (bCanTell)
            pParent->PostMessage(VrxP_PLANNER_END_CHANGE_OPERATION, m_nOperation, bResult ? TRUE : FALSE);
        m_nOperation = operationNone;
    }
    return false;
}

void CVrxPPlannerManagerCtrl::ShiftAppointments(const std::vector<CVrxPAppointment*>& appointments,
                                                const COleDateTimeSpan& span, bool bForward)
{
    VrxPShiftAppointments(appointments, span, bForward);
}

SIZE CVrxPPlannerManagerCtrl::ClockIconSize() const
{
    return m_pClockIcons != nullptr ? m_pClockIcons->GetIconSize() : SIZE{0, 0};
}

// Each call creates a new icon, which the caller must free with DestroyIcon. Null without an image
// list.
HICON CVrxPPlannerManagerCtrl::ScrollMarkIcon(int nIndex) const
{
    if (m_markImages.GetSafeHandle() == nullptr)
        return nullptr;
    return ::ImageList_GetIcon(m_markImages.GetSafeHandle(), nIndex, 0);
}

void CVrxPPlannerManagerCtrl::DrawScrollMark(CDC* pDC, int nIndex, POINT at) const
{
    // The marks lie side by side in the strip, so mark 1 starts one mark width from the left.
    if (nIndex >= 0 && nIndex < 2)
        m_markStrip.Draw(pDC, at, nIndex * m_nMarkWidth, SIZE{m_nMarkWidth, m_nMarkHeight});
}

COleDateTime CVrxPPlannerManagerCtrl::Now()
{
    const __time64_t now = _time64(nullptr);
    const tm* pLocal = _localtime64(&now);
    SYSTEMTIME time = {};
    DATE value = 0;
    if (pLocal != nullptr)
    {
        // The C library counts years from 1900 and months from 0: tm_year 100 and tm_mon 0 become
        // year 2000, month 1.
        time.wYear = static_cast<WORD>(pLocal->tm_year + 1900);
        time.wMonth = static_cast<WORD>(pLocal->tm_mon + 1);
        time.wDay = static_cast<WORD>(pLocal->tm_mday);
        time.wHour = static_cast<WORD>(pLocal->tm_hour);
        time.wMinute = static_cast<WORD>(pLocal->tm_min);
        time.wSecond = static_cast<WORD>(pLocal->tm_sec);
    }
    // If either conversion fails, the result carries the invalid status instead of a made-up date.
    if (pLocal == nullptr || !::SystemTimeToVariantTime(&time, &value))
    {
        COleDateTime invalid;
        invalid.SetStatus(COleDateTime::invalid);
        return invalid;
    }
    return COleDateTime(value);
}

void CVrxPPlannerManagerCtrl::SetFirstWeekday(int nWeekday)
{
    // Takes 1 for Sunday to 7 for Saturday and ignores other values. FirstWeekday() hands the
    // value out one lower, from 0 to 6.
    if (nWeekday >= 1 && nWeekday <= 7)
        s_nFirstWeekday = nWeekday;
}

// Sends to the parent and waits for its answer. With notifications off, no window or no parent the
// answer is 0, which callers take as consent, so changes and removals then go ahead unasked.
LRESULT CVrxPPlannerManagerCtrl::Notify(UINT nMessage, WPARAM wParam, LPARAM lParam) const
{
    if (!CanNotify())
        return 0;
    CWnd* pParent = GetParent();
    return pParent != nullptr ? pParent->SendMessage(nMessage, wParam, lParam) : 0;
}

bool CVrxPPlannerManagerCtrl::CanNotify() const
{
    return m_bNotify && GetSafeHwnd() != nullptr;
}

void CVrxPPlannerManagerCtrl::RedrawNow()
{
    // Paints before returning, so the layout must be up to date when this is called. Without a
    // window it does nothing.
    if (GetSafeHwnd() != nullptr)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}
