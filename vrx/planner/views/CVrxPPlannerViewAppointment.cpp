// How a planner view paints one piece of an appointment: outline, fill,
// frame, times or clock icons, image icons and description, leaving on the
// piece where its text and in-place edit go and whether all of it showed.

#include "CVrxPPlannerView.h"

#include "CVrxPAppointment.h"
#include "VrxPPlannerDates.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPPainter.h"
#include "foundation/VrxPDrawLine.h"
#include "gdi/CBrush.h"
#include "gdi/CDC.h"
#include "gdi/CPen.h"
#include "gdi/CRgn.h"
#include "themes/CVrxPVisualManager.h"

#include <ctime>

// Paints by narrowing one working rectangle. DrawAppointment insets a copy of the piece's
// rectangle to suit the look, fills and frames it, then lets clock icons or times, image icons and
// the description take their share of what remains. DrawOpenFrame and DrawSelectionLines serve the
// square frames of long appointments and treat an end differently where the appointment runs on
// into another piece; WidestTime supplies the sample that sizes the time columns. Draw state 1 on
// the piece tells that times or text were not shown in full.
void CVrxPPlannerView::DrawOpenFrame(CDC* pDC, const RECT& r, bool bStarts, bool bEnds)
{
    VrxPDrawLine(pDC, r.left, r.top, r.right, r.top);
    VrxPDrawLine(pDC, r.left, r.bottom - 1, r.right, r.bottom - 1);
    if (bStarts)
        VrxPDrawLine(pDC, r.left, r.top, r.left, r.bottom);
    if (bEnds)
        VrxPDrawLine(pDC, r.right - 1, r.top, r.right - 1, r.bottom);
}

// The lines lie just outside r, one row above and one below, so with the frame's own lines the top
// and bottom become two pixels thick. At an open end they reach one pixel further out.
void CVrxPPlannerView::DrawSelectionLines(CDC* pDC, const RECT& r, bool bStarts, bool bEnds)
{
    const int nLeft = bStarts ? r.left : r.left - 1;
    const int nRight = bEnds ? r.right : r.right + 1;
    VrxPDrawLine(pDC, nLeft, r.top - 1, nRight, r.top - 1);
    VrxPDrawLine(pDC, nLeft, r.bottom, nRight, r.bottom);
}

// Formats 23:59 as a sample, with an am/pm mark unless the locale uses a 24-hour clock. One width
// for all times keeps the columns aligned from one appointment to the next.
CString CVrxPPlannerView::WidestTime()
{
    tm time = {};
    // tm_year counts from 1900, so 105 is 2005; the date does not appear in the text.
    time.tm_year = 105;
    time.tm_mday = 1;
    time.tm_hour = 23;
    time.tm_min = 59;
    char szText[64] = {};
    strftime(szText, sizeof(szText), LocaleUses24HourClock() ? "%H:%M" : "%H:%M%p", &time);
    CString text(szText);
    text.MakeLower();
    return text;
}

