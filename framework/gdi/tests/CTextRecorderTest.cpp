/*
 * Checks what CTextRecorder keeps of the texts drawn through a CDC while it is alive: the text,
 * its ink, the ground under it, its rectangle and its window. Most tests draw on a grey Canvas in
 * memory and then look through GetTexts. Recorders nest, with the innermost taking the texts, and
 * with none alive a text call must cost nothing extra, which RecordingCalls counts. The last test
 * paints a real window to see which window a text is credited to.
 */
#include "gdi/CBitmap.h"
#include "gdi/CDC.h"
#include "gdi/CPaintDC.h"
#include "gdi/CTextRecorder.h"
#include "RecordingCalls.h"

#include <gtest/gtest.h>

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
        // The screen DC is borrowed so that the bitmap gets the screen's colours. It is detached
        // for ReleaseDC because the CDC would otherwise delete a DC it must give back.
        screen.Attach(::GetDC(nullptr));
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, 200, 40);
        ::ReleaseDC(nullptr, screen.Detach());
        m_pOld = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 200, 40, kGrey);
        // Transparent is the starting mode, so a text's ground is the grey around it unless a case
        // changes that.
        dc.SetBkMode(TRANSPARENT);
    }
    // The bitmap is declared after the DC and so destroyed before it. It has to be deselected
    // first, as GDI does not delete a bitmap that is still selected.
    ~Canvas() { dc.SelectObject(m_pOld); }

    CDC dc;
    CBitmap bitmap;

private:
    CBitmap* m_pOld = nullptr;
};

// The text the recorder kept with this ink, or null.
const CDrawnText* InkedText(const CTextRecorder& recorder, COLORREF ink)
{
    // The pointer returned leads into the recorder's own texts, so it must not be used after the
    // recorder is cleared or gone. When several texts share the ink, the first in the recorder's
    // order is returned.
    for (const CDrawnText& text : recorder.GetTexts())
        if (text.ink == ink)
            return &text;
    return nullptr;
}

// One way of drawing "Label", with the ink to look it up by and the ground expected for it.
struct Case
{
    const char* name;
    std::function<void(CDC&)> draw;
    COLORREF ink;
    COLORREF ground;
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
         RGB(0, 0, 0), kGrey},
        // An embossed text: the ground of its second pass is still what lay
        // around the glyphs, not the first pass's light copy under them.
        {"embossed",
         [](CDC& dc) {
             // The white copy lies one pixel right of and below the black one, so the two overlap.
             // The lookup by black ink picks the second pass.
             dc.SetTextColor(RGB(255, 255, 255));
             dc.TextOut(11, 6, CString("Label"));
             dc.SetTextColor(RGB(0, 0, 0));
             dc.TextOut(10, 5, CString("Label"));
         },
         RGB(0, 0, 0), kGrey},
        // An opaque text's ground is its background colour.
        {"opaque",
         [](CDC& dc) {
             dc.SetBkMode(OPAQUE);
             dc.SetBkColor(kBlue);
             dc.SetTextColor(kYellow);
             dc.TextOut(10, 5, CString("Label"));
         },
         kYellow, kBlue},
        {"filled by ExtTextOut",
         [](CDC& dc) {
             // The mode is still transparent here. ETO_OPAQUE alone fills the rectangle with the
             // background colour before the glyphs are drawn, so blue is the ground.
             CRect rect(0, 0, 100, 30);
             dc.SetBkColor(kBlue);
             dc.SetTextColor(kYellow);
             dc.ExtTextOut(5, 5, ETO_OPAQUE, &rect, CString("Label"), nullptr);
         },
         kYellow, kBlue},
        // Ink on its own colour changes nothing: the whole rectangle is its ground.
        {"grey on grey",
         [](CDC& dc) {
             CRect rect(10, 5, 110, 25);
             dc.SetTextColor(kGrey);
             dc.DrawText("Label", -1, &rect, DT_SINGLELINE);
         },
         kGrey, kGrey},
        {"right-aligned",
         [](CDC& dc) {
             // With TA_RIGHT the x of 190 is the text's right edge, so the glyphs lie to the left
             // of the point passed.
             dc.SetTextAlign(TA_RIGHT | TA_TOP);
             dc.SetTextColor(RGB(255, 255, 255));
             dc.TextOut(190, 10, CString("Label"));
         },
         RGB(255, 255, 255), kGrey},
    };
    for (const Case& c : cases)
    {
        // A new canvas for each case, because the cases leave colours, modes and alignment changed
        // on the DC.
        Canvas canvas;
        CTextRecorder recorder;
        c.draw(canvas.dc);
        const CDrawnText* text = InkedText(recorder, c.ink);
        ASSERT_NE(nullptr, text) << c.name;
        EXPECT_EQ(CString("Label"), text->text) << c.name;
        // A memory DC has no window, and no window is being painted here.
        EXPECT_EQ(nullptr, text->hWnd) << c.name;
        EXPECT_EQ(c.ground, text->ground) << c.name;
        EXPECT_FALSE(text->rect.IsRectEmpty()) << c.name;
        EXPECT_TRUE(CRect(0, 0, 200, 40).PtInRect(text->rect.TopLeft())) << c.name;
    }
}

