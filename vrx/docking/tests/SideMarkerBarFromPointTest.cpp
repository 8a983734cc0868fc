// The bar manager's rule for what lies under the cursor while the marker
// guide shows: a side marker hides the bars below it.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/smart/CVrxPSmartDockingGuide.h"
#include "docking/smart/CVrxPSmartDockingLayout.h"
#include "docking/tests/DockingTestBars.h"

#include <gtest/gtest.h>

namespace
{
class SideMarkerBarFromPointTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        ASSERT_TRUE(bottom.Create("Bottom", &frame, CSize(130, 130), TRUE, 700,
                                  WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 0x20, 0xF));
        bottom.EnableDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&bottom);
        ASSERT_TRUE(bottom.IsDocked());
        pBottom = &bottom;
    }
    void TearDown() override { frame.DestroyWindow(); }

    DockingTestFrame frame;
    CVrxPDockingControlBar bottom;
    CVrxPDockingControlBar* pBottom = nullptr;
};

// While a side marker of the guide is under the cursor no bar lies there:
// the drop goes to the frame's edge.
TEST_F(SideMarkerBarFromPointTest, ASideMarkerHidesTheBarsBelowIt)
{
    CVrxPFrameBarManager& manager = frame.GetBarManager();
    CRect rectBottom;
    pBottom->GetWindowRect(&rectBottom);
    const CPoint onBottom = rectBottom.CenterPoint();
    CVrxPSmartDockingGuide* pGuide = manager.ShowSmartDockingGuide(&frame, CBRS_ALIGN_ANY);
    ASSERT_NE(nullptr, pGuide);
    CRect rectArea = manager.GetInnerRect();
    frame.ClientToScreen(&rectArea);
    const struct
    {
        int nMarker;
        BOOL bFound;
    } cases[] = {{CVrxPSmartDockingLayout::sideBottom, FALSE}, {CVrxPSmartDockingLayout::none, TRUE}};
    for (const auto& c : cases)
    {
        CPoint pointMarker(-10000, -10000);
        if (c.nMarker != CVrxPSmartDockingLayout::none)
        {
            const RECT marker = CVrxPSmartDockingLayout::PlaceSideMarker(c.nMarker, rectArea);
            pointMarker = CPoint(marker.left + 10, marker.top + 10);
        }
        ASSERT_EQ(c.nMarker, pGuide->HitTestMarkers(pointMarker));
        EXPECT_EQ(c.bFound ? static_cast<CVrxPBaseControlBar*>(pBottom) : nullptr,
                  manager.BarFromPoint(onBottom, 0, TRUE, RUNTIME_CLASS(CVrxPDockingControlBar), TRUE, nullptr))
            << "marker " << c.nMarker;
    }
    pGuide->Hide();
}
} // namespace
