/*
 * Keeps one planner entry's dates, texts, colours and recurrence, together with the rectangles the
 * views and printing leave on it, and provides hit testing, archiving and sorting. A date change
 * made through SetInterval marks the cached time texts stale, and they are formatted again when
 * next read. Layout hands in one rectangle per day: an entry within one day keeps it in a single
 * member, a longer one in per-day pieces, and the getters and hit tests look at the pieces first.
 * A master owns its recurrence, takes its interval from the recurrence's rule, and is copied to
 * occurrences through a property list. Reading from an archive resets the object first, because
 * later steps count on cleared flags and an empty image list.
 */
#include "CVrxPAppointment.h"

#include "CVrxPAppointmentProperty.h"
#include "CVrxPAppointmentPropertyImages.h"
#include "CVrxPAppointmentPropertyList.h"
#include "CVrxPPlannerView.h"
#include "CVrxPRecurrence.h"
#include "CVrxPRecurrenceBaseRule.h"

#include "VrxPPlannerArchive.h"
#include "VrxPPlannerDates.h"

#include "core/CException.h"
#include "files/CArchive.h"

#include <cctype>
#include <utility>

// VERSIONABLE_SCHEMA makes the archive pass a differing schema number on to Serialize, which
// decides there what it accepts. Without the flag the archive would refuse such an object itself,
// and subclasses could not keep schemas of their own.
IMPLEMENT_SERIAL(CVrxPAppointment, CObject, 1 | VERSIONABLE_SCHEMA)

namespace {

// The property ids of an appointment.
enum PropertyId
{
    // GetProperties files values under these ids and SetProperties looks them up by the same ids,
    // so a changed number has to suit both.
    idStart = 0,
    idFinish = 1,
    idDescription = 2,
    idBackgroundColor = 3,
    idDurationColor = 4,
    idForegroundColor = 5,
    idImages = 6,
    idAllDay = 7
};

// The width of the edge bands that resize an appointment.
const int edgeBand = 4;

COleDateTime MidnightOf(const COleDateTime& date)
{
    return COleDateTime(date.GetYear(), date.GetMonth(), date.GetDay(), 0, 0, 0);
}

// The day of one date at the time of day of another; not valid when
// either is not.
COleDateTime DayAtTimeOf(const COleDateTime& day, const COleDateTime& time)
{
    // The parts are taken through SYSTEMTIME because that conversion reports failure for a date
    // that is not valid. Seconds survive; anything finer is dropped.
    SYSTEMTIME dayParts = {};
    SYSTEMTIME timeParts = {};
    if (!day.GetAsSystemTime(dayParts) || !time.GetAsSystemTime(timeParts))
    {
        COleDateTime invalid;
        invalid.SetStatus(COleDateTime::invalid);
        return invalid;
    }
    return COleDateTime(dayParts.wYear, dayParts.wMonth, dayParts.wDay, timeParts.wHour, timeParts.wMinute,
                        timeParts.wSecond);
}

RECT EmptyRect()
{
    return RECT{0, 0, 0, 0};
}

// Both ends count, so a band from 100 to 100 + edgeBand takes the five positions 100 to 104.
bool InBand(LONG value, LONG from, LONG to)
{
    return from <= value && value <= to;
}

} // namespace

// m_pRecurrence must be null before the body runs, since Reset deletes whatever it points to. The
// time texts start out as formatted, so they read as empty until UpdateTimeTexts is first called.
CVrxPAppointment::CVrxPAppointment()
    : m_clrBackground(defaultColor), m_clrDuration(defaultColor), m_clrForeground(defaultColor),
      m_pRecurrence(nullptr), m_bTimeTextsFormatted(true), m_pEditWindow(nullptr), m_pPrinter(nullptr)
{
    Reset();
}

CVrxPAppointment::~CVrxPAppointment()
{
    // The pointer goes first: destroying the box moves the focus, and the
    // focus loss must find no edit to end.
    CObject* pEditWindow = m_pEditWindow;
    m_pEditWindow = nullptr;
    delete pEditWindow;
    delete m_pRecurrence;
}

// Returns flags, rectangles, images and recurrence to their starting state and destroys the owned
// recurrence. Dates, description, colours and the per-day pieces are left as they are; Serialize
// reads the first three anew right after calling this.
void CVrxPAppointment::Reset()
{
    delete m_pRecurrence;
    m_pRecurrence = nullptr;
    m_rectDraw = m_rectPrint = m_rectEdit = m_rectText = EmptyRect();
    m_bVisible = 1;
    m_bPrintVisible = 1;
    m_nDrawState = 0;
    m_bSelected = 0;
    m_bAllDay = 0;
    m_images.clear();
    m_dtOccurrence = COleDateTime();
    m_bRecurring = 0;
    m_nRecurrenceId = 0;
    m_bOccurrence = 0;
    m_bChanged = 0;
}