// r shrinks as parts are drawn, while pieceRect keeps the full bounds for the edit rectangle. The
// order matters: each step draws in the r that the steps before it left. Unusable arguments return
// before the piece is touched.
void CVrxPPlannerView::DrawAppointment(CDC* pDC, CVrxPAppointment* pAppointment, CVrxPAppointmentScreenPiece* pPiece)
{
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pAppointment == nullptr || pPiece == nullptr)
        return;
    const RECT pieceRect = pPiece->GetRect();
    CRect r = pieceRect;
    const COleDateTime& start = pAppointment->GetStart();
    const COleDateTime& finish = pAppointment->GetFinish();
    const bool bLong = pAppointment->IsAllDay() || pAppointment->IsLong();
    const bool bSelected = pAppointment->IsSelected();
    const int nFlags = m_pControl != nullptr ? m_pControl->AppointmentDrawFlags() : 0;
    const bool bGradient = (nFlags & drawGradient) != 0;
    const bool bRounded = (nFlags & drawRounded) != 0;
    const bool bFramedSelection = (nFlags & drawFramedSelection) != 0;
    const int nKind = pPiece->GetKind();
    const bool bStartEdge = (nKind & CVrxPAppointmentPiece::kindStart) != 0;
    const bool bFinishEdge = (nKind & CVrxPAppointmentPiece::kindFinish) != 0;
    // A piece with neither flag is a middle one, open at both ends.
    const bool bWhole = nKind == (CVrxPAppointmentPiece::kindStart | CVrxPAppointmentPiece::kindFinish);
    int nDrawState = 0;

    // Times of a short appointment that crosses midnight: the piece of
    // each day shows midnight for the end it does not hold.
    CString startText = pAppointment->GetStartTimeText();
    CString finishText = pAppointment->GetFinishTimeText();
    // An appointment from 22:00 to 02:00 reads 22:00 to midnight on its first day and midnight to
    // 02:00 on its second. A whole piece keeps both real times.
    if (!bLong && !IsSameDay(start, finish) && (nKind == 1 || nKind == 2))
    {
        CString midnight = CVrxPAppointment::FormatTime(DateOnly(finish), CVrxPAppointment::timeNoSeconds, false);
        midnight.MakeLower();
        if (nKind == 1)
            finishText = midnight;
        else
            startText = midnight;
    }
    const bool bZeroLength = !bLong && start == finish;
    const bool bShade = ShadesAppointments() && !bSelected;

    CRgn clip;
    if (bRounded)
    {
        // A rounded piece stands 3 pixels in at each side. A long one drops the inset at an open
        // end so that it reaches the edge there, and a short selected one without a framed
        // selection fills the full width.
        int nLeft = 3;
        int nRight = 3;
        if (bLong)
        {
            nLeft = bStartEdge || bWhole ? 3 : 0;
            nRight = bFinishEdge || bWhole ? 3 : 0;
            // The extra row above and below makes room for the thicker selected frame. It is taken
            // off again once the clip region is built, so the contents do not shift on selection.
            if (bSelected)
                r.InflateRect(0, 1);
        }
        else if (bSelected)
        {
            if (bFramedSelection)
                r.InflateRect(0, 1);
            else
                nLeft = nRight = 0;
        }
        r.left += nLeft;
        r.right -= nRight;
        clip.CreateRoundRectRgn(r.left, r.top, r.right + 1, r.bottom + 1, 5, 5);
        // Small squares added to the region undo the rounding at the open ends. A middle piece
        // needs both, so the first square is deleted before the object is created again.
        if (bLong && !bWhole)
        {
            CRgn square;
            if (!bStartEdge)
            {
                square.CreateRectRgn(r.left - 1, r.top, r.left + 3, r.bottom);
                clip.CombineRgn(&clip, &square, RGN_OR);
                square.DeleteObject();
            }
            if (!bFinishEdge)
            {
                square.CreateRectRgn(r.right - 4, r.top, r.right + 1, r.bottom);
                clip.CombineRgn(&clip, &square, RGN_OR);
            }
        }
        pDC->SelectClipRgn(&clip, RGN_COPY);
        if (bSelected && (bLong || bFramedSelection))
            r.DeflateRect(0, 1);
    }
    else if (bLong)
    {
        r.DeflateRect(3, 0);
    }
    else if (bFramedSelection)
    {
        r.DeflateRect(3, 0);
    }
    else if (!bSelected)
    {
        // The insets differ but the contents start at the same place: 5 here, 3 and later 2 with a
        // framed selection, or 0 and then 5 after a full-width selected fill.
        r.DeflateRect(5, 0);
    }

    COLORREF clrBack = pAppointment->GetBackgroundColor();
    COLORREF clrBack2 = clrBack;
    COLORREF clrText = pAppointment->GetForegroundColor();
    COLORREF clrFrame = VrxPGlobals().colorWindowFrame;
    COLORREF clrFrame2 = clrFrame;
    // The look may replace any of these colours; without one, the appointment's own colours and
    // the window frame colour stand.
    if (CVrxPVisualManager* pLook = CVrxPVisualManager::Instance())
        pLook->QueryAppointmentColors(this, bSelected, !bLong, static_cast<UINT>(nFlags), &clrBack, &clrBack2,
                                      &clrFrame, &clrFrame2, &clrText);

    if (bSelected && !bFramedSelection)
    {
        pDC->FillSolidRect(&r, clrBack);
        if (!bLong)
            r.DeflateRect(bRounded ? 3 : 5, 0);
    }
    else if (bGradient)
    {
        CVrxPPainter(*pDC).PaintGradient(r, clrBack, clrBack2, FALSE);
    }
    else if (pAppointment->GetBackgroundColor() != CVrxPAppointment::defaultColor || bLong)
    {
        // A short appointment whose own colour is the default is not filled here, so what lies
        // beneath shows through. The test reads the appointment's colour, not the one the look may
        // have put in clrBack.
        pDC->FillSolidRect(&r, clrBack);
    }
    if (bShade)
    {
        CRect shaded = r;
        ++shaded.bottom;
        CVrxPPainter(*pDC).PaintDropShade(shaded, 5, 100, 75, nullptr, nullptr, static_cast<COLORREF>(-1), TRUE);
    }
    const COLORREF clrOldText = pDC->SetTextColor(clrText);

    if (bRounded)
    {
        if (bLong || (bSelected && bFramedSelection))
        {
            CBrush frame(clrFrame);
            const int nWidth = bSelected ? 2 : 1;
            // The frame follows the same region that clips the drawing, so squared ends are framed
            // as squares. Short appointments get it just for a framed selection.
            pDC->FrameRgn(&clip, &frame, nWidth, nWidth);
        }
        r.DeflateRect(bLong ? 1 : 3, 0);
    }
    else
    {
        if (bLong)
        {
            CPen pen(PS_SOLID, 1, clrFrame);
            CPen* pOldPen = pDC->SelectObject(&pen);
            if (bWhole)
            {
                VrxPDrawLine(pDC, r.left, r.top, r.right - 1, r.top);
                VrxPDrawLine(pDC, r.right - 1, r.top, r.right - 1, r.bottom - 1);
                VrxPDrawLine(pDC, r.right - 1, r.bottom - 1, r.left, r.bottom - 1);
                VrxPDrawLine(pDC, r.left, r.bottom - 1, r.left, r.top);
            }
            else
            {
                DrawOpenFrame(pDC, r, bStartEdge, bFinishEdge);
            }
            if (bSelected)
                DrawSelectionLines(pDC, r, bStartEdge, bFinishEdge);
            // The pen must leave the DC before it is destroyed at the end of this block.
            pDC->SelectObject(pOldPen);
        }
        else if (bSelected && bFramedSelection)
        {
            CBrush frame(clrFrame);
            CRect inner = r;
            inner.DeflateRect(1, 1);
            pDC->FrameRect(&inner, &frame);
            CRect outer = r;
            outer.InflateRect(0, 1);
            pDC->FrameRect(&outer, &frame);
        }
        if (bFramedSelection)
            r.DeflateRect(bLong ? 1 : 2, 0);
    }

    const SIZE clock = ClockIconSize();
    // Long appointments with times use icons whatever the view's setting. A zero icon size, as
    // when there is no control, turns icons off.
    const bool bClockIcons = (UsesClockIconTimes() || (bLong && !pAppointment->IsAllDay())) &&
                             (clock.cx != 0 || clock.cy != 0);
    if (bClockIcons)
    {
        const int w = clock.cx;
        if (bLong)
        {
            // Icons sit at the outer ends, on the piece that holds that end, and an end without a
            // time of day gets none.
            if (bStartEdge && VrxPHasTimeOfDay(start))
            {
                DrawClockIcon(pDC, POINT{r.left + 1, r.top + 1}, start);
                r.left += w + 3;
            }
            if (bFinishEdge && VrxPHasTimeOfDay(finish))
            {
                DrawClockIcon(pDC, POINT{r.right - w - 1, r.top + 1}, finish);
                r.right -= w + 3;
            }
        }
        else
        {
            // With icons 16 wide, the first needs 48 pixels. It takes 19, and the second needs 64
            // of what is left, so both show from a width of 83.
            if (r.Width() >= 3 * w)
            {
                DrawClockIcon(pDC, POINT{r.left + 1, r.top + 1}, start);
                r.left += w + 3;
                if (r.Width() >= 4 * w && ShowsEndTime())
                {
                    DrawClockIcon(pDC, POINT{r.left + 1, r.top + 1}, finish);
                    r.left += w + 3;
                }
            }
            nDrawState = 1;
        }
    }
    else if (!bLong && !startText.IsEmpty())
    {
        // With times 30 wide and a space of 3, a row of 100 shows the start, since it has at least
        // 60, but not the end: 67 remain and 90 are needed. A row of 130 leaves 97, enough for
        // both.
        const int nTimeWidth = pDC->GetTextExtent(m_strWidestTime.IsEmpty() ? WidestTime() : m_strWidestTime).cx;
        const int nSpace = pDC->GetTextExtent(CString(" ")).cx;
        if (r.Width() < 2 * nTimeWidth)
        {
            nDrawState = 1;
        }
        else
        {
            CRect timeRect(r.left, r.top + 1, r.left + nTimeWidth, r.bottom);
            // Right alignment in a fixed width lines up the minutes of short and long hours.
            pDC->DrawText(startText, &timeRect, DT_RIGHT | DT_NOPREFIX);
            r.left = timeRect.right + nSpace;
            // Leaving out the end time sets state 1 even where the view is set not to show it. An
            // appointment of zero length omits its end without setting it, as the start already
            // tells it.
            if (!ShowsEndTime() || r.Width() < 3 * nTimeWidth)
            {
                nDrawState = 1;
            }
            else if (!bZeroLength)
            {
                timeRect = CRect(r.left, r.top + 1, r.left + nTimeWidth, r.bottom);
                pDC->DrawText(finishText, &timeRect, DT_RIGHT | DT_NOPREFIX);
                r.left += nTimeWidth + nSpace;
            }
        }
    }

    // The right side comes from the piece, not from r, so the edit field takes back part of the
    // inset there.
    CRect edit(r.left, r.top, pieceRect.right, r.bottom);
    if (bLong && !bRounded)
        edit.right -= 3;
    else if (!bLong && bFramedSelection)
        edit.right -= 4;
    // Copied before the long case widens edit: the text area begins after the start clock, while
    // the edit field covers the clocks too.
    CRect text = edit;
    if (bLong)
    {
        if (bRounded)
        {
            edit.left = pieceRect.left + (bStartEdge ? 4 : 0);
            if (bFinishEdge)
                edit.right -= 4;
        }
        else
        {
            edit.left = pieceRect.left + 3;
            edit.InflateRect(0, 1);
            if (!bStartEdge)
                --edit.left;
            if (!bFinishEdge)
                ++edit.right;
        }
    }
    edit.DeflateRect(1, 1);
    text.DeflateRect(1, 1);
    pPiece->SetEditRect(edit);
    pPiece->SetTextRect(text);

    // Icons first: a recurrence mark, then the appointment's own images
    // while they fit; the description shows only after all of them.
    const CString description = pAppointment->GetDescription();
    const int c = CVrxPPlannerManagerCtrl::AppointmentImageSize().cx;
    std::vector<int> icons;
    // Stays true when images have no width, so the description is still drawn.
    bool bAllFit = true;
    if (c > 0)
    {
        int x = r.left + 1;
        // The recurrence mark needs more than one and a half icon widths, 24 pixels for icons of
        // 16. Leaving it out does not clear bAllFit, so the description can still show.
        if (pAppointment->IsOccurrence() && (r.right - x) * 2 > 3 * c)
        {
            icons.push_back(pAppointment->IsChanged() ? 1 : 0);
            x += c;
        }
        for (int nImage : pAppointment->GetImages())
        {
            if (r.right - x <= c)
            {
                bAllFit = false;
                break;
            }
            icons.push_back(nImage);
            x += c;
        }
    }
    if (!icons.empty())
    {
        const int nExtent = 1 + static_cast<int>(icons.size()) * c;
        const int nTextWidth = description.IsEmpty() ? 0 : pDC->GetTextExtent(description).cx;
        int x0 = r.left + 1;
        // Icons and text are centred as one block. In a width of 200, two icons of 16 take 33 and
        // a text of 67 brings the block to 100, so it moves right by 50.
        if (bLong && nExtent + nTextWidth < r.Width())
            x0 = r.left + 1 + (r.Width() - (nExtent + nTextWidth)) / 2;
        for (size_t i = 0; i < icons.size(); ++i)
        {
            POINT at = {x0 + static_cast<int>(i) * c, r.top + 1};
            CVrxPPlannerManagerCtrl::DrawAppointmentImage(pDC, &at, icons[i]);
        }
        r.left = x0 + static_cast<int>(icons.size()) * c + 1;
    }
    if (!description.IsEmpty())
    {
        if (bAllFit)
        {
            CRect descRect(r.left + 4, r.top + 1, r.right - 1, r.bottom);
            const int nTextWidth = pDC->GetTextExtent(description).cx;
            // With icons present, the block has been placed already and centring again would pull
            // the text away from them.
            if (bLong && icons.empty() && nTextWidth < descRect.Width())
                descRect.left += (descRect.Width() - nTextWidth) / 2;
            if (descRect.Width() < nTextWidth)
                nDrawState = 1;
            pDC->DrawText(description, &descRect, DT_NOPREFIX);
        }
        else
        {
            nDrawState = 1;
        }
    }

    pDC->SetTextColor(clrOldText);
    // Left selected, the region would clip whatever is painted next on this DC.
    if (bRounded)
        pDC->SelectClipRgn(nullptr);
    pPiece->SetDrawState(nDrawState);
}
