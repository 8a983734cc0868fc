// A frame's whole docking layout stored and read back by a second frame, as
// after a restart: a docked, a floating and an auto-hidden pane come back
// in the same places and states; a damaged auto-hide record changes nothing.

#include "docking/CVrxPAutoHideButton.h"
#include "docking/CVrxPAutoHideDockBar.h"
#include "docking/CVrxPAutoHideToolBar.h"
#include "docking/CVrxPDockStateRecord.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/FloatingFrameTestHelpers.h"
#include "docking/tests/SentMessageCounter.h"
#include "docking/tests/StoredDockState.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "panes/CVrxPTabWnd.h"
#include "panes/CVrxPTabbedControlBar.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace
{
const char testRoot[] = "Software\\korvo vrx layout tests";
const char profile[] = "Software\\korvo vrx layout tests\\";
const int frameIndex = 129;
const UINT toolsId = 401;
const UINT logId = 402;
const UINT outputId = 403;

class OwnedFrame : public CVrxPMDIFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

// A frame with Tools docked at the left, Log and Output at the bottom.
struct Layout
{
    OwnedFrame frame;
    CVrxPDockingControlBar tools, log, output;

    bool Open()
    {
        if (!frame.Create(nullptr, "layout", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(10, 10, 710, 560)))
            return false;
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
        const PaneToDock panes[] = {{&tools, "Tools", toolsId, CBRS_ALIGN_LEFT, CSize(160, 160)},
                                    {&log, "Log", logId, CBRS_ALIGN_BOTTOM, CSize(110, 110)},
                                    {&output, "Output", outputId, CBRS_ALIGN_BOTTOM, CSize(130, 130)}};
        for (const PaneToDock& pane : panes)
            if (!CreateDockedPane(frame, pane, 0))
                return false;
        return true;
    }
    ~Layout() { DestroyIfOpen(frame); }
};

const UINT groupId = 410;
const UINT firstTabId = 411;

// A tab group docked at the left that may not float, holding Find, Watch
// and Calls in that order.
struct FixedGroupLayout
{
    OwnedFrame frame;
    CVrxPTabbedControlBar group;
    CVrxPDockingControlBar tabs[3];

    bool Open()
    {
        const DWORD dwFixed = 0xF & ~CVrxPBaseControlBar::flagFloat;
        if (!frame.Create(nullptr, "fixed group", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(10, 10, 710, 560)))
            return false;
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        if (!group.Create("Group", &frame, CSize(160, 160), TRUE, groupId, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                          0x20, dwFixed))
            return false;
        frame.PlaceBarDocked(&group);
        if (!group.IsDocked())
            return false;
        const char* const names[] = {"Find", "Watch", "Calls"};
        for (UINT i = 0; i < 3; i++)
            if (!tabs[i].Create(names[i], &frame, CSize(100, 100), TRUE, firstTabId + i, WS_CHILD | CBRS_ALIGN_LEFT,
                                0x20, 0xF) ||
                !group.AddBarAsTab(&tabs[i], TRUE, FALSE, TRUE))
                return false;
        return true;
    }
    ~FixedGroupLayout() { DestroyIfOpen(frame); }
};

struct TabSeen
{
    CString label;
    int id;
    BOOL visible;
};

std::vector<TabSeen> TabsOf(const CVrxPTabWnd& tabs)
{
    std::vector<TabSeen> seen;
    for (int i = 0; i < tabs.CountTabs(); i++)
    {
        TabSeen tab{CString(), tabs.TabWindowAt(i)->GetDlgCtrlID(), tabs.IsTabVisibleAt(i)};
        tabs.TabLabelAt(i, tab.label);
        seen.push_back(tab);
    }
    return seen;
}

std::vector<BYTE> StoredStream()
{
    return ReadStoredDockState(profile, frameIndex);
}

void StoreStream(const std::vector<BYTE>& bytes)
{
    WriteStoredDockState(profile, frameIndex, bytes);
}

class LayoutRoundTripTest : public ::testing::Test
{
protected:
    void SetUp() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot); }
    void TearDown() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot); }

    // Log floating, Output hidden at the bottom, stored; the first frame goes.
    void StoreALayout()
    {
        Layout first;
        ASSERT_TRUE(first.Open());
        ASSERT_TRUE(first.log.FloatPane(CRect(300, 200, 600, 360)));
        ASSERT_TRUE(first.output.SwitchAutoHide(TRUE));
        toolsRect = WindowRect(first.tools);
        logFrameRect = WindowRect(*first.log.GetMiniFrame());
        ASSERT_TRUE(first.frame.GetBarManager().SaveState(profile, frameIndex));
    }

    // The record stored in place of what was there, read back and applied
    // by the second frame.
    static void StoreAndApply(const CVrxPDockStateRecord& record, Layout& second)
    {
        StoreStream(record.Write());
        ASSERT_TRUE(second.Open());
        CVrxPFrameBarManager& manager = second.frame.GetBarManager();
        ASSERT_TRUE(manager.LoadState(profile, frameIndex));
        manager.ApplyState();
    }

    CRect toolsRect;
    CRect logFrameRect;
};

