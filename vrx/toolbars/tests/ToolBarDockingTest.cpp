// A toolbar as the frame's bar manager holds it: one row in a dock bar, a
// column at a side, wrapped rows in a floating frame, and the menu bar in a
// row of its own across the frame.

#include "app/AfxRegisterWndClass.h"
#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockBarRow.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/tests/FloatingFrameTestHelpers.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarLayout.h"

#include "TestMdiFrame.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
const DWORD barStyle = 0x50402808 | CBRS_SIZE_DYNAMIC;
const int buttonCount = 12;

class ToolBarDockingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "docking", WS_OVERLAPPEDWINDOW, CRect(20, 20, 820, 520)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, barStyle, 0xE820));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        for (int i = 0; i < buttonCount; i++)
        {
            bar.InsertButtonCopy(CVrxPToolbarButton(200 + i, -1, "Settings"));
            if (i == 3)
                bar.InsertSeparatorAt();
        }
        frame.PlaceBarDocked(&bar);
        ASSERT_NE(nullptr, bar.GetDockSite());
        frame.ShowWindow(SW_SHOW);
        frame.RecalcLayout();
        windriver::pump();
    }
    void TearDown() override { DestroyIfOpen(frame); }

    // The bar's buttons that are not separators, with their rows' tops.
    int RowCount()
    {
        int nRows = 1;
        for (int i = 0; i < bar.ButtonCount() - 1; i++)
            if (bar.ButtonAt(i)->wrap)
                nRows++;
        return nRows;
    }
    void ExpectButtonsInside()
    {
        CRect rectClient;
        bar.GetClientRect(&rectClient);
        for (int i = 0; i < bar.ButtonCount(); i++)
        {
            const CRect& rect = bar.ButtonAt(i)->rect;
            EXPECT_GE(rect.left, rectClient.left) << i;
            EXPECT_LE(rect.right, rectClient.right) << i;
            EXPECT_LE(rect.bottom, rectClient.bottom) << i;
        }
    }

    TestMdiFrame frame;
    CVrxPToolBar bar;
};

// Docked at the top the bar lies in the top dock bar as one row, its window
// as large as its computed size, the gripper and borders outside its client
// area; stretched it asks for the whole length.
TEST_F(ToolBarDockingTest, DockedAtTheTopItIsOneRowInTheTopDockBar)
{
    CVrxPDockBar* pTop = frame.GetBarManager().FindDockBar(CBRS_ALIGN_TOP, TRUE);
    ASSERT_NE(nullptr, pTop);
    EXPECT_EQ(pTop, bar.GetDockSite());
    EXPECT_EQ(pTop, bar.GetParent());
    EXPECT_FALSE(bar.IsFloatingInMiniFrame());
    EXPECT_EQ(1, RowCount());

    const CSize size = bar.CalcBarSize(FALSE, TRUE);
    EXPECT_EQ(size, WindowRect(bar).Size());
    EXPECT_EQ(bar.EffectiveButtonHeight(), bar.ButtonAt(0)->rect.Height());
    CRect insets(0, 0, 0, 0);
    bar.ApplyBorderInsets(insets, TRUE);
    EXPECT_EQ(size.cy, bar.EffectiveButtonHeight() + insets.top - insets.bottom);
    const CRect rectClient = ClientOnScreen(bar);
    const CRect rectWindow = WindowRect(bar);
    EXPECT_EQ(rectWindow.left + insets.left, rectClient.left) << "the gripper lies left of the client area";
    EXPECT_GE(bar.CalcBarSize(TRUE, TRUE).cx, CVrxPToolbarLayout::unlimited);
    EXPECT_EQ(size.cy, bar.CalcBarSize(TRUE, TRUE).cy);
    EXPECT_EQ(WindowRect(*pTop).Height(), size.cy) << "the dock bar is as thick as its one row";
    ExpectButtonsInside();

    CRect rectGripper;
    CVrxPBarPainter(&bar).GripperRect(&rectGripper, FALSE);
    EXPECT_EQ(0, rectGripper.left);
    EXPECT_EQ(insets.left - 1, rectGripper.right);
    EXPECT_EQ(rectWindow.Height(), rectGripper.Height());
}

