/*
 * Runs the frame's bar manager against real windows and the registry of the current user. A layout
 * passes through three steps: SaveState writes it as a stream of 32-bit integers, LoadState parses
 * that stream without moving anything, and ApplyState then places the live bars. Tests either
 * compare the windows after these steps or write the stream by hand to reach damaged and rare
 * layouts. The rest covers which sides accept a bar, how a bar enters the manager's list, when
 * layout passes run and how the global dock style is stored. The shared fixture deletes the test
 * key before and after each of its tests, so no stored layout carries over.
 */
#include "docking/CVrxPFrameBarManager.h"

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockStateRecord.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/containers/CVrxPSlider.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/tests/DockingTestBars.h"
#include "docking/tests/StoredDockState.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "foundation/CVrxPRegistryHolder.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <vector>

namespace
{
const char testRoot[] = "Software\\korvo vrx docking tests";
// Ends in a backslash because key names are appended to it directly; testRoot names the same key
// without one, for the delete calls.
const char profile[] = "Software\\korvo vrx docking tests\\";
// Saving, loading and the raw stream helpers must share this index to reach the same stored value.
const int frameIndex = 128;
// The number is also part of the literal key name "VrxPControlBar-32804" used further down, so the
// two must change together.
const UINT paneId = 32804;

// An MFC frame window deletes itself in PostNcDestroy. These frames are members or locals, so that
// step is turned off to avoid deleting an object that is not on the heap.
class OwnedFrame : public CVrxPMDIFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

std::vector<BYTE> StoredStream()
{
    return ReadStoredDockState(profile, frameIndex);
}

void StoreStream(const std::vector<BYTE>& bytes)
{
    WriteStoredDockState(profile, frameIndex, bytes);
}

// Writes the lowest byte first, as the stream stores it. The cast to unsigned keeps the shift well
// defined for negative values: -5 becomes FB FF FF FF.
void Append(std::vector<BYTE>& bytes, int nValue)
{
    for (int i = 0; i < 4; i++)
        bytes.push_back(static_cast<BYTE>((static_cast<unsigned>(nValue) >> (8 * i)) & 0xFF));
}

std::vector<BYTE> Ints(std::initializer_list<int> values)
{
    std::vector<BYTE> bytes;
    for (int nValue : values)
        Append(bytes, nValue);
    return bytes;
}

// A frame with the Output pane docked at its bottom, as korvo has it.
class BarManagerTest : public ::testing::Test
{
protected:
    // The key is deleted here as well as in TearDown, because a run that was broken off may have
    // left a layout behind.
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
        ASSERT_TRUE(frame.Create(nullptr, "docking", WS_OVERLAPPEDWINDOW, CRect(10, 10, 610, 510)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
    }
    // The frame's window is destroyed while the frame and pane objects still exist, so their
    // window messages reach live objects.
    void TearDown() override
    {
        frame.DestroyWindow();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
    }
    // The same number serves as width and height. Docked at the bottom, the pane shows the height;
    // the width shows up again in its first floating rectangle.
    void AddPane(int nHeight)
    {
        ASSERT_TRUE(pane.Create("Output", &frame, CSize(nHeight, nHeight), TRUE, paneId,
                                WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP, 32, 15));
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
    }
    // Measures the real window rather than a value kept by the pane, so it shows whether a height
    // was truly applied.
    int PaneWindowHeight()
    {
        CRect rect;
        pane.GetWindowRect(&rect);
        return rect.Height();
    }

    OwnedFrame frame;
    CVrxPDockingControlBar pane;
};

TEST_F(BarManagerTest, AFrameWithoutPanesWritesFiveZeroCounts)
{
    // The stream holds five counts, each followed by its entries, so an empty layout is 20 zero
    // bytes and not an empty value.
    ASSERT_TRUE(frame.GetBarManager().SaveState(profile, frameIndex));
    EXPECT_EQ(Ints({0, 0, 0, 0, 0}), StoredStream());
}

// The height goes 150, stored; then 60, set by hand; still 60 after the load; and 150 again after
// the apply.
TEST_F(BarManagerTest, KeepsThePaneHeightAcrossAStoreAndALoad)
{
    AddPane(150);
    ASSERT_EQ(150, PaneWindowHeight());
    CVrxPFrameBarManager& manager = frame.GetBarManager();
    ASSERT_TRUE(manager.SaveState(profile, frameIndex));
    const std::vector<BYTE> stream = StoredStream();
    // Parsing the stored bytes separately checks the format itself, not just that the manager can
    // read back what it wrote.
    CVrxPDockStateRecord record;
    ASSERT_TRUE(record.Read(stream.data(), stream.size(), TRUE));
    ASSERT_EQ(2u, record.dockList.size()) << "the pane's default slider, then the pane";
    const CVrxPDockStateRecord::SliderRecord& slider = record.dockList[0].slider;
    EXPECT_EQ(CVrxPDockStateRecord::kindSlider, record.dockList[0].kind);
    EXPECT_TRUE(slider.isDefault);
    EXPECT_EQ(DWORD(CBRS_ALIGN_BOTTOM), slider.barAlignment);
    EXPECT_EQ(DWORD(CVrxPDockStateRecord::sliderHorizontal), slider.style);
    EXPECT_EQ(CVrxPSlider::defaultThickness, slider.rect.bottom - slider.rect.top);
    ASSERT_NE(nullptr, slider.manager);
    EXPECT_EQ(static_cast<int>(paneId), slider.manager->root.firstPaneId);
    ASSERT_EQ(1u, slider.manager->panes.size());
    EXPECT_EQ(static_cast<int>(paneId), slider.manager->panes[0].id);
    EXPECT_EQ(CVrxPDockStateRecord::kindPane, record.dockList[1].kind);
    EXPECT_EQ(static_cast<int>(paneId), record.dockList[1].pane.id);
    // Writing the parsed record must give the same bytes, which shows that reading dropped and
    // reordered nothing.
    EXPECT_EQ(stream, record.Write());

    // The live height has to differ from the stored one, or the apply would have no visible effect
    // to check.
    pane.SetHeight(60);
    ASSERT_EQ(60, PaneWindowHeight());
    ASSERT_TRUE(manager.LoadState(profile, frameIndex));
    EXPECT_TRUE(pane.WasStateRestored());
    EXPECT_EQ(60, PaneWindowHeight()) << "a load places nothing";
    manager.ApplyState();
    EXPECT_EQ(150, PaneWindowHeight());
}

TEST_F(BarManagerTest, AFloatingPaneFloatsAgainWhereItWas)
{
    AddPane(150);
    ASSERT_TRUE(pane.FloatPane(CRect(200, 150, 600, 350)));
    CVrxPFrameBarManager& manager = frame.GetBarManager();
    ASSERT_TRUE(manager.SaveState(profile, frameIndex));
    // Docking the pane again first means that floating afterwards can only come from the stored
    // layout.
    pane.DockPane();
    ASSERT_FALSE(pane.IsFloating());
    ASSERT_TRUE(manager.LoadState(profile, frameIndex));
    manager.ApplyState();
    ASSERT_TRUE(pane.IsFloating());
    CRect rect;
    // The rectangle given to FloatPane is that of the whole mini frame in screen coordinates, so
    // it is compared in full.
    pane.GetMiniFrame()->GetWindowRect(&rect);
    EXPECT_EQ(CRect(200, 150, 600, 350), rect);
}

// A toolbar's place read back from the registry after a restart: stored
// floating, it floats again with its frame where it was; stored in another
// dock bar, it goes back into that one. Once put back, a second apply
// leaves where the user has moved it since.
TEST_F(BarManagerTest, AToolbarGoesBackToThePlaceItStored)
{
    // The first and the second toolbar share this id, since the stored place is found again
    // through it.
    const UINT barId = 0xE901;
    struct Case
    {
        const char* name;
        BOOL bFloat;
    };
    for (const Case& c : {Case{"floating", TRUE}, Case{"docked at the left", FALSE}})
    {
        SCOPED_TRACE(c.name);
        CRect rectFrameStored;
        {
            // The first bar lives in its own scope, so its window and object are gone before the
            // second bar takes over the id.
            ToolbarLikeBar bar(120, 26, 40);
            ASSERT_TRUE(bar.CreateIn(&frame, barId));
            CVrxPFrameBarManager& manager = frame.GetBarManager();
            manager.DockControlBar(&bar, CVrxPDockBar::idTop, nullptr);
            if (c.bFloat)
            {
                ASSERT_TRUE(bar.FloatBar(CRect(300, 220, 0, 0), CVrxPControlBar::dockByWindowMenu, TRUE));
                // The requested rectangle gives only a corner and no usable size, so the frame's
                // real rectangle is read back for the later comparison.
                bar.FindMiniFrameParent()->GetWindowRect(&rectFrameStored);
            }
            else
                manager.DockControlBar(&bar, CVrxPDockBar::idLeft, nullptr);
            // Two records are written: the bar stores its own place, and the manager stores the
            // layout of the frame.
            ASSERT_TRUE(bar.StoreToRegistry(profile, -1, -1));
            ASSERT_TRUE(manager.SaveState(profile, frameIndex));
            bar.DestroyWindow();
        }

        // A new frame with a new bar plays the part of the restarted program; the place can reach
        // them only through the registry.
        OwnedFrame restarted;
        ASSERT_TRUE(restarted.Create(nullptr, "docking", WS_OVERLAPPEDWINDOW, CRect(10, 10, 610, 510)));
        restarted.AllowDockingSides(CBRS_ALIGN_ANY);
        ToolbarLikeBar bar(120, 26, 40);
        ASSERT_TRUE(bar.CreateIn(&restarted, barId));
        CVrxPFrameBarManager& manager = restarted.GetBarManager();
        // The bar starts at the top, which is neither of the expected places, so a restore that
        // did nothing would be noticed.
        manager.DockControlBar(&bar, CVrxPDockBar::idTop, nullptr);
        // Both records are read before ApplyState, which is the step that acts on them.
        ASSERT_TRUE(bar.RestoreFromRegistry(profile, -1, -1));
        ASSERT_TRUE(manager.LoadState(profile, frameIndex));
        manager.ApplyState();
        if (c.bFloat)
        {
            ASSERT_TRUE(bar.IsFloatingInMiniFrame());
            CRect rect;
            bar.FindMiniFrameParent()->GetWindowRect(&rect);
            EXPECT_EQ(rectFrameStored.TopLeft(), rect.TopLeft());
            EXPECT_TRUE(bar.FindMiniFrameParent()->IsWindowVisible());
        }
        else
        {
            ASSERT_NE(nullptr, bar.GetDockSite());
            EXPECT_EQ(CVrxPDockBar::idLeft, bar.GetDockSite()->GetDockBarId());
        }

        // The stored place is used up by the first apply. The bar is moved to the top and must
        // still be there after the second one, in the floating case too.
        manager.DockControlBar(&bar, CVrxPDockBar::idTop, nullptr);
        manager.ApplyState();
        ASSERT_NE(nullptr, bar.GetDockSite()) << "the user's move stays";
        EXPECT_EQ(CVrxPDockBar::idTop, bar.GetDockSite()->GetDockBarId());
        // The window is destroyed here while the second bar and its frame are both still in scope.
        restarted.DestroyWindow();
    }
}

// A floating pane without an id of its own cannot be named in the stored
// layout: its frame is left out of it, and the live frame keeps its pane.
TEST_F(BarManagerTest, AnUnnamedFloatingPaneIsLeftOutOfTheLayoutAndStaysInItsFrame)
{
    AddPane(150);
    ASSERT_TRUE(pane.FloatPane(CRect(200, 150, 600, 350)));
    CVrxPMiniFrameWnd* pMiniFrame = pane.GetMiniFrame();
    ASSERT_NE(nullptr, pMiniFrame);
    CVrxPDockStateRecord named;
    // This first save is the control: with its id the pane's frame is stored, so the empty list
    // later on is due to the missing id alone.
    ASSERT_TRUE(frame.GetBarManager().SaveState(profile, frameIndex));
    std::vector<BYTE> bytes = StoredStream();
    ASSERT_TRUE(named.Read(bytes.data(), bytes.size(), TRUE));
    ASSERT_EQ(1u, named.miniFrames.size()) << "named, the pane's frame is stored";

    ::SetWindowLongPtr(pane.GetSafeHwnd(), GWLP_ID, -1);
    // The second save overwrites the first under the same index, so the bytes read next describe
    // the unnamed pane.
    ASSERT_TRUE(frame.GetBarManager().SaveState(profile, frameIndex));
    bytes = StoredStream();
    CVrxPDockStateRecord unnamed;
    ASSERT_TRUE(unnamed.Read(bytes.data(), bytes.size(), TRUE));
    EXPECT_TRUE(unnamed.miniFrames.empty());
    // Leaving the frame out concerns only the stored record; saving must not detach the pane or
    // hide its frame.
    EXPECT_EQ(pMiniFrame, pane.GetMiniFrame());
    EXPECT_EQ(&pane, pMiniFrame->HostedBar());
    EXPECT_TRUE(pMiniFrame->IsWindowVisible());
}

TEST_F(BarManagerTest, ThePaneKeepsItsPlaceUnderItsOwnKey)
{
    AddPane(120);
    ASSERT_TRUE(pane.StoreToRegistry(profile, -1, -1));
    CVrxPRegistryHolder holder;
    CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
    ASSERT_TRUE(registry.OpenKey(CString(profile) + "VrxPControlBar-32804"));
    int nValue = 0;
    // The variable is reused for several values, so each read is also checked for success;
    // otherwise an earlier value could pass for a later one.
    EXPECT_TRUE(registry.ReadInt("ID", nValue));
    EXPECT_EQ(static_cast<int>(paneId), nValue);
    EXPECT_TRUE(registry.ReadInt("RecentFrameAlignment", nValue));
    EXPECT_EQ(static_cast<int>(CBRS_ALIGN_BOTTOM), nValue);
    EXPECT_TRUE(registry.ReadInt("MRUWidth", nValue));
    EXPECT_EQ(CVrxPDockingControlBar::noMruWidth, nValue);
    RECT rect = {};
    EXPECT_TRUE(registry.ReadRect("RectRecentDocked", rect));
    // Only the height is compared, because the width of a pane docked at the bottom depends on the
    // frame.
    EXPECT_EQ(120, rect.bottom - rect.top);
    EXPECT_TRUE(registry.ReadRect("RectRecentFloat", rect));
    // The pane was created 120 by 120 at the client origin, and floating rectangles are in screen
    // coordinates, so the expected one is converted.
    CRect rectCreated(0, 0, 120, 120);
    frame.ClientToScreen(&rectCreated);
    EXPECT_EQ(rectCreated, CRect(rect)) << "a control bar floats first where it was made";
}

// LoadState returns FALSE both for an absent and for a damaged layout; IsLoadFailed tells them
// apart and stays FALSE here, as on a first start.
TEST_F(BarManagerTest, AMissingValueIsNoFailedLoad)
{
    AddPane(150);
    EXPECT_FALSE(frame.GetBarManager().LoadState(profile, frameIndex));
    EXPECT_FALSE(frame.GetBarManager().IsLoadFailed());
}

struct DamagedStream
{
    const char* what;
    std::vector<BYTE> bytes;
};

// Makes the test framework print the short description instead of the raw bytes. It must stay in
// the namespace of the struct to be found.
void PrintTo(const DamagedStream& stream, std::ostream* pOut)
{
    *pOut << stream.what;
}

class DamagedStreamTest : public BarManagerTest, public ::testing::WithParamInterface<DamagedStream>
{
};

// A good layout with height 150 is saved first and then overwritten, so the failure comes from the
// damaged bytes. The pane is set to 60, and a partly applied layout would show as another height.
TEST_P(DamagedStreamTest, FailsAndAppliesNothing)
{
    AddPane(150);
    CVrxPFrameBarManager& manager = frame.GetBarManager();
    ASSERT_TRUE(manager.SaveState(profile, frameIndex));
    StoreStream(GetParam().bytes);
    pane.SetHeight(60);
    EXPECT_FALSE(manager.LoadState(profile, frameIndex)) << GetParam().what;
    EXPECT_TRUE(manager.IsLoadFailed());
    manager.ApplyState();
    EXPECT_EQ(60, PaneWindowHeight());
}

// The second number counts the entries of the dock list and the third is the kind of the first
// entry. So "0, 1, 0, 7, 7, 7" announces one slider and ends inside it, while a kind of 2 is
// refused although numbers follow. A count of -5 must fail rather than be taken as a huge unsigned
// one.
INSTANTIATE_TEST_SUITE_P(
    Streams, DamagedStreamTest,
    ::testing::Values(DamagedStream{"truncated", Ints({0, 1, 1})},
                      DamagedStream{"a negative count", Ints({0, -5, 0, 0, 0})},
                      DamagedStream{"a floating frame", Ints({0, 1, 1, static_cast<int>(paneId), 1, 0, 0})},
                      DamagedStream{"a slider entry cut short", Ints({0, 1, 0, 7, 7, 7})},
                      DamagedStream{"a kind that is neither slider nor pane",
                                    Ints({0, 1, 2, static_cast<int>(paneId), 0, 0, 0})}));

TEST_F(BarManagerTest, ReadsAutoHideRecordsAndDropsEmptyIds)
{
    // Three zero counts come first, then one auto-hide record: id, alignment, visible flag, and a
    // count of 2 with the ids -1 and 7. The tail adds the rectangle, three state numbers and the
    // last count, 0.
    std::vector<BYTE> bytes = Ints({0, 0, 0, 1, static_cast<int>(paneId), CBRS_ALIGN_LEFT, 1, 2, -1, 7});
    const std::vector<BYTE> tail = Ints({-100, 5, -20, 305, 1, 0, 1, 0});
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    StoreStream(bytes);
    CVrxPFrameBarManager& manager = frame.GetBarManager();
    ASSERT_TRUE(manager.LoadState(profile, frameIndex));
    ASSERT_EQ(1, manager.GetAutoHideRecordCount());
    const CVrxPFrameBarManager::AutoHideRecord& record = manager.GetAutoHideRecord(0);
    EXPECT_EQ(static_cast<int>(paneId), record.id);
    EXPECT_EQ(static_cast<int>(CBRS_ALIGN_LEFT), record.alignment);
    EXPECT_EQ(1, record.visible);
    // The stream counts two ids but -1 stands for an empty place, so one is kept, and 7 moves to
    // index 0.
    ASSERT_EQ(1, record.ids.GetSize());
    EXPECT_EQ(7, record.ids[0]);
    EXPECT_EQ(CRect(-100, 5, -20, 305), record.rect);
    EXPECT_EQ(1, record.state[0]);
    EXPECT_EQ(0, record.state[1]);
    EXPECT_EQ(1, record.state[2]);
}

// A dock-bar id names a side: a pane placed there docks only when it may
// dock at that side; without an id it docks at its own side, whatever the
// frame's dock sites. A pane that can neither dock nor float is only listed. A toolbar goes into the first dock bar of that id (any
// id: the first) at a side it allows, and nowhere when it allows none.
TEST_F(BarManagerTest, DocksOnlyAtAllowedSides)
{
    // Rows with bar id 0 end at the bottom, the side the pane was created with, even where only
    // the top is allowed. The row with frame sides set to top and idRight still docks at the
    // right, so the pane's own permission decides. The last row has no pane flags at all.
    const struct
    {
        DWORD frameSides;
        DWORD allowed;
        DWORD paneFlags;
        UINT dockBarId;
        DWORD side; // 0: not docked
    } paneCases[] = {
        {CBRS_ALIGN_ANY, CBRS_ALIGN_TOP, 15, CVrxPDockBar::idBottom, 0},
        {CBRS_ALIGN_ANY, CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT, 15, CVrxPDockBar::idRight, 0},
        {CBRS_ALIGN_ANY, CBRS_ALIGN_BOTTOM, 15, CVrxPDockBar::idBottom, CBRS_ALIGN_BOTTOM},
        {CBRS_ALIGN_ANY, CBRS_ALIGN_ANY, 15, CVrxPDockBar::idLeft, CBRS_ALIGN_LEFT},
        {CBRS_ALIGN_ANY, CBRS_ALIGN_TOP, 15, 0, CBRS_ALIGN_BOTTOM},
        {CBRS_ALIGN_TOP, CBRS_ALIGN_ANY, 15, 0, CBRS_ALIGN_BOTTOM},
        {CBRS_ALIGN_TOP, CBRS_ALIGN_ANY, 15, CVrxPDockBar::idRight, CBRS_ALIGN_RIGHT},
        {CBRS_ALIGN_ANY, CBRS_ALIGN_ANY, 0, 0, 0},
    };
    for (const auto& c : paneCases)
    {
        // A fresh frame for each row keeps panes placed by earlier rows out of the result.
        OwnedFrame other;
        ASSERT_TRUE(other.Create(nullptr, "sides", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 300)));
        other.AllowDockingSides(c.frameSides);
        CVrxPDockingControlBar bottom;
        ASSERT_TRUE(bottom.Create("Bottom", &other, CSize(100, 100), TRUE, 1, WS_CHILD | CBRS_ALIGN_BOTTOM, 32,
                                  c.paneFlags));
        bottom.EnableDocking(c.allowed);
        other.PlaceBarDocked(&bottom, c.dockBarId);
        const BOOL bDocks = c.side != 0;
        EXPECT_EQ(bDocks, bottom.IsDocked()) << std::hex << c.allowed << " at " << c.dockBarId;
        // A pane refused at a side is not listed: the first row expects no dock and no entry. The
        // last row, with flags 0, expects no dock but an entry.
        EXPECT_EQ(bDocks || c.paneFlags == 0, other.GetBarManager().GetBarList().Find(&bottom) != NULL)
            << std::hex << c.allowed << " at " << c.dockBarId;
        // The alignment is compared only for a docked pane, as the other rows name no side to
        // compare with.
        if (bDocks)
        {
            EXPECT_EQ(c.side, bottom.GetAlignment()) << std::hex << c.allowed << " at " << c.dockBarId;
        }
        other.DestroyWindow();
    }

