// The base look's planner: captions, cells, header strips and the colours
// of appointments, from the system colours.

#include "themes/CVrxPVisualManager.h"

#include "CVrxPAppointment.h"
#include "CVrxPPlannerView.h"
#include "control/CVrxPPlannerManagerCtrl.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "gdi/CBitmap.h"
#include "gdi/CBrush.h"
#include "gdi/CPen.h"
#include "themes/VrxPPlannerViewKinds.h"

namespace
{
// Paints the planner's cells, captions, time areas and headers, and works out the colours of
// appointments. Fills and text colours come mostly from VrxPGlobals, while the planner's own
// highlight and grid colours and one cached pattern brush are members of the manager. Where a view
// or an appointment may bring its own colour, kDefault stands for none set, and the methods
// replace it step by step. Painting methods that return a colour give the text colour for what
// they filled. Changed DC colours are put back before returning, since the DC is the caller's.
const COLORREF kDefault = CVrxPAppointment::defaultColor;

// A null view and a view without a control give kDefault. The control's own answer may be kDefault
// as well, so callers have to test the result in any case.
COLORREF PlannerColor(CVrxPPlannerView* pView)
{
    return pView != nullptr && pView->Control() != nullptr ? pView->Control()->GetBackgroundColor() : kDefault;
}

// Draws on row rect.bottom, the first row that a fill of the same rectangle does not reach. A
// rectangle with bottom 99 is filled down to row 98 and gets its line on row 99.
void BottomLine(CDC* pDC, const CRect& rect, COLORREF color)
{
    CPen pen(PS_SOLID, 1, color);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(rect.left, rect.bottom);
    pDC->LineTo(rect.right, rect.bottom);
    pDC->SelectObject(pOldPen);
}
}

COLORREF CVrxPVisualManager::PaintPlannerBackground(CDC* pDC, CVrxPPlannerView* pView, CRect rect, BOOL bShaded,
                                                    BOOL bSelected, BOOL bNoLine)
{
    CVrxPGlobals& globals = VrxPGlobals();
    COLORREF result = globals.colorButtonText;
    // A plain month cell is left unpainted and only its text colour is answered.
    if (IsPlannerMonthView(pView) && !bShaded && !bSelected)
        return result;
    // Shrinking by one pixel leaves room for the line: with bottom 100 the fill ends above row 99,
    // and the line takes that last row of the cell.
    rect.DeflateRect(1, 1);
    COLORREF line;
    if (bShaded)
    {
        pDC->FillRect(&rect, &globals.brushFace);
        pDC->FillRect(&rect, &globals.brushHalftone);
        line = globals.colorBarShade;
    }
    else
    {
        if (bSelected)
        {
            pDC->FillRect(&rect, &globals.brushSelection);
            result = globals.colorSelectionText;
        }
        else
        {
            pDC->FillRect(&rect, &globals.brushFace);
        }
        // bNoLine matters only for unshaded cells; a shaded one gets its line regardless.
        if (bNoLine)
            return result;
        line = globals.colorShade;
    }
    BottomLine(pDC, rect, line);
    return result;
}

void CVrxPVisualManager::PaintPlannerCaption(CDC* pDC, CVrxPPlannerView*, CRect rect, CString& strText,
                                             COLORREF colorText, int nAlign, BOOL bSelected)
{
    CVrxPGlobals& globals = VrxPGlobals();
    COLORREF color = colorText;
    if (bSelected)
    {
        int nWidth = rect.Width();
        // The selection box fits the text with 4 pixels to spare, unless the rectangle is narrower
        // than that; then the rectangle's width is used.
        const int nTextWidth = pDC->GetTextExtent(strText).cx + 4;
        if (nWidth >= nTextWidth)
            nWidth = nTextWidth;
        CRect box = rect;
        box.DeflateRect(1, 1);
        // For a rectangle from 0 to 100 and a text 36 wide, nWidth is 40 and the box starts as 1
        // to 99. Alignment 0 gives 1 to 41, alignment 1 gives 30 to 70, and alignment 2 gives 59
        // to 99.
        if (nAlign == 0)
        {
            box.right = box.left + nWidth;
        }
        else if (nAlign == 1)
        {
            box.left = (box.left + box.right) / 2 - nWidth / 2;
            box.right = box.left + nWidth;
        }
        else if (nAlign == 2)
        {
            box.left = box.right - nWidth;
        }
        pDC->FillRect(&box, &globals.brushSelection);
        color = globals.colorSelectionText;
    }
    rect.DeflateRect(2, 0);
    const COLORREF oldColor = pDC->SetTextColor(color);
    // The values 0, 1 and 2 of nAlign are those of DT_LEFT, DT_CENTER and DT_RIGHT, so it goes to
    // DrawText directly. DT_VCENTER takes effect only together with DT_SINGLELINE.
    pDC->DrawText(strText, &rect, static_cast<UINT>(nAlign) | DT_SINGLELINE | DT_VCENTER);
    pDC->SetTextColor(oldColor);
}

