// Prints how long a category of 8 panels (5 buttons each, large and small)
// takes to be laid out at a new width and painted into an off-screen
// bitmap: median, fastest and slowest of 200 width changes between 1200
// and 500 pixels. Not a test.

#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "gdi/CBitmap.h"
#include "gdi/CClientDC.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonButton.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{
void AppendStrip(CVrxPToolbarImageList& list, int nSize, int nCount)
{
    list.SetImageSize(CSize(nSize, nSize));
    CClientDC screen(static_cast<HWND>(nullptr));
    CBitmap strip;
    strip.CreateCompatibleBitmap(&screen, nSize * nCount, nSize);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap* pOld = dc.SelectObject(&strip);
    dc.FillSolidRect(CRect(0, 0, nSize * nCount, nSize), RGB(90, 140, 200));
    dc.SelectObject(pOld);
    list.AppendImage(static_cast<HBITMAP>(strip.GetSafeHandle()));
}
}

int main()
{
    CWnd window;
    window.CreateEx(0, VrxPMakeWindowClass(_T("VrxPRibbonBenchmark")), _T("benchmark"), WS_OVERLAPPEDWINDOW,
                    CRect(0, 0, 1300, 220), nullptr, 0);
    CVrxPRibbonBar bar;
    bar.Create(&window, CRect(0, 0, 1300, 200), 1);
    CVrxPRibbonCategory* pCategory = bar.AddCategory(new CVrxPRibbonCategory(_T("Home")));
    AppendStrip(pCategory->GetImages(FALSE), 16, 4);
    AppendStrip(pCategory->GetImages(TRUE), 32, 4);
    UINT nID = 100;
    for (int nPanel = 0; nPanel < 8; ++nPanel)
    {
        CString strName;
        strName.Format(_T("Panel %d"), nPanel + 1);
        CVrxPRibbonPanel* pPanel = pCategory->AddPanel(new CVrxPRibbonPanel(strName));
        pPanel->AppendElement(new CVrxPRibbonButton(nID++, _T("Large one"), 0, 0));
        pPanel->AppendElement(new CVrxPRibbonButton(nID++, _T("Large two"), 1, 1));
        pPanel->AppendElement(new CVrxPRibbonButton(nID++, _T("Small one"), 2, -1));
        pPanel->AppendElement(new CVrxPRibbonButton(nID++, _T("Small two"), 3, -1));
        pPanel->AppendElement(new CVrxPRibbonButton(nID++, _T("Small three"), 0, -1));
    }
    CClientDC screen(&bar);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 1300, 200);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.SelectObject(&VrxPGlobals().fontRegular);
    // The width steps are computed once, on the first arrangement.
    pCategory->SetRect(CRect(0, 24, 1300, 200));
    pCategory->ArrangePanels(&dc);

    std::vector<double> times;
    for (int i = 0; i < 200; ++i)
    {
        int nWidth = 500 + (i * 37) % 700;
        const auto begin = std::chrono::steady_clock::now();
        pCategory->SetRect(CRect(0, 24, nWidth, 200));
        pCategory->ArrangePanels(&dc);
        pCategory->Paint(&dc);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
    }
    dc.SelectObject(pOld);
    std::sort(times.begin(), times.end());
    std::printf("lay out and paint a category of 8 panels at a new width: median %.3f ms (fastest %.3f, slowest %.3f)\n",
                times[times.size() / 2], times.front(), times.back());
    return 0;
}