    // With id 0 the search takes the first dock bar whose side is allowed, so a bar limited to the
    // left ends in idLeft. A named dock bar is not replaced by another: top only with idBottom
    // stays undocked.
    const struct
    {
        DWORD allowed;
        UINT dockBarId;
        UINT dockedIn; // 0: not docked
    } toolbarCases[] = {
        {CBRS_ALIGN_LEFT, 0, CVrxPDockBar::idLeft},
        {CBRS_ALIGN_TOP | CBRS_ALIGN_RIGHT, CVrxPDockBar::idRight, CVrxPDockBar::idRight},
        {CBRS_ALIGN_TOP, CVrxPDockBar::idBottom, 0},
        {0, 0, 0},
    };
    for (const auto& c : toolbarCases)
    {
        OwnedFrame other;
        ASSERT_TRUE(other.Create(nullptr, "sides", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 300)));
        other.AllowDockingSides(CBRS_ALIGN_ANY);
        ToolbarLikeBar bar;
        ASSERT_TRUE(bar.CreateIn(&other, 101));
        bar.AllowDocking(c.allowed);
        other.PlaceBarDocked(&bar, c.dockBarId);
        // 0 stands for a bar without a dock site, matching the table's value for not docked.
        EXPECT_EQ(c.dockedIn, bar.GetDockSite() != nullptr ? bar.GetDockSite()->GetDockBarId() : 0)
            << std::hex << c.allowed << " at " << c.dockBarId;
        other.DestroyWindow();
    }
}

