// The 2007 look's planner: fixed blue or black colour sets for cells and
// captions, today's gradient captions and border from the style.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "themes/2007/CVrxPStyleReader.h"
#include "themes/VrxPPlannerViewKinds.h"

namespace
{
// Draws the planner's cells, captions, time area and headers, and answers the colour queries
// behind them. The painting and colour methods first ask IsStyleInForce and leave the work to the
// 2003 look when it says no. ReadPlanner fills the members from the style, and PlannerSet then
// picks one of the two fixed sets by the flag read there. The time area learns about today and
// selection not from arguments but from state that SetPlannerCellState stores, so that call has to
// come before PaintPlannerTimeArea.
const CVrxPVisualManager2007::PlannerColors kBlueSet = {
    0xF7EDE6, 0xF1E1D5, 0xE1BFA5, 0x7A4C29, 0xC98C5D, {0xF1E2D6, 0xF6ECE4, 0xEFDED0, 0xEBD4C2}};
// A COLORREF keeps blue in its high byte and red in its low one, so 0xECEAE8 is red 232, green
// 234, blue 236. The inner braces fill the four caption stops, which PaintPlannerBackground hands
// on in this order.
const CVrxPVisualManager2007::PlannerColors kBlackSet = {
    0xECEAE8, 0xE3E0DD, 0xD1CBC7, 0x5C534C, 0xA49991, {0xDAD6D3, 0xE2DFDC, 0xD4CECB, 0xC1BAB4}};
}

void CVrxPVisualManager2007::ReadPlanner(CVrxPStyleReader& style)
{
    // The defaults stand from the release before the reading.
    CVrxPStyleReader section;
    // The sections nest, so a style without PLANNER changes nothing here. One without TODAY has
    // already set the general colours and leaves today's five as they were.
    if (!style.ReadSection("PLANNER", section))
        return;
    section.ReadBool("BLACK", m_bPlannerBlack);
    // The working hours' colour, which the 2003 look keeps as its planner base.
    section.ReadColor("WorkColor", plannerHighlightColor);
    section.ReadColor("NcAreaColor", m_clrPlannerNcArea);
    section.ReadColor("NcLineColor", m_clrPlannerNcLine);
    section.ReadColor("NcTextColor", m_clrPlannerNcText);
    CVrxPStyleReader today;
    if (!section.ReadSection("TODAY", today))
        return;
    today.ReadColor("Caption1Start", m_clrPlannerTodayCaption1Start);
    today.ReadColor("Caption1Finish", m_clrPlannerTodayCaption1Finish);
    today.ReadColor("Caption2Start", m_clrPlannerTodayCaption2Start);
    today.ReadColor("Caption2Finish", m_clrPlannerTodayCaption2Finish);
    today.ReadColor("BorderColor", m_clrPlannerTodayBorder);
}

// The set is chosen anew on each call, so a changed flag shows at the next paint. The reference
// points at a file constant, which is why callers may keep pointers into it.
const CVrxPVisualManager2007::PlannerColors& CVrxPVisualManager2007::PlannerSet() const
{
    return m_bPlannerBlack ? kBlackSet : kBlueSet;
}

