// A tree of twenty panes laid out through the ordered batch ends every pane
// and slider where the system's batch in the layout's own order ends them.

#include "docking/containers/tests/ContainerTestSite.h"
#include "docking/moves/CVrxPWindowMoveBatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// Writes the rectangles of the panes, then of the manager's sliders, into one text. They are
// relative to the site, so two sites at different places on the screen compare equal if both were
// built in the same order.
std::string Describe(const ContainerTestSite& site)
{
    std::string text;
    const auto add = [&](const CWnd* pWnd) {
        const CRect rect = site.InSite(pWnd);
        text += std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) + "," +
                std::to_string(rect.bottom) + "; ";
    };
    for (const auto& pane : site.panes)
        add(pane.get());
    for (const CVrxPSlider* pSlider : site.Manager()->GetSliders())
        add(pSlider);
    return text;
}

TEST(ContainerLayoutOrderTest, EveryPaneAndSliderEndsWhereTheLayoutsOwnOrderEndsIt)
{
    ContainerTestSite given;
    ContainerTestSite ordered;
    ASSERT_TRUE(given.BuildTwentyPanes());
    ASSERT_TRUE(ordered.BuildTwentyPanes());
    // Both sites must start alike, or a later difference would say nothing about the order of the
    // moves.
    ASSERT_EQ(Describe(given), Describe(ordered));

    using Step = std::function<void(ContainerTestSite&, HDWP&)>;
    // The width is that of the panes alone, and the default slider's thickness is added to it: 760
    // with a slider of 4 gives 764. The handle is taken back because deferring a move may return
    // another one.
    const auto resize = [](int nWidth, int nHeight) -> Step {
        return [=](ContainerTestSite& site, HDWP& hdwp) {
            CRect rect(0, 0, nWidth + ContainerTestSite::thickness, nHeight);
            site.site.ClientToScreen(&rect);
            hdwp = site.defaultSlider->RepositionPanes(rect, hdwp);
        };
    };
    const auto stretch = [](int nEdge, BOOL bGrow) -> Step {
        return [=](ContainerTestSite& site, HDWP& hdwp) { site.Manager()->StretchRoot(nEdge, bGrow, 8, hdwp); };
    };
    const struct
    {
        const char* name;
        Step step;
    } steps[] = {
        {"narrower and lower", resize(760, 860)},
        {"wider and taller", resize(800, 900)},
        {"much narrower", resize(500, 900)},
        {"much lower", resize(500, 500)},
        {"the right edge stretched", stretch(WMSZ_RIGHT, TRUE)},
        {"the right edge drawn in", stretch(WMSZ_RIGHT, FALSE)},
        {"the bottom edge drawn in", stretch(WMSZ_BOTTOM, FALSE)},
    };
    // The steps build on each other: each starts from the layout the one before left in both
    // sites.
    for (const auto& s : steps)
    {
        HDWP hdwp = ::BeginDeferWindowPos(40);
        s.step(given, hdwp);
        // A null handle means that a deferred move failed and the system dropped the batch, so
        // there is nothing left to end.
        ASSERT_NE(HDWP(NULL), hdwp) << s.name;
        ::EndDeferWindowPos(hdwp);

        CVrxPWindowMoveBatch batch(40);
        // The same step now fills the ordered batch through its handle. Windows move only in
        // Apply, which must get the handle as the step left it and must come before the
        // comparison.
        hdwp = batch.GetHandle();
        s.step(ordered, hdwp);
        batch.Apply(hdwp);
        EXPECT_EQ(Describe(given), Describe(ordered)) << s.name;
    }
}
} // namespace
