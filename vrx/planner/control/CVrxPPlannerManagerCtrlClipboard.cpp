// The planner control's clipboard: copy, cut and paste of the selected
// appointments in the planner's own format, with their descriptions as
// text beside it. An open in-place edit takes these commands instead.

#include "control/CVrxPPlannerManagerCtrl.h"

#include "CVrxPAppointment.h"
#include "CVrxPAppointmentBaseStorage.h"
#include "CVrxPPlannerView.h"
#include "VrxPPlannerDates.h"
#include "VrxPPlannerStream.h"

#include "app/AfxMessageBox.h"
#include "app/CWinThread.h"
#include "core/CException.h"
#include "files/CArchive.h"
#include "files/CSharedFile.h"
#include "foundation/CVrxPResourceScope.h"
#include "foundation/VrxPLibraryResources.h"
#include "foundation/VrxPMessages.h"
#include "foundation/VrxPPutTextOnClipboard.h"
#include "ole/COleDataObject.h"

namespace
{
// Moves appointments between the selection, the clipboard and the storage as one serialized
// stream. Copy writes the selection into a shared memory block and hands that to the clipboard;
// cut is a copy followed by a delete; paste reads the block back and adds the appointments to the
// storage. While the in-place edit window exists, the commands go to it as window messages and
// return FALSE. Cut and paste run inside a change operation, which can be refused at the start and
// must be ended on every path after that.
void ShowInternalError()
{
    CVrxPResourceScope scope;
    AfxMessageBox(VrxPIdsInternalError, MB_OK);
}
}

// The edit is looked up by its child id on each call, so its mere existence decides where a
// command goes; no separate flag has to be kept in step.
CWnd* CVrxPPlannerManagerCtrl::EditWindow() const
{
    return GetSafeHwnd() != nullptr ? GetDlgItem(editWindowId) : nullptr;
}

// Without a main window (a control outside an application) the control
// itself owns what it puts on the clipboard.
bool CVrxPPlannerManagerCtrl::OpenClipboardForPlanner()
{
    CWnd* pOwner = AfxGetMainWnd();
    if (pOwner == nullptr || pOwner->GetSafeHwnd() == nullptr)
        pOwner = this;
    // This also fails while another window has the clipboard open. After a true result the caller
    // owes a CloseClipboard on every path, since other programs are shut out until then.
    return pOwner->GetSafeHwnd() != nullptr && ::OpenClipboard(pOwner->GetSafeHwnd()) != FALSE;
}

BOOL CVrxPPlannerManagerCtrl::CanCopySelection() const
{
    if (EditWindow() != nullptr)
        return TRUE;
    // A format of 0 means none is registered, so there is nothing to copy under.
    return s_nClipboardFormat != 0 && !m_selection.empty();
}

BOOL CVrxPPlannerManagerCtrl::CanCutSelection() const
{
    return CanCopySelection() && !m_bReadOnly;
}

BOOL CVrxPPlannerManagerCtrl::CanPasteClipboard() const
{
    if (m_bReadOnly)
        return FALSE;
    // The edit needs text, the planner its own format. Asking for availability does not require
    // the clipboard to be open.
    if (EditWindow() != nullptr)
        return ::IsClipboardFormatAvailable(CF_TEXT);
    return s_nClipboardFormat != 0 && ::IsClipboardFormatAvailable(s_nClipboardFormat);
}

