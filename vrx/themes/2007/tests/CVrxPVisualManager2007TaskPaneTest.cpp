// The 2007 look with the blue test style drawing the border of a floating
// tasks pane's frame, probed in an off-screen bitmap.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "panes/navigation/CTasksPaneGroupItem.h"
#include "panes/navigation/CTasksPaneTaskItem.h"
#include "panes/navigation/CVrxPTaskPaneMiniFrameWnd.h"
#include "panes/navigation/CVrxPTasksPane.h"

#include <gtest/gtest.h>

#include "Style2007Fixture.h"
#include "themes/tests/BrushColor.h"
#include "themes/tests/LookTestBackground.h"

namespace
{

const CRect kWindow(0, 0, 60, 40);
// With kWindow, the borders leave a client area from (3, 3) to (57, 37), so the right border is
// columns 57 to 59 and the bottom one rows 37 to 39.
const CRect kBorders(3, 3, 3, 3);

// Holds a 2003 look to compare with and a 2007 look whose style must be in force; a failed
// assertion in SetUp keeps the test body from running.
class Look2007TaskPaneTest : public Style2007Test
{
protected:
    void SetUp() override
    {
        // The base class sets the globals that let a style be shown, so it has to run before the
        // looks load their palettes.
        Style2007Test::SetUp();
        Reload(plain);
        look.ReloadPalette();
        ASSERT_TRUE(look.IsStyleInForce());
    }
    CVrxPVisualManager2003 plain;
    CVrxPVisualManager2007 look;
};

// Opens the task text colours to the test: the special group's is read as the style gave it, the
// plain group's is replaced by a known one.
class TaskTextLook : public CVrxPVisualManager2007
{
public:
    COLORREF SpecialHotText() const { return m_clrTaskSpecialCaptionTextHighlighted; }
    void SetPlainHotText(COLORREF color) { m_clrTaskGroupCaptionTextHighlighted = color; }
    // Puts both colours in the state of a style that names neither, which makes PaintTask fall
    // back.
    void ForgetHotTexts() { m_clrTaskSpecialCaptionTextHighlighted = m_clrTaskGroupCaptionTextHighlighted = noColor; }
};

TEST_F(Look2007TaskPaneTest, ATaskPaneFrameHasTheFloatingBorderOutsideAndBarFaceInside)
{
    CVrxPTaskPaneMiniFrameWnd frame;
    OffscreenBitmap canvas(kWindow.Width(), kWindow.Height(), kBack);
    look.PaintMiniFrameBorder(canvas.Dc(), &frame, kWindow, kBorders);
    // The expected colours come from the look's own brush and the globals, so the test holds no
    // colour numbers of the style.
    const COLORREF outer = BrushColor(look.floatingFrameBrush);
    const COLORREF inner = VrxPGlobals().colorBarFace;
    ASSERT_NE(outer, inner) << "the test style tells the two bands apart";
    struct Probe
    {
        const char* name;
        CPoint point;
        COLORREF expected;
    };
    // Each border is three pixels wide: on the left, columns 0 and 1 have the outer colour and
    // column 2 the inner one. At (2, 2) the outer colour shows, because the inner band stops short
    // of the corner.
    const Probe probes[] = {
        {"left outer", CPoint(0, 20), outer},   {"left middle", CPoint(1, 20), outer},
        {"left inner", CPoint(2, 20), inner},   {"top outer", CPoint(30, 0), outer},
        {"top inner", CPoint(30, 2), inner},    {"right outer", CPoint(59, 20), outer},
        {"right inner", CPoint(57, 20), inner}, {"bottom outer", CPoint(30, 39), outer},
        {"bottom inner", CPoint(30, 37), inner}, {"inner band's end", CPoint(2, 2), outer},
        {"client untouched", CPoint(30, 20), kBack},
    };
    for (const Probe& probe : probes)
        EXPECT_EQ(probe.expected, canvas.At(probe.point.x, probe.point.y)) << probe.name;
}

// Only the frame's class differs from the test above. Both bitmaps start with the same fill, so
// pixels that neither look paints compare equal too.
TEST_F(Look2007TaskPaneTest, AnotherFrameKeepsThe2003Border)
{
    CVrxPMiniFrameWnd frame;
    OffscreenBitmap expected(kWindow.Width(), kWindow.Height(), kBack);
    OffscreenBitmap actual(kWindow.Width(), kWindow.Height(), kBack);
    plain.PaintMiniFrameBorder(expected.Dc(), &frame, kWindow, kBorders);
    look.PaintMiniFrameBorder(actual.Dc(), &frame, kWindow, kBorders);
    for (int y = 0; y < kWindow.Height(); y++)
        for (int x = 0; x < kWindow.Width(); x++)
            ASSERT_EQ(expected.At(x, y), actual.At(x, y)) << x << "," << y;
}

// The style's selection colour is a light fill: a hot task is drawn in its
// group's hot caption text colour, which stands on the style's light areas;
// without such a colour in the style it is the 2003 look's selection colour.
TEST_F(Style2007Test, AHotTaskTakesItsGroupsHotCaptionText)
{
    TaskTextLook look;
    look.ReloadPalette();
    ASSERT_TRUE(look.IsStyleInForce());
    const COLORREF kPlainHot = RGB(0, 90, 40);
    look.SetPlainHotText(kPlainHot);
    const COLORREF kSpecialHot = look.SpecialHotText();
    const COLORREF kSelection = VrxPGlobals().colorSelection;
    // The colours must differ, or the pixel counts below could not tell which one the text was
    // drawn in.
    ASSERT_NE(kSpecialHot, kPlainHot);
    ASSERT_NE(kSpecialHot, kSelection);

    CVrxPTasksPane pane;
    struct Case
    {
        const char* what;
        BOOL special;
        BOOL hot;
        BOOL styleColours;
        COLORREF expected;
    };
    // The case without style colours has to stay last: ForgetHotTexts changes the shared look and
    // nothing restores it.
    const Case cases[] = {
        {"special, hot", TRUE, TRUE, TRUE, kSpecialHot},
        {"plain, hot", FALSE, TRUE, TRUE, kPlainHot},
        {"special, not hot", TRUE, FALSE, TRUE, VrxPGlobals().colorWindowText},
        {"no colour in the style", TRUE, TRUE, FALSE, kSelection},
    };
    for (const Case& c : cases)
    {
        if (!c.styleColours)
            look.ForgetHotTexts();
        CTasksPaneGroupItem group;
        group.pane = &pane;
        group.special = c.special;
        CTasksPaneTaskItem task;
        task.group = &group;
        task.rect = CRect(0, 0, 120, 16);
        task.text = "Open a file";
        task.commandId = 100;
        OffscreenBitmap canvas(120, 16, kBack);
        look.PaintTask(canvas.Dc(), &task, nullptr, c.hot, 0);
        // The number of text pixels depends on the font, so a handful in the exact colour is
        // enough.
        EXPECT_GT(canvas.Count(c.expected), 5) << c.what;
        // None of the other candidates may appear, which catches text drawn partly or twice in a
        // wrong colour. The comparison is by value, so a candidate equal to the expected colour is
        // skipped.
        for (COLORREF other : {kSpecialHot, kPlainHot, kSelection, VrxPGlobals().colorWindowText})
        {
            if (other != c.expected)
            {
                EXPECT_EQ(0, canvas.Count(other)) << c.what;
            }
        }
    }
}

} // namespace