TEST_F(BarManagerTest, AutoHideSidesAlsoDock)
{
    // AllowDockingSides is not called on this frame, so the allowed sides read below come from
    // creating the auto-hide sites alone.
    OwnedFrame other;
    ASSERT_TRUE(other.Create(nullptr, "auto-hide", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 300)));
    EXPECT_TRUE(other.CreateAutoHideSites(CBRS_ALIGN_LEFT | CBRS_ALIGN_BOTTOM));
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_LEFT | CBRS_ALIGN_BOTTOM), other.GetBarManager().GetAutoHideSides());
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_LEFT | CBRS_ALIGN_BOTTOM), other.GetAllowedDockingSides());
    other.DestroyWindow();
}

struct AddBarCase
{
    const char* name;
    BOOL atTail;
    BOOL beforeFloatable;
    // Whether a floatable bar is already in the list when the tested bar is added; without one
    // there is nothing to go before.
    bool floatableListed;
    // Whether the bar records the manager's frame as its own.
    bool recorded;
};

class AddBarHostTest : public BarManagerTest, public ::testing::WithParamInterface<AddBarCase>
{
};

TEST_P(AddBarHostTest, AListedBarRecordsTheFrameUnlessItWentBeforeAFloatableOne)
{
    const AddBarCase& c = GetParam();
    CVrxPFrameBarManager& manager = frame.GetBarManager();
    // Created in every case but listed only where the case asks for it, so the cases differ in the
    // list alone.
    ToolbarLikeBar floatable;
    ASSERT_TRUE(floatable.CreateIn(&frame, 0x121));
    if (c.floatableListed)
    {
        ASSERT_TRUE(manager.AddBar(&floatable));
    }
    ToolbarLikeBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, 0x122));
    // Creation may already have set a host frame. Clearing it means that a frame found afterwards
    // was recorded by AddBar.
    bar.SetHostFrame(nullptr);
    ASSERT_TRUE(manager.AddBar(&bar, c.atTail, FALSE, c.beforeFloatable));
    EXPECT_EQ(c.recorded ? static_cast<CFrameWnd*>(&frame) : nullptr, bar.GetHostFrame());
    EXPECT_FALSE(manager.AddBar(&bar, c.atTail, FALSE, c.beforeFloatable)) << "a listed bar is not listed twice";
    // Both bars are locals and die before the frame does, so they are taken off the manager's list
    // first.
    manager.RemoveBarFromList(&bar);
    manager.RemoveBarFromList(&floatable);
}