// Dates.

void CVrxPAppointment::SetInterval(const COleDateTime& dtStart, const COleDateTime& dtFinish)
{
    // An unchanged interval returns early and so keeps the formatted time texts.
    if (dtStart == m_dtStart && dtFinish == m_dtFinish)
        return;
    m_dtStart = dtStart;
    m_dtFinish = dtFinish;
    // An all-day entry keeps both dates at midnight whatever times the caller passes: 10:00 to
    // 15:00 on one day is stored as 0:00 to 0:00 of that day.
    if (m_bAllDay)
        SetAllDayMidnights();
    UpdateTimeTexts();
}

void CVrxPAppointment::SetAllDayMidnights()
{
    m_dtStart = MidnightOf(m_dtStart);
    m_dtFinish = MidnightOf(m_dtFinish);
}

void CVrxPAppointment::SetAllDay(bool bAllDay)
{
    if ((m_bAllDay != 0) == bAllDay)
        return;
    // The flag is set before SetInterval so that the midnight rule already holds there. Switching
    // all-day off leaves the dates at midnight, as the earlier times of day are not kept anywhere.
    m_bAllDay = bAllDay ? 1 : 0;
    if (bAllDay)
        SetInterval(MidnightOf(m_dtStart), MidnightOf(m_dtFinish));
}

// The finish of an all-day entry names its last day, which counts in full, hence the added day:
// Monday to Monday lasts one day, Monday to Wednesday three.
COleDateTimeSpan CVrxPAppointment::GetDuration() const
{
    COleDateTimeSpan duration = m_dtFinish - m_dtStart;
    if (m_bAllDay)
        duration += COleDateTimeSpan(1, 0, 0, 0);
    return duration;
}

// Measures the bare difference of the dates, without the day that GetDuration adds. An all-day
// entry on a single day is therefore not long, and callers that want both kinds test the all-day
// flag as well. A difference that is not valid counts as not long.
bool CVrxPAppointment::IsLong() const
{
    const COleDateTimeSpan span = m_dtFinish - m_dtStart;
    return span.GetStatus() == COleDateTimeSpan::valid && span.GetTotalDays() >= 1.0;
}

// Texts.

void CVrxPAppointment::SetDescription(const CString& strDescription)
{
    if (m_strDescription != strDescription)
        m_strDescription = strDescription;
}

// Builds "start-finish" and, on a new line, the description cut to maxDisplayDescription
// characters. An all-day entry shows no times, and one whose start equals its finish shows the
// start alone. The description comes through the virtual getter, so a subclass's own text is
// shown.
CString CVrxPAppointment::GetDisplayText() const
{
    CString text;
    if (!m_bAllDay)
    {
        text = GetStartTimeText();
        if (m_dtStart != m_dtFinish)
            text += "-" + GetFinishTimeText();
    }
    const CString description = GetDescription();
    if (!description.IsEmpty())
    {
        if (!text.IsEmpty())
            text += "\r\n";
        text += description.GetLength() > maxDisplayDescription ? description.Left(maxDisplayDescription)
                                                                 : description;
    }
    return text;
}

// Only marks the texts stale. Code that writes m_dtStart or m_dtFinish directly, as SetProperties
// and Serialize do, has to call this afterwards, or the old times stay on display.
void CVrxPAppointment::UpdateTimeTexts()
{
    m_bTimeTextsFormatted = false;
}

// Const because the getters call it on demand; the texts and their flag are mutable for this. Both
// texts are made together, so the one flag covers the pair.
void CVrxPAppointment::FormatTimeTexts() const
{
    if (m_bTimeTextsFormatted)
        return;
    const CVrxPTimeLocale& locale = CVrxPTimeLocale::User();
    m_strStartTime = FormatTime(m_dtStart, timeNoSeconds, locale);
    m_strStartTime.MakeLower();
    m_strFinishTime = FormatTime(m_dtFinish, timeNoSeconds, locale);
    m_strFinishTime.MakeLower();
    m_bTimeTextsFormatted = true;
}

const CString& CVrxPAppointment::GetStartTimeText() const
{
    FormatTimeTexts();
    return m_strStartTime;
}