TEST_F(LayoutRoundTripTest, DockedFloatingAndAutoHiddenPanesComeBackAfterARestart)
{
    StoreALayout();
    const std::vector<BYTE> stream = StoredStream();
    CVrxPDockStateRecord record;
    ASSERT_TRUE(record.Read(stream.data(), stream.size(), TRUE));
    ASSERT_EQ(1u, record.miniFrames.size()) << "the floating frame is in the stream";
    EXPECT_FALSE(record.miniFrames[0].multi);
    EXPECT_EQ(static_cast<int>(logId), record.miniFrames[0].pane.id);
    EXPECT_EQ(logFrameRect, CRect(record.miniFrames[0].rect));
    ASSERT_EQ(1u, record.autoHide.size()) << "the auto-hidden pane is in the stream";
    EXPECT_EQ(static_cast<int>(outputId), record.autoHide[0].id);
    EXPECT_EQ(CVrxPDockStateRecord::alignBottom, record.autoHide[0].alignment);
    EXPECT_TRUE(record.autoHide[0].visible);
    EXPECT_EQ(stream, record.Write()) << "the writer counts what it writes";

    Layout second;
    ASSERT_TRUE(second.Open());
    CVrxPFrameBarManager& manager = second.frame.GetBarManager();
    ASSERT_TRUE(manager.LoadState(profile, frameIndex));
    manager.ApplyState();
    EXPECT_EQ(toolsRect, WindowRect(second.tools));
    EXPECT_FALSE(second.tools.IsFloating());
    ASSERT_TRUE(second.log.IsFloating());
    EXPECT_EQ(logFrameRect, WindowRect(*second.log.GetMiniFrame()));
    EXPECT_TRUE(second.output.IsAutoHideMode());
    EXPECT_FALSE(second.output.IsWindowVisible());
    CVrxPAutoHideDockBar* pStrip = manager.AutoHideBarFor(CBRS_ALIGN_BOTTOM);
    ASSERT_NE(nullptr, pStrip);
    ASSERT_EQ(1, pStrip->GetButtonCount());
    EXPECT_EQ(&second.output, pStrip->GetButton(0)->GetPane());
}

// An auto-hidden pane is off the bar list, in a slider of its own; its own
// state (recent places, size, visibility) is stored with the layout all the
// same.
TEST_F(LayoutRoundTripTest, TheAutoHiddenPanesOwnStateIsStoredWithTheLayout)
{
    StoreALayout();
    Layout second;
    ASSERT_TRUE(second.Open());
    for (CVrxPDockingControlBar* pPane : {&second.tools, &second.log, &second.output})
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
        EXPECT_TRUE(registry.OpenKey(pPane->BuildKeyPath(profile, -1, -1))) << pPane->GetDlgCtrlID();
    }
}

// Streams stored while an auto-hidden pane stayed in its docked tree name it
// there and in its auto-hide record: read now, the pane docks there first
// and then goes to a slider of its own.
TEST_F(LayoutRoundTripTest, AStreamThatKeptTheAutoHiddenPaneInItsTreeStillLoads)
{
    std::vector<BYTE> docked;
    {
        Layout first;
        ASSERT_TRUE(first.Open());
        ASSERT_TRUE(first.frame.GetBarManager().SaveState(profile, frameIndex));
        docked = StoredStream();
    }
    StoreALayout();
    const std::vector<BYTE> hidden = StoredStream();
    CVrxPDockStateRecord old;
    CVrxPDockStateRecord withAutoHide;
    ASSERT_TRUE(old.Read(docked.data(), docked.size(), TRUE));
    ASSERT_TRUE(withAutoHide.Read(hidden.data(), hidden.size(), TRUE));
    ASSERT_EQ(1u, withAutoHide.autoHide.size());
    old.autoHide = withAutoHide.autoHide;
    StoreStream(old.Write());

    Layout second;
    ASSERT_TRUE(second.Open());
    CVrxPFrameBarManager& manager = second.frame.GetBarManager();
    ASSERT_TRUE(manager.LoadState(profile, frameIndex));
    manager.ApplyState();
    ASSERT_TRUE(second.output.IsAutoHideMode());
    CVrxPSlider* pOwn = second.output.GetDefaultSlider();
    ASSERT_NE(nullptr, pOwn);
    EXPECT_TRUE(pOwn->IsAutoHidden());
    EXPECT_EQ(1, manager.GetAutoHideSliders().GetCount());
    EXPECT_EQ(nullptr, manager.GetBarList().Find(&second.output));
    EXPECT_FALSE(second.log.IsFloating());
    ASSERT_TRUE(second.output.SwitchAutoHide(FALSE));
    EXPECT_TRUE(second.output.IsDocked());
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_BOTTOM), second.output.GetDockSide());
    EXPECT_TRUE(manager.GetAutoHideSliders().IsEmpty());
}

