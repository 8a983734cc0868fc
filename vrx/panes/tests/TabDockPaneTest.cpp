// Docking one tab of a group: a tab of a floating group leaves the group
// for the place it was docked at, the others floating on together; a tab of
// a docked group is docked already and stays.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/tests/DockingTestBars.h"
#include "foundation/VrxPLibrary.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "tests/RealInput.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
// Docks three panes at three different sides, Alpha left, Beta right and Gamma bottom, so that the
// side a pane comes back to shows whether its own place was remembered. The group is built inside
// the tests, because one of them needs it floating and the other docked.
class TabDockPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.CreateWithClient(600, 400));
        const struct
        {
            CVrxPDockingControlBar* pPane;
            const char* name;
            DWORD side;
        } panes[] = {{&alpha, "Alpha", CBRS_ALIGN_LEFT}, {&beta, "Beta", CBRS_ALIGN_RIGHT},
                     {&gamma, "Gamma", CBRS_ALIGN_BOTTOM}};
        UINT nId = 231;
        for (const auto& pane : panes)
        {
            // The side bit in the style differs per pane, while the ids count up from 231, so
            // Gamma gets 233.
            ASSERT_TRUE(pane.pPane->Create(pane.name, &frame, CSize(150, 150), TRUE, nId++,
                                           WS_CHILD | WS_VISIBLE | pane.side, 0x20, 0xF));
            pane.pPane->EnableDocking(CBRS_ALIGN_ANY);
            frame.PlaceBarDocked(pane.pPane);
            ASSERT_TRUE(pane.pPane->IsDocked());
        }
        frame.RecalcLayout();
    }
    // The pane objects are members and outlive this call, so the frame's window goes while they
    // still exist.
    void TearDown() override { frame.DestroyWindow(); }

    // All three float, then Beta and Gamma join Alpha's tabs.
    CVrxPBaseTabbedBar* FloatingGroup()
    {
        // EXPECT is used here because the ASSERT macros return without a value and do not compile
        // in a function that returns a pointer.
        EXPECT_TRUE(alpha.FloatPane(CRect(120, 120, 320, 300)));
        EXPECT_TRUE(beta.FloatPane(CRect(360, 140, 560, 320)));
        EXPECT_TRUE(gamma.FloatPane(CRect(200, 300, 400, 420)));
        EXPECT_EQ(&beta, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
        EXPECT_EQ(&gamma, gamma.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
        // The group is asked for anew on each pass, as it, its mini frame and the first painting
        // may come only while messages are pumped. The return value can still be null, which the
        // caller has to check.
        windriver::pump_until([this] {
            CVrxPBaseTabbedBar* pGroup = alpha.GetTabbedBar();
            return pGroup != nullptr && pGroup->GetMiniFrame() != nullptr &&
                   windriver::painted(*pGroup->GetMiniFrame());
        });
        return alpha.GetTabbedBar();
    }

    DockingTestFrame frame;
    CVrxPDockingControlBar alpha;
    CVrxPDockingControlBar beta;
    CVrxPDockingControlBar gamma;
};

TEST_F(TabDockPaneTest, ATabOfAFloatingGroupDocksAloneAtItsSide)
{
    const struct
    {
        CVrxPDockingControlBar* pPane;
        DWORD side;
    } cases[] = {{&beta, CBRS_ALIGN_RIGHT}, {&gamma, CBRS_ALIGN_BOTTOM}};
    CVrxPBaseTabbedBar* pGroup = FloatingGroup();
    ASSERT_NE(nullptr, pGroup);
    ASSERT_EQ(3, pGroup->GetTabCount());
    int nTabsLeft = 3;
    // The cases build on one another: Beta's docking leaves two tabs, Gamma's leaves one, so their
    // order matters to nTabsLeft.
    for (const auto& c : cases)
    {
        CString name;
        c.pPane->GetWindowText(name);
        SCOPED_TRACE(static_cast<LPCTSTR>(name));
        c.pPane->DockPane();
        windriver::pump_until([&] { return c.pPane->IsDocked(); });
        nTabsLeft--;
        EXPECT_EQ(nullptr, c.pPane->GetTabbedBar());
        EXPECT_TRUE(c.pPane->IsDocked());
        EXPECT_FALSE(c.pPane->IsFloating());
        EXPECT_EQ(&frame, c.pPane->GetParent());
        EXPECT_TRUE(c.pPane->IsCaptionShown());
        EXPECT_TRUE(c.pPane->IsWindowVisible());
        ASSERT_NE(nullptr, c.pPane->GetDefaultSlider());
        EXPECT_EQ(c.side, c.pPane->GetDefaultSlider()->GetAlignment());
        // Stops the test if the group's window is gone, before the lines below ask the group
        // anything more.
        ASSERT_TRUE(::IsWindow(pGroup->GetSafeHwnd()));
        EXPECT_TRUE(pGroup->IsFloating()) << "the rest of the group floats on";
        EXPECT_EQ(nTabsLeft, pGroup->GetTabCount());
    }
    // Alpha is now the single tab, and a group of one is still a group.
    EXPECT_EQ(pGroup, alpha.GetTabbedBar());
}

TEST_F(TabDockPaneTest, ATabOfADockedGroupStaysInIt)
{
    ASSERT_EQ(&beta, beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    CVrxPBaseTabbedBar* pGroup = alpha.GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    frame.RecalcLayout();
    // Measured after the layout is recalculated, so that a difference found later comes from
    // DockPane and not from a layout still pending.
    const CRect rectGroup = RectInClient(pGroup->GetSafeHwnd(), frame);
    beta.DockPane();
    windriver::pump_until([&] { return beta.GetTabbedBar() == pGroup && windriver::painted(frame); });
    EXPECT_EQ(pGroup, beta.GetTabbedBar());
    EXPECT_EQ(2, pGroup->GetTabCount());
    EXPECT_EQ(rectGroup, RectInClient(pGroup->GetSafeHwnd(), frame));
}
} // namespace