const CString& CVrxPAppointment::GetFinishTimeText() const
{
    FormatTimeTexts();
    return m_strFinishTime;
}

// Properties.

void CVrxPAppointment::GetProperties(CVrxPAppointmentPropertyList& list) const
{
    list.RemoveAll();
    list.Add(idStart, new CVrxPAppointmentProperty(m_dtStart));
    list.Add(idFinish, new CVrxPAppointmentProperty(m_dtFinish));
    // Taken from the virtual getter, so the list carries the text a subclass answers with, which
    // may differ from m_strDescription.
    list.Add(idDescription, new CVrxPAppointmentProperty(GetDescription()));
    // Colours travel as int and are cast back in SetProperties. The default colour 0xFF000000
    // becomes -16777216 on the way and returns as the same 32 bits.
    list.Add(idBackgroundColor, new CVrxPAppointmentProperty(static_cast<int>(m_clrBackground)));
    list.Add(idDurationColor, new CVrxPAppointmentProperty(static_cast<int>(m_clrDuration)));
    list.Add(idForegroundColor, new CVrxPAppointmentProperty(static_cast<int>(m_clrForeground)));
    list.Add(idImages, new CVrxPAppointmentPropertyImages(m_images));
    list.Add(idAllDay, new CVrxPAppointmentProperty(m_bAllDay != 0));
}

// Applies only the properties the list holds and leaves other members alone. The dates go in
// before the all-day flag, so that switching the flag on cuts the new dates to midnight and not
// the old ones.
int CVrxPAppointment::SetProperties(const CVrxPAppointmentPropertyList& list)
{
    if (list.GetCount() == 0)
        return 0;
    // Values of the wrong kind are skipped: a list may come from anywhere.
    auto value = [&list](int nId) -> const CVrxPAppointmentProperty* {
        const CVrxPAppointmentBaseProperty* pProperty = list.Get(nId);
        return pProperty != nullptr && pProperty->IsKindOf(RUNTIME_CLASS(CVrxPAppointmentProperty))
                   ? static_cast<const CVrxPAppointmentProperty*>(pProperty)
                   : nullptr;
    };
    bool bTimes = false;
    if (const CVrxPAppointmentProperty* pStart = value(idStart))
    {
        m_dtStart = pStart->AsDate();
        bTimes = true;
    }
    if (const CVrxPAppointmentProperty* pFinish = value(idFinish))
    {
        m_dtFinish = pFinish->AsDate();
        bTimes = true;
    }
    if (const CVrxPAppointmentProperty* pAllDay = value(idAllDay))
        SetAllDay(pAllDay->AsBool());
    // Needed because the dates were assigned directly above, and SetAllDay does not mark the texts
    // stale when the flag stays the same or is switched off.
    if (bTimes)
        UpdateTimeTexts();
    if (const CVrxPAppointmentProperty* pDescription = value(idDescription))
        SetDescription(pDescription->AsText());
    if (const CVrxPAppointmentProperty* pColor = value(idBackgroundColor))
        m_clrBackground = static_cast<COLORREF>(pColor->AsInt());
    if (const CVrxPAppointmentProperty* pColor = value(idDurationColor))
        m_clrDuration = static_cast<COLORREF>(pColor->AsInt());
    if (const CVrxPAppointmentProperty* pColor = value(idForegroundColor))
        m_clrForeground = static_cast<COLORREF>(pColor->AsInt());
    const CVrxPAppointmentBaseProperty* pImages = list.Get(idImages);
    if (pImages != nullptr && pImages->IsKindOf(RUNTIME_CLASS(CVrxPAppointmentPropertyImages)))
        static_cast<const CVrxPAppointmentPropertyImages*>(pImages)->GetImages(m_images);
    // Any non-empty list marks an occurrence as changed, even one that repeats the present values.
    // CreateOccurrence avoids this by setting the occurrence flag only after it has applied the
    // master's properties.
    if (m_bOccurrence)
        m_bChanged = 1;
    return m_bOccurrence;
}

// Pieces and rectangles.

const CVrxPAppointmentScreenPiece* CVrxPAppointment::ScreenPieceOn(const COleDateTime& date) const
{
    // A zero date stands for no particular day. The null answer sends the caller to the
    // single-rectangle members, and so does a date for which no piece is found.
    if (VrxPIsZeroDate(date) || m_screenPieces.GetCount() == 0)
        return nullptr;
    return static_cast<const CVrxPAppointmentScreenPiece*>(m_screenPieces.FindByDate(date));
}