// The floating frame's own state: pinned, or closed by its close button,
// it comes back so, at its place, even where the pane's own state was lost.
TEST_F(LayoutRoundTripTest, AFloatingFrameComesBackPinnedOrClosedAsStored)
{
    const struct
    {
        const char* what;
        BOOL pinned;
        BOOL closed;
        BOOL paneStateLost;
        BOOL ownerMinimised;
    } cases[] = {{"pinned", TRUE, FALSE, FALSE, FALSE},
                 {"closed", FALSE, TRUE, FALSE, FALSE},
                 {"floating by the frame's entry alone", FALSE, FALSE, TRUE, FALSE},
                 {"stored while the frame was minimised", FALSE, FALSE, FALSE, TRUE}};
    for (const auto& c : cases)
    {
        CRect rectFrame;
        {
            Layout first;
            ASSERT_TRUE(first.Open());
            ASSERT_TRUE(first.log.FloatPane(CRect(320, 180, 620, 380)));
            CVrxPMiniFrameWnd* pMiniFrame = first.log.GetMiniFrame();
            pMiniFrame->SetPinned(c.pinned);
            rectFrame = WindowRect(*pMiniFrame);
            if (c.closed)
                pMiniFrame->SendMessage(WM_CLOSE);
            // Minimised by its button, the frame hides the windows it owns.
            if (c.ownerMinimised)
            {
                first.frame.SetActiveWindow();
                first.frame.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
                ASSERT_FALSE(pMiniFrame->IsWindowVisible());
            }
            ASSERT_TRUE(first.frame.GetBarManager().SaveState(profile, frameIndex));
        }
        Layout second;
        ASSERT_TRUE(second.Open());
        if (c.paneStateLost)
        {
            ASSERT_EQ(ERROR_SUCCESS,
                      ::SHDeleteKeyA(HKEY_CURRENT_USER, second.log.BuildKeyPath(profile, -1, -1)));
        }
        CVrxPFrameBarManager& manager = second.frame.GetBarManager();
        ASSERT_TRUE(manager.LoadState(profile, frameIndex)) << c.what;
        manager.ApplyState();
        ASSERT_TRUE(second.log.IsFloating()) << c.what;
        CVrxPMiniFrameWnd* pMiniFrame = second.log.GetMiniFrame();
        EXPECT_EQ(rectFrame, WindowRect(*pMiniFrame)) << c.what;
        EXPECT_EQ(c.pinned, pMiniFrame->IsPinned()) << c.what;
        EXPECT_EQ(!c.closed, pMiniFrame->IsWindowVisible()) << c.what;
        EXPECT_EQ(!c.closed, second.log.IsPaneVisible()) << c.what;
    }
}

