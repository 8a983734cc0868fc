#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "gdi/CPaintDC.h"
#include "gdi/CTextRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

const COLORREF kGrey = RGB(128, 128, 128);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kYellow = RGB(255, 255, 0);

// A 200 x 40 grey canvas in memory.
class Canvas
{
public:
    Canvas()
    {
        CDC screen;
        screen.Attach(::GetDC(nullptr));
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, 200, 40);
        ::ReleaseDC(nullptr, screen.Detach());
        m_pOld = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 200, 40, kGrey);
        dc.SetBkMode(TRANSPARENT);
    }
    ~Canvas() { dc.SelectObject(m_pOld); }

    CDC dc;
    CBitmap bitmap;

private:
    CBitmap* m_pOld = nullptr;
};

bool AllAre(const std::vector<COLORREF>& colors, COLORREF color)
{
    return !colors.empty() && std::all_of(colors.begin(), colors.end(), [color](COLORREF c) { return c == color; });
}

// Over half of the colours are this one.
bool MostlyAre(const std::vector<COLORREF>& colors, COLORREF color)
{
    return 2 * static_cast<size_t>(std::count(colors.begin(), colors.end(), color)) > colors.size();
}

struct Case
{
    const char* name;
    std::function<void(CDC&)> draw;
    COLORREF ink;
    COLORREF ground;
    // Pixels in the ground: at least this many.
    size_t nGround;
    // Every one of them the ground colour, else most.
    bool bAll;
};

TEST(CTextRecorder, KeepsEachTextsInkAndWhatLayUnderItsGlyphs)
{
    const Case cases[] = {
        {"black on grey",
         [](CDC& dc) {
             CRect rect(10, 5, 190, 35);
             dc.SetTextColor(RGB(0, 0, 0));
             dc.DrawText("Label", -1, &rect, DT_SINGLELINE | DT_VCENTER);
         },
         RGB(0, 0, 0), kGrey, 10, true},
        // An embossed text: the ground of its second pass is still what lay
        // around the glyphs, not the first pass's light copy under them.
        {"embossed",
         [](CDC& dc) {
             dc.SetTextColor(RGB(255, 255, 255));
             dc.TextOut(11, 6, CString("Label"));
             dc.SetTextColor(RGB(0, 0, 0));
             dc.TextOut(10, 5, CString("Label"));
         },
         RGB(0, 0, 0), kGrey, 10, false},
        // An opaque text's ground is its background colour.
        {"opaque",
         [](CDC& dc) {
             dc.SetBkMode(OPAQUE);
             dc.SetBkColor(kBlue);
             dc.SetTextColor(kYellow);
             dc.TextOut(10, 5, CString("Label"));
         },
         kYellow, kBlue, 1, true},
        {"filled by ExtTextOut",
         [](CDC& dc) {
             CRect rect(0, 0, 100, 30);
             dc.SetBkColor(kBlue);
             dc.SetTextColor(kYellow);
             dc.ExtTextOut(5, 5, ETO_OPAQUE, &rect, CString("Label"), nullptr);
         },
         kYellow, kBlue, 1, true},
        // Ink on its own colour changes nothing: the whole rectangle is its ground.
        {"grey on grey",
         [](CDC& dc) {
             CRect rect(10, 5, 110, 25);
             dc.SetTextColor(kGrey);
             dc.DrawText("Label", -1, &rect, DT_SINGLELINE);
         },
         kGrey, kGrey, 100 * 20, true},
        {"right-aligned",
         [](CDC& dc) {
             dc.SetTextAlign(TA_RIGHT | TA_TOP);
             dc.SetTextColor(RGB(255, 255, 255));
             dc.TextOut(190, 10, CString("Label"));
         },
         RGB(255, 255, 255), kGrey, 10, true},
    };
    for (const Case& c : cases)
    {
        Canvas canvas;
        CTextRecorder recorder;
        c.draw(canvas.dc);
        ASSERT_FALSE(recorder.GetTexts().empty()) << c.name;
        const CDrawnText& text = recorder.GetTexts().back();
        EXPECT_EQ(CString("Label"), text.text) << c.name;
        EXPECT_EQ(nullptr, text.hWnd) << c.name;
        EXPECT_EQ(c.ink, text.ink) << c.name;
        EXPECT_TRUE(c.bAll ? AllAre(text.ground, c.ground) : MostlyAre(text.ground, c.ground)) << c.name;
        EXPECT_GE(text.ground.size(), c.nGround) << c.name;
        EXPECT_FALSE(text.rect.IsRectEmpty()) << c.name;
        EXPECT_TRUE(CRect(0, 0, 200, 40).PtInRect(text.rect.TopLeft())) << c.name;
    }
}

TEST(CTextRecorder, KeepsNothingThatDrawsNoText)
{
    Canvas canvas;
    CRect rect(10, 5, 190, 35);
    CRect outside(300, 5, 400, 35);
    {
        CTextRecorder recorder;
        canvas.dc.DrawText("Measured", -1, &rect, DT_CALCRECT);
        canvas.dc.DrawText("  ", -1, &rect, DT_SINGLELINE);
        canvas.dc.DrawText("Outside", -1, &outside, DT_SINGLELINE);
        EXPECT_TRUE(recorder.GetTexts().empty());
        {
            CTextRecorder inner;
            canvas.dc.DrawText("Inner", -1, &rect, DT_SINGLELINE);
            EXPECT_EQ(1u, inner.GetTexts().size());
        }
        canvas.dc.DrawText("Outer", -1, &rect, DT_SINGLELINE);
        ASSERT_EQ(1u, recorder.GetTexts().size());
        EXPECT_EQ(CString("Outer"), recorder.GetTexts()[0].text);
    }
    canvas.dc.DrawText("Unrecorded", -1, &rect, DT_SINGLELINE);
}

LRESULT CALLBACK TextPaintingWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    CPaintDC dc(hWnd);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(2, 2, CString("On the window"));
    Canvas canvas;
    CRect rect(0, 0, 200, 40);
    canvas.dc.DrawText("In memory", -1, &rect, DT_SINGLELINE);
    return 0;
}

// A text drawn in memory during a window's paint names the window.
TEST(CTextRecorder, NamesTheWindowDrawnOnOrPainted)
{
    WNDCLASS wc = {};
    wc.lpfnWndProc = TextPaintingWindowProc;
    wc.hInstance = ::GetModuleHandle(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "KorvoTextRecorderWindow";
    ::RegisterClass(&wc);
    HWND hWnd = ::CreateWindow(wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 10, 10, 200, 40, nullptr, nullptr,
                               wc.hInstance, nullptr);
    ASSERT_NE(nullptr, hWnd);
    ::UpdateWindow(hWnd);
    CTextRecorder recorder;
    ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ::DestroyWindow(hWnd);
    ::UnregisterClass(wc.lpszClassName, wc.hInstance);
    ASSERT_EQ(2u, recorder.GetTexts().size());
    EXPECT_EQ(hWnd, recorder.GetTexts()[0].hWnd);
    EXPECT_TRUE(AllAre(recorder.GetTexts()[0].ground, RGB(255, 255, 255)));
    EXPECT_EQ(hWnd, recorder.GetTexts()[1].hWnd);
    EXPECT_TRUE(AllAre(recorder.GetTexts()[1].ground, kGrey));
}

} // namespace