const CVrxPAppointmentPiece* CVrxPAppointment::PrintPieceOn(const COleDateTime& date) const
{
    if (VrxPIsZeroDate(date) || m_printPieces.GetCount() == 0)
        return nullptr;
    return m_printPieces.FindByDate(date);
}

RECT CVrxPAppointment::GetDrawRect(const COleDateTime& date) const
{
    const CVrxPAppointmentScreenPiece* pPiece = ScreenPieceOn(date);
    return pPiece != nullptr ? pPiece->GetRect() : m_rectDraw;
}

RECT CVrxPAppointment::GetEditRect(const COleDateTime& date) const
{
    const CVrxPAppointmentScreenPiece* pPiece = ScreenPieceOn(date);
    return pPiece != nullptr ? pPiece->GetEditRect() : m_rectEdit;
}

RECT CVrxPAppointment::GetTextRect(const COleDateTime& date) const
{
    const CVrxPAppointmentScreenPiece* pPiece = ScreenPieceOn(date);
    return pPiece != nullptr ? pPiece->GetTextRect() : m_rectText;
}

bool CVrxPAppointment::IsVisibleOn(const COleDateTime& date) const
{
    const CVrxPAppointmentScreenPiece* pPiece = ScreenPieceOn(date);
    return pPiece != nullptr ? pPiece->IsVisible() : m_bVisible != 0;
}

void CVrxPAppointment::SetVisibleOn(bool bVisible, const COleDateTime& date)
{
    // ScreenPieceOn is const for the sake of the getters; the piece belongs to this appointment,
    // which is not const here, so the cast only gives back write access.
    if (const CVrxPAppointmentScreenPiece* pPiece = ScreenPieceOn(date))
        const_cast<CVrxPAppointmentScreenPiece*>(pPiece)->SetVisible(bVisible);
    else
        m_bVisible = bVisible ? 1 : 0;
}

int CVrxPAppointment::GetDrawStateOn(const COleDateTime& date) const
{
    const CVrxPAppointmentScreenPiece* pPiece = ScreenPieceOn(date);
    return pPiece != nullptr ? pPiece->GetDrawState() : m_nDrawState;
}

RECT CVrxPAppointment::GetPrintRect(const COleDateTime& date) const
{
    const CVrxPAppointmentPiece* pPiece = PrintPieceOn(date);
    return pPiece != nullptr ? pPiece->GetRect() : m_rectPrint;
}

bool CVrxPAppointment::IsPrintVisibleOn(const COleDateTime& date) const
{
    const CVrxPAppointmentPiece* pPiece = PrintPieceOn(date);
    return pPiece != nullptr ? pPiece->IsVisible() : m_bPrintVisible != 0;
}

void CVrxPAppointment::SetPrintVisibleOn(bool bVisible, const COleDateTime& date)
{
    if (const CVrxPAppointmentPiece* pPiece = PrintPieceOn(date))
        const_cast<CVrxPAppointmentPiece*>(pPiece)->SetVisible(bVisible);
    else
        m_bPrintVisible = bVisible ? 1 : 0;
}

void CVrxPAppointment::SetDrawRect(const RECT& rect, const COleDateTime& date)
{
    RegisterDayRect(m_screenPieces, m_rectDraw, rect, date);
}

void CVrxPAppointment::SetPrintRect(const RECT& rect, const COleDateTime& date)
{
    RegisterDayRect(m_printPieces, m_rectPrint, rect, date);
}