// The day and work-week views shade time with a checkerboard of the
// planner's colour; the week and month views fill solid.
void CVrxPVisualManager::PaintPlannerTimeArea(CDC* pDC, CVrxPPlannerView* pView, CRect rect, BOOL bWorking)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // In a high contrast scheme the planner's own colour is dropped, as if none had been set.
    const COLORREF planner =
        globals.highContrastBlack || globals.highContrastWhite ? kDefault : PlannerColor(pView);
    const COLORREF color = planner == kDefault ? plannerHighlightColor : planner;
    if (!IsPlannerDayView(pView))
    {
        // Time outside working hours gets the face colour here, even when the planner has a colour
        // of its own.
        if (!bWorking)
            pDC->FillRect(&rect, &globals.brushFace);
        else if (planner == kDefault)
            pDC->FillRect(&rect, &globals.brushWindow);
        else
            pDC->FillSolidRect(&rect, color);
        return;
    }
    // The brush is made on first use and kept for later calls. It can serve every planner colour
    // because the pattern is monochrome and carries no colour itself.
    if (plannerPatternBrush.GetSafeHandle() == nullptr)
    {
        static const WORD rows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
        CBitmap pattern;
        pattern.CreateBitmap(8, 8, 1, 1, rows);
        // The brush keeps its own copy of the pattern, so the bitmap may go out of scope here.
        plannerPatternBrush.CreatePatternBrush(&pattern);
    }
    // A monochrome pattern brush takes its two colours from the DC's text and background colours
    // at the time of the fill. They must be set before FillRect: the planner's colour alternates
    // with white in working time and with mid grey outside it.
    const COLORREF oldText = pDC->SetTextColor(color);
    const COLORREF oldBack = pDC->SetBkColor(bWorking ? RGB(255, 255, 255) : RGB(128, 128, 128));
    pDC->FillRect(&rect, &plannerPatternBrush);
    pDC->SetTextColor(oldText);
    pDC->SetBkColor(oldBack);
}

// Works out fill, frame and text colours in stages: the caller's values, then selection, then
// defaults, then the shades derived from the back colour. pBack and pText are read as well as
// written, so they must hold a colour or kDefault on entry. Any of the five pointers may be null.
COLORREF CVrxPVisualManager::QueryAppointmentColors(CVrxPPlannerView* pView, BOOL bSelected, BOOL bTimed,
                                                    UINT nFlags, COLORREF* pBack, COLORREF* pFill,
                                                    COLORREF* pFrame, COLORREF* pFrame2, COLORREF* pText)
{
    CVrxPGlobals& globals = VrxPGlobals();
    // Colour needs bit 1 of nFlags, more than 256 colours and no high contrast scheme; if one is
    // missing, the plain system colours are used and the result is 0.
    const bool bColour = (nFlags & 1) != 0 && globals.bitsPerPixel > 8 && !globals.highContrastBlack &&
                         !globals.highContrastWhite;
    // Bit 4 of nFlags keeps the selection out of the back, text and fill colours. The second frame
    // colour still follows bSelected itself.
    const bool bShown = bSelected && (nFlags & 4) == 0;
    const bool bDayView = IsPlannerDayView(pView);
    COLORREF back = pBack != nullptr ? *pBack : kDefault;
    COLORREF text = pText != nullptr ? *pText : kDefault;
    bool bAutomatic = false;
    if (bShown)
    {
        // In a day view a selected timed appointment matches neither branch and keeps its own
        // colours.
        if (!bDayView)
        {
            back = globals.colorSelection;
            text = globals.colorSelectionText;
        }
        else if (!bTimed)
        {
            back = globals.colorFace;
            text = globals.colorButtonText;
        }
    }
    // A colour still unset comes from the planner, then from plannerHighlightColor. Without
    // colour, a timed appointment outside the day view stays at kDefault on purpose of this test,
    // while the others get the window colour.
    if (back == kDefault)
    {
        if (bColour)
        {
            back = PlannerColor(pView);
            if (back == kDefault)
            {
                back = plannerHighlightColor;
                bAutomatic = true;
            }
        }
        else if (bDayView || !bTimed)
        {
            back = globals.colorWindow;
        }
    }
    COLORREF fill = back;
    if (text == kDefault)
        text = globals.colorWindowText;
    COLORREF frame = globals.colorWindowFrame;
    COLORREF frame2 = frame;
    COLORREF result;
    if (!bColour)
    {
        result = 0;
    }
    else if (back == kDefault)
    {
        result = back;
    }
    else
    {
        // An unselected appointment with no colour from itself or the planner is filled white,
        // with plannerHighlightColor as its back colour. One with a colour is filled with a mix of
        // that colour and white.
        if (!bShown)
            fill = bAutomatic ? RGB(255, 255, 255) : CVrxPPainter::BlendColors(back, RGB(255, 255, 255), 25);
        result = CVrxPPainter::BlendColors(back, RGB(0, 0, 0), 75);
        frame = result;
        // A selected appointment keeps the window frame colour in its second frame, which sets it
        // apart from the first.
        if (!bSelected)
            frame2 = result;
    }
    if (pBack != nullptr)
        *pBack = back;
    if (pFill != nullptr)
        *pFill = fill;
    if (pFrame != nullptr)
        *pFrame = frame;
    if (pFrame2 != nullptr)
        *pFrame2 = frame2;
    if (pText != nullptr)
        *pText = text;
    return result;
}

