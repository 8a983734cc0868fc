// Auto-hidden tab groups in a frame's stored layout: after a restart the
// strip holds the same groups with the same active members, and a group
// comes back as one tab group; group flags that make no whole groups are
// mended on the way in.

#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockStateRecord.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/StoredDockState.h"
#include "foundation/VrxPLibrary.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "panes/tests/AutoHideGroupText.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <string>
#include <vector>

namespace
{
// The root is what SHDeleteKey removes; the profile is the same key with a closing backslash, the
// form in which the layout functions take it.
const char autoHideLayoutRoot[] = "Software\\korvo vrx auto-hide layout tests";
const char autoHideLayoutProfile[] = "Software\\korvo vrx auto-hide layout tests\\";
const int autoHideLayoutFrameIndex = 7;

// Delta hidden alone at the bottom, then Alpha, Beta and Gamma, tabs of one
// group with Beta shown, hidden as a group.
struct HiddenGroupLayout
{
    // The destructor destroys the frame's window while the pane objects still exist, since members
    // go only after the destructor's body has run.
    DockingTestFrame frame;
    CVrxPDockingControlBar panes[4];
    CVrxPDockingControlBar& alpha = panes[0];
    CVrxPDockingControlBar& beta = panes[1];
    CVrxPDockingControlBar& gamma = panes[2];
    CVrxPDockingControlBar& delta = panes[3];

    // Gives the panes the ids 701 to 704 in the order of the titles. Both the storing and the
    // restoring frame are built this way, so the ids in the stored records name the same panes in
    // each.
    bool Open()
    {
        if (!frame.CreateWithClient(640, 480))
            return false;
        frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
        const char* titles[] = {"Alpha", "Beta", "Gamma", "Delta"};
        for (int i = 0; i < 4; i++)
        {
            if (!panes[i].Create(titles[i], &frame, CSize(140, 140), TRUE, 701 + i,
                                 WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 0x20, 0xF))
                return false;
            panes[i].EnableDocking(CBRS_ALIGN_ANY);
            frame.PlaceBarDocked(&panes[i]);
            if (!panes[i].IsDocked())
                return false;
        }
        return true;
    }
    // Beta joins with TRUE and becomes the shown tab; Gamma joins with FALSE and leaves Beta
    // shown. Delta is hidden before the group, which puts it first on the strip.
    bool HideAsGroups()
    {
        if (beta.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, TRUE, nullptr) != &beta ||
            gamma.JoinIntoTabs(&alpha, CVrxPControlBar::dockByMouse, FALSE, nullptr) != &gamma)
            return false;
        return delta.SwitchAutoHide(TRUE) && alpha.GetTabbedBar()->SwitchAutoHide(TRUE);
    }
    CVrxPAutoHideDockBar* Strip() { return frame.GetBarManager().AutoHideBarFor(CBRS_ALIGN_BOTTOM); }
    ~HiddenGroupLayout()
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }
};

class AutoHideGroupLayoutTest : public ::testing::Test
{
protected:
    // Clearing the key before each test as well as after it keeps a layout left by an interrupted
    // run from being read.
    void SetUp() override
    {
        VrxPStartLibrary();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, autoHideLayoutRoot);
    }
    void TearDown() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, autoHideLayoutRoot); }

    // The first frame is a local object, so it is destroyed before a test opens the second one. In
    // the member text, f marks the first of a group, l the last and a the active one; Delta, alone
    // in its group, is all three.
    void StoreTheGroups()
    {
        HiddenGroupLayout first;
        ASSERT_TRUE(first.Open());
        ASSERT_TRUE(first.HideAsGroups());
        ASSERT_EQ("Delta:fla Alpha:f Beta:a Gamma:l", StripMembers(first.Strip()));
        ASSERT_TRUE(first.frame.GetBarManager().SaveState(autoHideLayoutProfile, autoHideLayoutFrameIndex));
    }
    // Uses EXPECT because a function that returns a value cannot contain an ASSERT.
    static CVrxPDockStateRecord StoredRecord()
    {
        const std::vector<BYTE> stream = ReadStoredDockState(autoHideLayoutProfile, autoHideLayoutFrameIndex);
        CVrxPDockStateRecord record;
        EXPECT_TRUE(record.Read(stream.data(), stream.size(), TRUE));
        return record;
    }
    // A second frame, as after a restart, reads the stored layout.
    static void Restore(HiddenGroupLayout& second)
    {
        // The panes have to exist before the layout is applied. LoadState reads the stored
        // records, and ApplyState then puts the panes where the records say.
        ASSERT_TRUE(second.Open());
        CVrxPFrameBarManager& manager = second.frame.GetBarManager();
        ASSERT_TRUE(manager.LoadState(autoHideLayoutProfile, autoHideLayoutFrameIndex));
        manager.ApplyState();
    }
};