// At the left side the buttons stack in one column; the separator lies flat.
TEST_F(ToolBarDockingTest, DockedAtASideTheButtonsStack)
{
    // Their texts run along the bar: the frame is made tall enough for them.
    frame.SetWindowPos(nullptr, 0, 0, 800, 900, SWP_NOMOVE | SWP_NOZORDER);
    frame.GetBarManager().DockControlBar(&bar, CVrxPDockBar::idLeft, nullptr);
    frame.RecalcLayout();
    windriver::pump();
    ASSERT_EQ(frame.GetBarManager().FindDockBar(CBRS_ALIGN_LEFT, TRUE), bar.GetDockSite());
    EXPECT_FALSE(bar.IsAlignedHorizontally());
    for (int i = 1; i < bar.ButtonCount(); i++)
    {
        EXPECT_EQ(bar.ButtonAt(i - 1)->rect.bottom, bar.ButtonAt(i)->rect.top) << i;
        EXPECT_EQ(bar.ButtonAt(0)->rect.left, bar.ButtonAt(i)->rect.left) << i;
    }
    EXPECT_EQ(CVrxPToolBar::separatorWidth, bar.ButtonAt(4)->rect.Height());
    EXPECT_EQ(bar.CalcBarSize(FALSE, FALSE), WindowRect(bar).Size());
    ExpectButtonsInside();
}

// Floating, a bar of dynamic size wraps at its recent length and its frame
// fits it; the gripper goes and docking again brings the one row back.
TEST_F(ToolBarDockingTest, FloatingItWrapsAtItsRecentLengthInAFittingFrame)
{
    ASSERT_TRUE(bar.FloatBar(CRect(100, 100, 200, 200), CVrxPControlBar::dockToRecentPlace, TRUE));
    windriver::pump();
    CVrxPMiniFrameWnd* pMiniFrame = dynamic_cast<CVrxPMiniFrameWnd*>(bar.GetParent());
    ASSERT_NE(nullptr, pMiniFrame);
    EXPECT_TRUE(bar.IsFloatingInMiniFrame());
    EXPECT_EQ(1, RowCount()) << "no recent length yet: one row";

    const CSize laid = bar.SizeForLength(250, FALSE);
    bar.RecalcBarLayout();
    windriver::pump();
    const int nRows = RowCount();
    EXPECT_GE(nRows, 3);
    EXPECT_LE(laid.cx, 250);
    EXPECT_EQ(bar.CalcBarSize(FALSE, TRUE), WindowRect(bar).Size());
    EXPECT_EQ(ClientOnScreen(*pMiniFrame).Size(), WindowRect(bar).Size()) << "the floating frame fits the bar";
    const int nRowStep = bar.EffectiveButtonHeight() + CVrxPToolbarLayout::rowGap;
    EXPECT_EQ(bar.ButtonAt(0)->rect.top + (nRows - 1) * nRowStep, bar.ButtonAt(bar.ButtonCount() - 1)->rect.top);
    ExpectButtonsInside();
    // A separator that ends up starting a row takes no room.
    for (int i = 1; i < bar.ButtonCount(); i++)
    {
        if (bar.ButtonAt(i - 1)->wrap && bar.ButtonAt(i)->IsSeparator())
        {
            EXPECT_EQ(0, bar.ButtonAt(i)->rect.Width()) << i;
        }
    }

    CRect rectGripper;
    CVrxPBarPainter(&bar).GripperRect(&rectGripper, FALSE);
    EXPECT_TRUE(rectGripper.IsRectEmpty()) << "no gripper without a dock site";

    frame.GetBarManager().DockControlBar(&bar, CVrxPDockBar::idTop, nullptr);
    frame.RecalcLayout();
    windriver::pump();
    EXPECT_FALSE(bar.IsFloatingInMiniFrame());
    EXPECT_EQ(frame.GetBarManager().FindDockBar(CBRS_ALIGN_TOP, TRUE), bar.GetDockSite());
    EXPECT_EQ(1, RowCount());
    EXPECT_EQ(bar.CalcBarSize(FALSE, TRUE), WindowRect(bar).Size());
}

