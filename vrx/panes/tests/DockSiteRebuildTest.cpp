// A frame's docked panes, their sliders, container trees and a tab group
// stored, torn down with the frame, and loaded into a new frame whose
// panes start docked anywhere: the same places come back.

#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/containers/CVrxPBarContainer.h"
#include "docking/containers/CVrxPBarContainerManager.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/tests/DockingTestBars.h"
#include "foundation/VrxPLibrary.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "tests/RealInput.h"
#include "MessagePump.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <map>
#include <memory>
#include <vector>

namespace
{
// The key is named twice: without the closing backslash for deleting the whole tree, and with it
// as the prefix under which the state is saved and loaded.
const char testRoot[] = "Software\\korvo vrx rebuild tests";
const char profile[] = "Software\\korvo vrx rebuild tests\\";
// Saving and loading must use the same index, or the load would look for another frame's state.
const int frameIndex = 3;

// Where every pane, tab group and slider lies, in the frame's client area.
struct Layout
{
    // Keyed by control id. Panes 304 and 305 are not in here, because their place is that of their
    // group.
    std::map<int, CRect> panes;
    CRect group;
    std::vector<int> tabIds;
    // Stays -1, with an empty group rectangle and no ids, when pane 304 is in no tab group.
    int activeTab = -1;
    // The order is fixed, since whole lists are compared: the default slider of 301's side, its
    // visible inner sliders, then the same for 303's side.
    std::vector<CRect> sliders;
};

class DockSiteRebuildTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The stored state is deleted before the test as well as after it, so one left by a run
        // that was cut short cannot be loaded here.
        VrxPStartLibrary();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
        NewFrame();
    }
    void TearDown() override
    {
        TearDownFrame();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
    }

    void NewFrame()
    {
        frame = std::make_unique<DockingTestFrame>();
        ASSERT_TRUE(frame->CreateWithClient(800, 560));
    }
    // The window is destroyed while the pane objects still exist, then the panes are freed, and
    // the frame object that they were created with goes last. A frame that is absent or has no
    // window is tolerated, so calling this again does no harm.
    void TearDownFrame()
    {
        if (frame && frame->GetSafeHwnd() != NULL)
            frame->DestroyWindow();
        panes.clear();
        frame.reset();
    }
    // Each pane docked at a side of its own, as a program starts them
    // before its stored layout is loaded; ids in skip are not made.
    void NewPanes(DWORD dwSide, std::vector<int> skip = {})
    {
        for (int nId = 301; nId <= 305; nId++)
        {
            // A skipped id gets no entry in the map, which stands for a pane that the program no
            // longer has.
            if (std::find(skip.begin(), skip.end(), nId) != skip.end())
                continue;
            auto pane = std::make_unique<CVrxPDockingControlBar>();
            CString caption;
            caption.Format("Pane %d", nId);
            ASSERT_TRUE(pane->Create(caption, frame.get(), CSize(170, 170), TRUE, UINT(nId),
                                     WS_CHILD | WS_VISIBLE | dwSide, 0x20, 0xF));
            pane->EnableDocking(CBRS_ALIGN_ANY);
            frame->PlaceBarDocked(pane.get());
            ASSERT_TRUE(pane->IsDocked());
            // The map takes ownership once the pane has been created and docked.
            panes[nId] = std::move(pane);
        }
    }
    // Asking for an id that was not made throws, where the index operator would add an empty entry
    // and return a null pointer to follow.
    CVrxPDockingControlBar& Pane(int nId) { return *panes.at(nId); }

    // 301 above 302 at the left; 303 above a tab group of 304 and 305 at
    // the right; both inner sliders moved off the even split.
    void ArrangePanes()
    {
        // Each step builds on the one before: 303 must stand at the right before 304 can go below
        // it, and 304 must have its place before 305 can join it as a tab.
        ASSERT_TRUE(Pane(302).DockBesidePane(&Pane(301), CBRS_ALIGN_BOTTOM, nullptr));
        ASSERT_TRUE(Pane(303).DockAtFrameSide(CBRS_ALIGN_RIGHT, nullptr, 0, 0, 0, FALSE));
        ASSERT_TRUE(Pane(304).DockBesidePane(&Pane(303), CBRS_ALIGN_BOTTOM, nullptr));
        ASSERT_EQ(&Pane(305), Pane(305).JoinIntoTabs(&Pane(304), CVrxPControlBar::dockByMouse, TRUE, nullptr));
        frame->RecalcLayout();
        for (int nId : {301, 303})
        {
            // The panes of a side share one default slider, whose container manager holds the
            // splits between them. Two places one above the other make exactly one inner slider.
            CVrxPBarContainerManager* pManager = Pane(nId).GetDefaultSlider()->GetContainerManager();
            ASSERT_EQ(1u, pManager->GetSliders().size());
            HDWP hdwp = ::BeginDeferWindowPos(4);
            // The two sliders are moved by different amounts in opposite directions, so neither
            // side rests on the even split and a mix-up of the sides would show. The new window
            // positions take effect when the deferred batch is ended.
            pManager->OnSliderMoved(pManager->GetSliders().front(), nId == 301 ? 37 : -41, hdwp);
            ::EndDeferWindowPos(hdwp);
        }
        frame->RecalcLayout();
    }

    Layout Measure()
    {
        Layout layout;
        for (int nId : {301, 302, 303})
            layout.panes[nId] = RectInClient(Pane(nId).GetSafeHwnd(), *frame);
        // A pane outside a group returns null here and the group's fields keep their starting
        // values.
        if (CVrxPBaseTabbedBar* pGroup = Pane(304).GetTabbedBar())
        {
            layout.group = RectInClient(pGroup->GetSafeHwnd(), *frame);
            for (int i = 0; i < pGroup->GetTabCount(); i++)
                layout.tabIds.push_back(pGroup->GetTabBar(i)->GetDlgCtrlID());
            layout.activeTab = pGroup->GetActiveTab();
        }
        for (int nId : {301, 303})
        {
            // A pane without a default slider adds nothing to the list, so a lost one shows up as
            // a shorter list and not as a crash.
            CVrxPSlider* pDefault = Pane(nId).GetDefaultSlider();
            if (pDefault == nullptr)
                continue;
            layout.sliders.push_back(RectInClient(pDefault->GetSafeHwnd(), *frame));
            // Hidden inner sliders are left out, because they take part in no visible split.
            for (CVrxPSlider* pInner : pDefault->GetContainerManager()->GetSliders())
                if (pInner->IsWindowVisible())
                    layout.sliders.push_back(RectInClient(pInner->GetSafeHwnd(), *frame));
        }
        return layout;
    }

    // Reading the state and applying it are two steps. The panes must have been created
    // beforehand, as the stored layout refers to them by id and puts existing windows in place.
    // Waiting for the painting lets the layout settle before it is measured.
    void Load()
    {
        CVrxPFrameBarManager& manager = frame->GetBarManager();
        ASSERT_TRUE(manager.LoadState(profile, frameIndex));
        manager.ApplyState();
        windriver::pump_until_painted(*frame);
    }

    std::unique_ptr<DockingTestFrame> frame;
    std::map<int, std::unique_ptr<CVrxPDockingControlBar>> panes;
};