COLORREF CVrxPVisualManager2007::PaintPlannerBackground(CDC* pDC, CVrxPPlannerView* pView, CRect rect, BOOL bToday,
                                                        BOOL bSelected, BOOL bNoLine)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::PaintPlannerBackground(pDC, pView, rect, bToday, bSelected, bNoLine);
    const bool bMonth = IsPlannerMonthView(pView);
    const bool bDay = IsPlannerDayView(pView);
    // In a month view with this flag set only the text colour is wanted: the method returns before
    // it touches the device context.
    if (bMonth && plannerDrawFlag)
        return m_clrPlannerNcText;
    // Cells other than today's give up their edge before the fill: one pixel on each side in a day
    // view, just the bottom row in a month view. Today's cell keeps the full rectangle.
    if (bDay && !bToday)
        rect.DeflateRect(1, 1);
    else if (bMonth && !bToday)
        rect.bottom -= 1;

    CVrxPPainter painter(*pDC);
    // noColor means that no border is drawn. It survives to the test below only for a day view
    // cell that is not today's.
    COLORREF frame = noColor;
    if (bToday)
    {
        // Both halves share this row, so they neither overlap nor leave a gap. With top 10 and
        // bottom 31 the middle is 20, and the lower half takes the odd row: 10 rows above, 11
        // below.
        const int nMiddle = rect.top + rect.Height() / 2;
        painter.PaintGradientSplit(CRect(rect.left, rect.top, rect.right, nMiddle), m_clrPlannerTodayCaption1Start,
                                   m_clrPlannerTodayCaption1Finish, m_clrPlannerTodayCaption1Finish,
                                   m_clrPlannerTodayCaption1Start, FALSE, 50);
        painter.PaintGradientSplit(CRect(rect.left, nMiddle, rect.right, rect.bottom), m_clrPlannerTodayCaption2Start,
                                   m_clrPlannerTodayCaption2Finish, m_clrPlannerTodayCaption2Finish,
                                   m_clrPlannerTodayCaption2Start, FALSE, 50);
        frame = m_clrPlannerTodayBorder;
    }
    else
    {
        const COLORREF* pStops = PlannerSet().caption;
        painter.PaintGradientSplit(rect, pStops[0], pStops[1], pStops[2], pStops[3], TRUE, 50);
        if (!bDay)
            frame = QueryBarBaseColor(pView);
    }
    if (frame != noColor)
    {
        // Outside the day view the border's sides fall just beyond the cell. A cell from 100 to
        // 200 gets its vertical lines at columns 99 and 200.
        if (!bDay)
            rect.InflateRect(1, 0);
        pDC->Draw3dRect(&rect, frame, frame);
    }
    return 0;
}

void CVrxPVisualManager2007::PaintPlannerCaption(CDC* pDC, CVrxPPlannerView* pView, CRect rect, CString& strText,
                                                 COLORREF colorText, int nAlign, BOOL bSelected)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintPlannerCaption(pDC, pView, rect, strText, colorText, nAlign, bSelected);
        return;
    }
    // Two pixels on the left and right keep the text off the cell's edge.
    rect.DeflateRect(2, 0);
    const COLORREF oldColor = pDC->SetTextColor(colorText);
    // DT_VCENTER works only together with DT_SINGLELINE, so both are added to whatever horizontal
    // alignment the caller passes.
    pDC->DrawText(strText, &rect, static_cast<UINT>(nAlign) | DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(oldColor);
}

// Besides filling the area it hands back two colours: the line's through pLine, which may be null,
// and the text's as the result.
COLORREF CVrxPVisualManager2007::PaintPlannerDayCaption(CDC* pDC, CVrxPPlannerView* pView, CRect rect,
                                                        COLORREF* pLine)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::PaintPlannerDayCaption(pDC, pView, rect, pLine);
    pDC->FillSolidRect(&rect, m_clrPlannerNcArea);
    if (pLine != nullptr)
        *pLine = m_clrPlannerNcLine;
    return m_clrPlannerNcText;
}

void CVrxPVisualManager2007::PaintPlannerTimeArea(CDC* pDC, CVrxPPlannerView* pView, CRect rect, BOOL bWorking)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintPlannerTimeArea(pDC, pView, rect, bWorking);
        return;
    }
    // The state comes from the last SetPlannerCellState call. A cell that is not selected gets the
    // 2003 look's ground even in this style, and today's border is then drawn over either one.
    if (plannerDaySelected)
        pDC->FillSolidRect(&rect, PlannerSet().lightCell);
    else
        CVrxPVisualManager2003::PaintPlannerTimeArea(pDC, pView, rect, bWorking);
    if (!plannerDayToday || IsPlannerDayView(pView))
        return;
    // Two rectangles, the second one pixel larger on the left, right and bottom, make the border.
    // For a cell from (10, 10) to (60, 40) the lines fall on columns 9, 10, 58 and 59 and on rows
    // 10, 39 and 40. The top stays one pixel thick, since both rectangles start at the same row.
    CRect frame = rect;
    frame.right -= 1;
    pDC->Draw3dRect(&frame, m_clrPlannerTodayBorder, m_clrPlannerTodayBorder);
    frame.InflateRect(1, 0, 1, 1);
    pDC->Draw3dRect(&frame, m_clrPlannerTodayBorder, m_clrPlannerTodayBorder);
}