COLORREF CVrxPVisualManager::QueryPlannerGridColor(CVrxPPlannerView*, int, int)
{
    return plannerGridColor;
}

COLORREF CVrxPVisualManager::PaintPlannerDayCaption(CDC* pDC, CVrxPPlannerView*, CRect rect, COLORREF* pLine)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(&rect, &globals.brushFace);
    // The line is not drawn here; its colour is handed back to a caller that asks for it.
    if (pLine != nullptr)
        *pLine = globals.colorShade;
    return globals.colorButtonText;
}

void CVrxPVisualManager::PaintPlannerHeaderBar(CDC* pDC, CVrxPPlannerView*, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(&rect, &globals.brushActiveCaption);
    BottomLine(pDC, rect, globals.colorBarShade);
}

int CVrxPVisualManager::QueryPlannerOffset()
{
    return 0;
}

COLORREF CVrxPVisualManager::QueryPlannerHighlightColor()
{
    return plannerHighlightColor;
}

void CVrxPVisualManager::PaintPlannerDayHeader(CDC* pDC, CVrxPPlannerView*, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->FillRect(&rect, &globals.brushFace);
    pDC->Draw3dRect(&rect, globals.colorLightEdge, globals.colorShade);
}

// The edge colours are those of PaintPlannerDayHeader in reverse order, so this border looks
// sunken where that header looks raised.
void CVrxPVisualManager::PaintPlannerDayHeaderBorder(CDC* pDC, CVrxPPlannerView*, CRect rect)
{
    CVrxPGlobals& globals = VrxPGlobals();
    pDC->Draw3dRect(&rect, globals.colorShade, globals.colorLightEdge);
}

void CVrxPVisualManager::PaintPlannerShadowArea(CDC* pDC, CVrxPPlannerView*, CRect rect)
{
    pDC->FillSolidRect(&rect, VrxPGlobals().colorShade);
}

BOOL CVrxPVisualManager::PaintPlannerCellBackground(CDC* pDC, CVrxPPlannerView*, CRect rect, BOOL, BOOL bFill)
{
    // FALSE tells the caller that the cell was left unpainted.
    if (!bFill)
        return FALSE;
    pDC->FillRect(&rect, &VrxPGlobals().brushWindow);
    return TRUE;
}

COLORREF CVrxPVisualManager::QueryPlannerSelectionColor(CVrxPPlannerView*)
{
    return VrxPGlobals().colorSelection;
}

COLORREF CVrxPVisualManager::QueryPlannerFrameColor(CVrxPPlannerView*)
{
    return VrxPGlobals().colorWindowFrame;
}

void CVrxPVisualManager::SetPlannerDrawDate(DATE)
{
    plannerDrawDate = 0;
}

void CVrxPVisualManager::SetPlannerDrawFlag(BOOL bFlag)
{
    plannerDrawFlag = bFlag;
}

UINT CVrxPVisualManager::QueryPlannerDrawFlags()
{
    // The flags are whatever QueryPlannerOffset answers, 0 here, so a change to that offset
    // changes the flags too.
    return static_cast<UINT>(QueryPlannerOffset());
}

// Both arguments are ignored and both fields cleared, so every call leaves the same state.
void CVrxPVisualManager::SetPlannerCellState(BOOL, BOOL)
{
    plannerDayToday = FALSE;
    plannerDaySelected = FALSE;
}
