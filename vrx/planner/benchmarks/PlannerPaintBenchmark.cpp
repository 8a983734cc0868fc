// Prints how long a full layout and paint of a month holding 500
// appointments takes, the same for three days of the day view holding 200,
// and one step of dragging an appointment's edge there (the goal is one
// 60 Hz frame, 16.7 ms, each). Not a test.

#include "CVrxPAppointment.h"
#include "CVrxPAppointmentBaseStorage.h"
#include "CVrxPPlannerView.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include "app/AfxRegisterWndClass.h"
#include "foundation/VrxPLibrary.h"
#include "gdi/CBitmap.h"
#include "gdi/CClientDC.h"
#include "gdi/CDC.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace
{
double Milliseconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Lays out and paints the control's view 50 times after a first frame
// that loads the images and clock icons; prints the mean of each half and
// the spread of whole frames, so a slow run shows whether every frame or a
// few were slow.
void MeasureFrames(CVrxPPlannerManagerCtrl* pCtrl, CDC* pDC, const char* pszName)
{
    const int nFrames = 50;
    double dLayout = 0;
    double dPaint = 0;
    std::vector<double> frames;
    for (int nFrame = 0; nFrame < nFrames + 1; ++nFrame)
    {
        const auto t0 = std::chrono::steady_clock::now();
        pCtrl->RebuildLayout(false);
        const auto t1 = std::chrono::steady_clock::now();
        pCtrl->DrawContents(pDC);
        const auto t2 = std::chrono::steady_clock::now();
        if (nFrame == 0)
            continue;
        dLayout += Milliseconds(t1 - t0);
        dPaint += Milliseconds(t2 - t1);
        frames.push_back(Milliseconds(t2 - t0));
    }
    std::sort(frames.begin(), frames.end());
    std::printf("%s, %u appointments shown, %d frames\n", pszName, static_cast<unsigned>(pCtrl->Appointments().size()),
                nFrames);
    std::printf("layout   %.2f ms per frame\n", dLayout / nFrames);
    std::printf("paint    %.2f ms per frame\n", dPaint / nFrames);
    std::printf("together %.2f ms per frame (goal 16.7 ms); fastest %.2f, median %.2f, slowest %.2f\n",
                (dLayout + dPaint) / nFrames, frames.front(), frames[frames.size() / 2], frames.back());
}
} // namespace

int main()
{
    VrxPStartLibrary();
    CWnd parent;
    if (!parent.CreateEx(0, AfxRegisterWndClass(0), "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1000, 740), nullptr, 0))
        return 1;
    CVrxPPlannerManagerCtrl* pCtrl = new CVrxPPlannerManagerCtrl;
    if (!pCtrl->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 740), &parent, 1))
        return 1;
    pCtrl->SetNotifying(false);
    pCtrl->SwitchView(CVrxPPlannerView::typeMonth, false);
    pCtrl->GoToDate(COleDateTime(2026, 5, 12, 0, 0, 0), false);

    std::mt19937 random(500);
    for (int i = 0; i < 500; ++i)
    {
        const COleDateTime start = COleDateTime(2026, 4, 26, 0, 0, 0) +
                                   COleDateTimeSpan(static_cast<int>(random() % 35), static_cast<int>(random() % 24), 0, 0);
        const bool bLong = random() % 10 == 0;
        CVrxPAppointment* pAppointment = new CVrxPAppointment;
        pAppointment->SetInterval(start, start + COleDateTimeSpan(bLong ? 2 : 0, bLong ? 0 : 1, 30, 0));
        pAppointment->SetDescription("Appointment");
        if (random() % 3 == 0)
            pAppointment->SetBackgroundColor(RGB(200, 230, 255));
        pCtrl->Storage()->Add(pAppointment);
    }
    pCtrl->ReloadAppointments();

    CClientDC screen(pCtrl);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 1000, 740);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.SetBkMode(TRANSPARENT);

    const HGDIOBJ hOldFont = pCtrl->CurrentView()->SelectViewFont(&dc);
    MeasureFrames(pCtrl, &dc, "month of 35 days");
    ::SelectObject(dc.GetSafeHdc(), hOldFont);

    // Three days of the day view holding 200 appointments, overlapping.
    pCtrl->DeleteAllAppointments(false);
    pCtrl->SwitchView(CVrxPPlannerView::typeDay, false);
    pCtrl->CurrentView()->SetShownRange(COleDateTime(2026, 5, 12, 0, 0, 0), COleDateTime(2026, 5, 14, 23, 59, 59));
    for (int i = 0; i < 200; ++i)
    {
        const COleDateTime start = COleDateTime(2026, 5, 12, 0, 0, 0) +
                                   COleDateTimeSpan(static_cast<int>(random() % 3), static_cast<int>(random() % 24),
                                                    static_cast<int>(random() % 4) * 15, 0);
        CVrxPAppointment* pAppointment = new CVrxPAppointment;
        pAppointment->SetInterval(start, start + COleDateTimeSpan(0, 1 + static_cast<int>(random() % 3), 0, 0));
        pAppointment->SetDescription("Appointment");
        if (random() % 10 == 0)
            pAppointment->SetAllDay(true);
        pCtrl->Storage()->Add(pAppointment);
    }
    pCtrl->ReloadAppointments();
    const HGDIOBJ hDayFont = pCtrl->CurrentView()->SelectViewFont(&dc);
    MeasureFrames(pCtrl, &dc, "day view of 3 days");
    ::SelectObject(dc.GetSafeHdc(), hDayFont);
    dc.SelectObject(pOld);

    // One drag step: the lower edge of an appointment in sight, held and
    // moved a row down and back, each move laid out and painted on screen.
    CVrxPAppointment* pHeld = nullptr;
    for (CVrxPAppointment* pAppointment : pCtrl->Appointments())
    {
        const COleDateTime day = CVrxPPlannerView::DateOnly(pAppointment->GetStart());
        if (!pAppointment->IsAllDay() && !pAppointment->IsLong() && pAppointment->IsVisibleOn(day))
        {
            pHeld = pAppointment;
            break;
        }
    }
    if (pHeld != nullptr)
    {
        const RECT piece = pHeld->GetDrawRect(CVrxPPlannerView::DateOnly(pHeld->GetStart()));
        POINT edge = {(piece.left + piece.right) / 2, piece.bottom - 2};
        POINT screenEdge = edge;
        pCtrl->ClientToScreen(&screenEdge);
        ::SetCursorPos(screenEdge.x, screenEdge.y);
        pCtrl->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(edge.x, edge.y));
        const int nRow = pCtrl->CurrentView()->RowHeight();
        const int nSteps = 40;
        const auto t0 = std::chrono::steady_clock::now();
        for (int nStep = 0; nStep < nSteps; ++nStep)
        {
            const int y = edge.y + (nStep % 2 == 0 ? nRow : 0);
            pCtrl->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(edge.x, y));
        }
        const auto t1 = std::chrono::steady_clock::now();
        pCtrl->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(edge.x, edge.y));
        std::printf("drag step %.2f ms (goal 16.7 ms)\n", Milliseconds(t1 - t0) / nSteps);
    }
    pCtrl->DestroyWindow();
    delete pCtrl;
    parent.DestroyWindow();
    return 0;
}