// Going before a listed floatable bar is the one case that leaves the host frame null. When no
// floatable bar is listed, the same request falls back to the tail and records the frame.
INSTANTIATE_TEST_SUITE_P(Places, AddBarHostTest,
                         ::testing::Values(AddBarCase{"head", FALSE, FALSE, true, true},
                                           AddBarCase{"tail", TRUE, FALSE, true, true},
                                           AddBarCase{"beforeTheFloatable", FALSE, TRUE, true, false},
                                           AddBarCase{"beforeNoFloatableSoAtTheTail", FALSE, TRUE, false, true}),
                         [](const ::testing::TestParamInfo<AddBarCase>& info) { return std::string(info.param.name); });

struct LayoutFlagsCase
{
    BOOL enabled;
    BOOL sizing;
    // Layouts that reach the bars from the frame's request, and from the
    // frame's own pass.
    int requested;
    // Layouts seen by the strip when AdjustDockingLayout is called directly.
    int own;
};

// A bar whose new thickness waits for its own layout hook.
class DeferredSizeBar : public ToolbarLikeBar
{
public:
    void AdjustBarLayout() override { thickness = pendingThickness; }
    int pendingThickness = 26;
};

TEST_F(BarManagerTest, TheFramesRequestLetsEachBarAdjustItsLayoutFirst)
{
    DeferredSizeBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, 0x120));
    CVrxPFrameBarManager& manager = frame.GetBarManager();
    ASSERT_TRUE(manager.AddBar(&bar));
    manager.AdjustDockingLayout();
    const int nTop = manager.GetOuterRect().top;
    // Set but not yet in force: the bar keeps its old thickness until its hook runs.
    bar.pendingThickness = 40;
    manager.AdjustDockingLayout();
    EXPECT_EQ(nTop, manager.GetOuterRect().top) << "the docking layout alone keeps the bar's size";
    manager.RecalcLayout();
    // The hook ran before the space was shared out, so the top edge moves down by 40 - 26 = 14.
    EXPECT_EQ(nTop + 14, manager.GetOuterRect().top);
    manager.RemoveBarFromList(&bar);
}