// Stores the rectangle for one day, for the screen or for print, and keeps the start and finish
// marks of the pieces in step. The marks decide which edges HitTest offers for resizing. The
// result depends on the order of calls, as the first piece and a finish at midnight are treated
// specially, so days are expected in ascending order from a cleared list.
void CVrxPAppointment::RegisterDayRect(CVrxPAppointmentPieceList& pieces, RECT& singleRect, const RECT& rect,
                                       const COleDateTime& date)
{
    // With no given day, or with start and finish on one day, there is nothing to split and the
    // piece list is not touched.
    if (VrxPIsZeroDate(date) || CVrxPPlannerView::IsSameDay(m_dtStart, m_dtFinish))
    {
        singleRect = rect;
        return;
    }
    // Has to be read before SetRect below adds a piece.
    const bool bWasEmpty = pieces.GetCount() == 0;
    const bool bIsStart = CVrxPPlannerView::IsSameDay(date, m_dtStart);
    bool bIsFinish = CVrxPPlannerView::IsSameDay(date, m_dtFinish);
    const COleDateTimeSpan oneDay(1, 0, 0, 0);

    CVrxPAppointmentPiece* pRecord = nullptr;
    // A finish at 0:00 takes up no time on its own day, so the day before counts as the last one.
    // The sum matches only when the date passed is itself at midnight. All-day entries are left
    // out because their midnight finish names a day they do cover.
    const bool bEndsAtMidnight = !m_bAllDay && m_dtFinish.GetHour() == 0 && m_dtFinish.GetMinute() == 0 &&
                                 (bIsFinish || date + oneDay == m_dtFinish);
    // For Monday 10:00 to Wednesday 0:00, the Tuesday call stores Tuesday's rectangle, hands the
    // same one to Wednesday and marks Tuesday's piece as the finish. A following Wednesday call
    // ignores the rectangle it was given and repeats Tuesday's.
    if (bEndsAtMidnight && !bWasEmpty)
    {
        // The finish day itself gets no area: the piece of the day before
        // is stretched over it.
        if (!bIsFinish)
            pieces.SetRect(date, rect);
        const COleDateTime day = bIsFinish ? date - oneDay : date;
        pRecord = pieces.FindByDate(day);
        if (pRecord == nullptr)
            return;
        const RECT dayRect = pRecord->GetRect();
        pieces.SetRect(day + oneDay, dayRect);
        // Looked up again because SetRect has just worked on the list, and the earlier pointer
        // should not be relied on after that.
        pRecord = pieces.FindByDate(day);
        bIsFinish = true;
    }
    else
    {
        // The list is empty here, so there is no earlier piece to stretch: the day before a
        // midnight finish is stored as it is and marked as the finish.
        if (bEndsAtMidnight)
            bIsFinish = true;
        pieces.SetRect(date, rect);
        pRecord = pieces.FindByDate(date);
    }
    if (pRecord == nullptr)
        return;
    int nKind = pRecord->GetKind();
    if (bWasEmpty)
    {
        // When the first day laid out is later than the start day, the real start lies outside the
        // laid-out range, and the piece must not offer a start edge.
        if (!bIsStart)
            nKind &= ~CVrxPAppointmentPiece::kindStart;
        if (bIsFinish)
            nKind |= CVrxPAppointmentPiece::kindFinish;
    }
    else if (bIsFinish)
    {
        nKind |= CVrxPAppointmentPiece::kindFinish;
    }
    else
    {
        // Takes off a finish mark that the piece may carry, since the entry goes on past this day.
        nKind &= ~CVrxPAppointmentPiece::kindFinish;
    }
    pRecord->SetKind(nKind);
}

// Leaves the entry invisible as well as without an area. SetDrawRect does not turn visibility back
// on, so an entry kept in the single rectangle needs a SetVisibleOn call before ContainsPoint or
// HitTest can find it.
void CVrxPAppointment::ClearDrawRects()
{
    m_rectDraw = m_rectEdit = m_rectText = EmptyRect();
    m_bVisible = 0;
    m_nDrawState = 0;
    m_screenPieces.RemoveAll();
}

void CVrxPAppointment::ClearPrintRects()
{
    m_rectPrint = EmptyRect();
    m_bPrintVisible = 0;
    m_printPieces.RemoveAll();
}

bool CVrxPAppointment::ContainsPoint(POINT point) const
{
    if (m_screenPieces.GetCount() > 0)
        return m_screenPieces.ContainsPoint(point);
    return m_bVisible && PtInRect(&m_rectDraw, point);
}

bool CVrxPAppointment::IsPointInText(POINT point) const
{
    if (m_screenPieces.GetCount() > 0)
        return m_screenPieces.TextContainsPoint(point);
    return m_bVisible && PtInRect(&m_rectDraw, point);
}

// Copies the edit rectangle of the piece under the point into the single member, which GetEditRect
// answers for a zero date. With no piece at the point the previous choice stays.
void CVrxPAppointment::ChooseEditRectAt(POINT point)
{
    if (m_screenPieces.GetCount() == 0)
        return;
    if (const CVrxPAppointmentPiece* pPiece = m_screenPieces.FindAtPoint(point))
        m_rectEdit = static_cast<const CVrxPAppointmentScreenPiece*>(pPiece)->GetEditRect();
}

