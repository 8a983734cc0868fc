// A row that becomes too short or longer asks its bars to shrink or grow
// through their own StretchBy; a bar taken out of a row puts the others back
// at their saved rectangles.

#include "docking/CVrxPDockBar.h"

#include "docking/CVrxPDockBarRow.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/tests/DockingTestBars.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace
{
struct StretchCall
{
    int bar;
    int asked;
    int applied;
    bool operator==(const StretchCall& other) const
    {
        return bar == other.bar && asked == other.asked && applied == other.applied;
    }
};

std::ostream& operator<<(std::ostream& os, const StretchCall& call)
{
    return os << "{bar " << call.bar << " asked " << call.asked << " gave " << call.applied << "}";
}

constexpr UINT firstId = 101;

// Notes every stretch it is asked for, in the order asked, bars numbered
// from 0 by their ids.
class StretchRecordingBar : public ToolbarLikeBar
{
public:
    explicit StretchRecordingBar(std::vector<StretchCall>& log, int nLength = 100) : ToolbarLikeBar(nLength), calls(log)
    {
    }
    int StretchBy(int nDelta) override
    {
        const int nApplied = ToolbarLikeBar::StretchBy(nDelta);
        calls.push_back({GetDlgCtrlID() - static_cast<int>(firstId), nDelta, nApplied});
        return nApplied;
    }

private:
    std::vector<StretchCall>& calls;
};

class DockBarRowStretchTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(frame.CreateWithClient(400, 300)); }
    void TearDown() override { frame.DestroyWindow(); }

    CVrxPDockBar* Top() { return frame.GetBarManager().FindDockBar(CBRS_ALIGN_TOP, TRUE); }
    CRect InTop(CWnd& bar)
    {
        CRect rect;
        bar.GetWindowRect(&rect);
        Top()->ScreenToClient(&rect);
        return rect;
    }

    DockingTestFrame frame;
    std::vector<StretchCall> calls;
};

// Three 100-pixel bars (40 at least) in a 400-pixel row.
class ThreeBarsTest : public DockBarRowStretchTest
{
protected:
    void SetUp() override
    {
        DockBarRowStretchTest::SetUp();
        for (int i = 0; i < 3; i++)
        {
            ASSERT_TRUE(bars[i].CreateIn(&frame, firstId + i));
            DockInTopRow(frame, bars[i], 100 * i);
        }
        ASSERT_EQ(1, Top()->GetRows().GetCount());
        calls.clear();
    }

    StretchRecordingBar bars[3] = {StretchRecordingBar(calls), StretchRecordingBar(calls), StretchRecordingBar(calls)};
};

// The frame narrows until the bars no longer fit, then widens again.
TEST_F(ThreeBarsTest, TheBarsAreAskedToShrinkFromTheLastAndToGrowFromTheFirst)
{
    struct Step
    {
        int width;
        const char* what;
        std::vector<StretchCall> calls;
        CRect a, b, c;
    };
    const Step steps[] = {
        {250, "the gap behind the bars goes first, then the last bar", {{2, -50, -50}}, CRect(0, 0, 100, 26),
         CRect(100, 0, 200, 26), CRect(200, 0, 250, 26)},
        {150, "from the last bar backward, each down to its minimum", {{2, -100, -10}, {1, -90, -60}, {0, -30, -30}},
         CRect(0, 0, 70, 26), CRect(70, 0, 110, 26), CRect(110, 0, 150, 26)},
        {200, "from the first bar forward", {{0, 50, 30}, {1, 20, 20}}, CRect(0, 0, 100, 26), CRect(100, 0, 160, 26),
         CRect(160, 0, 200, 26)},
        {400, "each bar up to its saved length", {{0, 200, 0}, {1, 200, 40}, {2, 160, 60}}, CRect(0, 0, 100, 26),
         CRect(100, 0, 200, 26), CRect(200, 0, 300, 26)},
    };
    for (const Step& step : steps)
    {
        calls.clear();
        frame.SetClientSize(step.width, 300);
        EXPECT_EQ(step.calls, calls) << step.width << ": " << step.what;
        EXPECT_EQ(step.a, InTop(bars[0])) << step.width;
        EXPECT_EQ(step.b, InTop(bars[1])) << step.width;
        EXPECT_EQ(step.c, InTop(bars[2])) << step.width;
    }
}

// In a row too short for them, the last bar leaves: it grows back to its
// full length, the others go back to their saved places, and what the row
// then lacks is asked of the first one.
TEST_F(ThreeBarsTest, ABarThatLeavesGrowsBackAndTheOthersAreRefitted)
{
    frame.SetClientSize(150, 300);
    calls.clear();
    Top()->RemoveBar(&bars[2]);
    EXPECT_EQ((std::vector<StretchCall>{{2, 65535, 60}, {0, -50, -50}}), calls);
    EXPECT_EQ(CRect(0, 0, 50, 26), InTop(bars[0]));
    EXPECT_EQ(CRect(50, 0, 150, 26), InTop(bars[1]));
}

