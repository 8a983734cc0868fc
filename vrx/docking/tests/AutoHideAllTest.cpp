// Ctrl with a pane's pin, by real input: on a docked pane every shown pane
// of its slider hides at its side; on an auto-hidden pane every group of
// its strip comes back. Without Ctrl the pin acts on its own pane only.

#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/PaneButtonPoint.h"
#include "docking/tests/RealInput.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using realinput::InputStep;
using realinput::Play;

// Clicks the caption pin of docked and auto-hidden panes with real mouse input, with and without
// Ctrl, and compares which panes end up hidden. SetUp builds a frame with three panes in one
// slider and a fourth in another, so that a Ctrl click has neighbours to reach and one pane to
// leave alone. A test brings the panes into the state it needs, calls ClickPin, runs messages
// until the clicked pane has switched mode, and then reads the outcome through Hidden and the
// strip's counts. The animation switch is static and outlives the fixture, so it is saved first
// and put back in TearDown.
class AutoHideAllTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedAnimationOff = CVrxPAutoHideDockBar::slideAnimationOff;
        CVrxPAutoHideDockBar::slideAnimationOff = TRUE;
        ASSERT_TRUE(frame.CreateWithClient(640, 480));
        frame.SetForegroundWindow();
        frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
        // Titles and sides run parallel to the panes array, and the named references rely on the
        // same order: index 1 is "Tools", on the left, with ID 602.
        const char* titles[] = {"Output", "Tools", "Find", "Properties"};
        const DWORD sides[] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_LEFT, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
        for (int i = 0; i < 4; i++)
        {
            ASSERT_TRUE(panes[i].Create(titles[i], &frame, CSize(160, 160), TRUE, 601 + i,
                                        WS_CHILD | WS_VISIBLE | sides[i], 0x20, 0xF));
            panes[i].EnableDocking(CBRS_ALIGN_ANY);
        }
        // Output, Tools and Find share the left slider; Properties has the
        // right one.
        frame.PlaceBarDocked(&output);
        ASSERT_TRUE(output.IsDocked());
        frame.PlaceBarDocked(&properties);
        ASSERT_TRUE(properties.IsDocked());
        // Each pane docks beside one that is already docked, so the order Output, Tools, Find
        // matters.
        ASSERT_TRUE(tools.DockBesidePane(&output, CBRS_ALIGN_BOTTOM, nullptr));
        ASSERT_TRUE(find.DockBesidePane(&tools, CBRS_ALIGN_BOTTOM, nullptr));
        ASSERT_EQ(output.GetDefaultSlider(), tools.GetDefaultSlider());
        ASSERT_EQ(output.GetDefaultSlider(), find.GetDefaultSlider());
        windriver::pump_until_painted(frame);
    }
    void TearDown() override
    {
        CVrxPAutoHideDockBar::slideAnimationOff = savedAnimationOff;
        frame.DestroyWindow();
    }

    CVrxPAutoHideDockBar* Strip(DWORD dwSide) { return frame.GetBarManager().AutoHideBarFor(dwSide); }
    // A click on the pin, with Ctrl held around it or not.
    void ClickPin(const CVrxPDockingControlBar& pane, bool bCtrl)
    {
        const CPoint pin = CaptionButtonPoint(pane, CVrxPMiniFrameTitleButton::hitPin);
        // The point (-1, -1) stands for no pin found on the caption; the check ends the helper
        // before any mouse input is sent there.
        ASSERT_NE(CPoint(-1, -1), pin);
        const std::vector<InputStep> steps = {
            {InputStep::move, pin}, {InputStep::press, pin}, {InputStep::release, pin}};
        Play(bCtrl ? realinput::HoldingCtrl(steps, 1) : steps);
    }
    // The titles of the auto-hidden panes, in pane order.
    std::string Hidden() const
    {
        // Titles are joined by single spaces with none in front: Output and Find hidden give
        // "Output Find", and no hidden pane gives an empty text.
        std::string text;
        for (const CVrxPDockingControlBar& pane : panes)
            if (pane.IsAutoHideMode())
            {
                CString title;
                pane.GetWindowText(title);
                text += (text.empty() ? "" : " ") + std::string(title);
            }
        return text;
    }

    DockingTestFrame frame;
    CVrxPDockingControlBar panes[4];
    CVrxPDockingControlBar& output = panes[0];
    CVrxPDockingControlBar& tools = panes[1];
    CVrxPDockingControlBar& find = panes[2];
    CVrxPDockingControlBar& properties = panes[3];
    BOOL savedAnimationOff = FALSE;
};