// The menu bar keeps a row to itself across the frame's whole width and
// wraps its items there when the frame is narrow; a toolbar docked beside
// it goes to a row of its own.
TEST_F(ToolBarDockingTest, TheMenuBarSpansItsOwnRow)
{
    HMENU hMenu = ::CreateMenu();
    for (const char* text : {"&File", "&Edit", "&View", "&Window", "&Help", "&Tools", "&Options"})
        ::AppendMenu(hMenu, MF_STRING, 100, text);
    ::SetMenu(frame.GetSafeHwnd(), hMenu);
    CVrxPMenuBar menuBar;
    ASSERT_TRUE(menuBar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE806));
    menuBar.AllowDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(&menuBar);
    ASSERT_NE(nullptr, menuBar.GetDockSite());
    frame.RecalcLayout();
    windriver::pump();

    CVrxPDockBar* pTop = frame.GetBarManager().FindDockBar(CBRS_ALIGN_TOP, TRUE);
    ASSERT_EQ(pTop, menuBar.GetDockSite());
    EXPECT_EQ(ClientOnScreen(*pTop).Width(), WindowRect(menuBar).Width());
    const CRect rectMenu = WindowRect(menuBar);
    const CRect rectBar = WindowRect(bar);
    EXPECT_TRUE(rectBar.top >= rectMenu.bottom || rectBar.bottom <= rectMenu.top) << "rows of their own";
    const int nOneRow = rectMenu.Height();

    frame.SetWindowPos(nullptr, 0, 0, 160, 400, SWP_NOMOVE | SWP_NOZORDER);
    frame.RecalcLayout();
    windriver::pump();
    EXPECT_EQ(ClientOnScreen(*pTop).Width(), WindowRect(menuBar).Width());
    EXPECT_GT(WindowRect(menuBar).Height(), nOneRow) << "the items wrap in a narrow frame";
    EXPECT_EQ(menuBar.CalcBarSize(FALSE, TRUE).cy, WindowRect(menuBar).Height());
    menuBar.DestroyWindow();
    ::DestroyMenu(hMenu);
}

// Outside the dock bars a bar stretches along its parent, no longer than its
// maximum stretch length when that is set and shorter.
TEST_F(ToolBarDockingTest, ABarOutsideTheDockBarsStretchesAlongItsParentUpToItsLimit)
{
    CWnd holder;
    ASSERT_TRUE(holder.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 80), &frame,
                                0x1234));
    CVrxPToolBar loose;
    ASSERT_TRUE(loose.CreateWithDefaultStyle(&holder, barStyle, 0xE821));
    for (int i = 0; i < 3; i++)
        loose.InsertButtonCopy(CVrxPToolbarButton(300 + i, -1, "Loose"));
    const struct
    {
        int limit;
        int width;
    } cases[] = {{0, 600}, {250, 250}, {900, 600}};
    for (const auto& c : cases)
    {
        loose.maxStretchLength = c.limit;
        loose.RecalcBarLayout();
        EXPECT_EQ(c.width, WindowRect(loose).Width()) << c.limit;
        EXPECT_EQ(loose.CalcBarSize(FALSE, TRUE).cy, WindowRect(loose).Height()) << c.limit;
    }
    loose.DestroyWindow();
    holder.DestroyWindow();
}

// A docked bar is never shorter than its minimum size outside customise
// mode, and its dock row takes its new thickness at once.
TEST_F(ToolBarDockingTest, ADockedBarKeepsItsMinimumAndItsRowFollowsItsThickness)
{
    bar.DeleteAllButtons();
    bar.InsertButtonCopy(CVrxPToolbarButton(200, -1, ""));
    bar.RecalcBarLayout();
    const int nNeeded = bar.CalcBarSize(FALSE, TRUE).cx;
    ASSERT_LT(nNeeded, bar.GetMinimumSize().cx) << "one button needs less than the minimum";
    EXPECT_EQ(bar.GetMinimumSize().cx, WindowRect(bar).Width());
    frame.RecalcLayout();
    EXPECT_EQ(bar.GetMinimumSize().cx, WindowRect(bar).Width()) << "the frame's layout keeps it";

    ASSERT_TRUE(CVrxPToolBar::SetCustomizeMode(TRUE));
    bar.RecalcBarLayout();
    EXPECT_EQ(nNeeded, WindowRect(bar).Width()) << "in customise mode the bar shows what it holds";
    CVrxPToolBar::SetCustomizeMode(FALSE);

    bar.InsertButtonCopy(CVrxPToolbarButton(201, -1, "Settings"));
    bar.RecalcBarLayout();
    const int nThin = WindowRect(bar).Height();
    bar.ShowTextLabels(TRUE);
    const int nThick = WindowRect(bar).Height();
    ASSERT_GT(nThick, nThin);
    ASSERT_NE(nullptr, bar.GetDockBarRow());
    EXPECT_EQ(nThick, bar.GetDockBarRow()->GetExtent());
}
} // namespace