void CVrxPVisualManager2007::PaintPlannerDayHeader(CDC* pDC, CVrxPPlannerView* pView, CRect rect)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintPlannerDayHeader(pDC, pView, rect);
        return;
    }
    pDC->FillSolidRect(&rect, IsPlannerMonthView(pView) ? m_clrPlannerNcArea
                                                                                 : QueryBarBaseColor(pView));
}

// In this style the header has no border, so nothing is drawn.
void CVrxPVisualManager2007::PaintPlannerDayHeaderBorder(CDC* pDC, CVrxPPlannerView* pView, CRect rect)
{
    if (!IsStyleInForce())
        CVrxPVisualManager2003::PaintPlannerDayHeaderBorder(pDC, pView, rect);
}

// Every look keeps the state; only this one paints by it.
void CVrxPVisualManager2007::SetPlannerCellState(BOOL bToday, BOOL bSelected)
{
    // Both values stay until the next call, so they must be set again for each cell whose state
    // differs.
    plannerDayToday = bToday;
    plannerDaySelected = bSelected;
}

void CVrxPVisualManager2007::SetPlannerDrawDate(DATE date)
{
    plannerDrawDate = date;
}

COLORREF CVrxPVisualManager2007::QueryPlannerSelectionColor(CVrxPPlannerView* pView)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::QueryPlannerSelectionColor(pView);
    return PlannerSet().separator;
}

COLORREF CVrxPVisualManager2007::QueryPlannerFrameColor(CVrxPPlannerView* pView)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::QueryPlannerFrameColor(pView);
    return PlannerSet().hourLine;
}

COLORREF CVrxPVisualManager2007::QueryBarLightColor(CVrxPPlannerView* pView)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::QueryBarLightColor(pView);
    return RGB(255, 255, 255);
}

COLORREF CVrxPVisualManager2007::QueryBarDarkColor(CVrxPPlannerView* pView)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::QueryBarDarkColor(pView);
    return IsPlannerDayView(pView) ? PlannerSet().lightCell : PlannerSet().selectedCell;
}

COLORREF CVrxPVisualManager2007::QueryPlannerGridColor(CVrxPPlannerView* pView, int nAlternate, int nSelected)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::QueryPlannerGridColor(pView, nAlternate, nSelected);
    // Selection wins over alternation: a selected cell has the same colour in either kind of row.
    if (nSelected)
        return PlannerSet().selectedCell;
    return nAlternate ? PlannerSet().lightCell : PlannerSet().normalCell;
}

int CVrxPVisualManager2007::QueryPlannerOffset()
{
    return IsStyleInForce() ? 7 : 0;
}

void CVrxPVisualManager2007::PaintPlannerShadowArea(CDC* pDC, CVrxPPlannerView* pView, CRect rect)
{
    if (!IsStyleInForce())
    {
        CVrxPVisualManager2003::PaintPlannerShadowArea(pDC, pView, rect);
        return;
    }
    // Asking for the selected colour makes the alternate argument irrelevant, so the shadow
    // matches selected cells.
    pDC->FillSolidRect(&rect, QueryPlannerGridColor(pView, FALSE, TRUE));
}

// Today's all-day cell gets the same two-pixel border as today's month cell.
BOOL CVrxPVisualManager2007::PaintPlannerCellBackground(CDC* pDC, CVrxPPlannerView* pView, CRect rect, BOOL bToday,
                                                        BOOL bFill)
{
    if (!IsStyleInForce())
        return CVrxPVisualManager2003::PaintPlannerCellBackground(pDC, pView, rect, bToday, bFill);
    // The leftmost column is left out of both the fill and the border.
    rect.left += 1;
    if (bFill)
        pDC->FillSolidRect(&rect, QueryPlannerSelectionColor(pView));
    if (bToday)
    {
        // The second rectangle grows only to the right and down, so just those two sides become
        // two pixels thick. The left and top lines are drawn twice in the same place.
        CRect frame(rect.left, rect.top, rect.right - 1, rect.bottom - 1);
        pDC->Draw3dRect(&frame, m_clrPlannerTodayBorder, m_clrPlannerTodayBorder);
        frame.InflateRect(0, 0, 1, 1);
        pDC->Draw3dRect(&frame, m_clrPlannerTodayBorder, m_clrPlannerTodayBorder);
    }
    // The result tells the caller only whether the ground was filled. Today's border alone does
    // not count.
    return bFill;
}