class LayoutFlagsTest : public BarManagerTest, public ::testing::WithParamInterface<LayoutFlagsCase>
{
};

TEST_P(LayoutFlagsTest, TheLayoutRunsAsTheFlagsAllow)
{
    // A child window that counts the layouts reaching it and takes a fixed height at the bottom of
    // the client area.
    CountingStrip strip;
    ASSERT_TRUE(strip.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 5, 5), &frame, 0x102));
    CVrxPFrameBarManager& manager = frame.GetBarManager();
    manager.AdjustDockingLayout();
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    // Shows that the strip really takes part in the layout; otherwise a count of 0 below would
    // prove nothing.
    ASSERT_EQ(rectClient.bottom - CountingStrip::height, manager.GetOuterRect().bottom);

    manager.EnableLayout(GetParam().enabled);
    manager.SetSizing(GetParam().sizing);
    // The pass above has already been counted, so the counter starts again before each measured
    // call.
    strip.layouts = 0;
    manager.RecalcLayout();
    EXPECT_EQ(GetParam().requested, strip.layouts) << "the frame's request";
    strip.layouts = 0;
    manager.AdjustDockingLayout();
    EXPECT_EQ(GetParam().own, strip.layouts) << "the frame's own pass";
    // With layout disabled the outer rectangle is the whole client area, not the smaller one left
    // from the earlier pass.
    if (!GetParam().enabled)
    {
        EXPECT_EQ(rectClient, manager.GetOuterRect()) << "no bar took room";
    }
    // The flags go back to normal and the strip's window is destroyed before the frame is torn
    // down.
    manager.EnableLayout(TRUE);
    manager.SetSizing(FALSE);
    strip.DestroyWindow();
}