TEST_F(DockSiteRebuildTest, TwoSplitSidesAndATabGroupComeBackInTheirPlaces)
{
    NewPanes(CBRS_ALIGN_LEFT);
    ArrangePanes();
    const Layout stored = Measure();
    ASSERT_EQ(4u, stored.sliders.size()) << "two default sliders, each with an inner slider";
    ASSERT_EQ((std::vector<int>{304, 305}), stored.tabIds);
    // 305 joined last and is the active tab, at index 1.
    ASSERT_EQ(1, stored.activeTab);
    ASSERT_TRUE(frame->GetBarManager().SaveState(profile, frameIndex));

    TearDownFrame();
    NewFrame();
    // The new panes start at the bottom, not at the left as before, so the old places can only
    // come from the stored state.
    NewPanes(CBRS_ALIGN_BOTTOM);
    Load();

    const Layout loaded = Measure();
    for (int nId : {301, 302, 303})
        EXPECT_EQ(stored.panes.at(nId), loaded.panes.at(nId)) << "pane " << nId;
    EXPECT_EQ(stored.group, loaded.group);
    EXPECT_EQ(stored.tabIds, loaded.tabIds);
    EXPECT_EQ(stored.activeTab, loaded.activeTab);
    EXPECT_EQ(stored.sliders, loaded.sliders);
    // Equal rectangles could also come from separate sliders, so the panes of a side must share
    // the very same slider object, and the tab group must share 303's.
    EXPECT_EQ(Pane(301).GetDefaultSlider(), Pane(302).GetDefaultSlider());
    EXPECT_EQ(Pane(303).GetDefaultSlider(), Pane(304).GetTabbedBar()->GetDefaultSlider());
    // Inside a group a pane shows no caption of its own, while a pane docked by itself does.
    EXPECT_FALSE(Pane(304).IsCaptionShown());
    EXPECT_TRUE(Pane(301).IsCaptionShown());
}