BOOL CVrxPPlannerManagerCtrl::CopySelection()
{
    if (CWnd* pEdit = EditWindow())
    {
        pEdit->SendMessage(WM_COPY);
        return FALSE;
    }
    if (!CanCopySelection() || !OpenClipboardForPlanner())
        return FALSE;
    // Emptying drops the former content and makes the window that opened the clipboard its owner,
    // so it has to come before any SetClipboardData.
    if (!::EmptyClipboard())
    {
        ::CloseClipboard();
        return FALSE;
    }
    BOOL bPlaced = FALSE;
    try
    {
        CSharedFile file(GMEM_DDESHARE | GMEM_MOVEABLE, fileBufferSize);
        CString text;
        if (WriteSelectionToFile(&file))
        {
            for (const CVrxPAppointment* pAppointment : m_selection)
            {
                // The text leaves out appointments that do not allow copying or have no
                // description. The line break goes only between entries: descriptions "A", "" and
                // "B" give two lines, without a blank one.
                if (pAppointment == nullptr || !pAppointment->AllowsCopy())
                    continue;
                const CString description = pAppointment->GetDescription();
                if (description.IsEmpty())
                    continue;
                if (!text.IsEmpty())
                    text += "\r\n";
                text += description;
            }
            // Detach takes the block away from the file, which no longer frees it. Once
            // SetClipboardData succeeds the system owns the block; only after a failure is it
            // freed here.
            HGLOBAL hData = file.Detach();
            bPlaced = hData != nullptr && ::SetClipboardData(s_nClipboardFormat, hData) != nullptr;
            if (!bPlaced && hData != nullptr)
                ::GlobalFree(hData);
        }
        // Beside the planner's data the owner announces its own display of
        // it; text goes only when there is some: an announced text nobody
        // renders would fail every reader.
        if (bPlaced)
            ::SetClipboardData(CF_OWNERDISPLAY, nullptr);
        if (bPlaced && !text.IsEmpty())
            VrxPPutTextOnClipboard(text);
    }
    catch (CException* e)
    {
        e->Delete();
        ShowInternalError();
    }
    ::CloseClipboard();
    // FALSE does not mean the clipboard is unchanged: past EmptyClipboard the former content is
    // gone even if nothing was placed.
    return bPlaced;
}

BOOL CVrxPPlannerManagerCtrl::CutSelection()
{
    if (CWnd* pEdit = EditWindow())
    {
        pEdit->SendMessage(WM_CUT);
        return FALSE;
    }
    // The operation is asked for before the copy, so a refused cut leaves the clipboard as it was.
    if (!CanCutSelection() || !ChangeOperation(operationCut, false))
        return FALSE;
    const BOOL bResult = CopySelection();
    // Deleting waits for a successful copy; otherwise the appointments would be lost with nothing
    // on the clipboard to paste.
    if (bResult)
        DeleteSelectedAppointments(true, true);
    ChangeOperation(operationNone, bResult != FALSE);
    return bResult;
}

BOOL CVrxPPlannerManagerCtrl::PasteAtDate(const COleDateTime& date)
{
    if (CWnd* pEdit = EditWindow())
    {
        pEdit->SendMessage(WM_PASTE);
        return FALSE;
    }
    if (!CanPasteClipboard() || !ChangeOperation(operationPaste, false))
        return FALSE;
    if (!OpenClipboardForPlanner())
    {
        // The operation has already begun, so it is ended as unsuccessful before leaving.
        ChangeOperation(operationNone, false);
        return FALSE;
    }
    BOOL bResult = FALSE;
    // The handle stays valid only while the clipboard is open, so locking, reading and unlocking
    // all happen before CloseClipboard.
    HGLOBAL hData = ::GetClipboardData(s_nClipboardFormat);
    auto* pBytes = hData != nullptr ? static_cast<BYTE*>(::GlobalLock(hData)) : nullptr;
    if (pBytes != nullptr)
    {
        try
        {
            // The block stays the clipboard's: the file only reads it.
            CMemFile file;
            // GlobalSize can report more than was written, because the system may round a block
            // up; the file's length is therefore no measure of the stream's end.
            file.Attach(pBytes, static_cast<UINT>(::GlobalSize(hData)), 0);
            COleDateTime target = date;
            // A zero date stands for "no date given" and is replaced by the start of the view's
            // selection. Without a view it stays zero.
            if (VrxPIsZeroDate(target) && m_pCurrentView != nullptr)
                target = m_pCurrentView->SelectionStart();
            bResult = InsertFromFile(&file, target);
            if (bResult)
                PushBusyDaysToCalendar(nullptr);
        }
        catch (CException* e)
        {
            e->Delete();
            ShowInternalError();
        }
        ::GlobalUnlock(hData);
    }
    ::CloseClipboard();
    ChangeOperation(operationNone, bResult != FALSE);
    return bResult;
}