// Takes the resize bands off the two sides that HitTest treats as edges. A long entry spanning 10
// to 110 across becomes 14 to 106; a short one loses its top and bottom, and only when bVertical
// is set.
void CVrxPAppointment::DeflatePieceRect(RECT& rect, bool bVertical) const
{
    if (m_bAllDay || IsLong())
    {
        rect.left += edgeBand;
        rect.right -= edgeBand;
    }
    else if (bVertical)
    {
        rect.top += edgeBand;
        rect.bottom -= edgeBand;
    }
}

// Long and all-day entries are resized at left and right, the others at top and bottom. Edges win
// over the move grip, which is the strip from the draw rectangle's left side to the left side of
// the text; the rest is body.
int CVrxPAppointment::HitTest(POINT point) const
{
    const bool bHorizontal = m_bAllDay || IsLong();
    RECT rect;
    RECT textRect;
    LONG left;
    int nKind;
    if (m_screenPieces.GetCount() > 0)
    {
        const auto* pPiece = static_cast<const CVrxPAppointmentScreenPiece*>(m_screenPieces.FindAtPoint(point));
        if (pPiece == nullptr)
            return hitNone;
        rect = pPiece->GetRect();
        textRect = pPiece->GetTextRect();
        // The left band is measured from the edit rectangle, not from the draw rectangle, so what
        // lies to the left of it can still act as the move grip.
        left = pPiece->GetEditRect().left;
        nKind = pPiece->GetKind();
    }
    else
    {
        if (!m_bVisible || !PtInRect(&m_rectDraw, point))
            return hitNone;
        rect = m_rectDraw;
        textRect = m_rectText;
        left = m_rectEdit.left;
        // Without pieces the finish edge is tried only when the start edge
        // did not take the point.
        if (bHorizontal)
        {
            if (InBand(point.x, left, left + edgeBand))
                return hitLeftEdge;
            if (InBand(point.x, rect.right - edgeBand, rect.right))
                return hitRightEdge;
        }
        else
        {
            if (InBand(point.y, rect.top, rect.top + edgeBand))
                return hitTopEdge;
            if (InBand(point.y, rect.bottom - edgeBand, rect.bottom))
                return hitBottomEdge;
        }
        return point.x >= rect.left && point.x <= textRect.left ? hitMoveGrip : hitBody;
    }
    // With pieces, the finish edge is tested last and wins where the bands overlap. In a piece
    // from 100 to 106 that has both marks, x = 103 lies in 100 to 104 and in 102 to 106 and gives
    // the right edge; without pieces the same point gives the left one.
    int nResult = hitBody;
    if (bHorizontal)
    {
        if ((nKind & CVrxPAppointmentPiece::kindStart) && InBand(point.x, left, left + edgeBand))
            nResult = hitLeftEdge;
        if ((nKind & CVrxPAppointmentPiece::kindFinish) && InBand(point.x, rect.right - edgeBand, rect.right))
            nResult = hitRightEdge;
    }
    else
    {
        if ((nKind & CVrxPAppointmentPiece::kindStart) && InBand(point.y, rect.top, rect.top + edgeBand))
            nResult = hitTopEdge;
        if ((nKind & CVrxPAppointmentPiece::kindFinish) && InBand(point.y, rect.bottom - edgeBand, rect.bottom))
            nResult = hitBottomEdge;
    }
    if (nResult == hitBody && point.x >= rect.left && point.x <= textRect.left)
        nResult = hitMoveGrip;
    return nResult;
}

// Recurrence.

void CVrxPAppointment::ClearRecurrence()
{
    m_dtOccurrence = COleDateTime();
    m_bRecurring = 0;
    m_nRecurrenceId = 0;
    m_bOccurrence = 0;
    m_bChanged = 0;
    delete m_pRecurrence;
    m_pRecurrence = nullptr;
}

void CVrxPAppointment::SetRecurrence(CVrxPRecurrence* pRecurrence)
{
    // Handed its own recurrence again, the appointment keeps it.
    if (pRecurrence == m_pRecurrence)
        m_pRecurrence = nullptr;
    ClearRecurrence();
    if (pRecurrence == nullptr)
        return;
    // Set after ClearRecurrence, which zeroes it, and before ApplyRecurrenceRule, which does
    // nothing for an entry that is not recurring.
    m_bRecurring = 1;
    m_pRecurrence = pRecurrence;
    pRecurrence->SetOwner(this);
    ApplyRecurrenceRule();
}

