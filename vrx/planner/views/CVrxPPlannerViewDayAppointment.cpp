// How the day view paints one piece of an appointment: outline, shade,
// fill, the duration strip of a timed one, clock and image icons, times,
// the wrapped description, its frame and the handles of a selected one.

#include "views/CVrxPPlannerViewDay.h"

#include "CVrxPAppointment.h"
#include "CVrxPAppointmentPiece.h"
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

#include <cmath>

namespace
{
// Seconds are dropped, and the result is a double so that dividing by the row step keeps the
// fraction: 9:45 is 585, which at 30 minutes a row gives 19.5 rows.
double MinutesOfDay(const COleDateTime& date)
{
    return date.GetHour() * 60.0 + date.GetMinute();
}

// CombineRgn copies the shape into the region, so the temporary one may go when this returns.
void AddRect(CRgn& region, int l, int t, int r, int b)
{
    CRgn square;
    square.CreateRectRgn(l, t, r, b);
    region.CombineRgn(&region, &square, RGN_OR);
}
}

// Works on a shrinking rectangle: the duration strip, clock icons, image icons and times each take
// their share of R, and the description gets what remains, so the steps can't change places.
// Besides painting, it leaves three results in the piece: the rectangle for the in-place edit, the
// one for the text, and whether everything found room.
void CVrxPPlannerViewDay::DrawAppointment(CDC* pDC, CVrxPAppointment* pAppointment,
                                          CVrxPAppointmentScreenPiece* pPiece)
{
    if (pDC == nullptr || pDC->GetSafeHdc() == nullptr || pAppointment == nullptr || pPiece == nullptr)
        return;
    // Stays as it is throughout, because the edit rectangle and the frame are worked out from the
    // full piece after R has been narrowed.
    const RECT piece = pPiece->GetRect();
    CRect R = piece;
    CRect painted;
    // Read before the outline narrows the clip, so that the shade test further down compares with
    // the whole area being painted.
    pDC->GetClipBox(&painted);
    const COleDateTime& start = pAppointment->GetStart();
    const COleDateTime& finish = pAppointment->GetFinish();
    const bool bTimed = IsTimed(pAppointment);
    const bool bSelected = pAppointment->IsSelected();
    // An appointment over several days has a piece per day. The kind tells which of its real ends
    // this piece holds: 3 for both, while the strip below treats 1 as start only and 2 as finish
    // only.
    const int nKind = pPiece->GetKind();
    const bool bStarts = (nKind & CVrxPAppointmentPiece::kindStart) != 0;
    const bool bEnds = (nKind & CVrxPAppointmentPiece::kindFinish) != 0;
    const bool bSingle = nKind == 3;
    const bool bZero = bTimed && start == finish;
    const int nFlags = m_pControl != nullptr ? m_pControl->AppointmentDrawFlags() : 0;
    const bool bRounded = (nFlags & drawRounded) != 0;
    const bool bFramed = (nFlags & drawFramedSelection) != 0;
    const int nStep = Step();

    // 1. The outline.
    CRgn outline;
    CRect savedClip;
    if (bRounded)
    {
        int l = 0;
        int r = 0;
        if (!bTimed)
        {
            // An all-day line is set in by 4 pixels only at a real end. Where it runs on into
            // another day it stays flush with the column edge.
            l = bSingle || bStarts ? 4 : 0;
            r = bSingle || bEnds ? 4 : 0;
            if (bSelected)
                R.InflateRect(0, 1);
        }
        else if (bSelected && !bFramed)
        {
            // Makes the outline 5 pixels taller at top and bottom so that the handles of a
            // selected appointment, painted outside the piece, fall within the clip. R is taken
            // back by the same 5 once the region exists.
            R.InflateRect(0, 5);
        }
        R = CRect(R.left + l, R.top, R.right - r, R.bottom);
        outline.CreateRoundRectRgn(R.left, R.top, R.right + 1, R.bottom + 1, 5, 5);
        // The round region has four round corners. Where the appointment goes on in another piece,
        // small rectangles square them again: left and right for all-day lines, top and bottom for
        // timed ones.
        if (!bSingle)
        {
            if (!bTimed && !bStarts)
                AddRect(outline, R.left, R.top, R.left + 3, R.bottom);
            if (!bTimed && !bEnds)
                AddRect(outline, R.right - 3, R.top, R.right, R.bottom);
            if (bTimed && !bStarts)
                AddRect(outline, R.left, R.top - 1, R.right, R.top + 3);
            if (bTimed && !bEnds)
                AddRect(outline, R.left, R.bottom - 4, R.right, R.bottom + 1);
        }
        if (!bTimed)
            R.DeflateRect(1, bSelected ? 1 : 0);
        else if (bSelected && !bFramed)
            R.DeflateRect(0, 5);
        // The clip has to be read before it is narrowed to the outline. The end of the method
        // selects this box again before framing.
        pDC->GetClipBox(&savedClip);
        pDC->SelectClipRgn(&outline, RGN_AND);
    }
    else if (!bTimed)
    {
        R.DeflateRect(4, 0);
    }

    // 2. Colours.
    COLORREF fill1 = pAppointment->GetBackgroundColor();
    // These are the defaults. The visual manager gets their addresses and may replace them, so
    // nothing may be painted with them before the call.
    COLORREF fill2 = fill1;
    COLORREF text = pAppointment->GetForegroundColor();
    COLORREF frame1 = VrxPGlobals().colorWindowFrame;
    COLORREF frame2 = frame1;
    if (CVrxPVisualManager* pLook = CVrxPVisualManager::Instance())
        pLook->QueryAppointmentColors(this, bSelected, bTimed, static_cast<UINT>(nFlags), &fill1, &fill2, &frame1,
                                      &frame2, &text);

    // 3. Shade and fill.
    // A shade wholly outside what is being painted would not show, and
    // shading is the dearest part of drawing an appointment.
    CRect reach(R.left, R.top, R.right + 8, R.bottom + 9);
    if (ShadesAppointments() && bTimed && !bSelected && reach.IntersectRect(&reach, &painted))
    {
        CRect shade(R.left, R.top, R.right, R.bottom + 1);
        int nDepth = 5;
        // The clip is still the outline itself, which would cut off a shade falling beyond it. It
        // is moved 5 pixels right and down for the shade and must be moved back by the same amount
        // before the fill.
        if (bRounded)
        {
            ::OffsetClipRgn(pDC->GetSafeHdc(), 5, 5);
            shade.OffsetRect(-3, -3);
            nDepth = 8;
        }
        CVrxPPainter(*pDC).PaintDropShade(shade, nDepth, 100, 75);
        if (bRounded)
            ::OffsetClipRgn(pDC->GetSafeHdc(), -5, -5);
    }
    if (!bTimed && bSelected && !bFramed)
        pDC->FillSolidRect(&R, fill1);
    else if ((nFlags & drawGradient) != 0)
        CVrxPPainter(*pDC).PaintGradient(R, fill1, fill2, TRUE);
    else
        pDC->FillSolidRect(&R, fill1);

    // 4. The duration strip of a timed appointment, and whether it sits
    // off the rows' grid.
    bool bOffGrid = false;
    if (bTimed)
    {
        const bool bOneDay = IsSameDay(start, finish);
        // Start and finish in rows since midnight. On a piece of a longer appointment, the end
        // that lies on another day is replaced by the day's own limit.
        double s = MinutesOfDay(start) / nStep;
        double e = MinutesOfDay(finish) / nStep;
        if (!bOneDay && nKind == 1)
            e = 1440.0 / nStep;
        else if (!bOneDay && nKind == 2)
            s = 0;
        // The piece is taken to cover whole rows, from t to E, and the strip marks the exact time
        // within them. 9:10 to 9:50 at 30 minutes a row gives s = 18.33, e = 19.67, t = 18 and E =
        // 20. With a height of 40, p is 20 pixels a row, so the strip begins 6 pixels below the
        // top and ends 6 above the bottom.
        double t = std::floor(s);
        double E = std::ceil(e);
        pDC->FillRect(CRect(R.left, R.top, R.left + 6, R.bottom), &VrxPGlobals().brushWindow);
        // An appointment without a duration colour of its own gets a strip in the window colour.
        const COLORREF duration = pAppointment->GetDurationColor() == CVrxPAppointment::defaultColor
                                      ? VrxPGlobals().colorWindow
                                      : pAppointment->GetDurationColor();
        CBrush brush(duration);
        CPen pen(PS_SOLID, 0, frame1);
        CPen* pOldPen = pDC->SelectObject(&pen);
        if (bZero)
        {
            // An appointment without length has no span to mark, so a small triangle at its top
            // stands for the moment.
            const POINT triangle[3] = {{R.left, R.top}, {R.left + 6, R.top}, {R.left + 6, R.top + 6}};
            CRgn shape;
            shape.CreatePolygonRgn(triangle, 3, WINDING);
            pDC->FillRgn(&shape, &brush);
            VrxPDrawLine(pDC, R.left, R.top, R.left + 6, R.top + 6);
        }
        else if (E - t > 0)
        {
            const double p = R.Height() / (E - t);
            CRect part(R.left, R.top + static_cast<int>(p * (s - t)), R.left + 6,
                       R.bottom - static_cast<int>(p * (E - e)));
            pDC->FillRect(&part, &brush);
            part.InflateRect(1, 1);
            pDC->Draw3dRect(&part, frame1, frame1);
        }
        // Computed again from the appointment instead of the piece, since this decides whether the
        // times are written out. 9:00 to 10:00 lies on 30-minute rows and needs no text, 9:10 to
        // 10:00 does. A finish on another day counts as the end of the day and so does not matter
        // here.
        s = MinutesOfDay(start) / nStep;
        e = bOneDay ? MinutesOfDay(finish) / nStep : 1440.0 / nStep;
        t = std::floor(s);
        E = std::ceil(e);
        bOffGrid = s != t || e != E;
        VrxPDrawLine(pDC, R.left + 6, R.top, R.left + 6, R.bottom);
        pDC->SelectObject(pOldPen);
        // Six pixels of strip and one for the line beside it.
        R.left += 7;
    }

    // 5, 6. Text colour and clock icons.
    const COLORREF oldText = pDC->SetTextColor(text);
    const SIZE clock = ClockIconSize();
    // Only for long appointments that are not marked all-day: their line has no rows to show the
    // times by, so a clock stands at each real end that has a time of day.
    if (!bTimed && !pAppointment->IsAllDay() && (clock.cx != 0 || clock.cy != 0))
    {
        if (bStarts && VrxPHasTimeOfDay(start))
        {
            DrawClockIcon(pDC, POINT{R.left + 1, R.top + 1}, start);
            R.left += clock.cx + 3;
        }
        if (bEnds && VrxPHasTimeOfDay(finish))
        {
            DrawClockIcon(pDC, POINT{R.right - clock.cx - 1, R.top + 1}, finish);
            R.right -= clock.cx + 3;
        }
    }

    // 7. Image icons while they fit.
    const SIZE image = CVrxPPlannerManagerCtrl::AppointmentImageSize();
    const bool bImages = image.cx != 0 || image.cy != 0;
    const int K = bTimed ? 4 : 1;
    int x = R.left + K;
    std::vector<int> icons;
    bool bNoRoom = false;
    // The mark of a recurring appointment needs one and a half icon widths, more than 24 pixels
    // for an icon of 16. If it doesn't fit it is left out without setting bNoRoom, so the
    // description still appears.
    if (pAppointment->IsOccurrence() && bImages && 1.5 * image.cx < R.right - x)
    {
        icons.push_back(pAppointment->IsChanged() ? 1 : 0);
        x += image.cx;
    }
    if (bImages)
    {
        for (int nIndex : pAppointment->GetImages())
        {
            // The first image that doesn't fit ends the row. The ones before it are still drawn,
            // but times and description are dropped and the piece is reported as not fully shown.
            if (image.cx >= R.right - x)
            {
                bNoRoom = true;
                break;
            }
            icons.push_back(nIndex);
            x += image.cx;
        }
    }

    // 8. Times and description.
    const CString& description = pAppointment->GetDescription();
    const bool bShow = !description.IsEmpty() && !bNoRoom;
    const CSize extent = pDC->GetTextExtent(description);
    int nCut = 0;
    if (!icons.empty())
    {
        int nIconX = R.left + K;
        // Centres icons and description together when both fit. In a line from 0 to 200 with two
        // icons of 16, x is 33; a text of 67 leaves 100 free, so the icons move right by 50.
        if (!bTimed && x + extent.cx - R.left < R.Width())
            nIconX += (R.right - extent.cx - x) / 2;
        for (int nIndex : icons)
        {
            POINT at = {nIconX, R.top + 1};
            CVrxPPlannerManagerCtrl::DrawAppointmentImage(pDC, &at, nIndex);
            nIconX += image.cx;
        }
        // The description starts after the last icon, which keeps the pair together.
        R.left = nIconX;
    }
    if (bTimed && !bNoRoom && bOffGrid)
    {
        CString times = pAppointment->GetStartTimeText();
        if (!pAppointment->GetFinishTimeText().IsEmpty() && !bZero)
            times += "-" + pAppointment->GetFinishTimeText();
        if (!times.IsEmpty())
        {
            CRect timesRect(R.left + 4, R.top + 1, R.right - 1, R.bottom);
            pDC->DrawText(times, &timesRect, DT_NOPREFIX);
            R.left += pDC->GetTextExtent(times).cx + pDC->GetTextExtent(CString(" ")).cx;
        }
    }
    if (bShow)
    {
        CRect textRect = R;
        int nX = R.left;
        if (!bTimed && icons.empty() && extent.cx < R.Width())
            nX = R.left + (R.Width() - extent.cx) / 2;
        else if (!(bTimed && !bOffGrid) && R.right - nX < extent.cx + 4 && R.Height() > 2 * extent.cy)
        {
            nX = piece.left + 7;
            textRect.OffsetRect(0, extent.cy);
        }
        CRect drawn(nX + 4, textRect.top + 1, R.right - 1, textRect.bottom);
        pDC->DrawText(description, &drawn, DT_NOPREFIX);
        // Compares with the width of the text on a single line, so a description narrower than its
        // rectangle counts as shown.
        nCut = drawn.Width() < extent.cx ? 1 : 0;
    }

    // 9. Where the in-place edit and the text go.
    R.left = piece.left;
    if (!bTimed)
    {
        R.right = piece.right;
        R.DeflateRect(4, 0);
    }
    CRect E = R;
    if (bTimed)
    {
        // Strip, line and one pixel of gap. The intersection below keeps the edit box of a partly
        // scrolled piece inside the rows.
        E.left = piece.left + 8;
        if (bRounded || bFramed)
            E = CRect(E.left, E.top + 1, E.right - 1, E.bottom - 1);
        E.IntersectRect(&E, &m_rectView);
    }
    else if (bRounded)
    {
        E.DeflateRect(1, 0);
        if (!bStarts)
            E.left = piece.left + 1;
        if (!bEnds)
            E.right = piece.right - 1;
    }
    else
    {
        if (!bStarts)
            E.left = R.left - 1;
        if (!bEnds)
            ++E.right;
        E.InflateRect(0, 1);
    }
    // A rectangle that starts at the top edge of the rows keeps that edge instead of moving down a
    // pixel.
    if (E.top == m_rectView.top)
        E = CRect(E.left + 1, E.top, E.right - 1, E.bottom - 1);
    else
        E.DeflateRect(1, 1);
    pPiece->SetEditRect(E);
    if (!bTimed)
        E.DeflateRect(0, 1);
    pPiece->SetTextRect(E);

    // 10. Frame and handles.
    if (bTimed)
    {
        CRect framed = piece;
        pDC->Draw3dRect(&framed, frame1, frame1);
        // The handles lie outside the piece and only at real ends. The frame grows by 5 with each,
        // so the second frame encloses them; DrawAppointments allows for the same 5 pixels when it
        // decides what to paint.
        if (bSelected && !bFramed)
        {
            const COLORREF handle = pAppointment->GetDurationColor() == CVrxPAppointment::defaultColor
                                        ? VrxPGlobals().colorWindow
                                        : pAppointment->GetDurationColor();
            if (bStarts)
            {
                pDC->FillSolidRect(CRect(framed.left + 1, framed.top - 4, framed.right - 1, framed.top), handle);
                framed.top -= 5;
            }
            if (bEnds)
            {
                pDC->FillSolidRect(CRect(framed.left + 1, framed.bottom, framed.right - 1, framed.bottom + 4), handle);
                framed.bottom += 5;
            }
        }
        if (bSelected && !bRounded)
        {
            if (bFramed)
                framed.DeflateRect(1, 1);
            pDC->Draw3dRect(&framed, frame2, frame2);
        }
    }
    else if (!bRounded)
    {
        CPen pen(PS_SOLID, 0, VrxPGlobals().colorWindowFrame);
        CPen* pOldPen = pDC->SelectObject(&pen);
        CRect framed(piece.left + 4, piece.top, piece.right - 4, piece.bottom);
        if (bSingle)
        {
            pDC->Draw3dRect(&framed, VrxPGlobals().colorWindowFrame, VrxPGlobals().colorWindowFrame);
        }
        else
        {
            DrawOpenFrame(pDC, framed, bStarts, bEnds);
        }
        if (bSelected)
            DrawSelectionLines(pDC, framed, bStarts, bEnds);
        pDC->SelectObject(pOldPen);
    }
    if (bRounded)
    {
        CRgn saved;
        saved.CreateRectRgnIndirect(&savedClip);
        // Without this, whatever is painted next would stay clipped to this appointment's outline.
        pDC->SelectClipRgn(&saved, RGN_COPY);
        CBrush frame(frame2);
        const int nWidth = bSelected && (bFramed || !bTimed) ? 2 : 1;
        pDC->FrameRgn(&outline, &frame, nWidth, nWidth);
    }
    pDC->SetTextColor(oldText);

    // 11. Whether all of it showed.
    pPiece->SetDrawState(bNoRoom ? 1 : nCut);
}