BOOL CVrxPPlannerManagerCtrl::WriteAppointments(CArchive& ar, const std::vector<CVrxPAppointment*>& appointments)
{
    return VrxPWriteAppointmentStream(ar, appointments);
}

BOOL CVrxPPlannerManagerCtrl::WriteAppointmentsToFile(CFile* pFile,
                                                      const std::vector<CVrxPAppointment*>& appointments)
{
    if (pFile == nullptr)
        return FALSE;
    CArchive ar(pFile, CArchive::store, fileBufferSize);
    const BOOL bResult = WriteAppointments(ar, appointments);
    // The archive buffers its output, so a write error may show only when Close flushes the rest.
    // Such an error turns the result into FALSE even if the writing reported success. Exceptions
    // from the writing itself are not caught here and reach the caller, as in CopySelection.
    try
    {
        ar.Close();
    }
    catch (CException* e)
    {
        e->Delete();
        return FALSE;
    }
    return bResult;
}

BOOL CVrxPPlannerManagerCtrl::WriteSelectionToFile(CFile* pFile) const
{
    return WriteAppointmentsToFile(pFile, m_selection);
}

BOOL CVrxPPlannerManagerCtrl::ReadAppointments(CArchive& ar, std::vector<CVrxPAppointment*>& appointments,
                                               int nViewType, const COleDateTime& target)
{
    return VrxPReadAppointmentStream(ar, appointments, nViewType, target);
}

BOOL CVrxPPlannerManagerCtrl::ReadAppointmentsFromFile(CFile* pFile, std::vector<CVrxPAppointment*>& appointments,
                                                       int nViewType, const COleDateTime& target)
{
    if (pFile == nullptr)
        return FALSE;
    CArchive ar(pFile, CArchive::load, fileBufferSize);
    // Exceptions from reading pass through to the caller; PasteAtDate catches them.
    return ReadAppointments(ar, appointments, nViewType, target);
}

BOOL CVrxPPlannerManagerCtrl::HasPlannerData(COleDataObject* pDataObject)
{
    return pDataObject != nullptr && s_nClipboardFormat != 0 &&
           pDataObject->IsDataAvailable(static_cast<CLIPFORMAT>(s_nClipboardFormat));
}

BOOL CVrxPPlannerManagerCtrl::InsertFromFile(CFile* pFile, const COleDateTime& target)
{
    std::vector<CVrxPAppointment*> read;
    // The reader gets the current view type and the target to place by. From here on each
    // appointment read must either enter the storage or be deleted.
    if (m_pStorage == nullptr || !ReadAppointmentsFromFile(pFile, read, m_nViewType, target))
        return FALSE;
    const bool bDayViews = m_nViewType == CVrxPPlannerView::typeDay || m_nViewType == CVrxPPlannerView::typeWorkWeek;
    bool bLong = false;
    for (CVrxPAppointment* pAppointment : read)
    {
        // An occurrence is cut loose from its series, so it is added as an appointment of its own.
        if (pAppointment->IsOccurrence())
            pAppointment->ClearRecurrence();
        // The parent is asked first, and its -1 keeps the storage from being tried at all. Refused
        // by either, the appointment still belongs to this loop and is deleted.
        if (Notify(VrxP_PLANNER_ADD_APPOINTMENT, 0, reinterpret_cast<LPARAM>(pAppointment)) == -1 ||
            !m_pStorage->Add(pAppointment))
        {
            delete pAppointment;
            continue;
        }
        // One all-day or long appointment in a day view is enough to call for a rebuilt layout
        // below; otherwise laying out the appointments suffices.
        bLong = bLong || (bDayViews && (pAppointment->IsAllDay() || pAppointment->IsLong()));
    }
    // During the control's own drag the selection and view are left untouched.
    if (!m_bOwnDrag && m_pCurrentView != nullptr)
    {
        ClearSelection(false);
        ReloadAppointments();
        if (bLong)
            m_pCurrentView->RebuildLayout(false);
        else
            m_pCurrentView->LayoutAppointments();
        RedrawNow();
    }
    // TRUE says that the data was read, even if every appointment in it was refused.
    return TRUE;
}
