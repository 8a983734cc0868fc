// What creating a toolbar gives its window and its bar: the styles split
// between the two, the library's window class, the borders, and the image
// lists' direction taken from the frame.

#include "foundation/CVrxPToolbarImageList.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "toolbars/CVrxPToolBar.h"

#include "DockedBarFrame.h"

#include <gtest/gtest.h>

namespace
{
class ToolBarCreationTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(OpenBarFrame(frame, "creation", CRect(20, 20, 620, 320))); }
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    // The client area an empty rectangle becomes: the borders and gripper.
    static CRect Insets(const CVrxPToolBar& bar)
    {
        // Starting from an empty rectangle makes the result the insets themselves: left and top
        // grow positive, right and bottom negative.
        CRect insets(0, 0, 0, 0);
        bar.ApplyBorderInsets(insets, TRUE);
        return insets;
    }

    TestMdiFrame frame;
};
} // namespace

TEST_F(ToolBarCreationTest, TheStylesSplitBetweenTheBarAndItsWindow)
{
    // In the first case the bar keeps 0x2800 of the style and gains the gripper, 0x400000, while
    // the window keeps 0x50000000 and takes 0x800 from TBSTYLE_FLAT. In the third, with id 0xE800,
    // the bar also gains 0x8, which was not passed in. The fourth passes no WS_CHILD, yet the
    // window has it.
    const struct
    {
        DWORD ctrlStyle;
        DWORD style;
        UINT id;
        DWORD barStyle;
        DWORD windowStyle;
    } cases[] = {
        {TBSTYLE_FLAT, 0x50002800, 0xE821, 0x402800, 0x50000800 | 0x4C},
        {0x0002 | 0x0100, 0x50402808 | CBRS_SIZE_DYNAMIC, 0xE822, 0x40280C, 0x50000100 | 0x4C},
        {TBSTYLE_FLAT, 0x40402000, 0xE800, 0x402008, 0x40000800 | 0x4C},
        {TBSTYLE_FLAT, 0x10002000, 0xE823, 0x402000, 0x50000800 | 0x4C},
    };
    const CString windowClass = VrxPMakeWindowClass(CVrxPToolBar::windowClassPrefix);
    for (const auto& c : cases)
    {
        CVrxPToolBar bar;
        ASSERT_TRUE(bar.CreateWithStyles(&frame, c.ctrlStyle, c.style, CRect(1, 1, 1, 1), c.id)) << c.id;
        EXPECT_EQ(c.barStyle, bar.GetBarStyle()) << c.id << ": always a gripper";
        // Always a child: the id is a control id, not a menu.
        // The control bar adds the clipping styles of its own.
        EXPECT_EQ(c.windowStyle, static_cast<DWORD>(bar.GetStyle()) & ~static_cast<DWORD>(WS_CLIPSIBLINGS | WS_CLIPCHILDREN))
            << c.id;
        // Zeroed so that a failed GetClassName leaves an empty name, which then fails the
        // comparison.
        char name[64] = {};
        ::GetClassName(bar.GetSafeHwnd(), name, sizeof(name));
        EXPECT_STREQ(windowClass, name) << c.id;
        bar.DestroyWindow();
    }
}

TEST_F(ToolBarCreationTest, BordersAreKeptWithAtLeastAPixelLeftAndAtTheTop)
{
    CVrxPToolBar none;
    CVrxPToolBar one;
    CVrxPToolBar wide;
    // The rectangle argument holds four border widths, in the order left, top, right, bottom, not
    // a position.
    ASSERT_TRUE(none.CreateWithStyles(&frame, TBSTYLE_FLAT, dockedBarStyle, CRect(0, 0, 0, 0), 0xE821));
    ASSERT_TRUE(one.CreateWithStyles(&frame, TBSTYLE_FLAT, dockedBarStyle, CRect(1, 1, 0, 0), 0xE822));
    ASSERT_TRUE(wide.CreateWithStyles(&frame, TBSTYLE_FLAT, dockedBarStyle, CRect(5, 6, 7, 8), 0xE823));
    EXPECT_EQ(Insets(one), Insets(none)) << "no border becomes a pixel";
    const CRect a = Insets(one);
    const CRect b = Insets(wide);
    // Subtracting the two insets cancels what both bars share, such as the gripper. Borders 5, 6,
    // 7, 8 less 1, 1, 0, 0 leave 4, 5, 7, 8, with right and bottom negative because they move
    // inwards.
    EXPECT_EQ(CRect(4, 5, -7, -8), CRect(b.left - a.left, b.top - a.top, b.right - a.right, b.bottom - a.bottom));

    CVrxPToolBar standard;
    ASSERT_TRUE(standard.CreateWithDefaultStyle(&frame, dockedBarStyle, 0xE824));
    // The bar called one has borders 1, 1, 0, 0, so a further pixel on the right and at the bottom
    // gives 1, 1, 1, 1.
    CRect expected = Insets(one);
    expected.right -= 1;
    expected.bottom -= 1;
    EXPECT_EQ(expected, Insets(standard)) << "the default: a pixel all round";
}

TEST_F(ToolBarCreationTest, ImagesMirrorUnderAFrameLaidOutRightToLeft)
{
    TestMdiFrame mirrored;
    ASSERT_TRUE(OpenBarFrame(mirrored, "mirrored", CRect(40, 40, 440, 240)));
    ::SetWindowLong(mirrored.GetSafeHwnd(), GWL_EXSTYLE, mirrored.GetExStyle() | WS_EX_LAYOUTRTL);
    // The direction is read through a static function, not from a bar. The mirrored frame comes
    // first, so the second case shows that creating a bar on an ordinary frame sets the direction
    // back.
    const struct
    {
        TestMdiFrame* frame;
        BOOL rightToLeft;
    } cases[] = {{&mirrored, TRUE}, {&frame, FALSE}};
    for (const auto& c : cases)
    {
        CVrxPToolBar bar;
        ASSERT_TRUE(CreateBarOn(*c.frame, bar));
        EXPECT_EQ(c.rightToLeft, CVrxPToolbarImageList::IsRightToLeft());
        bar.DestroyWindow();
    }
    // TearDown destroys only the fixture's own frame, so this one is closed here.
    mirrored.DestroyWindow();
}
