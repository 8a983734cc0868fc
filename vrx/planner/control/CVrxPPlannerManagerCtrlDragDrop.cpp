// The planner control's drag and drop: a drag of the selection out of the
// control (a move deletes the sources once the drop has taken them), the
// drag over the control with the view's copies, and drops at a point or on
// a calendar date. A drop from the control's own drag moves its
// appointments and tells the parent of updates, not of additions.

#include "control/CVrxPPlannerManagerCtrl.h"

#include "CVrxPAppointment.h"
#include "CVrxPAppointmentBaseStorage.h"
#include "CVrxPPlannerView.h"
#include "VrxPPlannerStream.h"

#include "core/CException.h"
#include "files/CSharedFile.h"
#include "foundation/VrxPMessages.h"
#include "files/CFile.h"
#include "ole/COleDataObject.h"
#include "ole/COleDataSource.h"

#include <algorithm>
#include <memory>

namespace
{
// One second, as a day fraction: a selection ends just before its last row.
const double kOneSecond = 1.1574074074074073e-05;

bool IsDropEffect(DROPEFFECT effect)
{
    return effect == DROPEFFECT_MOVE || effect == DROPEFFECT_COPY;
}

bool IsDayViewType(int nType)
{
    return nType == CVrxPPlannerView::typeDay || nType == CVrxPPlannerView::typeWorkWeek;
}
}

void CVrxPPlannerManagerCtrl::StartDragging()
{
    if (m_pCurrentView == nullptr || m_bOwnDrag || !DragThresholdPassed() || !ChangeOperation(operationDrag, false))
        return;
    COleDataSource source;
    try
    {
        CSharedFile file(GMEM_DDESHARE | GMEM_MOVEABLE, fileBufferSize);
        m_bOwnDrag = WriteSelectionToFile(&file);
        if (m_bOwnDrag)
        {
            HGLOBAL hData = file.Detach();
            if (hData != nullptr)
                source.CacheGlobalData(static_cast<CLIPFORMAT>(s_nClipboardFormat), hData);
            else
                m_bOwnDrag = FALSE;
        }
    }
    catch (CException* e)
    {
        e->Delete();
        m_bOwnDrag = FALSE;
    }
    if (!m_bOwnDrag)
    {
        ChangeOperation(operationNone, false);
        return;
    }
    EndMouseCapture();
    m_pCurrentView->BeginCapture();
    m_dwLastDragEffect = 0;
    m_dragSource.ResetDragState();
    const DWORD dwAllowed = m_bReadOnly ? DROPEFFECT_COPY | DROPEFFECT_SCROLL
                                        : DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_SCROLL;
    const DROPEFFECT effect = source.DoDragDrop(dwAllowed, nullptr, &m_dragSource);
    const bool bSuccess = IsDropEffect(effect);
    m_pCurrentView->EndCapture();
    StopOwnDrag();
    const bool bMoved = effect == DROPEFFECT_MOVE && !m_selection.empty();
    if (bMoved)
        DeleteSelectedAppointments(false, false);
    m_pCurrentView->ClearDragCopies();
    if (bMoved)
    {
        ClearSelection(false);
        ReloadAppointments();
        RebuildLayout(true);
        PushBusyDaysToCalendar(nullptr);
    }
    else if (m_bDropRefused && !bSuccess)
    {
        m_bDropRefused = FALSE;
        RebuildLayout(true);
    }
    if (bSuccess)
        Notify(VrxP_PLANNER_DRAG_APPOINTMENTS, effect, 0);
    ChangeOperation(operationNone, bSuccess);
}