// A floating frame's entry is made again with the style it was stored with,
// but never hidden or disabled by it: whether the frame shows is its pane's
// own stored state, whatever the entry's visible flag says.
TEST_F(LayoutRoundTripTest, AFloatingFrameShowsAsItsPaneWasStoredWithTheStyleItHad)
{
    const struct
    {
        const char* what;
        BOOL paneClosed;
        BOOL entryVisible;
        DWORD styleRemoved;
        DWORD styleAdded;
    } cases[] = {{"shown, the entry saying hidden", FALSE, FALSE, 0, 0},
                 {"closed, the entry saying shown", TRUE, TRUE, 0, 0},
                 {"without clipping its children", FALSE, TRUE, DWORD(WS_CLIPCHILDREN), 0},
                 {"stored disabled", FALSE, TRUE, 0, DWORD(WS_DISABLED)}};
    for (const auto& c : cases)
    {
        DWORD dwStored = 0;
        {
            Layout first;
            ASSERT_TRUE(first.Open());
            ASSERT_TRUE(first.log.FloatPane(CRect(320, 180, 620, 380)));
            if (c.paneClosed)
                first.log.GetMiniFrame()->SendMessage(WM_CLOSE);
            ASSERT_TRUE(first.frame.GetBarManager().SaveState(profile, frameIndex));
        }
        const std::vector<BYTE> stream = StoredStream();
        CVrxPDockStateRecord record;
        ASSERT_TRUE(record.Read(stream.data(), stream.size(), TRUE)) << c.what;
        ASSERT_EQ(1u, record.miniFrames.size()) << c.what;
        CVrxPDockStateRecord::MiniFrameRecord& entry = record.miniFrames[0];
        ASSERT_NE(0u, entry.style & WS_CLIPCHILDREN) << c.what;
        entry.visible = c.entryVisible;
        entry.style = (entry.style & ~c.styleRemoved) | c.styleAdded;
        dwStored = entry.style;

        Layout second;
        ASSERT_NO_FATAL_FAILURE(StoreAndApply(record, second)) << c.what;
        CVrxPFrameBarManager& manager = second.frame.GetBarManager();
        ASSERT_TRUE(second.log.IsFloating()) << c.what;
        CVrxPMiniFrameWnd* pMiniFrame = second.log.GetMiniFrame();
        EXPECT_EQ(!c.paneClosed, pMiniFrame->IsWindowVisible()) << c.what;
        EXPECT_EQ(!c.paneClosed, second.log.IsPaneVisible()) << c.what;
        EXPECT_EQ(dwStored & WS_CLIPCHILDREN, pMiniFrame->GetStyle() & WS_CLIPCHILDREN) << c.what;
        EXPECT_EQ(0u, pMiniFrame->GetStyle() & WS_DISABLED) << c.what;
        EXPECT_EQ(1, manager.GetMiniFrames().GetCount()) << c.what;
    }
}

// A floating tab group is made again with the window style it was stored
// with, but never hidden or disabled by it: whether it shows is its own
// stored visibility.
TEST_F(LayoutRoundTripTest, AFloatingTabGroupComesBackWithTheStyleItWasStoredWith)
{
    const struct
    {
        const char* what;
        DWORD styleRemoved;
        DWORD styleAdded;
    } cases[] = {{"as stored", 0, 0},
                 {"without clipping its children", DWORD(WS_CLIPCHILDREN), 0},
                 {"without clipping its siblings", DWORD(WS_CLIPSIBLINGS), 0},
                 {"stored hidden and disabled", DWORD(WS_VISIBLE), DWORD(WS_DISABLED)}};
    for (const auto& c : cases)
    {
        {
            Layout first;
            ASSERT_TRUE(first.Open());
            ASSERT_TRUE(first.log.FloatPane(CRect(320, 180, 620, 380)));
            ASSERT_NE(nullptr, first.output.JoinIntoTabs(&first.log, CVrxPControlBar::dockByMouse, TRUE, nullptr));
            ASSERT_NE(nullptr, first.log.GetTabbedBar()) << c.what;
            ASSERT_TRUE(first.frame.GetBarManager().SaveState(profile, frameIndex));
        }
        const std::vector<BYTE> stream = StoredStream();
        CVrxPDockStateRecord record;
        ASSERT_TRUE(record.Read(stream.data(), stream.size(), TRUE)) << c.what;
        ASSERT_EQ(1u, record.miniFrames.size()) << c.what;
        // The group floats in a frame of several panes, in its root.
        ASSERT_NE(nullptr, record.miniFrames[0].manager) << c.what;
        ASSERT_NE(nullptr, record.miniFrames[0].manager->root.firstTabbed) << c.what;
        CVrxPTabbedPaneRecord& group = *record.miniFrames[0].manager->root.firstTabbed;
        ASSERT_EQ(DWORD(WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VISIBLE),
                  group.style & (WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VISIBLE))
            << c.what;
        group.style = (group.style & ~c.styleRemoved) | c.styleAdded;
        const DWORD dwStored = group.style;

        Layout second;
        ASSERT_NO_FATAL_FAILURE(StoreAndApply(record, second)) << c.what;
        CVrxPBaseTabbedBar* pGroup = second.log.GetTabbedBar();
        ASSERT_NE(nullptr, pGroup) << c.what;
        ASSERT_EQ(pGroup, second.output.GetTabbedBar()) << c.what;
        const DWORD dwClip = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
        EXPECT_EQ(dwStored & dwClip, pGroup->GetStyle() & dwClip) << c.what;
        EXPECT_EQ(0u, pGroup->GetStyle() & WS_DISABLED) << c.what;
        EXPECT_TRUE(pGroup->IsWindowVisible()) << c.what << ": the group was stored shown";
    }
}

