// A stretched toolbar repaints at once only when its client area no longer
// has the width its buttons were laid out for.

#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include "DockedBarFrame.h"

#include <gtest/gtest.h>

namespace
{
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

class BaseToolBarTest : public DockedBarTest<PaintCountingBar>
{
protected:
    BaseToolBarTest() : DockedBarTest("stretch", CRect(40, 40, 640, 360)) {}
    void SetUp() override
    {
        DockedBarTest::SetUp();
        if (HasFatalFailure())
            return;
        for (UINT nID = 401; nID < 405; nID++)
            bar.InsertButtonCopy(CVrxPToolbarButton(nID, -1, "Button", FALSE, TRUE));
        ASSERT_TRUE(DockAndShow(frame, bar));
    }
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
