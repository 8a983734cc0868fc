// The in-place edit of an appointment's description. The planner control
// is asked before a changed text is kept.

#include "CVrxPAppointment.h"

#include "CVrxPPlannerView.h"
#include "control/CVrxPPlannerManagerCtrl.h"
#include "edit/CVrxPAppointmentEditBox.h"

CVrxPAppointmentEditBox* CVrxPAppointment::GetEditWindow() const
{
    return static_cast<CVrxPAppointmentEditBox*>(m_pEditWindow);
}

bool CVrxPAppointment::BeginInPlaceEdit(CWnd* pParent)
{
    // Only a selected appointment without an open box can be edited; a second call while the box
    // is open returns false and leaves the typed text alone.
    if (pParent == nullptr || !IsSelected() || m_pEditWindow != nullptr)
        return false;
    CVrxPAppointmentEditBox* pBox = CreateEditWindow(pParent);
    if (pBox == nullptr)
        return false;
    m_pEditWindow = pBox;
    pBox->SetWindowText(GetDescription());
    return true;
}

CVrxPAppointmentEditBox* CVrxPAppointment::CreateEditWindow(CWnd* pParent)
{
    if (m_pEditWindow != nullptr || pParent == nullptr)
        return nullptr;
    DWORD dwStyle = ES_AUTOHSCROLL;
    const CVrxPPlannerManagerCtrl* pControl = dynamic_cast<const CVrxPPlannerManagerCtrl*>(pParent);
    // A text area taller than one row gets a multi-line box, which wraps because ES_AUTOHSCROLL is
    // replaced, not added to. With rows of 20 pixels, an area 40 high wraps and one 20 high
    // scrolls sideways.
    if (pControl != nullptr && pControl->CurrentView() != nullptr &&
        pControl->CurrentView()->RowHeight() < m_rectEdit.bottom - m_rectEdit.top)
        dwStyle = ES_MULTILINE | ES_AUTOVSCROLL;
    CVrxPAppointmentEditBox* pBox = new CVrxPAppointmentEditBox(this);
    if (!pBox->Create(WS_CHILD | WS_VISIBLE | dwStyle, m_rectEdit, pParent, CVrxPPlannerManagerCtrl::editWindowId))
    {
        delete pBox;
        return nullptr;
    }
    pBox->SendMessage(WM_SETFONT, pParent->SendMessage(WM_GETFONT), TRUE);
    pBox->SetFocus();
    return pBox;
}

// Returns false only when no box is open; a cancelled or refused edit still closes the box and
// returns true.
bool CVrxPAppointment::EndInPlaceEdit(bool bCancel)
{
    CVrxPAppointmentEditBox* pBox = GetEditWindow();
    if (pBox == nullptr)
        return false;
    CString newText;
    pBox->GetWindowText(newText);
    // The parent is fetched while the box still exists, as it is needed after the box is
    // destroyed.
    CWnd* pParent = pBox->GetParent();
    const CString oldText = GetDescription();
    if (!bCancel && newText != oldText)
    {
        // The new text goes in before the control is asked, since the control is handed this same
        // appointment. On refusal the old text and an occurrence's old changed mark are put back.
        // Under a parent that is no planner control the text is kept unasked.
        SetDescription(newText);
        const bool bOccurrence = IsOccurrence();
        const bool bWasChanged = IsChanged();
        if (bOccurrence)
            SetChanged(true);
        CVrxPPlannerManagerCtrl* pControl = dynamic_cast<CVrxPPlannerManagerCtrl*>(pParent);
        if (pControl != nullptr && !pControl->ChangeAppointment(this, GetStart(), false, false))
        {
            SetDescription(oldText);
            if (bOccurrence)
                SetChanged(bWasChanged);
        }
    }
    DestroyEditWindow();
    if (pParent != nullptr && pParent->GetSafeHwnd() != nullptr)
    {
        pParent->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        pParent->SetFocus();
    }
    return true;
}

void CVrxPAppointment::DestroyEditWindow()
{
    CVrxPAppointmentEditBox* pBox = GetEditWindow();
    if (pBox == nullptr)
        return;
    // The pointer is cleared first because destroying a focused box sends a kill-focus notice,
    // which calls EndInPlaceEdit again; that call then finds no box and returns.
    m_pEditWindow = nullptr;
    pBox->DestroyWindow();
    delete pBox;
}