// A floating pane is laid out (placed with its frame recalculated) only in
// a floating frame: floated, as its frame takes it and in the frame's
// layout; restored, in the frame it floats in first, in the stored frame
// and in the final layout. It goes from frame to frame, not back through
// the main frame, and ends filling its frame's client area. Only the frame
// it ends in shows.
TEST_F(LayoutRoundTripTest, AFloatingPaneIsLaidOutOnlyInItsFloatingFrames)
{
    StoreALayout();
    const struct
    {
        const char* what;
        std::function<void(Layout&)> act;
        int layouts;
        int parents;
        int framesShown;
    } cases[] = {{"floated", [](Layout& layout) { EXPECT_TRUE(layout.log.FloatPane(CRect(300, 200, 600, 360))); }, 2,
                  1, 1},
                 {"restored",
                  [](Layout& layout) {
                      CVrxPFrameBarManager& manager = layout.frame.GetBarManager();
                      EXPECT_TRUE(manager.LoadState(profile, frameIndex));
                      manager.ApplyState();
                  },
                  3, 2, 1}};
    for (const auto& c : cases)
    {
        Layout layout;
        ASSERT_TRUE(layout.Open());
        const HWND hPane = layout.log.GetSafeHwnd();
        HWND hParent = ::GetParent(hPane);
        int nParents = 0;
        int nOutside = 0;
        int nLayouts = 0;
        int nFramesShown = 0;
        {
            const SentMessageCounter layouts(
                [&](const CWPSTRUCT& sent) {
                    const UINT flags = reinterpret_cast<const WINDOWPOS*>(sent.lParam)->flags;
                    if (dynamic_cast<CVrxPMiniFrameWnd*>(CWnd::FromHandlePermanent(sent.hwnd)) != nullptr)
                        nFramesShown += (flags & SWP_SHOWWINDOW) != 0 ? 1 : 0;
                    if (sent.hwnd != hPane)
                        return false;
                    const HWND hNow = ::GetParent(hPane);
                    nParents += hNow != hParent ? 1 : 0;
                    hParent = hNow;
                    const BOOL bLayout = (flags & SWP_FRAMECHANGED) != 0;
                    if (bLayout && dynamic_cast<CVrxPMiniFrameWnd*>(CWnd::FromHandlePermanent(hNow)) == nullptr)
                        nOutside++;
                    return bLayout != FALSE;
                },
                WM_WINDOWPOSCHANGED);
            c.act(layout);
            nLayouts = layouts.Count();
        }
        ASSERT_TRUE(layout.log.IsFloating()) << c.what;
        EXPECT_EQ(c.layouts, nLayouts) << c.what;
        EXPECT_EQ(0, nOutside) << c.what;
        EXPECT_EQ(c.parents, nParents) << c.what;
        EXPECT_EQ(c.framesShown, nFramesShown) << c.what;
        EXPECT_EQ(ClientOnScreen(*layout.log.GetMiniFrame()), WindowRect(layout.log)) << c.what;
    }
}

