// The planner view's layout pass, caption format, scroll bar and hit tests.

#include "CVrxPPlannerView.h"

#include "CVrxPAppointment.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include "gdi/CClientDC.h"
#include "gdi/CDC.h"

#include <ole2.h>

#include <algorithm>

// Runs the layout common to the planner views and answers questions about points on the result.
// RebuildLayout measures the font, lets the derived view place its header, days and appointments,
// and leaves the outcome in m_rectView, m_dayCells and the two lists of marks. The hit tests and
// DateFromPoint only read those members, so their answers are as current as the last layout.
// Scrolling ends in another RebuildLayout.
int CVrxPPlannerView::ComputeRowHeight(CDC* pDC) const
{
    TEXTMETRIC metrics = {};
    pDC->GetTextMetrics(&metrics);
    const int nText = metrics.tmHeight + 4;
    const int nClock = ClockIconSize().cy + 2;
    const int nImage = CVrxPPlannerManagerCtrl::AppointmentImageSize().cy + 2;
    int nHeight = nText;
    if (nClock >= nHeight)
        nHeight = nClock;
    // The largest of the three heights wins: 20 for text, 17 for the clock and 18 for the image
    // give 20.
    if (nHeight <= nImage)
        return nImage;
    return nText > nClock ? nText : nClock;
}

// The order matters: the header needs the row height, the days need the view without the scroll
// bar's width, and caption format and appointments need the day cells. Does nothing without a
// control window.
void CVrxPPlannerView::RebuildLayout(bool bRedraw)
{
    if (!HasControlWindow())
        return;
    // An open edit is finished before the rectangles it belongs to are moved.
    CommitInPlaceEdit();
    CClientDC dc(m_pControl);
    const HGDIOBJ hOldFont = SelectViewFont(&dc);
    m_nRowHeight = ComputeRowHeight(&dc);
    m_strWidestTime = WidestTime();

    RECT client = {};
    m_pControl->GetClientRect(&client);
    m_rectView = client;
    LayoutHeader(&dc, client);

    const int nBarWidth = ::GetSystemMetrics(SM_CXHSCROLL);
    m_rectView.right -= nBarWidth;
    CScrollBar* pBar = m_pControl->GetScrollBarCtrl(SB_VERT);
    if (pBar != nullptr)
        pBar->SetWindowPos(nullptr, m_rectView.right, client.top, nBarWidth, client.bottom - client.top,
                           SWP_NOZORDER | SWP_NOACTIVATE);

    // Emptied first, so if LayoutDays returns early the cell count does not match old cells and
    // nothing is placed in them.
    m_dayCells.clear();
    m_upperMarks.clear();
    m_lowerMarks.clear();
    LayoutDays();
    ChooseCaptionFormat(&dc);
    LayoutAppointments();

    if (bRedraw)
        RedrawControl();
    // The view's font must be out of the device context before dc is destroyed at the end of the
    // scope.
    if (hOldFont != nullptr)
        ::SelectObject(dc.GetSafeHdc(), hOldFont);
}

// Takes the first format whose text fits every shown day, so the order of CaptionFormats is the
// order of preference. The last one is the fallback and is used without measuring.
void CVrxPPlannerView::ChooseCaptionFormat(CDC* pDC)
{
    std::vector<CString> formats;
    CaptionFormats(formats);
    m_strCaptionFormat.Empty();
    if (formats.empty() || pDC == nullptr)
        return;
    const int nDays = ShownDayCount();
    for (size_t nFormat = 0; nFormat + 1 < formats.size(); ++nFormat)
    {
        bool bAllFit = true;
        for (int i = 0; i < nDays && i < static_cast<int>(m_dayCells.size()) && bAllFit; ++i)
        {
            SYSTEMTIME time = {};
            if (!(m_dtRangeStart + COleDateTimeSpan(i, 0, 0, 0)).GetAsSystemTime(time))
                continue;
            char szText[260] = {};
            const int nLength =
                ::GetDateFormatA(LOCALE_USER_DEFAULT, 0, &time, formats[nFormat], szText, sizeof(szText));
            // The returned length includes the terminating null, which must not be measured; a
            // failed call returns 0 and measures as empty.
            SIZE extent = {};
            ::GetTextExtentPoint32A(pDC->GetSafeHdc(), szText, nLength > 0 ? nLength - 1 : 0, &extent);
            const RECT& cell = m_dayCells[i];
            // Six pixels are kept free: a text 90 wide needs a cell of at least 96.
            bAllFit = cell.right - cell.left >= extent.cx + 6;
        }
        if (bAllFit)
        {
            m_strCaptionFormat = formats[nFormat];
            return;
        }
    }
    m_strCaptionFormat = formats.back();
}

