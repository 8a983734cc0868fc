// A stretched toolbar repaints at once only when its client area no longer
// has the width its buttons were laid out for.

#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include "TestMdiFrame.h"

#include <gtest/gtest.h>

namespace
{
const DWORD barStyle = 0x50402808;

class PaintCountingBar : public CVrxPToolBar
{
public:
    int paints = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT)
            paints++;
        return CVrxPToolBar::WindowProc(message, wParam, lParam);
    }
};

class BaseToolBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "stretch", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 360)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, barStyle, 0xE820));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        for (UINT nID = 401; nID < 405; nID++)
            bar.InsertButtonCopy(CVrxPToolbarButton(nID, -1, "Button", FALSE, TRUE));
        ASSERT_TRUE(frame.PlaceBarDocked(&bar));
        frame.ShowWindow(SW_SHOW);
        frame.RecalcLayout();
        PumpMessages();
    }
    void TearDown() override
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    TestMdiFrame frame;
    PaintCountingBar bar;
};
} // namespace

TEST_F(BaseToolBarTest, RepaintsAtOnceOnlyWhenTheClientWidthLeftTheLayoutWidth)
{
    ASSERT_TRUE(bar.IsKindOf(RUNTIME_CLASS(CVrxPBaseToolBar)));
    CRect rectClient;
    bar.GetClientRect(&rectClient);
    const struct
    {
        int layoutWidth;
        int paints;
    } cases[] = {{rectClient.Width(), 0}, {rectClient.Width() + 30, 1}, {rectClient.Width() - 1, 1}};
    for (const auto& c : cases)
    {
        bar.UpdateWindow();
        bar.SetLayoutRectSize(c.layoutWidth, rectClient.Height());
        bar.paints = 0;
        bar.OnStretchApplied(-10);
        EXPECT_EQ(c.paints, bar.paints) << c.layoutWidth;
    }
}