// Each damage refuses the whole value: the panes stay as they are.
TEST_F(LayoutRoundTripTest, ADamagedAutoHideRecordChangesNothing)
{
    StoreALayout();
    const std::vector<BYTE> stream = StoredStream();
    CVrxPDockStateRecord record;
    ASSERT_TRUE(record.Read(stream.data(), stream.size(), TRUE));
    ASSERT_EQ(1u, record.autoHide.size());
    const std::vector<BYTE> sound = record.Write();
    // The side word of the record sits 4 bytes after its id; the class
    // names before it leave the numbers unaligned.
    size_t nSideAt = 0;
    for (size_t i = 0; i + 8 <= sound.size(); i++)
        if (sound[i] == (outputId & 0xFF) && sound[i + 1] == (outputId >> 8) && sound[i + 4] == 0 &&
            sound[i + 5] == 0x80)
            nSideAt = i + 4;
    ASSERT_NE(0u, nSideAt);
    std::vector<BYTE> badSide = sound;
    badSide[nSideAt + 1] = 0x30;
    const std::vector<BYTE> cut(sound.begin(), sound.end() - 6);
    for (const std::vector<BYTE>& damaged : {badSide, cut})
    {
        StoreStream(damaged);
        Layout second;
        ASSERT_TRUE(second.Open());
        const CRect outputRect = WindowRect(second.output);
        CVrxPFrameBarManager& manager = second.frame.GetBarManager();
        EXPECT_FALSE(manager.LoadState(profile, frameIndex));
        manager.ApplyState();
        EXPECT_FALSE(second.output.IsAutoHideMode());
        EXPECT_FALSE(second.log.IsFloating());
        EXPECT_EQ(outputRect, WindowRect(second.output));
    }
}
// A pane on a strip when a layout that docks it is applied leaves the strip
// first, and takes its stored place.
TEST_F(LayoutRoundTripTest, APaneOnAStripLeavesItForALayoutThatDocksIt)
{
    {
        Layout first;
        ASSERT_TRUE(first.Open());
        ASSERT_TRUE(first.frame.GetBarManager().SaveState(profile, frameIndex));
    }
    const std::vector<CVrxPDockingControlBar Layout::*> cases[] = {
        {&Layout::output}, {&Layout::output, &Layout::log}, {&Layout::tools, &Layout::output}};
    for (const auto& hidden : cases)
    {
        Layout second;
        ASSERT_TRUE(second.Open());
        std::vector<CRect> docked;
        for (CVrxPDockingControlBar Layout::*pPane : hidden)
            docked.push_back(WindowRect(second.*pPane));
        for (CVrxPDockingControlBar Layout::*pPane : hidden)
            ASSERT_TRUE((second.*pPane).SwitchAutoHide(TRUE));
        CVrxPFrameBarManager& manager = second.frame.GetBarManager();
        ASSERT_TRUE(manager.LoadState(profile, frameIndex));
        manager.ApplyState();
        for (size_t i = 0; i < hidden.size(); i++)
        {
            CVrxPDockingControlBar& pane = second.*hidden[i];
            EXPECT_FALSE(pane.IsAutoHideMode()) << pane.GetDlgCtrlID();
            EXPECT_TRUE(pane.IsDocked()) << pane.GetDlgCtrlID();
            EXPECT_TRUE(pane.IsWindowVisible()) << pane.GetDlgCtrlID();
            EXPECT_EQ(docked[i], WindowRect(pane)) << pane.GetDlgCtrlID();
        }
        EXPECT_TRUE(manager.GetAutoHideSliders().IsEmpty());
    }
}

// A floating frame of the stored layout takes its pane off the auto-hide
// strip the pane went to since, and floats it where the frame was stored.
TEST_F(LayoutRoundTripTest, APaneAutoHiddenSinceTheStoreLeavesItsStripForTheRestoredFrame)
{
    StoreALayout();
    const std::vector<BYTE> stream = StoredStream();
    CVrxPDockStateRecord record;
    ASSERT_TRUE(record.Read(stream.data(), stream.size(), TRUE));
    ASSERT_EQ(1u, record.miniFrames.size());

    Layout second;
    ASSERT_TRUE(second.Open());
    ASSERT_TRUE(second.log.SwitchAutoHide(TRUE));
    CVrxPFrameBarManager& manager = second.frame.GetBarManager();
    auto* pFrame = new CVrxPMiniFrameWnd;
    ASSERT_TRUE(pFrame->CreateRestored(&second.frame, record.miniFrames[0]));
    const HWND hFrame = pFrame->GetSafeHwnd();
    pFrame->AttachRestoredBar(&manager);
    ASSERT_TRUE(::IsWindow(hFrame)) << "the frame found its pane";
    EXPECT_FALSE(second.log.IsAutoHideMode());
    EXPECT_EQ(pFrame, second.log.GetMiniFrame());
    EXPECT_EQ(logFrameRect, WindowRect(*pFrame));
    EXPECT_TRUE(manager.GetAutoHideSliders().IsEmpty());
}

// One record per auto-hidden pane, in the order the panes went to their
// strips whatever their sides; read back and stored again, the same bytes.
TEST_F(LayoutRoundTripTest, AutoHideRecordsFollowTheOrderThePanesWentToTheirStrips)
{
    std::vector<BYTE> stream;
    {
        Layout first;
        ASSERT_TRUE(first.Open());
        ASSERT_TRUE(first.log.SwitchAutoHide(TRUE));
        ASSERT_TRUE(first.tools.SwitchAutoHide(TRUE));
        ASSERT_TRUE(first.output.SwitchAutoHide(TRUE));
        ASSERT_TRUE(first.frame.GetBarManager().SaveState(profile, frameIndex));
        stream = StoredStream();
    }
    CVrxPDockStateRecord record;
    ASSERT_TRUE(record.Read(stream.data(), stream.size(), TRUE));
    std::vector<int> ids;
    for (const CVrxPDockStateRecord::AutoHideRecord& stored : record.autoHide)
        ids.push_back(stored.id);
    EXPECT_EQ((std::vector<int>{static_cast<int>(logId), static_cast<int>(toolsId), static_cast<int>(outputId)}), ids);

    Layout second;
    ASSERT_TRUE(second.Open());
    CVrxPFrameBarManager& manager = second.frame.GetBarManager();
    ASSERT_TRUE(manager.LoadState(profile, frameIndex));
    manager.ApplyState();
    for (const CVrxPDockingControlBar* pPane : {&second.log, &second.tools, &second.output})
        EXPECT_TRUE(pPane->IsAutoHideMode()) << pPane->GetDlgCtrlID();
    ASSERT_TRUE(manager.SaveState(profile, frameIndex));
    EXPECT_EQ(stream, StoredStream());
}