// 305 floats off: the group keeps 304 as its only tab, in its place, and is
// stored and loaded as that one-tab group.
TEST_F(DockSiteRebuildTest, AGroupLeftWithOneTabStaysAGroupAndComesBackAsOne)
{
    NewPanes(CBRS_ALIGN_LEFT);
    ArrangePanes();
    CVrxPBaseTabbedBar* pGroup = Pane(304).GetTabbedBar();
    ASSERT_NE(nullptr, pGroup);
    // The group's place is noted before a tab leaves, to show that losing one does not move or
    // resize it.
    const CRect rectGroup = RectInClient(pGroup->GetSafeHwnd(), *frame);
    CPoint point(300, 200);
    // The floating rectangle is given in screen coordinates, so the point picked in the client
    // area is converted first.
    frame->ClientToScreen(&point);
    ASSERT_TRUE(Pane(305).FloatPane(CRect(point, CSize(180, 160))));
    frame->RecalcLayout();
    // The pointer is compared, so a new group made in the place of the old one would not pass.
    ASSERT_EQ(pGroup, Pane(304).GetTabbedBar()) << "one tab left, the group stays";
    EXPECT_FALSE(Pane(304).IsCaptionShown());
    EXPECT_EQ(rectGroup, RectInClient(pGroup->GetSafeHwnd(), *frame));
    const Layout stored = Measure();
    ASSERT_EQ(std::vector<int>{304}, stored.tabIds);
    ASSERT_TRUE(frame->GetBarManager().SaveState(profile, frameIndex));

    TearDownFrame();
    NewFrame();
    NewPanes(CBRS_ALIGN_BOTTOM);
    Load();

    const Layout loaded = Measure();
    EXPECT_EQ(stored.tabIds, loaded.tabIds);
    EXPECT_EQ(stored.activeTab, loaded.activeTab);
    EXPECT_EQ(stored.group, loaded.group);
    for (int nId : {301, 302, 303})
        EXPECT_EQ(stored.panes.at(nId), loaded.panes.at(nId)) << "pane " << nId;
    EXPECT_FALSE(Pane(304).IsCaptionShown());
    // 305 was created docked, so both its floating state and its absence from the group must come
    // from the load.
    EXPECT_TRUE(Pane(305).IsFloating());
    EXPECT_EQ(nullptr, Pane(305).GetTabbedBar());
}

// Each inner slider stops where it stopped before: its limits come from
// the loaded tree's nodes and the panes' minimum sizes.
TEST_F(DockSiteRebuildTest, TheInnerSlidersKeepTheirDragLimits)
{
    // Gathers lowest position, highest position and step for each inner slider, first of 301's
    // side and then of 303's. It looks the panes up anew at each call, so the same lambda works on
    // the rebuilt frame.
    const auto limits = [this] {
        std::vector<std::vector<int>> all;
        for (int nId : {301, 303})
        {
            CVrxPBarContainerManager* pManager = Pane(nId).GetDefaultSlider()->GetContainerManager();
            for (CVrxPSlider* pInner : pManager->GetSliders())
            {
                int nMin = 0;
                int nMax = 0;
                int nStep = 0;
                pManager->GetSliderLimits(pInner, nMin, nMax, nStep);
                all.push_back({nMin, nMax, nStep});
            }
        }
        return all;
    };
    NewPanes(CBRS_ALIGN_LEFT);
    ArrangePanes();
    const std::vector<std::vector<int>> stored = limits();
    ASSERT_EQ(2u, stored.size());
    // Guards the comparison at the end: limits that leave no room, such as three zeros, could
    // match without proving anything.
    for (const std::vector<int>& one : stored)
        ASSERT_LT(one[0], one[1]) << "a stored slider can move";
    ASSERT_TRUE(frame->GetBarManager().SaveState(profile, frameIndex));

    TearDownFrame();
    NewFrame();
    NewPanes(CBRS_ALIGN_BOTTOM);
    Load();
    EXPECT_EQ(stored, limits());
}

