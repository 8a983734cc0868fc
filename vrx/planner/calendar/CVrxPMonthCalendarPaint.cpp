/*
 * Draws the calendar through a memory DC, for both WM_PAINT and WM_PRINTCLIENT. Each pass reloads
 * the colours from the visual manager, draws the month blocks that meet the clip box and then the
 * two arrows. A block consists of caption, weekday letters and day cells, plus week numbers if
 * enabled. A drag in progress is read from the anchor and end dates kept by the mouse code, and
 * DragRange gives the preview and the applied range the same limits.
 */
#include "CVrxPMonthCalendar.h"

#include "CVrxPUserLocaleScope.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPMemoryDC.h"
#include "foundation/CVrxPMenuGlyphs.h"
#include "foundation/CVrxPPainter.h"
#include "gdi/CPaintDC.h"
#include "gdi/CPen.h"
#include "themes/CVrxPVisualManager.h"

namespace
{
// Indexes into m_colors; PaintCalendar fills the five entries before DrawMonth reads them.
enum CalendarColor { captionBack, captionText, selectionBack, selectionText, todayFrame };

constexpr int previousGlyph = 17;
constexpr int nextGlyph = 14;

BOOL IsLight(COLORREF color)
{
    // All three channels must exceed 192, so pure yellow (255, 255, 0) does not count as light.
    return GetRValue(color) > 192 && GetGValue(color) > 192 && GetBValue(color) > 192;
}

// Compares the calendar fields, so a time of day in either value does not matter.
BOOL SameDay(const COleDateTime& a, const COleDateTime& b)
{
    return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay();
}
}

void CVrxPMonthCalendar::OnPaint()
{
    CPaintDC paintDC(this);
    PaintCalendar(paintDC);
}

LRESULT CVrxPMonthCalendar::OnPrintClient(WPARAM wParam, LPARAM)
{
    PaintCalendar(*CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    return 0;
}

void CVrxPMonthCalendar::PaintCalendar(CDC& target)
{
    CVrxPCalendarPalette palette = {};
    CVrxPVisualManager::Instance()->QueryCalendarPalette(ParentBar(), &palette);
    m_colors[captionBack] = palette.headerBack;
    m_colors[captionText] = palette.headerText;
    m_colors[selectionBack] = palette.calendarBack;
    m_colors[selectionText] = palette.selectedText;
    m_colors[todayFrame] = palette.todayFrame;

    CVrxPMemoryDC memoryDC(target, this);
    CDC& dc = memoryDC.GetDC();
    const CVrxPGlobals& globals = VrxPGlobals();
    CRect client;
    GetClientRect(&client);
    dc.FillRect(&client, const_cast<CBrush*>(&globals.brushWindow));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(globals.colorWindowText);
    CFont* pOldFont = dc.SelectObject(const_cast<CFont*>(&globals.fontRegular));

    CRect clip;
    dc.GetClipBox(&clip);
    for (int nIndex = 0; nIndex < m_nMonthCount; ++nIndex)
    {
        CRect block;
        GetMonthRect(nIndex, &block);
        CRect common;
        if (common.IntersectRect(&block, &clip))
            DrawMonth(&dc, block, nIndex);
    }
    const int nVariant = IsLight(m_colors[captionText]) ? 3 : 0;
    CVrxPMenuGlyphs::DrawGlyphCentered(&dc, previousGlyph, m_previousButtonRect, nVariant);
    CVrxPMenuGlyphs::DrawGlyphCentered(&dc, nextGlyph, m_nextButtonRect, nVariant);
    dc.SelectObject(pOldFont);
}

BOOL CVrxPMonthCalendar::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased, since PaintCalendar fills the whole client area itself and
    // a separate erase would only flicker.
    return TRUE;
}

void CVrxPMonthCalendar::DragRange(COleDateTime& first, COleDateTime& last) const
{
    first = m_dragAnchor < m_dragEnd ? m_dragAnchor : m_dragEnd;
    last = m_dragAnchor < m_dragEnd ? m_dragEnd : m_dragAnchor;
    // In week mode a span above six days grows to whole weeks. If weeks start on Monday and the
    // 3rd is one, a drag from the 5th to the 14th becomes the 3rd to the 16th, while the 5th to
    // the 11th stays as dragged.
    if (m_bWeekDrag || (m_bWeekMode && (last - first).m_span > 6))
    {
        first = GetWeekStart(first);
        last = GetWeekStart(last) + COleDateTimeSpan(6, 0, 0, 0);
    }
}