void CVrxPPlannerView::UpdateScrollBar()
{
    CScrollBar* pBar = m_pControl != nullptr ? m_pControl->GetScrollBarCtrl(SB_VERT) : nullptr;
    if (pBar == nullptr || pBar->GetSafeHwnd() == nullptr)
        return;
    SCROLLINFO info = {};
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = m_nScrollMaximum;
    info.nPage = static_cast<UINT>(m_nScrollPage);
    info.nPos = m_nScrollPosition;
    // Each layout pass comes here: a bar that already shows these values
    // is not set and repainted again.
    SCROLLINFO shown = {};
    // GetScrollInfo fails unless cbSize is set, and the bar would then be repainted on each pass.
    shown.cbSize = sizeof(shown);
    shown.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // A disabled bar or control also counts as a difference, because the calls below enable both.
    if (::GetScrollInfo(pBar->GetSafeHwnd(), SB_CTL, &shown) && shown.nMin == info.nMin && shown.nMax == info.nMax &&
        shown.nPage == info.nPage && shown.nPos == info.nPos && pBar->IsWindowEnabled() && m_pControl->IsWindowEnabled())
        return;
    pBar->SetScrollInfo(&info, TRUE);
    pBar->EnableScrollBar(ESB_ENABLE_BOTH);
    m_pControl->EnableWindow(TRUE);
}

// Ignores its arguments and shows m_nScrollPosition as it stands, so an override has to change the
// position before calling this.
bool CVrxPPlannerView::OnVScroll(UINT, UINT, CScrollBar*)
{
    CommitInPlaceEdit();
    if (m_pControl != nullptr && m_pControl->GetScrollBarCtrl(SB_VERT) != nullptr)
        m_pControl->GetScrollBarCtrl(SB_VERT)->SetScrollPos(m_nScrollPosition, TRUE);
    if (!m_draggedCopies.empty() && HasControlWindow())
    {
        POINT cursor = {};
        ::GetCursorPos(&cursor);
        m_pControl->ScreenToClient(&cursor);
        COleDateTime date;
        DateFromPoint(date, cursor);
        // Scrolling can put another date under a cursor that has not moved. The copies shift by
        // that difference, and m_dtCapture follows so that the next move starts from here. The
        // span is passed as a positive length with its direction apart: from the 12th back to the
        // 5th is 7 days and false.
        const COleDateTime previous = m_dtCapture;
        m_dtCapture = date;
        const bool bForward = date >= previous;
        CVrxPPlannerManagerCtrl::ShiftAppointments(m_draggedCopies, bForward ? date - previous : previous - date,
                                                   bForward);
    }
    RebuildLayout(true);
    return true;
}

bool CVrxPPlannerView::OnScroll(UINT nPackedCode, UINT nPosition, bool bDoScroll)
{
    // The vertical code is in the second byte, and 0xFF there means no vertical scrolling. 0x01FF
    // gives 1, SB_LINEDOWN.
    const UINT nCode = (nPackedCode >> 8) & 0xFF;
    if (nCode == 0xFF)
        return false;
    // Without bDoScroll this only answers whether there is anything to scroll.
    if (!bDoScroll)
        return m_nScrollMaximum != 0;
    OnVScroll(nCode, nPosition, nullptr);
    return true;
}

