// Prints how long a category of 8 panels (5 buttons each, large and small)
// takes to be laid out at a new width and painted into an off-screen
// bitmap, how long the shown bar takes to switch between two such
// categories (layout and repaint on screen), and how long a window with the
// bar takes to be resized with the bar following it: median, fastest and
// slowest of 200 steps each, the resize also split into its three steps
// and set beside the resize of a window without a bar; then the first
// figure again in the 2007 look with the test style, whose ribbon parts
// are painted from strips. Not a test.

#include "foundation/CVrxPGlobals.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "gdi/CBitmap.h"
#include "gdi/CClientDC.h"
#include "ribbon/CVrxPRibbonBar.h"
#include "ribbon/CVrxPRibbonButton.h"
#include "themes/2007/CVrxPVisualManager2007.h"
#include "MessagePump.h"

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

CVrxPRibbonCategory* AddCategory(CVrxPRibbonBar& bar, LPCTSTR lpszName, UINT nID)
{
    CVrxPRibbonCategory* pCategory = bar.AddCategory(new CVrxPRibbonCategory(lpszName));
    AppendStrip(pCategory->GetImages(FALSE), 16, 4);
    AppendStrip(pCategory->GetImages(TRUE), 32, 4);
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
    return pCategory;
}

void Report(const char* what, std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    std::printf("%s: median %.3f ms (fastest %.3f, slowest %.3f)\n", what, times[times.size() / 2], times.front(),
                times.back());
}

// 200 new widths, each laid out and painted into the bitmap the DC holds.
std::vector<double> LayOutAndPaint(CVrxPRibbonCategory& category, CDC& dc)
{
    std::vector<double> times;
    for (int i = 0; i < 200; ++i)
    {
        const int nWidth = 500 + (i * 37) % 700;
        const auto begin = std::chrono::steady_clock::now();
        category.SetRect(CRect(0, 24, nWidth, 200));
        category.ArrangePanels(&dc);
        category.Paint(&dc);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
    }
    return times;
}

}

int main()
{
    CWnd window;
    window.CreateEx(0, VrxPMakeWindowClass(_T("VrxPRibbonBenchmark")), _T("benchmark"), WS_OVERLAPPEDWINDOW,
                    CRect(0, 0, 1300, 220), nullptr, 0);
    CVrxPRibbonBar bar;
    bar.CreateBar(&window, 1, CRect(0, 0, 1300, 200));
    CVrxPRibbonCategory* pCategory = AddCategory(bar, _T("Home"), 100);
    CVrxPRibbonCategory* pOther = AddCategory(bar, _T("Insert"), 200);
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

    std::vector<double> times = LayOutAndPaint(*pCategory, dc);
    Report("lay out and paint a category of 8 panels at a new width", times);

    window.ShowWindow(SW_SHOW);
    bar.RecalcLayout();
    window.UpdateWindow();
    windriver::pump();
    times.clear();
    for (int i = 0; i < 200; ++i)
    {
        const auto begin = std::chrono::steady_clock::now();
        bar.SetActiveCategory(i % 2 == 0 ? pOther : pCategory);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
        windriver::pump();
    }
    Report("switch the shown bar between two categories of 8 panels (layout and repaint)", times);

    times.clear();
    std::vector<double> framing, following, repainting;
    for (int i = 0; i < 200; ++i)
    {
        const int nWidth = 500 + (i * 37) % 700;
        const auto begin = std::chrono::steady_clock::now();
        window.SetWindowPos(nullptr, 0, 0, nWidth + 16, 240, SWP_NOMOVE | SWP_NOZORDER);
        const auto framed = std::chrono::steady_clock::now();
        bar.MoveWindow(0, 0, nWidth, bar.CalcHeight());
        const auto followed = std::chrono::steady_clock::now();
        window.RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
        framing.push_back(std::chrono::duration<double, std::milli>(framed - begin).count());
        following.push_back(std::chrono::duration<double, std::milli>(followed - framed).count());
        repainting.push_back(std::chrono::duration<double, std::milli>(end - followed).count());
        windriver::pump();
    }
    Report("resize a window with the bar following it (layout and repaint)", times);
    // Where that time goes: the window's own resize, the bar's move and
    // layout, and the repaint of both.
    Report("  of which the window's resize", framing);
    Report("  of which the bar's move and layout", following);
    Report("  of which the repaint", repainting);

    // The window's own share without any bar, for comparison.
    CWnd bare;
    bare.CreateEx(0, VrxPMakeWindowClass(_T("VrxPRibbonBenchmark")), _T("bare"), WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                  CRect(0, 300, 1300, 520), nullptr, 0);
    windriver::pump();
    times.clear();
    for (int i = 0; i < 200; ++i)
    {
        const int nWidth = 500 + (i * 37) % 700;
        const auto begin = std::chrono::steady_clock::now();
        bare.SetWindowPos(nullptr, 0, 0, nWidth + 16, 240, SWP_NOMOVE | SWP_NOZORDER);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
        windriver::pump();
    }
    Report("resize the same kind of window without a bar", times);
    bare.DestroyWindow();

    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(CVrxPVisualManager2007));
    const BOOL bStyled = static_cast<CVrxPVisualManager2007*>(CVrxPVisualManager::Instance())->IsStyleInForce();
    times = LayOutAndPaint(*pCategory, dc);
    Report(bStyled ? "the same in the 2007 look with its style" : "the same in the 2007 look (no style in force)",
           times);
    dc.SelectObject(pOld);
    return 0;
}