TEST(CTextRecorder, KeepsNothingThatDrawsNoText)
{
    Canvas canvas;
    CRect rect(10, 5, 190, 35);
    // Begins at x = 300, beyond the canvas, which is 200 wide.
    CRect outside(300, 5, 400, 35);
    {
        CTextRecorder recorder;
        // DT_CALCRECT measures without drawing, so there is no text to keep. The next two do draw,
        // but one is blank and the other falls outside the bitmap.
        canvas.dc.DrawText("Measured", -1, &rect, DT_CALCRECT);
        canvas.dc.DrawText("  ", -1, &rect, DT_SINGLELINE);
        canvas.dc.DrawText("Outside", -1, &outside, DT_SINGLELINE);
        EXPECT_TRUE(recorder.GetTexts().empty());
        {
            // While the inner recorder lives it takes the texts, and the outer one resumes when it
            // is destroyed.
            CTextRecorder inner;
            canvas.dc.DrawText("Inner", -1, &rect, DT_SINGLELINE);
            EXPECT_EQ(1u, inner.GetTexts().size());
        }
        canvas.dc.DrawText("Outer", -1, &rect, DT_SINGLELINE);
        // A count of one shows that "Inner" did not reach the outer recorder as well.
        ASSERT_EQ(1u, recorder.GetTexts().size());
        EXPECT_EQ(CString("Outer"), recorder.GetTexts().begin()->text);
    }
    // With no recorder left, drawing must still work. This would fail if the CDC went on using a
    // destroyed one.
    canvas.dc.DrawText("Unrecorded", -1, &rect, DT_SINGLELINE);
}

// Every text call of a CDC, unclipped DrawText among them.
void DrawEveryKind(CDC& dc)
{
    CRect rect(10, 5, 190, 35);
    CRect filled(0, 0, 100, 30);
    dc.TextOut(10, 5, CString("Label"));
    dc.ExtTextOut(5, 5, ETO_OPAQUE, &filled, CString("Label"), nullptr);
    dc.DrawText("Label", -1, &rect, DT_SINGLELINE);
    dc.DrawText("Label", -1, &rect, DT_SINGLELINE | DT_NOCLIP);
}

