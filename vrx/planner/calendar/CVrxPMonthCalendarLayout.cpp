/*
 * Works out where everything in the calendar lies and maps points back to dates. RecalcLayout runs
 * in a fixed order: the Today button takes its strip from the client area, the digits of the font
 * give the cell and block sizes, and from those follow the arrows, the visible range and the week
 * numbers. The other geometry methods compute rectangles on demand from these stored sizes and the
 * current client area, so they need a layout first. Date hit tests walk the same cells that
 * GetDayCells gives, so a point and its cell agree.
 */
#include "CVrxPMonthCalendar.h"

#include "CVrxPCalendarDays.h"
#include "CVrxPUserLocaleScope.h"

#include "foundation/CVrxPGlobals.h"
#include "gdi/CClientDC.h"

#include <algorithm>

void CVrxPMonthCalendar::RecalcLayout(BOOL bRedraw)
{
    if (GetSafeHwnd() == NULL)
        return;
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(&VrxPGlobals().fontRegular);
    CRect client;
    GetClientRect(&client);
    LayoutTodayButton(dc, client);
    m_calendarArea = client;
    MeasureCells(dc, client);
    dc.SelectObject(pOldFont);
    if (m_bTodayButtonShown)
    {
        // With too little room for one month the button gives way. LayoutTodayButton enables it
        // again at each layout, so it returns once the window grows.
        if (client.Height() < m_nMonthHeight)
        {
            m_todayButton.ShowWindow(SW_HIDE);
            m_todayButton.EnableWindow(FALSE);
        }
        else
            m_todayButton.ShowWindow(SW_SHOWNOACTIVATE);
    }
    FillWeekdayLetters();

    CRect block;
    GetMonthRect(0, &block);
    m_previousButtonRect.SetRect(block.left, block.top, block.left + m_nCellWidth, block.top + m_nCellHeight + 2);
    // The next arrow sits in the last block of the top row, not in the last block of all.
    GetMonthRect(m_nMonthColumns - 1, &block);
    m_nextButtonRect.SetRect(block.right - m_nCellWidth, block.top, block.right, block.top + m_nCellHeight + 2);

    m_firstVisibleDate = MonthDate(0);
    const COleDateTime last = MonthDate(m_nMonthCount - 1);
    // The last second of the month, so that a date with a time of day still compares as visible.
    m_lastVisibleDate = COleDateTime(last.GetYear(), last.GetMonth(), DaysInMonthOf(last), 23, 59, 59);

    if (m_bNavigating && !m_selectedDates.IsEmpty())
        FollowSelection();
    FillBlockWeekNumbers();
    if (bRedraw)
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CVrxPMonthCalendar::LayoutTodayButton(CDC& dc, CRect& client)
{
    if (m_todayButton.GetSafeHwnd() == NULL)
        return;
    if (!m_bTodayButtonShown)
    {
        m_todayButton.ShowWindow(SW_HIDE);
        m_todayButton.EnableWindow(FALSE);
        return;
    }
    m_todayButton.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(VrxPGlobals().fontRegular.GetSafeHandle()), TRUE);
    CString text;
    m_todayButton.GetWindowText(text);
    const CSize extent = dc.GetTextExtent(text);
    const int nWidth = extent.cx + 10;
    // With text 16 high and client.bottom at 200 the button runs from 172 to 196 and the months
    // end at 168, which leaves 4 pixels above and below it.
    const int nTop = client.bottom - extent.cy - 12;
    const int nLeft = (client.left + client.right) / 2 - nWidth / 2;
    m_todayButton.SetWindowPos(NULL, nLeft, nTop, nWidth, extent.cy + 8, SWP_NOZORDER | SWP_NOACTIVATE);
    m_todayButton.EnableWindow(TRUE);
    client.bottom = nTop - 4;
}

