#include "docking/CVrxPDockingControlBar.h"

#include "docking/tests/DockingTestBars.h"
#include "foundation/CVrxPGlobals.h"
#include "themes/CVrxPVisualManager.h"

#include <gtest/gtest.h>

// A look that gives docking captions three more pixels.
class DeepPaneCaptionLook : public CVrxPVisualManager
{
    DECLARE_DYNCREATE(DeepPaneCaptionLook)
public:
    int QueryDockingCaptionExtraHeight() override { return 3; }
};
IMPLEMENT_DYNCREATE(DeepPaneCaptionLook, CVrxPVisualManager)

namespace
{
class PaneCaptionTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(frame.CreateWithClient(560, 420)); }
    void TearDown() override
    {
        CVrxPVisualManager::SelectClass(nullptr);
        frame.DestroyWindow();
    }

    void AddPane()
    {
        ASSERT_TRUE(pane.Create("Output", &frame, CSize(200, 150), TRUE, 32804, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                                32, 15));
        ASSERT_TRUE(frame.PlaceBarDocked(&pane));
    }
    // How far the client area starts below the window's top.
    int ClientOffset()
    {
        CRect rectWindow;
        pane.GetWindowRect(&rectWindow);
        CPoint origin(0, 0);
        pane.ClientToScreen(&origin);
        return origin.y - rectWindow.top;
    }

    DockingTestFrame frame;
    CVrxPDockingControlBar pane;
};

// The caption is the library's text height (the regular font with its
// margin) and 2 x 2 + 1 more; the look adds its own extra height, and the
// caption takes it as soon as the pane is measured again.
TEST_F(PaneCaptionTest, IsTheTextHeightWithItsMarginsAndTheLooksExtra)
{
    AddPane();
    const int nBase = VrxPGlobals().textHeight + 5;
    EXPECT_EQ(nBase, ClientOffset());
    EXPECT_EQ(0, pane.GetStyle() & WS_CAPTION) << "the pane draws its caption itself";

    CVrxPVisualManager::SelectClass(RUNTIME_CLASS(DeepPaneCaptionLook));
    pane.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(nBase + 3, ClientOffset());

    // As a tab the pane shows no caption; out of the group it shows it again.
    pane.SetCaptionShown(FALSE);
    EXPECT_EQ(0, ClientOffset());
    pane.SetCaptionShown(TRUE);
    EXPECT_EQ(nBase + 3, ClientOffset());

    CVrxPVisualManager::SelectClass(nullptr);
    pane.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(nBase, ClientOffset()) << "and back with the base look";
}
} // namespace