// Unarmed, a text call measures nothing and reads no pixel: the drawing is
// all it does.
TEST(CTextRecorder, NoneAliveMeansNoCallBesidesTheDrawing)
{
    Canvas canvas;
    canvas.dc.SetTextColor(RGB(0, 0, 0));
    // Counting starts after the canvas is set up, so its own GDI calls are not included.
    RecordingCalls calls;
    // If the counter were not in place, the zero expected below would prove nothing.
    ASSERT_TRUE(calls.IsCounting());
    DrawEveryKind(canvas.dc);
    EXPECT_EQ(0, calls.Calls());
    {
        CTextRecorder recorder;
        DrawEveryKind(canvas.dc);
        EXPECT_GT(calls.Calls(), 0) << "armed, it measures";
        EXPECT_FALSE(recorder.GetTexts().empty());
    }
    // The count keeps running, so the disarmed state is checked by its not growing any further.
    const int nArmed = calls.Calls();
    DrawEveryKind(canvas.dc);
    EXPECT_EQ(nArmed, calls.Calls()) << "disarmed again";
}

// What a recorder keeps is bounded: a text drawn again adds nothing, and
// past its bound it counts what it does not keep.
TEST(CTextRecorder, KeepsEachDistinctTextOnceAndNoMoreThanItsBound)
{
    Canvas canvas;
    canvas.dc.SetTextColor(RGB(0, 0, 0));
    CTextRecorder recorder;
    for (int nRepaint = 0; nRepaint < 3; nRepaint++)
    {
        canvas.dc.TextOut(10, 5, CString("Again"));
        // Wipes the text so that the next pass draws on plain grey again. All three passes then
        // give the same record.
        canvas.dc.FillSolidRect(0, 0, 200, 40, kGrey);
    }
    EXPECT_EQ(1u, recorder.GetTexts().size());
    EXPECT_EQ(0u, recorder.GetDropped());

    CDrawnText text;
    // "Again" already takes one place. With a bound of N the loop adds N + 9 distinct texts to N -
    // 1 free places, which leaves 10 dropped.
    for (size_t i = 1; i < CTextRecorder::kMaxTexts + 10; i++)
    {
        text.text.Format("Text %u", static_cast<unsigned>(i));
        // Passes a copy, so that text can be reused for the next round.
        recorder.Add(CDrawnText(text));
    }
    EXPECT_EQ(CTextRecorder::kMaxTexts, recorder.GetTexts().size());
    EXPECT_EQ(10u, recorder.GetDropped());
    // "Text 1" went in first and was kept. Even with the recorder full, a text it already holds
    // does not count as dropped.
    text.text = "Text 1";
    recorder.Add(CDrawnText(text));
    EXPECT_EQ(10u, recorder.GetDropped()) << "one it keeps already";
    recorder.Clear();
    EXPECT_TRUE(recorder.GetTexts().empty());
    EXPECT_EQ(0u, recorder.GetDropped());
}

LRESULT CALLBACK TextPaintingWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    CPaintDC dc(hWnd);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(2, 2, CString("On the window"));
    // The paint DC is still open while this canvas is drawn on, which is what ties its text to the
    // window.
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
    // The window's first paint is over by now, so the two texts come from the redraw below. That
    // redraw finishes before it returns, and the window can be destroyed before the checks, which
    // merely compare its handle.
    CTextRecorder recorder;
    ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    ::DestroyWindow(hWnd);
    ::UnregisterClass(wc.lpszClassName, wc.hInstance);
    ASSERT_EQ(2u, recorder.GetTexts().size());
    // "In memory" comes first although it was drawn second: the texts are not kept in drawing
    // order.
    const CDrawnText& inMemory = *recorder.GetTexts().begin();
    const CDrawnText& onWindow = *recorder.GetTexts().rbegin();
    EXPECT_EQ(CString("In memory"), inMemory.text);
    EXPECT_EQ(hWnd, inMemory.hWnd);
    EXPECT_EQ(kGrey, inMemory.ground);
    EXPECT_EQ(CString("On the window"), onWindow.text);
    EXPECT_EQ(hWnd, onWindow.hWnd);
    EXPECT_EQ(RGB(255, 255, 255), onWindow.ground);
}

} // namespace
