// A floating toolbar's frame sized by one of its edges: the toolbar wraps
// its buttons for the new length and the frame takes exactly the toolbar's
// new size; a length the toolbar cannot use leaves the frame as it was.

#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/FloatingBuildToolbar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <gtest/gtest.h>

namespace
{
class MiniFrameSizingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        pMiniFrame = FloatBuildToolbar(frame, toolBar, 8);
        ASSERT_NE(nullptr, pMiniFrame);
    }
    void TearDown() override { frame.DestroyWindow(); }

    CRect FrameRect() const
    {
        CRect rect;
        pMiniFrame->GetWindowRect(&rect);
        return rect;
    }
    // The frame is sized as the system would after asking it.
    CRect SizeBy(UINT nSide, const CRect& rectProposed)
    {
        CRect rect = rectProposed;
        pMiniFrame->SendMessage(WM_SIZING, nSide, reinterpret_cast<LPARAM>(&rect));
        pMiniFrame->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                 SWP_NOZORDER | SWP_NOACTIVATE);
        return rect;
    }
    BOOL ClientFitsTheToolbar() const
    {
        CRect rectClient;
        pMiniFrame->GetClientRect(&rectClient);
        CRect rectBar;
        toolBar.GetWindowRect(&rectBar);
        return rectClient.Size() == rectBar.Size();
    }

    DockingTestFrame frame;
    CVrxPToolBar toolBar;
    CVrxPMiniFrameWnd* pMiniFrame = nullptr;
};

// The buttons first lie in one row.
TEST_F(MiniFrameSizingTest, ANarrowerFrameWrapsTheButtonsIntoRowsItFits)
{
    struct Case
    {
        const char* name;
        UINT nSide;
        // The edge that stays where it was.
        bool bRightStays;
    };
    const Case cases[] = {{"right edge", WMSZ_RIGHT, false}, {"left edge", WMSZ_LEFT, true}};
    for (const Case& c : cases)
    {
        const CRect before = FrameRect();
        ASSERT_TRUE(ClientFitsTheToolbar()) << c.name;
        CRect proposed = before;
        if (c.nSide == WMSZ_RIGHT)
            proposed.right -= before.Width() / 2;
        else
            proposed.left += before.Width() / 2;
        const CRect sized = SizeBy(c.nSide, proposed);
        EXPECT_EQ(before.top, sized.top) << c.name;
        if (c.bRightStays)
            EXPECT_EQ(before.right, sized.right) << c.name;
        else
            EXPECT_EQ(before.left, sized.left) << c.name;
        EXPECT_LT(sized.Width(), before.Width()) << c.name;
        EXPECT_LE(sized.Width(), proposed.Width()) << c.name << ": no room the buttons do not fill";
        EXPECT_GT(sized.Height(), before.Height()) << c.name << ": the buttons wrapped into more rows";
        EXPECT_EQ(sized, FrameRect()) << c.name;
        EXPECT_TRUE(ClientFitsTheToolbar()) << c.name;
        // Back to one row for the next case.
        CRect wide = sized;
        wide.right = wide.left + 2000;
        SizeBy(WMSZ_RIGHT, wide);
    }
}

// One row is as wide as the toolbar gets: a wider frame is refused.
TEST_F(MiniFrameSizingTest, AFrameWiderThanOneRowStaysAsItWas)
{
    const CRect before = FrameRect();
    CRect proposed = before;
    proposed.right += 60;
    EXPECT_EQ(before, SizeBy(WMSZ_RIGHT, proposed));
    EXPECT_TRUE(ClientFitsTheToolbar());
}

// Buttons added to a floating toolbar change its layout; the bar manager's
// next layout pass fits the floating frame to it.
TEST_F(MiniFrameSizingTest, TheFramesLayoutFitsAFloatingToolbarToItsLayout)
{
    const CSize before = toolBar.CalcLayoutSize(FALSE);
    CRect rectBar;
    toolBar.GetWindowRect(&rectBar);
    ASSERT_EQ(rectBar.Size(), before) << "the layout the toolbar shows";
    for (UINT i = 0; i < 4; i++)
        toolBar.InsertButtonCopy(CVrxPToolbarButton(32820 + i, -1, "More"));
    const CSize after = toolBar.CalcLayoutSize(FALSE);
    ASSERT_NE(before, after);

    frame.GetBarManager().RecalcLayout();
    CRect rectClient;
    pMiniFrame->GetClientRect(&rectClient);
    EXPECT_EQ(after, rectClient.Size());
    EXPECT_TRUE(ClientFitsTheToolbar());
}
} // namespace