void CVrxPMonthCalendar::DrawMonth(CDC* pDC, const RECT& blockRect, int nIndex)
{
    CDC& dc = *pDC;
    const CVrxPGlobals& globals = VrxPGlobals();
    const CRect block(blockRect);
    CRect clip;
    dc.GetClipBox(&clip);

    CRect caption(block.left + 1, block.top + 1, block.right - 1, block.top + m_nCellHeight + 2);
    if (m_bFillWindow)
    {
        CRect client;
        GetClientRect(&client);
        caption.left = client.left + m_nHorizontalMargin;
        caption.right = client.right - m_nHorizontalMargin;
        caption.top = block.top + m_nVerticalMargin;
    }
    if (m_bGradientCaptions)
    {
        CVrxPPainter painter(dc);
        const COLORREF back = m_colors[captionBack];
        if (IsLight(back))
            painter.PaintGradient(caption, CVrxPPainter::ScaleColor(back, 80), back, TRUE);
        else
            painter.PaintGradient(caption, back, CVrxPPainter::ScaleColor(back, 120), TRUE);
    }
    else
        dc.FillSolidRect(&caption, m_colors[captionBack]);
    caption.right -= 2;
    const COleDateTime first = GetFirstDayOfMonth(nIndex);
    dc.SetTextColor(m_colors[captionText]);
    CString title = CVrxPUserLocaleScope().MonthCaption(first.GetMonth(), first.GetYear());
    dc.DrawText(title, &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    const int nLeft = block.left + m_nWeekColumnWidth;
    const int nRight = block.right - m_nRightMargin;
    const int nHeaderTop = block.top + m_nCellHeight + 2;
    const int nHeaderBottom = nHeaderTop + m_nCellHeight + 1;
    const UINT nTextFlags = (m_bFillWindow ? DT_CENTER : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE;
    for (int k = 0; k < 7; ++k)
    {
        CRect letter(nLeft + k * m_nCellWidth - 1, nHeaderTop, nLeft + (k + 1) * m_nCellWidth - 1, nHeaderBottom);
        dc.DrawText(m_weekdayLetters[k], &letter, nTextFlags);
    }
    CPen separator(PS_SOLID, 1, globals.colorShade);
    // This pen stays selected to the end of the method, because DrawWeekNumbers and the closing
    // line draw with it. It must be deselected before it goes out of scope, as GDI does not delete
    // a pen that is still in a DC.
    CPen* pOldPen = dc.SelectObject(&separator);
    dc.MoveTo(nLeft, nHeaderBottom - 1);
    dc.LineTo(nRight + 2, nHeaderBottom - 1);

    const BOOL bDragging = !IsNullDate(m_dragAnchor) && !IsNullDate(m_dragEnd);
    COleDateTime dragFirst;
    COleDateTime dragLast;
    if (bDragging)
        DragRange(dragFirst, dragLast);
    const BOOL bCtrl = (::GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
    const COleDateTime today = Today();

    RECT cells[42];
    int nFirstColumn = 0;
    int nDaysBefore = 0;
    GetDayCells(nIndex, cells, &nFirstColumn, &nDaysBefore);
    const int nDays = DaysInMonthOf(first);
    int nRows = 0;
    int nLastRowBottom = -1;
    BOOL bBold = FALSE;
    CFont* pRegular = const_cast<CFont*>(&globals.fontRegular);
    for (int k = 0; k < 42; ++k)
    {
        CRect cell(cells[k]);
        CRect common;
        if (cell.IsRectEmpty() || !common.IntersectRect(&cell, &clip))
            continue;
        // Numbers outside the month wrap into its neighbours. With nFirstColumn 3, 31 days in the
        // month before and 30 in this one, cell 0 gives -2 and shows 29, cell 3 shows 1, and cell
        // 33 gives 31 and shows 1.
        int nDay = k - nFirstColumn + 1;
        COLORREF textColor = globals.colorGrayText;
        BOOL bSelected = FALSE;
        BOOL bMarked = FALSE;
        BOOL bToday = FALSE;
        if (nDay > nDays)
            nDay -= nDays;
        else if (nDay < 1)
            nDay += nDaysBefore;
        else
        {
            const COleDateTime date(first.GetYear(), first.GetMonth(), nDay, 0, 0, 0);
            textColor = globals.colorWindowText;
            bSelected = IsSelected(date);
            // Previews what ApplyDrag does to a multiple selection on release: with Ctrl the days
            // in the range flip, otherwise they become selected.
            if (bDragging && date >= dragFirst && date <= dragLast)
                bSelected = bCtrl ? !bSelected : TRUE;
            COLORREF dayColor = 0;
            // A stored colour of -1 means the day has none of its own, so the window text colour
            // stays.
            if (m_dayColors.Lookup(date, dayColor) && dayColor != static_cast<COLORREF>(-1))
                textColor = dayColor;
            bMarked = IsMarked(date);
            bToday = SameDay(date, today);
        }
        CRect text(cell);
        if (!m_bFillWindow)
            text.OffsetRect(-1, 0);
        if (bSelected)
        {
            dc.FillSolidRect(&cell, m_colors[selectionBack]);
            // The selection text colour wins only if it differs from the window text colour;
            // otherwise a day's own colour shows through the selection.
            if (m_colors[selectionText] != globals.colorWindowText)
                textColor = m_colors[selectionText];
        }
        // bBold remembers which font is in the DC, so fonts are switched only between marked and
        // unmarked days.
        if (bMarked != bBold)
        {
            dc.SelectObject(bMarked ? const_cast<CFont*>(&globals.fontBold) : pRegular);
            bBold = bMarked;
        }
        dc.SetTextColor(textColor);
        CString number;
        number.Format("%d", nDay);
        dc.DrawText(number, &text, nTextFlags);
        if (bToday)
            dc.Draw3dRect(&cell, m_colors[todayFrame], m_colors[todayFrame]);
        // Cells of one row share a bottom edge, so a new value starts a row. The initial -1 makes
        // the first drawn cell count as one.
        if (cell.bottom != nLastRowBottom)
            ++nRows;
        nLastRowBottom = cell.bottom;
    }
    if (bBold)
        dc.SelectObject(pRegular);
    if (m_bWeekNumbers)
        DrawWeekNumbers(dc, nIndex, nLeft, nHeaderBottom, nRows);
    if (m_bTodayButtonShown && nLastRowBottom >= 0 && (m_bFillWindow || (GetStyle() & WS_POPUP) != 0))
    {
        dc.MoveTo(nLeft, nLastRowBottom);
        dc.LineTo(nRight + 2, nLastRowBottom);
    }
    dc.SelectObject(pOldPen);
}

void CVrxPMonthCalendar::DrawWeekNumbers(CDC& dc, int nIndex, int nLeft, int nHeaderBottom, int nRows)
{
    const CVrxPGlobals& globals = VrxPGlobals();
    CFont* pOldFont = dc.SelectObject(const_cast<CFont*>(&globals.fontSmall));
    dc.SetTextColor(globals.colorGrayText);
    const UINT nTextFlags = (m_bFillWindow ? DT_CENTER : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE;
    const COleDateTime first = GetFirstDayOfMonth(nIndex);
    // Start of the vertical line beside the numbers. Each LineTo below goes on from the last end
    // point, so the line grows row by row with the pen DrawMonth selected.
    dc.MoveTo(nLeft - 1, nHeaderBottom - 1);
    for (int nRow = 0; nRow < nRows; ++nRow)
    {
        // Rows are stacked from two pixels below the header: a header bottom of 40 and a cell
        // height of 15 put row 2 at 72 to 87.
        CRect rect(nLeft - m_nCellWidth, nHeaderBottom + 2 + nRow * m_nCellHeight, nLeft,
                   nHeaderBottom + 2 + (nRow + 1) * m_nCellHeight);
        if (!m_bFillWindow)
            rect.right -= 4;
        CString number;
        number.Format("%d", WeekNumberOfRow(first, nRow, m_nFirstDayOfWeek));
        dc.DrawText(number, &rect, nTextFlags);
        dc.LineTo(nLeft - 1, rect.bottom);
    }
    dc.SelectObject(pOldFont);
}