void CVrxPMonthCalendar::MeasureCells(CDC& dc, const CRect& client)
{
    int nDigitWidth = 0;
    int nDigitHeight = 0;
    for (int nDigit = 0; nDigit <= 9; ++nDigit)
    {
        CString text;
        text.Format("%d", nDigit);
        const CSize extent = dc.GetTextExtent(text);
        nDigitWidth = std::max<int>(nDigitWidth, extent.cx);
        nDigitHeight = std::max<int>(nDigitHeight, extent.cy);
    }
    CFont* pOldFont = dc.SelectObject(&VrxPGlobals().fontSmall);
    const int nWeekWidth = dc.GetTextExtent(CString("99")).cx;
    dc.SelectObject(pOldFont);

    // Digits 6 wide and 13 high with a week number 10 wide give cells of 17 by 15, a week column
    // of 16 and blocks of 149 by 125. Without fill mode, a client area of 320 by 260 then holds
    // two columns and two rows, four months.
    m_nRightMargin = 2 * nDigitWidth + 2;
    m_nCellWidth = 2 * nDigitWidth + 5;
    m_nWeekColumnWidth = nDigitWidth + nWeekWidth;
    m_nCellHeight = nDigitHeight + 2;
    if (m_bFillWindow)
    {
        // Cells grow to at most one and a half times their normal size, or to their share of the
        // client area if that is less: a seventh of the width left beside the margins and week
        // column, an eighth of the height inside the margins.
        m_nCellWidth = std::min((3 * m_nCellWidth) / 2, (client.Width() - 2 * m_nHorizontalMargin - m_nRightMargin -
                                                         m_nWeekColumnWidth) / 7);
        m_nCellHeight = std::min((3 * m_nCellHeight) / 2, (client.Height() - 2 * m_nVerticalMargin) / 8);
    }
    // Eight rows: caption, weekday letters and six weeks, with 4 extra pixels above the days and 1
    // below them.
    m_nMonthHeight = 8 * m_nCellHeight + 5;
    m_nMonthWidth = m_nRightMargin + 7 * m_nCellWidth + m_nWeekColumnWidth;
    // At least one column even in a tiny window, which also keeps GetMonthRect from dividing by
    // zero.
    m_nMonthColumns = m_bFillWindow ? 1 : std::max(1, client.Width() / m_nMonthWidth);
    const int nRows = m_bFillWindow ? 1 : std::max(1, client.Height() / m_nMonthHeight);
    m_nMonthCount = m_nMonthColumns * nRows;
}

void CVrxPMonthCalendar::FillWeekdayLetters()
{
    const CVrxPUserLocaleScope userLocale;
    for (int nColumn = 0; nColumn < 7; ++nColumn)
        m_weekdayLetters[nColumn] = userLocale.WeekdayName((nColumn + m_nFirstDayOfWeek) % 7).Left(1);
}

void CVrxPMonthCalendar::FillBlockWeekNumbers()
{
    m_blockWeekNumbers.RemoveAll();
    if (!m_bWeekNumbers)
        return;
    for (int nIndex = 0; nIndex < m_nMonthCount; ++nIndex)
        m_blockWeekNumbers.Add(WeekNumberOfRow(GetFirstDayOfMonth(nIndex), 0, m_nFirstDayOfWeek));
}

BOOL CVrxPMonthCalendar::GetMonthRect(int nIndex, RECT* pRect) const
{
    if (nIndex < 0 || nIndex >= m_nMonthCount)
    {
        ::SetRectEmpty(pRect);
        return FALSE;
    }
    CRect client;
    GetClientRect(&client);
    // Centres the columns: two blocks of 149 in 320 pixels leave 11 on the left. If the client is
    // narrower than the blocks, they start at its left edge instead.
    const int nHalf = (client.Width() - m_nMonthWidth * m_nMonthColumns) / 2;
    const int nLeft = client.left + std::max(0, nHalf) + m_nMonthWidth * (nIndex % m_nMonthColumns);
    const int nTop = client.top + m_nMonthHeight * (nIndex / m_nMonthColumns);
    ::SetRect(pRect, nLeft, nTop, nLeft + m_nMonthWidth, nTop + m_nMonthHeight);
    return TRUE;
}

