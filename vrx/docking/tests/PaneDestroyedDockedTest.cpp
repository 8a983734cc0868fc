// A docked pane destroyed while its frame lives (a plug-in closing its
// pane) leaves the docked panes tiling their area at once: no layout of the
// frame follows the destruction.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/FloatingFrameTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{
// Left, Middle below it, Bottom below Middle, at the frame's left edge.
class Column
{
public:
    // This is no constructor because GoogleTest's fatal assertions need a function returning void.
    // The caller has to check for a fatal failure afterwards.
    void Open()
    {
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        ASSERT_TRUE(DockPaneColumn(frame, panes, 3));
        // Taken once from the first pane, which no case destroys or floats, so it can still be
        // used after another pane has gone.
        manager = panes.front()->GetDefaultSlider()->GetContainerManager();
    }
    ~Column() { frame.DestroyWindow(); }

    // The shown docked panes and inner sliders: inside rect, no two
    // overlapping, covering it whole.
    void ExpectTiles(const CRect& rect)
    {
        std::vector<CRect> parts;
        for (const auto& pane : panes)
            if (pane->GetSafeHwnd() != NULL && pane->IsDocked() && pane->IsWindowVisible())
                parts.push_back(RectInClient(pane->GetSafeHwnd(), frame));
        // The sliders between panes take up room too; without them the sum of the parts would fall
        // short.
        for (CVrxPSlider* pSlider : manager->GetSliders())
            if (pSlider->IsWindowVisible())
                parts.push_back(RectInClient(pSlider->GetSafeHwnd(), frame));
        long long nCovered = 0;
        for (size_t i = 0; i < parts.size(); ++i)
        {
            CRect inside;
            inside.IntersectRect(parts[i], rect);
            EXPECT_EQ(parts[i], inside) << "part " << i << " lies outside";
            nCovered += (long long)parts[i].Width() * parts[i].Height();
            for (size_t j = i + 1; j < parts.size(); ++j)
            {
                CRect overlap;
                // Rectangles that only share an edge do not intersect, so touching neighbours
                // pass.
                EXPECT_FALSE(overlap.IntersectRect(parts[i], parts[j])) << "parts " << i << " and " << j;
            }
        }
        // With all parts inside and none overlapping, equal areas mean no gap. In an area 200 by
        // 400 the parts must add up to 80000; an uncovered strip 4 high would leave 79200.
        EXPECT_EQ((long long)rect.Width() * rect.Height(), nCovered);
        if (::testing::Test::HasFailure())
            for (const CRect& part : parts)
                std::printf("(%ld, %ld, %ld, %ld)\n", part.left, part.top, part.right, part.bottom);
    }

    DockingTestFrame frame;
    std::vector<std::unique_ptr<CVrxPDockingControlBar>> panes;
    CVrxPBarContainerManager* manager = nullptr;
};

TEST(PaneDestroyedDockedTest, TheOthersTileTheirAreaAtOnce)
{
    // The index destroyed counts from the top: 2 is Bottom, 1 is Middle. In the second case Bottom
    // floats first, so Middle is alone in their node when it goes.
    const struct
    {
        const char* name;
        bool bottomFloatsFirst;
        size_t destroyed;
    } cases[] = {
        {"its neighbour in the node takes the node", false, 2},
        {"its node is left empty, remembered by a floating pane", true, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Column column;
        column.Open();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        if (c.bottomFloatsFirst)
        {
            ASSERT_TRUE(column.panes[2]->FloatPane());
            column.frame.RecalcLayout();
        }
        // The union of the docked panes also spans the sliders between them. It is measured before
        // the destruction, as the room the remaining panes must fill.
        CRect area;
        for (const auto& pane : column.panes)
            if (pane->IsDocked())
                area.UnionRect(area, RectInClient(pane->GetSafeHwnd(), column.frame));
        // Guards against a column that covers only a small part of the 400 high client area.
        ASSERT_GT(area.Height(), 300);
        column.panes[c.destroyed]->DestroyWindow();
        column.ExpectTiles(area);
    }
}
} // namespace