// Gives the day without a time, or 0.0 when no cell is hit; callers test for that value.
void CVrxPPlannerView::DateFromPoint(COleDateTime& date, POINT point) const
{
    const int nDays = ShownDayCount();
    for (int i = 0; i < nDays && i < static_cast<int>(m_dayCells.size()); ++i)
    {
        RECT cell = m_dayCells[i];
        // PtInRect leaves out the right and bottom edges, so each cell is widened by one pixel. A
        // point on the edge shared by two days goes to the earlier one.
        ++cell.right;
        ++cell.bottom;
        if (::PtInRect(&cell, point))
        {
            date = m_dtRangeStart + COleDateTimeSpan(i, 0, 0, 0);
            return;
        }
    }
    date = COleDateTime(0.0);
}

// Collects the appointments for a layout pass, copies ahead of the control's own, and clears their
// old rectangles. On false the list is left as it was. The pointers remain owned elsewhere.
bool CVrxPPlannerView::TakeAppointmentsToPlace(std::vector<CVrxPAppointment*>& taking)
{
    const std::vector<CVrxPAppointment*>* pOwn = ControlAppointments();
    const bool bOwn = pOwn != nullptr && !pOwn->empty();
    if ((!bOwn && m_draggedCopies.empty()) || static_cast<int>(m_dayCells.size()) != ShownDayCount())
    {
        ClearOverflowMarks();
        return false;
    }
    taking.clear();
    if (CopiesTakePart())
        taking = m_draggedCopies;
    if (pOwn != nullptr)
        taking.insert(taking.end(), pOwn->begin(), pOwn->end());
    // Nulls must go before the loop below, which uses each pointer unchecked.
    taking.erase(std::remove(taking.begin(), taking.end(), nullptr), taking.end());
    for (CVrxPAppointment* pAppointment : taking)
        pAppointment->ClearDrawRects();
    return true;
}

CVrxPAppointment* CVrxPPlannerView::AppointmentAtPoint(POINT point) const
{
    const std::vector<CVrxPAppointment*>* pAppointments = ControlAppointments();
    if (pAppointments == nullptr)
        return nullptr;
    // Where appointments overlap, the first in the list wins. Dragged copies are not searched.
    for (CVrxPAppointment* pAppointment : *pAppointments)
    {
        if (pAppointment != nullptr && pAppointment->ContainsPoint(point))
            return pAppointment;
    }
    return nullptr;
}

int CVrxPPlannerView::HitTest(POINT point) const
{
    const int nCode = HitTestArea(point);
    // Marks win over an appointment beneath them. A point outside m_rectView is still tried, since
    // long appointments lie above it.
    if (nCode == hitDay || nCode == hitNowhere)
    {
        const int nAppointment = HitTestAppointment(point);
        if (nAppointment != hitNowhere)
            return nAppointment;
    }
    return nCode;
}

int CVrxPPlannerView::HitTestArea(POINT point) const
{
    if (!::PtInRect(&m_rectView, point))
        return hitNowhere;
    for (const RECT& mark : m_upperMarks)
    {
        if (::PtInRect(&mark, point))
            return hitUpperMark;
    }
    for (const RECT& mark : m_lowerMarks)
    {
        if (::PtInRect(&mark, point))
            return hitLowerMark;
    }
    return hitDay;
}

int CVrxPPlannerView::HitTestAppointment(POINT point) const
{
    const CVrxPAppointment* pAppointment = AppointmentAtPoint(point);
    if (pAppointment == nullptr)
        return hitNowhere;
    const int nPart = pAppointment->HitTest(point);
    if (nPart < CVrxPAppointment::hitBody || nPart > CVrxPAppointment::hitRightEdge)
        return hitNowhere;
    // Carries the part over by its offset, so both sets of codes must list their parts in the same
    // order: hitBody + 2 becomes hitAppointmentBody + 2.
    return hitAppointmentBody + nPart - CVrxPAppointment::hitBody;
}

// Ctrl turns a move into a copy; outside the view no drop is accepted.
DWORD CVrxPPlannerView::DropEffectAt(DWORD dwKeyState, POINT point) const
{
    if (HitTestArea(point) == hitNowhere)
        return DROPEFFECT_NONE;
    return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

void CVrxPPlannerView::ViewRect(RECT& rect) const
{
    rect = m_rectView;
}

DWORD CVrxPPlannerView::OnDragScroll(DWORD, POINT)
{
    return DROPEFFECT_NONE;
}