int CVrxPMonthCalendar::GetMonthRectOf(int nYear, int nMonth, RECT* pRect) const
{
    const int nIndex = FindMonthIndex(nYear, nMonth);
    GetMonthRect(nIndex, pRect);
    return nIndex;
}

void CVrxPMonthCalendar::GetDayCells(int nIndex, RECT cells[42], int* pFirstColumn, int* pDaysBefore) const
{
    CRect block;
    GetMonthRect(nIndex, &block);
    const int nTop = block.top + 2 * m_nCellHeight + 4;
    const int nLeft = block.left + m_nWeekColumnWidth;
    const COleDateTime first = GetFirstDayOfMonth(nIndex);
    const int nDays = DaysInMonthOf(first);
    int nDaysBefore = 0;
    // Only the first block shows days of the month before, so only there is their number needed;
    // January takes December's 31 without asking for month 0.
    if (nIndex == 0)
        nDaysBefore = first.GetMonth() == 1 ? 31 : CVrxPCalendarDays::CountDaysInMonth(first.GetMonth() - 1, first.GetYear());
    const int nFirstColumn = (first.GetDayOfWeek() - 1 - m_nFirstDayOfWeek + 7) % 7;
    for (int k = 0; k < 42; ++k)
    {
        const int nDay = k - nFirstColumn + 1;
        // Leading days belong to the first block and trailing days to the last; between two blocks
        // they would show the same date twice.
        if ((nDay < 1 && nIndex != 0) || (nDay > nDays && nIndex != m_nMonthCount - 1))
            ::SetRectEmpty(&cells[k]);
        else
        {
            const int nCellLeft = nLeft + (k % 7) * m_nCellWidth;
            const int nCellTop = nTop + (k / 7) * m_nCellHeight;
            ::SetRect(&cells[k], nCellLeft, nCellTop, nCellLeft + m_nCellWidth, nCellTop + m_nCellHeight);
        }
    }
    if (pFirstColumn != nullptr)
        *pFirstColumn = nFirstColumn;
    if (pDaysBefore != nullptr)
        *pDaysBefore = nDaysBefore;
}

BOOL CVrxPMonthCalendar::GetDayCellRect(int nYear, int nMonth, int nDay, RECT* pRect) const
{
    ::SetRectEmpty(pRect);
    const int nIndex = FindMonthIndex(nYear, nMonth);
    if (nIndex < 0)
        return FALSE;
    RECT cells[42];
    int nFirstColumn = 0;
    GetDayCells(nIndex, cells, &nFirstColumn, nullptr);
    const int nCell = nFirstColumn + nDay - 1;
    if (nCell < 0 || nCell > 41)
        return FALSE;
    *pRect = cells[nCell];
    return TRUE;
}

BOOL CVrxPMonthCalendar::GetDateCellRect(const COleDateTime& date, RECT* pRect) const
{
    return GetDayCellRect(date.GetYear(), date.GetMonth(), date.GetDay(), pRect);
}