// Gives a master the interval of its rule: the rule's corrected start plus its two offsets.
// Occurrences and plain entries are left alone, as their dates are their own.
void CVrxPAppointment::ApplyRecurrenceRule()
{
    if (!m_bRecurring || m_bOccurrence || m_pRecurrence == nullptr)
        return;
    CVrxPRecurrenceBaseRule* pRule = m_pRecurrence->GetRule();
    if (pRule == nullptr)
        return;
    pRule->CorrectStart();
    // Cleared first, because SetInterval would otherwise cut the rule's times of day to midnight.
    m_bAllDay = 0;
    const COleDateTime start = pRule->GetStart();
    SetInterval(start + pRule->GetStartOffset(), start + pRule->GetFinishOffset());
}

CVrxPAppointment* CVrxPAppointment::CreateOccurrence(const CVrxPAppointment* pMaster, const COleDateTime& date)
{
    if (pMaster == nullptr)
        return nullptr;
    CVrxPAppointmentPropertyList properties;
    pMaster->GetProperties(properties);
    return CreateOccurrence(pMaster, date, properties);
}

CVrxPAppointment* CVrxPAppointment::CreateOccurrence(const CVrxPAppointment* pMaster, const COleDateTime& date,
                                                     const CVrxPAppointmentPropertyList& masterProperties)
{
    if (pMaster == nullptr || pMaster->IsOccurrence() || pMaster->GetRecurrenceId() == 0)
        return nullptr;
    // Goes through the runtime class so that a master of a derived class yields occurrences of
    // that same class, which also makes the cast below valid.
    CObject* pObject = pMaster->GetRuntimeClass()->CreateObject();
    if (pObject == nullptr)
        return nullptr;
    auto* pOccurrence = static_cast<CVrxPAppointment*>(pObject);
    pOccurrence->SetProperties(masterProperties);
    const COleDateTime start = DayAtTimeOf(date, pMaster->GetStart());
    // Keeps the master's time of day and length: a master from 23:00 to 1:00 the next day gives,
    // for the 10th, the 10th 23:00 to the 11th 1:00. It follows SetProperties because that has
    // just copied the master's own dates.
    pOccurrence->SetInterval(start, start + (pMaster->GetFinish() - pMaster->GetStart()));
    pOccurrence->m_bRecurring = 1;
    pOccurrence->m_nRecurrenceId = pMaster->GetRecurrenceId();
    pOccurrence->m_dtOccurrence = date;
    pOccurrence->m_bOccurrence = 1;
    pOccurrence->m_bChanged = 0;
    return pOccurrence;
}

// Archive.

void CVrxPAppointment::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The order and types written here are the stored format, and the reading half below must
        // follow them step by step. The recurrence fields are present only when the recurring flag
        // is set.
        ar << m_dtStart << m_dtFinish << m_strDescription << m_bAllDay << static_cast<int>(m_clrBackground)
           << static_cast<int>(m_clrDuration) << static_cast<int>(m_clrForeground) << m_bRecurring;
        if (m_bRecurring)
        {
            ar << m_nRecurrenceId << m_dtOccurrence << m_bOccurrence;
            // An occurrence stores its changed flag where a master stores its recurrence object,
            // so the reader has to know the occurrence flag before it goes on.
            if (m_bOccurrence)
                ar << m_bChanged;
            else
                ar << static_cast<const CObject*>(m_pRecurrence);
        }
        ar.WriteCount(m_images.size());
        for (int nImage : m_images)
            ar << nImage;
        return;
    }
    // A later version's appointment may hold more than this one reads,
    // and the bytes after it would be read wrongly; subclasses keep their
    // own schemas.
    const UINT nSchema = ar.GetObjectSchema();
    if (GetRuntimeClass() == RUNTIME_CLASS(CVrxPAppointment) && nSchema != static_cast<UINT>(-1) && nSchema > 1)
        AfxThrowArchiveException(CArchiveException::badSchema);
    // Has to come before the fields: it clears the all-day flag, so that SetAllDay below sees a
    // change and cuts the dates just read to midnight, and it empties the image list that the loop
    // at the end appends to.
    Reset();
    ar >> m_dtStart >> m_dtFinish >> m_strDescription;
    int bAllDay = 0;
    ar >> bAllDay;
    SetAllDay(bAllDay != 0);
    int nColor = 0;
    ar >> nColor;
    m_clrBackground = static_cast<COLORREF>(nColor);
    ar >> nColor;
    m_clrDuration = static_cast<COLORREF>(nColor);
    ar >> nColor;
    m_clrForeground = static_cast<COLORREF>(nColor);
    int bRecurring = 0;
    ar >> bRecurring;
    // Flags are read into a local and reduced to 0 or 1, whatever number was stored.
    m_bRecurring = bRecurring != 0 ? 1 : 0;
    if (m_bRecurring)
    {
        int bOccurrence = 0;
        ar >> m_nRecurrenceId >> m_dtOccurrence >> bOccurrence;
        m_bOccurrence = bOccurrence != 0 ? 1 : 0;
        if (m_bOccurrence)
        {
            int bChanged = 0;
            ar >> bChanged;
            m_bChanged = bChanged != 0 ? 1 : 0;
        }
        else
        {
            // The object read passes into this appointment's ownership. A null one makes the entry
            // plain again.
            SetRecurrence(static_cast<CVrxPRecurrence*>(ar.ReadOwnedObject(RUNTIME_CLASS(CVrxPRecurrence))));
        }
    }
    // The dates were read straight into the members, so the texts have to be marked stale here
    // even if no call above did it.
    UpdateTimeTexts();
    const DWORD_PTR nCount = ar.ReadCount();
    for (DWORD_PTR i = 0; i < nCount; ++i)
    {
        int nImage = 0;
        ar >> nImage;
        m_images.push_back(nImage);
    }
}