// A bar that cannot float and is not a toolbar keeps its own state with the
// layout: hidden when stored, it comes back hidden.
TEST_F(LayoutRoundTripTest, AFrameBarThatCannotFloatComesBackAsStored)
{
    const UINT barId = 420;
    const auto addBar = [](Layout& layout, ToolbarLikeBar& bar) {
        return bar.Create(nullptr, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, 100, 26), &layout.frame, barId,
                          0) &&
               layout.frame.GetBarManager().AddBar(&bar);
    };
    {
        ToolbarLikeBar bar;
        Layout first;
        ASSERT_TRUE(first.Open());
        ASSERT_TRUE(addBar(first, bar));
        bar.SetBarShown(FALSE, FALSE, FALSE);
        ASSERT_FALSE(bar.IsBarVisible());
        ASSERT_TRUE(first.frame.GetBarManager().SaveState(profile, frameIndex));
        CVrxPRegistryHolder holder;
        EXPECT_TRUE(holder.Open(FALSE, TRUE).OpenKey(bar.BuildKeyPath(profile, -1, -1)));
    }
    ToolbarLikeBar bar;
    Layout second;
    ASSERT_TRUE(second.Open());
    ASSERT_TRUE(addBar(second, bar));
    ASSERT_TRUE(bar.IsWindowVisible());
    CVrxPFrameBarManager& manager = second.frame.GetBarManager();
    ASSERT_TRUE(manager.LoadState(profile, frameIndex));
    manager.ApplyState();
    EXPECT_FALSE(bar.IsWindowVisible());
}

// A pane whose SetBarShown runs a step of the test, as a bar does that
// answers the frame's hiding or showing all its bars together.
class HookedPane : public CVrxPDockingControlBar
{
public:
    void SetBarShown(BOOL bShow, BOOL bDelay, BOOL bActivate) override
    {
        CVrxPDockingControlBar::SetBarShown(bShow, bDelay, bActivate);
        if (afterShown)
            std::exchange(afterShown, nullptr)();
    }
    std::function<void()> afterShown;
};

// Stored while the frame hides its bars together, the auto-hidden panes are
// stored hidden; applied while it shows them again, they stay hidden.
TEST_F(LayoutRoundTripTest, PanesHiddenWithAllTheBarsAreStoredAndAppliedHidden)
{
    CVrxPDockingControlBar tools;
    HookedPane output;
    OwnedFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "hide all", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(10, 10, 710, 560)));
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    frame.CreateAutoHideSites(CBRS_ALIGN_ANY);
    const PaneToDock panes[] = {{&tools, "Tools", toolsId, CBRS_ALIGN_LEFT, CSize(160, 160)},
                                {&output, "Output", outputId, CBRS_ALIGN_BOTTOM, CSize(130, 130)}};
    for (const PaneToDock& pane : panes)
    {
        ASSERT_TRUE(CreateDockedPane(frame, pane, 0));
        pane.pPane->SetBarStyle(pane.pPane->GetBarStyle() | CBRS_HIDE_INPLACE);
        ASSERT_TRUE(pane.pPane->SwitchAutoHide(TRUE));
    }
    CVrxPFrameBarManager& manager = frame.GetBarManager();
    BOOL bSaved = FALSE;
    output.afterShown = [&] { bSaved = manager.SaveState(profile, frameIndex); };
    manager.HideBars(FALSE);
    ASSERT_TRUE(bSaved);
    CVrxPDockStateRecord record;
    const std::vector<BYTE> stream = StoredStream();
    ASSERT_TRUE(record.Read(stream.data(), stream.size(), TRUE));
    ASSERT_EQ(2u, record.autoHide.size());
    for (const CVrxPDockStateRecord::AutoHideRecord& stored : record.autoHide)
        EXPECT_FALSE(stored.visible) << stored.id;

    output.afterShown = [&] {
        ASSERT_TRUE(manager.LoadState(profile, frameIndex));
        manager.ApplyState();
    };
    manager.HideBars(TRUE);
    for (const CVrxPDockingControlBar* pPane : {&tools, static_cast<CVrxPDockingControlBar*>(&output)})
    {
        ASSERT_TRUE(pPane->IsAutoHideMode()) << pPane->GetDlgCtrlID();
        ASSERT_NE(nullptr, pPane->GetAutoHideToolBar());
        EXPECT_FALSE(pPane->GetAutoHideToolBar()->IsWindowVisible()) << pPane->GetDlgCtrlID();
    }
    DestroyIfOpen(frame);
}
} // namespace