void CVrxPMonthCalendar::RedrawDate(const COleDateTime& date)
{
    CRect cell;
    if (GetSafeHwnd() == NULL || !GetDateCellRect(date, &cell))
        return;
    cell.InflateRect(3, 3);
    RedrawWindow(&cell, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

CRect CVrxPMonthCalendar::CaptionStrip(const CRect& block) const
{
    return CRect(block.left, block.top, block.right, block.top + m_nCellHeight + 2);
}

int CVrxPMonthCalendar::HitTestCaption(CPoint point, RECT* pStrip) const
{
    for (int nIndex = 0; nIndex < m_nMonthCount; ++nIndex)
    {
        CRect block;
        GetMonthRect(nIndex, &block);
        if (!block.PtInRect(point))
            continue;
        CRect strip = CaptionStrip(block);
        // Leaves out a cell and 2 pixels at both ends, so that a click on an arrow is not taken
        // for the caption.
        strip.DeflateRect(m_nCellWidth + 2, 0);
        if (strip.PtInRect(point))
        {
            if (pStrip != nullptr)
                *pStrip = strip;
            return nIndex;
        }
    }
    return -1;
}

COleDateTime CVrxPMonthCalendar::DateFromPoint(CPoint point, int* pAdjacent, RECT* pCell) const
{
    if (pAdjacent != nullptr)
        *pAdjacent = 0;
    for (int nIndex = 0; nIndex < m_nMonthCount; ++nIndex)
    {
        CRect block;
        GetMonthRect(nIndex, &block);
        if (!block.PtInRect(point))
            continue;
        RECT cells[42];
        int nFirstColumn = 0;
        int nDaysBefore = 0;
        GetDayCells(nIndex, cells, &nFirstColumn, &nDaysBefore);
        for (int k = 0; k < 42; ++k)
        {
            // An empty rectangle contains no point, so cells left out by GetDayCells are passed
            // over.
            if (!::PtInRect(&cells[k], point))
                continue;
            const COleDateTime first = GetFirstDayOfMonth(nIndex);
            int nYear = first.GetYear();
            int nMonth = first.GetMonth();
            // In a first block of February 2024 with weeks from Sunday nFirstColumn is 4: cell 0
            // gives -3, and the 31 days before make it 28 January. Cell 41, if the block is also
            // the last, gives 38 - 29 = 9 March.
            int nDay = k + 1 - nFirstColumn;
            int nAdjacent = 0;
            const int nDays = DaysInMonthOf(first);
            if (nDay > nDays)
            {
                nAdjacent = 1;
                nDay -= nDays;
                if (++nMonth > 12)
                    nMonth = 1, ++nYear;
            }
            else if (nDay < 1)
            {
                nAdjacent = -1;
                nDay += nDaysBefore;
                if (--nMonth < 1)
                    nMonth = 12, --nYear;
            }
            if (pAdjacent != nullptr)
                *pAdjacent = nAdjacent;
            if (pCell != nullptr)
                *pCell = cells[k];
            return COleDateTime(nYear, nMonth, nDay, 0, 0, 0);
        }
    }
    return NullDate();
}

COleDateTime CVrxPMonthCalendar::DateFromPointInMonth(CPoint point) const
{
    int nAdjacent = 0;
    const COleDateTime date = DateFromPoint(point, &nAdjacent, nullptr);
    return nAdjacent == 0 ? date : NullDate();
}

COleDateTime CVrxPMonthCalendar::WeekStartFromPoint(CPoint point, BOOL bWeekColumnOnly) const
{
    for (int nIndex = 0; nIndex < m_nMonthCount; ++nIndex)
    {
        CRect block;
        GetMonthRect(nIndex, &block);
        if (!block.PtInRect(point))
            continue;
        CRect strip(block.left, block.top + 2 * m_nCellHeight + 4, block.right,
                    block.top + 3 * m_nCellHeight + 4);
        if (bWeekColumnOnly)
            strip.right = block.left + m_nWeekColumnWidth;
        const COleDateTime first = GetFirstDayOfMonth(nIndex);
        for (int nRow = 0; nRow < 6; ++nRow, strip.OffsetRect(0, m_nCellHeight))
        {
            if (!strip.PtInRect(point))
                continue;
            // Seven days per row from the 1st, then back to the start of that week, lands on the
            // row's first day; in row 0 that can be a day of the month before.
            const COleDateTime start = GetWeekStart(first + COleDateTimeSpan(7 * nRow, 0, 0, 0));
            // The sixth row can lie wholly in the next month: for February 2024 with weeks from
            // Sunday it would start on 3 March, so it is no week of this block.
            if (nRow == 5 && (start.GetMonth() != first.GetMonth() || start.GetYear() != first.GetYear()))
                return NullDate();
            return start;
        }
    }
    return NullDate();
}