// Order.

int CVrxPAppointment::Compare(const CVrxPAppointment* a, const CVrxPAppointment* b)
{
    if (a == b)
        return 0;
    const bool bLongA = a->IsLong() || a->IsAllDay();
    const bool bLongB = b->IsLong() || b->IsAllDay();
    if (CVrxPPlannerView::IsSameDay(a->GetStart(), b->GetStart()))
    {
        if (bLongA && !bLongB)
            return -1;
        if (bLongB && !bLongA)
            return 1;
    }
    if (a->GetStart() < b->GetStart())
        return -1;
    if (b->GetStart() < a->GetStart())
        return 1;
    const COleDateTimeSpan durationA = a->GetDuration();
    const COleDateTimeSpan durationB = b->GetDuration();
    // The signs are turned round on purpose of the order: the shorter duration answers 1 and sorts
    // later.
    if (durationA < durationB)
        return 1;
    if (durationA > durationB)
        return -1;
    const CString descriptionA = a->GetDescription();
    const CString descriptionB = b->GetDescription();
    int nResult;
    // Case matters only between descriptions that begin with the same letter in either case.
    // "apple" and "Apply" are compared exactly, which puts "Apply" first; "apple" and "Banana" are
    // compared without case, which puts "apple" first. An empty description precedes any other.
    if (!descriptionA.IsEmpty() && !descriptionB.IsEmpty() &&
        std::toupper(static_cast<unsigned char>(descriptionA[0])) ==
            std::toupper(static_cast<unsigned char>(descriptionB[0])))
        nResult = descriptionA.Compare(descriptionB);
    else
        nResult = descriptionA.CompareNoCase(descriptionB);
    return nResult < 0 ? -1 : nResult > 0 ? 1 : 0;
}

namespace {

// Quicksort around the middle element. The pivot leaves the range at every
// step and every scan stays inside its range, so the sort ends and stays in
// bounds even where the order is not consistent (dates that are not valid).
void SortRange(CVrxPAppointment** items, int nFirst, int nLast)
{
    while (nFirst < nLast)
    {
        // Parks the middle element at the end as the pivot, which keeps input that is already
        // sorted from splitting one element at a time.
        std::swap(items[nFirst + (nLast - nFirst) / 2], items[nLast]);
        CVrxPAppointment* pPivot = items[nLast];
        int nStore = nFirst;
        for (int i = nFirst; i < nLast; ++i)
        {
            // Everything before nStore sorts ahead of the pivot. Equal entries stay behind it and
            // may change places, so the sort is not stable.
            if (CVrxPAppointment::Compare(items[i], pPivot) < 0)
                std::swap(items[i], items[nStore++]);
        }
        std::swap(items[nStore], items[nLast]);
        // Recurses into the smaller side and loops on the larger, so the depth grows only with the
        // logarithm of the count, even when the splits are poor.
        if (nStore - nFirst < nLast - nStore)
        {
            SortRange(items, nFirst, nStore - 1);
            nFirst = nStore + 1;
        }
        else
        {
            SortRange(items, nStore + 1, nLast);
            nLast = nStore - 1;
        }
    }
}

} // namespace

void CVrxPAppointment::Sort(CVrxPAppointment** ppAppointments, int nCount)
{
    // A null array or fewer than two entries leaves nothing to order.
    if (ppAppointments != nullptr && nCount > 1)
        SortRange(ppAppointments, 0, nCount - 1);
}