// Sizing holds back only the frame's request, giving 0 and 1, while disabling the layout stops
// both ways, whatever the sizing flag says.
INSTANTIATE_TEST_SUITE_P(Flags, LayoutFlagsTest,
                         ::testing::Values(LayoutFlagsCase{TRUE, FALSE, 1, 1}, LayoutFlagsCase{TRUE, TRUE, 0, 1},
                                           LayoutFlagsCase{FALSE, FALSE, 0, 0}, LayoutFlagsCase{FALSE, TRUE, 0, 0}));

struct DockStyleCase
{
    int requested;
    int stored;
};

// The style is static and shared by all managers, so it is set back to the default after each case
// and cannot leak into other tests.
class GlobalDockStyleTest : public ::testing::TestWithParam<DockStyleCase>
{
protected:
    void TearDown() override { CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::defaultDockStyle); }
};

TEST_P(GlobalDockStyleTest, MarkersAloneAlsoMoveAtOnce)
{
    CVrxPFrameBarManager::SetGlobalDockStyle(GetParam().requested);
    EXPECT_EQ(GetParam().stored, CVrxPFrameBarManager::GetGlobalDockStyle());
}

// 128 alone is stored as 129, with the lowest bit added. 130, which is 128 with 2, stays as it is,
// and so do 1 and 2 without 128.
INSTANTIATE_TEST_SUITE_P(Styles, GlobalDockStyleTest,
                         ::testing::Values(DockStyleCase{128, 129}, DockStyleCase{2, 2}, DockStyleCase{1, 1},
                                           DockStyleCase{130, 130}));
} // namespace