// One click on Output's pin: the state set up before it and the result expected on the left strip.
struct PinCase
{
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    bool ctrl;
    // Tools does not take part in hiding them all.
    bool toolsStaysOut;
    // Find was closed before the click.
    bool findClosed;
    // Compared with Hidden() as a whole, so the titles must stand in pane order.
    const char* hidden;
    int buttons;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class PinClickTest : public AutoHideAllTest, public ::testing::WithParamInterface<PinCase>
{
};

TEST_P(PinClickTest, ThePinOnADockedPane)
{
    if (GetParam().toolsStaysOut)
        tools.SetAllowsAutoHideAll(FALSE);
    if (GetParam().findClosed)
        find.ShowPane(FALSE);
    ClickPin(output, GetParam().ctrl);
    // Only Output is waited for. The checks below read the other panes without a further wait, so
    // they too must have switched by then.
    ASSERT_TRUE(windriver::pump_until([this] { return output.IsAutoHideMode() != FALSE; }, 5000)) << "the pin hid Output";
    EXPECT_EQ(GetParam().hidden, Hidden());
    EXPECT_FALSE(output.IsWindowVisible());
    EXPECT_FALSE(properties.IsAutoHideMode()) << "another slider's pane stays";
    EXPECT_TRUE(properties.IsWindowVisible());
    if (GetParam().findClosed)
    {
        EXPECT_FALSE(find.IsPaneVisible()) << "a closed pane stays closed";
    }
    CVrxPAutoHideDockBar* pStrip = Strip(CBRS_ALIGN_LEFT);
    ASSERT_NE(nullptr, pStrip);
    EXPECT_EQ(GetParam().buttons, pStrip->GetButtonCount());
}

// Each hidden pane has its own button, so the count matches the titles: Ctrl hides the slider's
// three, and Tools staying out or Find being closed leaves 3 - 1 = 2.
INSTANTIATE_TEST_SUITE_P(
    Clicks, PinClickTest,
    ::testing::Values(PinCase{"Plain", false, false, false, "Output", 1},
                      PinCase{"WithCtrl", true, false, false, "Output Tools Find", 3},
                      PinCase{"WithCtrlAPaneStaysOut", true, true, false, "Output Find", 2},
                      PinCase{"WithCtrlAClosedPane", true, false, true, "Output Tools", 2}),
    [](const ::testing::TestParamInfo<PinCase>& info) { return std::string(info.param.name); });

// Ctrl with the pin of a slid-in pane brings back every group of its strip;
// without Ctrl only its own.
TEST_F(AutoHideAllTest, ThePinOnAnAutoHiddenPaneWithCtrlBringsBackTheWholeStrip)
{
    // Both rounds use the same frame and panes, so the first must end with all three docked in one
    // slider again.
    for (const bool bCtrl : {false, true})
    {
        SCOPED_TRACE(bCtrl ? "with Ctrl" : "plain");
        for (CVrxPDockingControlBar* pPane : {&output, &tools, &find})
            ASSERT_TRUE(pPane->SwitchAutoHide(TRUE));
        CVrxPAutoHideDockBar* pStrip = Strip(CBRS_ALIGN_LEFT);
        ASSERT_NE(nullptr, pStrip);
        // Switched one by one, the panes form three groups; a plain click then leaves 3 - 1 = 2
        // and a Ctrl click 0.
        ASSERT_EQ(3, pStrip->GetToolBarCount());
        // The pin can be clicked only while the pane is in view. ClickPin takes its screen point
        // right afterwards without a wait, so the pane must not still be sliding.
        pStrip->ShowPane(&tools, TRUE);
        ASSERT_TRUE(tools.IsWindowVisible());
        ClickPin(tools, bCtrl);
        ASSERT_TRUE(windriver::pump_until([this] { return !tools.IsAutoHideMode(); }, 5000)) << "the pin docked Tools";
        EXPECT_EQ(bCtrl ? "" : "Output Find", Hidden());
        // The strip is read even after its last group has gone, so it has to outlive its groups.
        EXPECT_EQ(bCtrl ? 0 : 2, pStrip->GetToolBarCount());
        EXPECT_TRUE(tools.IsWindowVisible());
        ASSERT_NE(nullptr, tools.GetDefaultSlider());
        EXPECT_FALSE(tools.GetDefaultSlider()->IsAutoHidden()) << "docked, out of its auto-hide slider";
        for (CVrxPDockingControlBar* pPane : {&output, &find})
        {
            // True only in the plain round, where Output and Find are still hidden; after a Ctrl
            // click they are docked already and only the slider is compared.
            if (pPane->IsAutoHideMode())
            {
                ASSERT_TRUE(pPane->SwitchAutoHide(FALSE));
            }
            EXPECT_EQ(tools.GetDefaultSlider(), pPane->GetDefaultSlider()) << "back in one slider";
        }
    }
}
} // namespace