TEST_F(AutoHideGroupLayoutTest, EachRecordCarriesItsToolbarsGroupFlags)
{
    StoreTheGroups();
    const CVrxPDockStateRecord record = StoredRecord();
    // Delta (704) is a whole group and has all three flags. Alpha (701) opens the next group, Beta
    // (702) is its active member and Gamma (703) closes it.
    const struct
    {
        int id;
        int first, last, active;
    } expected[] = {{704, 1, 1, 1}, {701, 1, 0, 0}, {702, 0, 0, 1}, {703, 0, 1, 0}};
    ASSERT_EQ(4u, record.autoHide.size());
    for (size_t i = 0; i < 4; i++)
    {
        SCOPED_TRACE(i);
        const CVrxPDockStateRecord::AutoHideRecord& stored = record.autoHide[i];
        EXPECT_EQ(expected[i].id, stored.id) << "in the strip's order";
        EXPECT_EQ(CVrxPDockStateRecord::alignBottom, stored.alignment);
        EXPECT_EQ(expected[i].first, stored.state[0]);
        EXPECT_EQ(expected[i].last, stored.state[1]);
        EXPECT_EQ(expected[i].active, stored.state[2]);
    }
}

TEST_F(AutoHideGroupLayoutTest, TheGroupsComeBackAfterARestartAndUnhideAsOneTabGroup)
{
    StoreTheGroups();
    HiddenGroupLayout second;
    Restore(second);
    CVrxPAutoHideDockBar* pStrip = second.Strip();
    ASSERT_NE(nullptr, pStrip);
    EXPECT_EQ("Delta:fla Alpha:f Beta:a Gamma:l", StripMembers(pStrip));
    for (CVrxPDockingControlBar& pane : second.panes)
    {
        EXPECT_TRUE(pane.IsAutoHideMode());
        EXPECT_FALSE(pane.IsWindowVisible());
    }

    // Gamma is neither the first nor the active member, so this shows that any toolbar of a group
    // brings back the whole group, with Beta still the shown tab.
    pStrip->UnhideGroup(pStrip->ToolBarOf(&second.gamma));
    EXPECT_EQ("Alpha Beta* Gamma", TabTitles(second.alpha)) << "one tab group, the active member shown";
    EXPECT_TRUE(second.delta.IsAutoHideMode()) << "a group of its own";
    EXPECT_EQ("Delta:fla", StripMembers(pStrip));
}

// One damaged set of flags, along with the strip text expected after loading it.
struct FlagsCase
{
    const char* name;
    // First, last and active of Delta, Alpha, Beta and Gamma as stored.
    int flags[4][3];
    const char* members;
};

class DamagedGroupFlagsTest : public AutoHideGroupLayoutTest, public ::testing::WithParamInterface<FlagsCase>
{
};

// Stores a sound layout, overwrites only the group flags in its record and writes it back, so
// whatever differs after the restart comes from the flags.
TEST_P(DamagedGroupFlagsTest, AreMendedIntoWholeGroups)
{
    StoreTheGroups();
    CVrxPDockStateRecord record = StoredRecord();
    ASSERT_EQ(4u, record.autoHide.size());
    for (size_t i = 0; i < 4; i++)
        for (int j = 0; j < 3; j++)
            record.autoHide[i].state[j] = GetParam().flags[i][j];
    WriteStoredDockState(autoHideLayoutProfile, autoHideLayoutFrameIndex, record.Write());

    HiddenGroupLayout second;
    Restore(second);
    CVrxPAutoHideDockBar* pStrip = second.Strip();
    EXPECT_EQ(GetParam().members, StripMembers(pStrip));
    // Every group unhides whole: no pane is left behind on the strip.
    ASSERT_NE(nullptr, pStrip);
    // Null stands for every group on the strip. Mended flags must cover each toolbar, or one would
    // stay behind and the count would not reach 0.
    pStrip->UnhideGroup(nullptr);
    EXPECT_EQ(0, pStrip->GetToolBarCount());
    for (CVrxPDockingControlBar& pane : second.panes)
        EXPECT_FALSE(pane.IsAutoHideMode());
}

// NoneSet becomes one group of all four, with the last member active for want of another. AllSet
// is valid as it stands: four groups of one. In TwoActive, Alpha, Beta and Gamma all claim to be
// active, and the first of them, Alpha, keeps the flag. In NoLastBeforeAFirst, Delta is not marked
// as last, but Alpha opens a new group right after it, so Delta is closed as a group of its own
// and becomes its active member.
INSTANTIATE_TEST_SUITE_P(
    Stored, DamagedGroupFlagsTest,
    ::testing::Values(FlagsCase{"NoneSet", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, "Delta:f Alpha: Beta: Gamma:la"},
                      FlagsCase{"AllSet", {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
                                "Delta:fla Alpha:fla Beta:fla Gamma:fla"},
                      FlagsCase{"TwoActive", {{1, 1, 1}, {1, 0, 1}, {0, 0, 1}, {0, 1, 1}},
                                "Delta:fla Alpha:fa Beta: Gamma:l"},
                      FlagsCase{"NoLastBeforeAFirst", {{1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                "Delta:fla Alpha:f Beta:a Gamma:l"}),
    [](const ::testing::TestParamInfo<FlagsCase>& info) { return std::string(info.param.name); });
} // namespace