TEST_F(DockSiteRebuildTest, TheStoredTreeIsTheLoadedTree)
{
    NewPanes(CBRS_ALIGN_LEFT);
    ArrangePanes();
    ASSERT_TRUE(frame->GetBarManager().SaveState(profile, frameIndex));
    // The records are taken while the first frame still stands, since its managers go when it is
    // torn down. They are copies of the tree, not pointers into it.
    CVrxPDockStateRecord::ManagerRecord storedLeft;
    CVrxPDockStateRecord::ManagerRecord storedRight;
    Pane(301).GetDefaultSlider()->GetContainerManager()->StoreRecord(storedLeft);
    Pane(303).GetDefaultSlider()->GetContainerManager()->StoreRecord(storedRight);
    // On the right side the root's first child holds 303 and, as its second part, the tab group
    // with its list of ids.
    ASSERT_TRUE(storedRight.root.firstChild && storedRight.root.firstChild->secondTabbed)
        << "303's node holds the tab group, stored as itself";
    EXPECT_EQ((std::vector<int>{304, 305}), storedRight.root.firstChild->secondTabbed->tabIds);

    TearDownFrame();
    NewFrame();
    NewPanes(CBRS_ALIGN_TOP);
    Load();

    CVrxPDockStateRecord::ManagerRecord loadedLeft;
    CVrxPDockStateRecord::ManagerRecord loadedRight;
    Pane(301).GetDefaultSlider()->GetContainerManager()->StoreRecord(loadedLeft);
    Pane(303).GetDefaultSlider()->GetContainerManager()->StoreRecord(loadedRight);
    // Compares two trees through their stored form. Each is wrapped in a slider entry with the
    // same settings, so a difference in the bytes can come only from the tree itself.
    const auto bytes = [](const CVrxPDockStateRecord::ManagerRecord& manager) {
        CVrxPDockStateRecord record;
        CVrxPDockStateRecord::DockEntry entry;
        entry.kind = CVrxPDockStateRecord::kindSlider;
        entry.slider.isDefault = TRUE;
        entry.slider.manager = std::make_shared<CVrxPDockStateRecord::ManagerRecord>(manager);
        record.dockList.push_back(entry);
        return record.Write();
    };
    EXPECT_EQ(bytes(storedLeft), bytes(loadedLeft));
    EXPECT_EQ(bytes(storedRight), bytes(loadedRight));
}

// 302 no longer exists when the layout comes back: its node leaves the
// tree and 301 holds the left side alone.
TEST_F(DockSiteRebuildTest, APaneThatIsGoneLeavesItsNodeOut)
{
    NewPanes(CBRS_ALIGN_LEFT);
    ArrangePanes();
    const Layout stored = Measure();
    ASSERT_TRUE(frame->GetBarManager().SaveState(profile, frameIndex));

    TearDownFrame();
    NewFrame();
    // All panes but 302 are made, although the stored tree still names it.
    NewPanes(CBRS_ALIGN_BOTTOM, {302});
    Load();

    CVrxPSlider* pLeft = Pane(301).GetDefaultSlider();
    ASSERT_NE(nullptr, pLeft);
    EXPECT_EQ(DWORD(CBRS_ALIGN_LEFT), pLeft->GetAlignment());
    // One visible pane is left on this side, so the node of the missing one has not remained as an
    // empty place.
    EXPECT_EQ(1, pLeft->GetContainerManager()->CountVisiblePanes());
    const CRect rectLeft = RectInClient(Pane(301).GetSafeHwnd(), *frame);
    // 560 is the height of the client area the frame was created with: 301 now covers it from top
    // to bottom, including the room that 302 had.
    EXPECT_EQ(0, rectLeft.top);
    EXPECT_EQ(560, rectLeft.bottom);
    // The right side is not affected by the gap on the left and must come back exactly as stored.
    EXPECT_EQ(stored.panes.at(303), RectInClient(Pane(303).GetSafeHwnd(), *frame));
}
} // namespace
