// Without a style, as in korvo, the 2007 look draws a floating tasks pane's
// frame border as the 2003 look does.

#include "themes/2007/CVrxPVisualManager2007.h"

#include "foundation/CVrxPGlobals.h"
#include "panes/navigation/CVrxPTaskPaneMiniFrameWnd.h"

#include <gtest/gtest.h>

#include "themes/tests/LookTheme.h"

namespace
{

// Both looks paint the same frame with the same borders into two bitmaps of equal size and fill,
// and the results must match pixel for pixel.
TEST_F(LookThemeTest, The2007LookWithoutAStyleBordersATaskPaneFrameAsThe2003Look)
{
    // Set as on a system that can show a style, so that the system is not what keeps the style
    // from being in force.
    VrxPGlobals().layeredWindowsAvailable = TRUE;
    VrxPGlobals().isWin9x = FALSE;
    CVrxPVisualManager2003 plain;
    CVrxPVisualManager2007 look;
    Reload(plain);
    Reload(look);
    ASSERT_FALSE(look.IsStyleInForce());
    CVrxPTaskPaneMiniFrameWnd frame;
    const CRect window(0, 0, 60, 40);
    OffscreenBitmap expected(window.Width(), window.Height(), RGB(1, 2, 3));
    OffscreenBitmap actual(window.Width(), window.Height(), RGB(1, 2, 3));
    plain.PaintMiniFrameBorder(expected.Dc(), &frame, window, CRect(3, 3, 3, 3));
    look.PaintMiniFrameBorder(actual.Dc(), &frame, window, CRect(3, 3, 3, 3));
    // Two bitmaps left untouched would also compare equal, so the corner must first have lost its
    // fill colour.
    EXPECT_NE(RGB(1, 2, 3), actual.At(0, 0)) << "a border was drawn";
    for (int y = 0; y < window.Height(); y++)
        for (int x = 0; x < window.Width(); x++)
            ASSERT_EQ(expected.At(x, y), actual.At(x, y)) << x << "," << y;
}

} // namespace