DROPEFFECT CVrxPPlannerManagerCtrl::HandleDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, POINT point)
{
    return HandleDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CVrxPPlannerManagerCtrl::HandleDragOver(COleDataObject* pDataObject, DWORD dwKeyState, POINT point)
{
    if (m_bReadOnly || m_pCurrentView == nullptr)
        return DROPEFFECT_NONE;
    const DROPEFFECT effect = m_pCurrentView->OnDragOver(pDataObject, dwKeyState, point);
    const int nPending = m_pCurrentView->DragLayoutPending();
    if (m_bOwnDrag && nPending == 0)
        return m_dwLastDragEffect;
    m_dwLastDragEffect = effect;
    if (nPending == 1)
        m_pCurrentView->LayoutAppointments();
    else
        m_pCurrentView->RebuildLayout(false);
    RedrawNow();
    return effect;
}

void CVrxPPlannerManagerCtrl::HandleDragLeave()
{
    m_dwLastDragEffect = 0;
    if (m_pCurrentView == nullptr || m_pCurrentView->DraggedCopies().empty())
        return;
    m_pCurrentView->ClearDragCopies();
    m_pCurrentView->LayoutAppointments();
    RedrawNow();
}

DROPEFFECT CVrxPPlannerManagerCtrl::HandleDragScroll(DWORD dwKeyState, POINT point)
{
    return m_pCurrentView != nullptr ? m_pCurrentView->OnDragScroll(dwKeyState, point) : DROPEFFECT_NONE;
}

// A drop from elsewhere runs as its own change operation; one from this
// control's drag is told to the parent inside the drag's.
bool CVrxPPlannerManagerCtrl::BeginDrop(bool bOwn, bool bRelayoutOnRefusal)
{
    if (!bOwn)
    {
        if (ChangeOperation(operationDrop, false))
            return true;
        m_dtDrop = COleDateTime(0.0);
        if (bRelayoutOnRefusal)
            RebuildLayout(true);
        return false;
    }
    CWnd* pParent = m_bNotify ? GetParent() : nullptr;
    if (pParent == nullptr || pParent->SendMessage(VrxP_PLANNER_BEGIN_CHANGE_OPERATION, operationDrop, 0) == 0)
        return true;
    m_dtDrop = COleDateTime(0.0);
    if (bRelayoutOnRefusal)
        m_bDropRefused = TRUE;
    return false;
}

void CVrxPPlannerManagerCtrl::EndDrop(bool bOwn, BOOL bResult)
{
    if (!bOwn)
        ChangeOperation(operationNone, bResult != FALSE);
    else if (CWnd* pParent = m_bNotify ? GetParent() : nullptr)
        pParent->SendMessage(VrxP_PLANNER_END_CHANGE_OPERATION, operationDrop, bResult);
    m_dtDrop = COleDateTime(0.0);
}

// Read unplaced, so that a refused move can go back where it was.
bool CVrxPPlannerManagerCtrl::ReadDropped(COleDataObject* pDataObject, std::vector<CVrxPAppointment*>& read,
                                          std::vector<DropOrigin>& origins)
{
    if (pDataObject == nullptr || s_nClipboardFormat == 0)
        return false;
    std::unique_ptr<CFile> pFile(pDataObject->GetFileData(static_cast<CLIPFORMAT>(s_nClipboardFormat)));
    if (pFile == nullptr || !ReadAppointmentsFromFile(pFile.get(), read, m_nViewType, COleDateTime(0.0)))
        return false;
    for (const CVrxPAppointment* pAppointment : read)
        origins.push_back(DropOrigin{pAppointment->GetStart(), pAppointment->GetFinish(), pAppointment->IsAllDay()});
    return true;
}

// The sources of a move leave the storage before their moved copies come
// in; the parent hears of no removal. Occurrences stay: their moved copies
// become changed occurrences of the series.
void CVrxPPlannerManagerCtrl::TakeOutDraggedSources(bool bMoveOwn)
{
    m_selection.erase(std::remove_if(m_selection.begin(), m_selection.end(),
                                     [](const CVrxPAppointment* p) { return p != nullptr && p->IsOccurrence(); }),
                      m_selection.end());
    if (!bMoveOwn)
        return;
    const int bNotify = m_bNotify;
    m_bNotify = FALSE;
    DeleteSelectedAppointments(false, false);
    m_bNotify = bNotify;
}

// nAllDayRows: -1 outside the day views, else whether the drop point lies
// on the all-day rows. Answers whether the storage took any.
bool CVrxPPlannerManagerCtrl::AddDropped(std::vector<CVrxPAppointment*>& read, const std::vector<DropOrigin>& origins,
                                         bool bOwn, DROPEFFECT effect, int nAllDayRows, COleDateTime& lastStart,
                                         COleDateTime& lastFinish)
{
    const bool bMoveOwn = bOwn && effect != DROPEFFECT_COPY;
    const bool bDetach = !bOwn || effect == DROPEFFECT_COPY;
    bool bAny = false;
    for (size_t i = 0; i < read.size(); ++i)
    {
        CVrxPAppointment* pAppointment = read[i];
        if (bDetach && pAppointment->IsRecurring() && pAppointment->IsOccurrence())
            pAppointment->ClearRecurrence();
        if (nAllDayRows >= 0 && (pAppointment->IsAllDay() || pAppointment->IsLong()) != (nAllDayRows != 0))
        {
            pAppointment->SetAllDay(nAllDayRows != 0);
            pAppointment->SetInterval(m_dtDrop, m_dtDrop);
        }
        if (bMoveOwn && Notify(VrxP_PLANNER_BEFORE_UPDATE_APPOINTMENT, 0, reinterpret_cast<LPARAM>(pAppointment)) != 0)
        {
            // Refused: the source was taken out already, so it goes back
            // unchanged; an occurrence never left its series.
            if (pAppointment->IsOccurrence())
            {
                delete pAppointment;
                continue;
            }
            pAppointment->SetAllDay(origins[i].bAllDay);
            pAppointment->SetInterval(origins[i].start, origins[i].finish);
            if (!m_pStorage->Add(pAppointment))
                delete pAppointment;
            continue;
        }
        lastStart = pAppointment->GetStart();
        lastFinish = pAppointment->GetFinish();
        if (!bMoveOwn && Notify(VrxP_PLANNER_ADD_APPOINTMENT, 0, reinterpret_cast<LPARAM>(pAppointment)) == -1)
        {
            delete pAppointment;
            continue;
        }
        const bool bOccurrence = pAppointment->IsRecurring() && pAppointment->IsOccurrence();
        if (!m_pStorage->Add(pAppointment))
        {
            delete pAppointment;
            continue;
        }
        bAny = true;
        if (bMoveOwn)
            Notify(VrxP_PLANNER_UPDATE_APPOINTMENT, 0, bOccurrence ? 0 : reinterpret_cast<LPARAM>(pAppointment));
    }
    read.clear();
    return bAny;
}

BOOL CVrxPPlannerManagerCtrl::HandleDrop(COleDataObject* pDataObject, DROPEFFECT effect, POINT point)
{
    if (!IsDropEffect(effect) || m_bReadOnly || m_pCurrentView == nullptr || m_pStorage == nullptr)
        return FALSE;
    const bool bOwn = m_bOwnDrag != 0;
    // A drag over the view leaves the date under the point as its capture
    // date; a drop from elsewhere takes that date even without one.
    if (bOwn)
        m_dtDrop = m_pCurrentView->CaptureDate();
    else
        m_pCurrentView->DateFromPoint(m_dtDrop, point);
    if (!BeginDrop(bOwn, true))
        return FALSE;
    m_pCurrentView->ClearDragCopies();
    BOOL bResult = FALSE;
    std::vector<CVrxPAppointment*> read;
    std::vector<DropOrigin> origins;
    if (ReadDropped(pDataObject, read, origins))
    {
        const bool bDayViews = IsDayViewType(m_nViewType);
        const int nArea = m_pCurrentView->HitTestArea(point);
        // Areas 2 and 3 are the rows above the time grid.
        const int nAllDayRows = bDayViews ? (nArea == 2 || nArea == 3 ? 1 : 0) : -1;
        if (bOwn)
            ShiftAppointments(read, m_dtDrop - m_pCurrentView->CaptureAnchorDate(), true);
        else
            VrxPPlaceAppointments(read, m_nViewType, m_dtDrop);
        TakeOutDraggedSources(bOwn && effect != DROPEFFECT_COPY);
        COleDateTime start = m_pCurrentView->SelectionStart();
        COleDateTime finish = m_pCurrentView->SelectionEnd();
        AddDropped(read, origins, bOwn, effect, nAllDayRows, start, finish);
        if (bDayViews)
        {
            if (start == finish)
            {
                COleDateTimeSpan step;
                m_pCurrentView->ResizeStep(step);
                finish = finish + step;
            }
            finish = finish - COleDateTimeSpan(kOneSecond);
        }
        else
        {
            start = CVrxPPlannerView::DateOnly(start);
            finish = CVrxPPlannerView::DateOnly(finish);
        }
        m_pCurrentView->SelectRange(start, finish, false);
        ClearSelection(false);
        ReloadAppointments();
        RebuildLayout(true);
        PushBusyDaysToCalendar(nullptr);
        Notify(VrxP_PLANNER_DROP_APPOINTMENTS, 0, 0);
        bResult = TRUE;
    }
    EndDrop(bOwn, bResult);
    return bResult;
}

BOOL CVrxPPlannerManagerCtrl::HandleDropOnDate(COleDataObject* pDataObject, DROPEFFECT effect,
                                               const COleDateTime& date)
{
    if (m_bReadOnly || !IsDropEffect(effect) || m_pCurrentView == nullptr || m_pStorage == nullptr)
        return FALSE;
    m_dtDrop = date;
    const bool bOwn = m_bOwnDrag != 0;
    if (!BeginDrop(bOwn, false))
        return FALSE;
    m_pCurrentView->ClearDragCopies();
    BOOL bResult = FALSE;
    std::vector<CVrxPAppointment*> read;
    std::vector<DropOrigin> origins;
    if (ReadDropped(pDataObject, read, origins))
    {
        // By the day: the earliest one's day becomes the date, every time
        // of day stays.
        VrxPPlaceAppointments(read, CVrxPPlannerView::typeWeek, date);
        TakeOutDraggedSources(bOwn && effect != DROPEFFECT_COPY);
        COleDateTime start;
        COleDateTime finish;
        AddDropped(read, origins, bOwn, effect, -1, start, finish);
        ClearSelection(false);
        ReloadAppointments();
        GoToDate(date, false);
        RebuildLayout(true);
        PushBusyDaysToCalendar(nullptr);
        Notify(VrxP_PLANNER_DROP_APPOINTMENTS, 0, 0);
        bResult = TRUE;
    }
    EndDrop(bOwn, bResult);
    return bResult;
}