// A bar longer than its row is shrunk to the row's length and moved to the
// row's start.
TEST_F(DockBarRowStretchTest, ASingleBarThatDoesNotFitIsShrunkAndMovedToTheRowsStart)
{
    StretchRecordingBar bar(calls, 500);
    ASSERT_TRUE(bar.CreateIn(&frame, firstId));
    DockInTopRow(frame, bar, 30);
    EXPECT_EQ((std::vector<StretchCall>{{0, -100, -100}}), calls);
    EXPECT_EQ(CRect(0, 0, 400, 26), InTop(bar));
}
// Bars at 0, 150 and 300; the middle one is pushed along and made thinner
// than its saved rectangle. When the last bar leaves, the middle one goes
// back to its saved rectangle as a whole.
TEST_F(DockBarRowStretchTest, ABarThatLeavesPutsTheOthersBackAtTheirSavedRectangles)
{
    ToolbarLikeBar bars[3];
    for (int i = 0; i < 3; i++)
    {
        ASSERT_TRUE(bars[i].CreateIn(&frame, firstId + i));
        DockInTopRow(frame, bars[i], 150 * i);
    }
    CVrxPDockBarRow* pRow = bars[1].GetDockBarRow();
    pRow->OffsetBar(&bars[1], 20, TRUE);
    bars[1].SetWindowPos(nullptr, 0, 0, 100, 20, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_EQ(CRect(170, 0, 270, 20), InTop(bars[1]));

    Top()->RemoveBar(&bars[2]);
    EXPECT_EQ(CRect(0, 0, 100, 26), InTop(bars[0]));
    EXPECT_EQ(CRect(150, 0, 250, 26), InTop(bars[1]));
}

// The saved rectangles move with their row: after the row before it went,
// a bar put back at its saved rectangle stays in its row.
TEST_F(DockBarRowStretchTest, SavedRectanglesFollowTheirRowWhenItMoves)
{
    ToolbarLikeBar first(100, 30);
    ToolbarLikeBar a;
    ToolbarLikeBar b;
    ASSERT_TRUE(first.CreateIn(&frame, firstId));
    ASSERT_TRUE(a.CreateIn(&frame, firstId + 1));
    ASSERT_TRUE(b.CreateIn(&frame, firstId + 2));
    frame.GetBarManager().DockControlBar(&first, CVrxPDockBar::idTop, nullptr);
    frame.GetBarManager().DockControlBar(&a, CVrxPDockBar::idTop, nullptr);
    DockInTopRow(frame, b, 150, 30);
    CVrxPDockBarRow* pRow = a.GetDockBarRow();
    ASSERT_EQ(pRow, b.GetDockBarRow());
    ASSERT_EQ(30, pRow->GetOffset());

    Top()->RemoveBar(&first);
    ASSERT_EQ(0, pRow->GetOffset());
    pRow->OffsetBar(&a, 20, TRUE);
    Top()->RemoveBar(&b);
    EXPECT_EQ(CRect(0, 0, 100, 26), InTop(a));
    EXPECT_EQ(26, Top()->GetThickness());
}
// Gives none of its length away, whatever its minimum.
class RigidBar : public ToolbarLikeBar
{
public:
    int GetSpareLength() const override { return 0; }
};

// Fitted again to a row of unchanged length after the last bar grew past
// its end, the row asks each bar what it can give: the first bar, which
// may not shrink, keeps its length and the last bar gives what is lacking.
TEST_F(DockBarRowStretchTest, FittingTheRowAsksEachBarWhatItCanGive)
{
    RigidBar first;
    ToolbarLikeBar bars[2];
    ASSERT_TRUE(first.CreateIn(&frame, firstId));
    DockInTopRow(frame, first, 0);
    for (int i = 0; i < 2; i++)
    {
        ASSERT_TRUE(bars[i].CreateIn(&frame, firstId + 1 + i));
        DockInTopRow(frame, bars[i], 100 * (i + 1));
    }
    bars[1].SetWindowPos(nullptr, 0, 0, 250, 26, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    first.GetDockBarRow()->FitBars();
    EXPECT_EQ(CRect(0, 0, 100, 26), InTop(first));
    EXPECT_EQ(CRect(100, 0, 200, 26), InTop(bars[0]));
    EXPECT_EQ(CRect(200, 0, 400, 26), InTop(bars[1]));
}
} // namespace