// A tab group that cannot float never leaves its side, so only its tabs are
// stored: their labels, order and visibility and the active tab come back.
TEST_F(LayoutRoundTripTest, AGroupThatCannotFloatGetsItsTabsBack)
{
    std::vector<TabSeen> stored;
    int nStoredActive = -1;
    {
        FixedGroupLayout first;
        ASSERT_TRUE(first.Open());
        CVrxPTabWnd& tabs = *first.group.TabWindow();
        ASSERT_TRUE(tabs.SetTabLabelAt(0, "Search"));
        ASSERT_TRUE(tabs.ActivateTab(0));
        ASSERT_TRUE(tabs.MoveTabTo(0, 2));
        ASSERT_TRUE(tabs.ShowTabAt(0, FALSE));
        stored = TabsOf(tabs);
        nStoredActive = tabs.ActiveTabIndex();
        ASSERT_TRUE(first.frame.GetBarManager().SaveState(profile, frameIndex));
    }
    ASSERT_EQ(3u, stored.size());
    ASSERT_EQ(static_cast<int>(firstTabId + 1), stored[0].id) << "Watch moved to the front";
    ASSERT_FALSE(stored[0].visible);
    const std::vector<BYTE> stream = StoredStream();
    CVrxPDockStateRecord record;
    ASSERT_TRUE(record.Read(stream.data(), stream.size(), TRUE));
    ASSERT_EQ(1u, record.fixedTabbedBars.size());
    EXPECT_EQ(static_cast<int>(groupId), record.fixedTabbedBars[0].id);
    EXPECT_TRUE(record.dockList.empty()) << "the group is no dock entry";

    FixedGroupLayout second;
    ASSERT_TRUE(second.Open());
    CVrxPFrameBarManager& manager = second.frame.GetBarManager();
    ASSERT_TRUE(manager.LoadState(profile, frameIndex));
    manager.ApplyState();
    const std::vector<TabSeen> restored = TabsOf(*second.group.TabWindow());
    ASSERT_EQ(stored.size(), restored.size());
    for (size_t i = 0; i < stored.size(); i++)
    {
        EXPECT_STREQ(stored[i].label, restored[i].label) << "tab " << i;
        EXPECT_EQ(stored[i].id, restored[i].id) << "tab " << i;
        EXPECT_EQ(stored[i].visible, restored[i].visible) << "tab " << i;
    }
    EXPECT_EQ(nStoredActive, second.group.TabWindow()->ActiveTabIndex());
}

// A stream whose fixed group names a bar this frame no longer has is read
// past it: the rest of the layout still comes back.
TEST_F(LayoutRoundTripTest, AFixedGroupThatIsGoneIsPassedOver)
{
    CVrxPDockStateRecord record;
    {
        FixedGroupLayout first;
        ASSERT_TRUE(first.Open());
        ASSERT_TRUE(first.frame.GetBarManager().SaveState(profile, frameIndex));
        const std::vector<BYTE> fixed = StoredStream();
        ASSERT_TRUE(record.Read(fixed.data(), fixed.size(), TRUE));
    }
    StoreALayout();
    const std::vector<BYTE> layout = StoredStream();
    CVrxPDockStateRecord combined;
    ASSERT_TRUE(combined.Read(layout.data(), layout.size(), TRUE));
    combined.fixedTabbedBars = record.fixedTabbedBars;
    StoreStream(combined.Write());

    Layout second;
    ASSERT_TRUE(second.Open());
    CVrxPFrameBarManager& manager = second.frame.GetBarManager();
    ASSERT_TRUE(manager.LoadState(profile, frameIndex));
    manager.ApplyState();
    EXPECT_TRUE(second.log.IsFloating());
    EXPECT_TRUE(second.output.IsAutoHideMode());
}
