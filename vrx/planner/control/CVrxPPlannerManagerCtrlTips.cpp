// The planner control's tooltip: one tool per appointment piece that did
// not show all of itself (or per piece, when every appointment has a tip);
// the text is the display text of the appointment under the cursor.

#include "control/CVrxPPlannerManagerCtrl.h"

#include "CVrxPAppointment.h"
#include "CVrxPPlannerView.h"

#include "controls/CToolTipCtrl.h"
#include "foundation/CVrxPToolTipFactory.h"

#include <commctrl.h>

namespace
{
// The tooltip keeps the pointer until it asks again.
CString& TipText()
{
    // A single buffer serves all planners, so each request overwrites the text of the one before.
    static CString text;
    return text;
}
}

// Relies on the ids running from 1 to m_nToolCount without gaps, as AddAppointmentTips hands them
// out.
void CVrxPPlannerManagerCtrl::RemoveAllTips()
{
    if (m_nToolCount <= 0 || m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr)
        return;
    for (int nId = 1; nId <= m_nToolCount; ++nId)
        m_pToolTip->DelTool(this, nId);
    m_nToolCount = 0;
}

// Builds the tools from nothing each time, because their rectangles are fixed when they are added
// and go stale once the pieces move. Returns the number of tools.
int CVrxPPlannerManagerCtrl::RebuildToolTips()
{
    RemoveAllTips();
    if (!m_bToolTips)
        return 0;
    for (CVrxPAppointment* pAppointment : m_appointments)
    {
        if (pAppointment != nullptr)
            AddAppointmentTips(pAppointment);
    }
    return m_nToolCount;
}

void CVrxPPlannerManagerCtrl::AddAppointmentTips(CVrxPAppointment* pAppointment)
{
    if (pAppointment == nullptr || m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr)
        return;
    const bool bVertical =
        m_nViewType == CVrxPPlannerView::typeDay || m_nViewType == CVrxPPlannerView::typeWorkWeek;
    // The rectangle comes in by value, so shrinking it leaves the piece's own rectangle alone. The
    // count goes up first, which makes the first id 1.
    auto addTool = [&](RECT rect) {
        ++m_nToolCount;
        pAppointment->DeflatePieceRect(rect, bVertical);
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &rect, m_nToolCount);
    };
    const CVrxPAppointmentScreenPieceList& pieces = pAppointment->GetScreenPieces();
    // An appointment without screen pieces is asked about itself, with the zero date in place of a
    // day, and gets at most one tool.
    if (pieces.GetCount() == 0)
    {
        const COleDateTime none(0.0);
        if (pAppointment->IsVisibleOn(none) && (m_bTipOnEvery || pAppointment->GetDrawStateOn(none) != 0))
            addTool(pAppointment->GetTextRect(none));
        return;
    }
    for (int i = 0; i < pieces.GetCount(); ++i)
    {
        const CVrxPAppointmentScreenPiece* pPiece =
            static_cast<const CVrxPAppointmentScreenPiece*>(pieces.GetEntry(i).pRecord);
        // A draw state of 0 gets a tool only when every appointment is to have a tip.
        if (pPiece != nullptr && pPiece->IsVisible() && (m_bTipOnEvery || pPiece->GetDrawState() != 0))
            addTool(pPiece->GetTextRect());
    }
}

// The tool's id is not used: the appointment is looked up under the cursor at this moment. FALSE
// means that no text was supplied.
BOOL CVrxPPlannerManagerCtrl::OnNeedToolTipText(UINT, NMHDR* pNMHDR, LRESULT*)
{
    if (!m_bToolTips || m_nToolCount <= 0 || m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr ||
        pNMHDR == nullptr || pNMHDR->hwndFrom != m_pToolTip->GetSafeHwnd() || m_pCurrentView == nullptr)
        return FALSE;
    POINT point = {};
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    const CVrxPAppointment* pAppointment = m_pCurrentView->AppointmentAtPoint(point);
    if (pAppointment == nullptr)
        return FALSE;
    TipText() = pAppointment->GetDisplayText();
    if (TipText().IsEmpty())
        return FALSE;
    NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    pInfo->lpszText = const_cast<LPSTR>(static_cast<LPCSTR>(TipText()));
    // The tip takes the planner's font, asked for through WM_GETFONT, so it follows a font change
    // without being rebuilt.
    m_pToolTip->SendMessage(WM_SETFONT, SendMessage(WM_GETFONT), FALSE);
    return TRUE;
}

LRESULT CVrxPPlannerManagerCtrl::OnUpdateToolTips(WPARAM wParam, LPARAM)
{
    if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr ||
        (wParam & CVrxPToolTipFactory::kindPlanner) == 0)
        return 0;
    // The old tools are removed while the old tooltip is still there; the count would otherwise
    // carry over to the new one.
    RemoveAllTips();
    CVrxPToolTipFactory::MakeToolTip(m_pToolTip, this, CVrxPToolTipFactory::kindPlanner);
    if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr)
        RebuildToolTips();
    return 0;
}
