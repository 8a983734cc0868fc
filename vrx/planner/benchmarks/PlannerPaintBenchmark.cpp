// Prints how long a full layout and paint of a month holding 500
// appointments takes (the goal is one 60 Hz frame, 16.7 ms). Not a test.

#include "CVrxPAppointment.h"
#include "CVrxPAppointmentBaseStorage.h"
#include "CVrxPPlannerView.h"
#include "control/CVrxPPlannerManagerCtrl.h"

#include "app/AfxRegisterWndClass.h"
#include "foundation/VrxPLibrary.h"
#include "gdi/CBitmap.h"
#include "gdi/CClientDC.h"
#include "gdi/CDC.h"

#include <chrono>
#include <cstdio>
#include <random>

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

    const int nFrames = 50;
    double dLayout = 0;
    double dPaint = 0;
    for (int nFrame = 0; nFrame < nFrames + 1; ++nFrame)
    {
        const auto t0 = std::chrono::steady_clock::now();
        pCtrl->RebuildLayout(false);
        const auto t1 = std::chrono::steady_clock::now();
        pCtrl->DrawContents(&dc);
        const auto t2 = std::chrono::steady_clock::now();
        // The first frame loads the images and clock icons.
        if (nFrame == 0)
            continue;
        dLayout += std::chrono::duration<double, std::milli>(t1 - t0).count();
        dPaint += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    ::SelectObject(dc.GetSafeHdc(), hOldFont);
    dc.SelectObject(pOld);
    std::printf("month of 35 days, %u appointments shown, %d frames\n", static_cast<unsigned>(pCtrl->Appointments().size()), nFrames);
    std::printf("layout   %.2f ms per frame\n", dLayout / nFrames);
    std::printf("paint    %.2f ms per frame\n", dPaint / nFrames);
    std::printf("together %.2f ms per frame (goal 16.7 ms)\n", (dLayout + dPaint) / nFrames);
    pCtrl->DestroyWindow();
    delete pCtrl;
    parent.DestroyWindow();
    return 0;
}
