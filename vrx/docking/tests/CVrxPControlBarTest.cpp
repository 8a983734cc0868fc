/*
 * Checks how a docking bar keeps its place and its size: what it writes to the registry and to an
 * archive, what it takes back, and how it answers stretching, border insets, floating, docking and
 * destruction. The registry tests share one fixture, which builds a live frame and clears a
 * private key under HKEY_CURRENT_USER before and after each test. They store through the bar and
 * then read or spoil the values with the shell registry calls, so the format is checked apart from
 * the bar's own loading code. The size and docking tests drive real windows, and so depend on the
 * cursor, the focus and screen coordinates. Tests that set the static applyingState put it back to
 * FALSE themselves, because bars in later tests share it.
 */
#include "docking/CVrxPControlBar.h"

#include "docking/CVrxPDockBar.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/CVrxPReBar.h"
#include "docking/CVrxPDockBarRow.h"
#include "docking/tests/DockingTestBars.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "panes/CVrxPTabbedControlBar.h"
#include "panes/CVrxPTabbedToolbar.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <shlwapi.h>

#include <string>
#include <vector>

namespace
{
const char testRoot[] = "Software\\korvo vrx control bar tests";
// Ends in a backslash because the bar appends its key name directly to the profile, as
// BuildKeyPath does with "P\\"; testRoot has none, so that it can be deleted as a key.
const char profile[] = "Software\\korvo vrx control bar tests\\";
const UINT barId = 59400;

// Spells the key out by hand instead of asking the bar, so a change in the bar's naming shows up
// as a failure. For 59400 and "VrxPControlBar-" the last part is VrxPControlBar-59400, the form
// used when the sub-index is -1.
std::string KeyOf(const char* lpszName, UINT nId)
{
    return std::string(testRoot) + "\\" + lpszName + std::to_string(nId);
}

// Returns an empty vector when the value can't be read, which also covers a value longer than the
// 64-byte buffer. The longest one read here is a rectangle of 16 bytes.
std::vector<BYTE> RawValue(const std::string& key, const char* lpszValue, DWORD& type)
{
    std::vector<BYTE> bytes(64);
    DWORD size = static_cast<DWORD>(bytes.size());
    type = 0;
    if (::SHGetValueA(HKEY_CURRENT_USER, key.c_str(), lpszValue, &type, bytes.data(), &size) != ERROR_SUCCESS)
        return {};
    // The call has put the real length in size; cutting the buffer to it lets the tests compare
    // whole vectors and so check the length too.
    bytes.resize(size);
    return bytes;
}

void WriteRaw(const std::string& key, const char* lpszValue, DWORD type, const void* pData, DWORD size)
{
    // A fatal assertion in a helper leaves only the helper: the failure is recorded, but the
    // calling test runs on.
    ASSERT_EQ(ERROR_SUCCESS, ::SHSetValueA(HKEY_CURRENT_USER, key.c_str(), lpszValue, type, pData, size));
}

class ControlBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
        // The key is deleted before this as well as in TearDown, since a run that was cut short
        // leaves its values behind and a later restore would find them.
        ASSERT_TRUE(frame.CreateWithClient(400, 300));
    }
    void TearDown() override
    {
        // The round trip test has already destroyed this frame when it gets here, so this has to
        // stand a second call.
        frame.DestroyWindow();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
    }
    CVrxPDockBar* Top() { return frame.GetBarManager().FindDockBar(CBRS_ALIGN_TOP, TRUE); }

    DockingTestFrame frame;
};

// What a restored bar holds of the record, to compare before and after.
struct Place
{
    CRect floatRect;
    CRect dockedRect;
    DWORD alignment;
    int rowIndex;
    int mruWidth;
    int pinState;
    BOOL floating;
    BOOL visible;
    BOOL restored;

    // Copies the values out of the bar, so that a Place taken before a restore does not change
    // with it.
    explicit Place(const CVrxPControlBar& bar)
        : floatRect(bar.GetDockHistory().recentFloatRect), dockedRect(bar.GetDockHistory().recentDockedRect),
          alignment(bar.GetDockHistory().recentAlignment), rowIndex(bar.GetDockHistory().recentRowIndex),
          mruWidth(bar.GetMruWidth()), pinState(bar.GetPinState()), floating(bar.GetRestoredFloating()),
          visible(bar.GetSavedVisibility()), restored(bar.WasStateRestored())
    {
    }
    bool operator==(const Place& o) const
    {
        return floatRect == o.floatRect && dockedRect == o.dockedRect && alignment == o.alignment &&
               rowIndex == o.rowIndex && mruWidth == o.mruWidth && pinState == o.pinState && floating == o.floating &&
               visible == o.visible && restored == o.restored;
    }
};

TEST(ControlBarKeyTest, NamesTheIdInDecimalAndTheSubIndexInHexadecimal)
{
    CVrxPControlBar bar;
    // The sub-index follows the id with no separator and in lower case: 59392 and 0x1F give
    // 593921f. A sub-index of -1 means none and adds nothing.
    EXPECT_EQ(CString("P\\VrxPControlBar-593921f"), bar.BuildKeyPath("P\\", 59392, 0x1F));
    EXPECT_EQ(CString("P\\VrxPBaseControlBar-593921f"), bar.BuildBaseKeyPath("P\\", 59392, 0x1F));
    EXPECT_EQ(CString("P\\VrxPControlBar-59392"), bar.BuildKeyPath("P\\", 59392, -1));
}

TEST(ControlBarDefaultsTest, ANewBarHasNoMruWidthAndASmallFloatingPlace)
{
    CVrxPControlBar bar;
    // The same number is expected as the stored MRUWidth of a bar whose width was not set, in
    // StoresTheValuesAsTheseBytes.
    EXPECT_EQ(32767, bar.GetMruWidth());
    EXPECT_EQ(CRect(10, 10, 110, 110), bar.GetDockHistory().recentFloatRect);
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_LEFT), bar.GetDockHistory().recentAlignment);
    EXPECT_TRUE(bar.CanShareRow());
    bar.SetExclusiveRow(1);
    EXPECT_FALSE(bar.CanShareRow());
}

// The bar docked in the second row of the top dock bar is stored, the frame
// goes, and a new frame and bar take the same place from the registry.
TEST_F(ControlBarTest, ItsPlaceRoundTripsAcrossARestart)
{
    ToolbarLikeBar first;
    ToolbarLikeBar second;
    // This bar is there to fill row 0. The bar under test then has row index 1, which can't be
    // mistaken for the 0 a bar that was not docked stores.
    ASSERT_TRUE(first.CreateIn(&frame, barId - 1));
    ASSERT_TRUE(second.CreateIn(&frame, barId));
    frame.GetBarManager().DockControlBar(&first, CVrxPDockBar::idTop, nullptr);
    frame.GetBarManager().DockControlBar(&second, CVrxPDockBar::idTop, nullptr);
    ASSERT_EQ(2, Top()->GetRows().GetCount());
    ASSERT_EQ(1, Top()->RowIndexOf(second.GetDockBarRow()));
    // Differs from the default (10, 10, 110, 110), so the check after the restart can't pass on a
    // rectangle that was not loaded.
    second.GetDockHistory().recentFloatRect.SetRect(30, 40, 230, 140);
    ASSERT_TRUE(second.StoreToRegistry(profile, -1, -1));
    CRect rectDocked;
    second.GetWindowRect(&rectDocked);
    // Dock bar coordinates make the place comparable with the second frame's, wherever on the
    // screen that one opens.
    Top()->ScreenToClient(&rectDocked);
    frame.DestroyWindow();

    DockingTestFrame restartedFrame;
    ASSERT_TRUE(restartedFrame.CreateWithClient(400, 300));
    ToolbarLikeBar restartedFirst;
    ToolbarLikeBar restarted;
    ASSERT_TRUE(restartedFirst.CreateIn(&restartedFrame, barId - 1));
    ASSERT_TRUE(restarted.CreateIn(&restartedFrame, barId));
    // With -1 as index the record is found by the bar's control id, so the new bar has to be
    // created with the same id first. Restoring fills in the remembered place; docking comes as a
    // separate step below.
    ASSERT_TRUE(restarted.RestoreFromRegistry(profile, -1, -1));
    EXPECT_TRUE(restarted.WasStateRestored());
    EXPECT_TRUE(restarted.GetSavedVisibility());
    EXPECT_EQ(CRect(30, 40, 230, 140), restarted.GetDockHistory().recentFloatRect);
    EXPECT_EQ(rectDocked, restarted.GetRestoredDockedRect());
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_TOP), restarted.GetDockHistory().recentAlignment);
    EXPECT_EQ(1, restarted.GetDockHistory().recentRowIndex);
    EXPECT_FALSE(restarted.GetRestoredFloating());

    // Applying the loaded layout docks it at its row and place again.
    CVrxPFrameBarManager& manager = restartedFrame.GetBarManager();
    // The first bar goes in before the flag is set, since it has no restored state; it also has to
    // be there for row 1 to exist behind it.
    manager.DockControlBar(&restartedFirst, CVrxPDockBar::idTop, nullptr);
    // The flag is static and acts on all bars, so it is raised around this one call.
    CVrxPBaseControlBar::applyingState = TRUE;
    manager.DockControlBar(&restarted, CVrxPDockBar::idTop, nullptr);
    CVrxPBaseControlBar::applyingState = FALSE;
    CVrxPDockBar* pTop = manager.FindDockBar(CBRS_ALIGN_TOP, TRUE);
    EXPECT_EQ(1, pTop->RowIndexOf(restarted.GetDockBarRow()));
    CRect rectAgain;
    restarted.GetWindowRect(&rectAgain);
    pTop->ScreenToClient(&rectAgain);
    EXPECT_EQ(rectDocked, rectAgain);
    // This frame is local, and the fixture's TearDown knows only its own.
    restartedFrame.DestroyWindow();
}

TEST_F(ControlBarTest, StoresTheValuesAsTheseBytes)
{
    ToolbarLikeBar bar(120, 26);
    ASSERT_TRUE(bar.CreateIn(&frame, barId));
    bar.GetDockHistory().recentFloatRect.SetRect(10, 20, 310, 220);
    ASSERT_TRUE(bar.StoreToRegistry(profile, -1, -1));

    const std::string key = KeyOf("VrxPControlBar-", barId);
    DWORD type = 0;
    // Four 32-bit numbers, low byte first, in the order left, top, right, bottom: 310 is 0x136 and
    // gives 36 01, 220 is 0xDC.
    EXPECT_EQ((std::vector<BYTE>{0x0A, 0, 0, 0, 0x14, 0, 0, 0, 0x36, 0x01, 0, 0, 0xDC, 0, 0, 0}),
              RawValue(key, "RectRecentFloat", type));
    EXPECT_EQ(static_cast<DWORD>(REG_BINARY), type);
    // Never docked: the window in the frame's client area.
    EXPECT_EQ((std::vector<BYTE>{0, 0, 0, 0, 0, 0, 0, 0, 120, 0, 0, 0, 26, 0, 0, 0}),
              RawValue(key, "RectRecentDocked", type));
    struct Number
    {
        const char* name;
        DWORD value;
    };
    // 0x1000 is CBRS_ALIGN_LEFT, the alignment a new bar starts with; this bar was not docked, so
    // it is stored unchanged.
    const Number numbers[] = {{"ID", barId},       {"RecentFrameAlignment", 0x1000}, {"RecentRowIndex", 0},
                              {"IsFloating", 0},   {"MRUWidth", 32767},              {"PinState", 0}};
    for (const Number& number : numbers)
    {
        const std::vector<BYTE> bytes = RawValue(key, number.name, type);
        // Has to be fatal: the cast below reads four bytes, and an absent value comes back as an
        // empty vector.
        ASSERT_EQ(4u, bytes.size()) << number.name;
        EXPECT_EQ(static_cast<DWORD>(REG_DWORD), type) << number.name;
        EXPECT_EQ(number.value, *reinterpret_cast<const DWORD*>(bytes.data())) << number.name;
    }
    // The visibility lies under the base class's own key, so one bar writes two keys for the same
    // id.
    const std::vector<BYTE> visible = RawValue(KeyOf("VrxPBaseControlBar-", barId), "IsVisible", type);
    EXPECT_EQ((std::vector<BYTE>{1, 0, 0, 0}), visible);
    EXPECT_EQ(static_cast<DWORD>(REG_DWORD), type);
}

TEST_F(ControlBarTest, StoringAnswersFalseWhenTheKeyCannotBeMade)
{
    ToolbarLikeBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, barId));
    // A key name longer than the registry allows.
    const std::string tooLong = std::string(testRoot) + "\\" + std::string(300, 'k') + "\\";
    // The name has 300 characters and more, against the 255 a registry key name may have, so
    // creating the key fails.
    EXPECT_FALSE(bar.StoreToRegistry(tooLong.c_str(), -1, -1));
    // The qualified call skips the override and tests the base class's own answer, which the call
    // above could hide by failing first.
    EXPECT_FALSE(bar.CVrxPBaseControlBar::StoreToRegistry(tooLong.c_str(), -1, -1));
}

// One value to spoil: key is the name prefix KeyOf completes with the bar's id, and type and bytes
// replace what the bar stored. The cases below cover a rectangle of 12 bytes instead of 16, a
// number out of range, a wrong type, another bar's id and a flag that is neither 0 nor 1.
struct Damage
{
    const char* key;
    const char* value;
    DWORD type;
    std::vector<BYTE> bytes;
};

// Joins the frame and registry fixture with the parameter, so the test body runs once per damaged
// value, each time on a cleared key.
class DamagedRecordTest : public ControlBarTest, public ::testing::WithParamInterface<Damage>
{
};

// A stored record with one damaged or foreign value is refused whole: the
// bar keeps every member as it was.
TEST_P(DamagedRecordTest, IsRefusedAndChangesNothing)
{
    {
        // The inner scope ends this bar before the second one is created with the same id in the
        // same frame.
        ToolbarLikeBar stored;
        ASSERT_TRUE(stored.CreateIn(&frame, barId));
        stored.GetDockHistory().recentFloatRect.SetRect(1, 2, 3, 4);
        // A complete and valid record comes first, so that the one value overwritten below is the
        // only ground for refusal.
        ASSERT_TRUE(stored.StoreToRegistry(profile, -1, -1));
        stored.DestroyWindow();
    }
    const Damage& damage = GetParam();
    WriteRaw(KeyOf(damage.key, barId), damage.value, damage.type, damage.bytes.data(),
             static_cast<DWORD>(damage.bytes.size()));

    ToolbarLikeBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, barId));
    // Differs from the stored (1, 2, 3, 4): a restore that copied some members before it met the
    // damaged one would show in the comparison.
    bar.GetDockHistory().recentFloatRect.SetRect(50, 60, 70, 80);
    const Place before(bar);
    EXPECT_FALSE(bar.RestoreFromRegistry(profile, -1, -1));
    EXPECT_TRUE(Place(bar) == before);
}

// The bytes of a DWORD as the registry holds them, low byte first: 5000 is 0x1388 and gives 88 13
// 00 00.
std::vector<BYTE> Dword(DWORD value)
{
    return {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
            static_cast<BYTE>(value >> 24)};
}

// The record's own table of damaged values lies with CVrxPStoredBarRecord;
// these reach it through the registry, with a value of any type.
INSTANTIATE_TEST_SUITE_P(
    Values, DamagedRecordTest,
    ::testing::Values(
        Damage{"VrxPControlBar-", "RectRecentFloat", REG_BINARY, {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}},
        Damage{"VrxPControlBar-", "RecentRowIndex", REG_DWORD, Dword(5000)},
        Damage{"VrxPControlBar-", "PinState", REG_SZ, {'1', 0}},
        Damage{"VrxPControlBar-", "ID", REG_DWORD, Dword(barId + 1)},
        Damage{"VrxPBaseControlBar-", "IsVisible", REG_DWORD, Dword(2)},
        Damage{"VrxPBaseControlBar-", "IsVisible", REG_BINARY, {1}}));

TEST_F(ControlBarTest, AMissingValueLeavesItsMember)
{
    ToolbarLikeBar stored;
    ASSERT_TRUE(stored.CreateIn(&frame, barId));
    stored.SetMruWidth(200);
    ASSERT_TRUE(stored.StoreToRegistry(profile, -1, -1));
    ::SHDeleteValueA(HKEY_CURRENT_USER, KeyOf("VrxPControlBar-", barId).c_str(), "MRUWidth");

    ToolbarLikeBar bar;
    // Its own id is one higher than the stored bar's, and the record is named by the index passed
    // to the restore. The ID in the record matches that index, and the record is accepted although
    // the bar's id differs.
    ASSERT_TRUE(bar.CreateIn(&frame, barId + 1));
    bar.SetMruWidth(77);
    EXPECT_TRUE(bar.RestoreFromRegistry(profile, barId, -1));
    // The 200 was stored and then deleted, so the bar's own 77 has to stay. A missing value is no
    // damage, unlike a missing key, for which the restore answers FALSE.
    EXPECT_EQ(77, bar.GetMruWidth());
    EXPECT_FALSE(bar.RestoreFromRegistry(profile, barId + 5, -1)) << "no key";
}

// The docking archive stores the alignment and the visibility; loading
// adds the stored alignment bits to those the bar has.
TEST(BaseBarArchiveTest, TheStoredAlignmentJoinsTheBarsOwn)
{
    CVrxPBaseControlBar stored;
    stored.SetBarStyle(CBRS_ALIGN_TOP | CBRS_GRIPPER);
    stored.savedVisibility = TRUE;
    CMemFile file;
    {
        // The archive buffers what it is given and hands it to the file when it is destroyed, so
        // the block has to end before the length is read.
        CArchive ar(&file, CArchive::store);
        // Raised for storing alone; the load further down runs with the flag off.
        CVrxPBaseControlBar::applyingState = TRUE;
        stored.Serialize(ar);
        CVrxPBaseControlBar::applyingState = FALSE;
    }
    ASSERT_EQ(8u, file.GetLength());
    file.SeekToBegin();
    BYTE bytes[8] = {};
    file.Read(bytes, 8);
    // Two DWORDs: 0x2000 is CBRS_ALIGN_TOP and 1 the visibility. The gripper bit set above is not
    // in the stream. The bytes include zeros, so they are compared by length and not as a string.
    EXPECT_EQ(0, memcmp(bytes, "\x00\x20\x00\x00\x01\x00\x00\x00", 8));

    CVrxPBaseControlBar loaded;
    loaded.SetBarStyle(CBRS_ALIGN_LEFT | CBRS_BORDER_TOP);
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    loaded.Serialize(ar);
    // Left and top are both set afterwards, as the load does not clear the alignment the bar had;
    // its border bit stays too.
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_LEFT | CBRS_ALIGN_TOP | CBRS_BORDER_TOP), loaded.GetBarStyle());
    EXPECT_TRUE(loaded.GetSavedVisibility());
}

// The record's own table of damaged streams lies with CVrxPStoredBarRecord.
TEST(BaseBarArchiveTest, AForeignStreamLeavesTheBar)
{
    // The first DWORD is 0x1234: it contains the left alignment bit 0x1000, but also low bits that
    // are no alignment.
    const BYTE stream[] = {0x34, 0x12, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
    CVrxPBaseControlBar bar;
    bar.SetBarStyle(CBRS_ALIGN_LEFT);
    // The file wants a writable buffer, but the archive only loads from it.
    CMemFile file(const_cast<BYTE*>(stream), sizeof(stream));
    CArchive ar(&file, CArchive::load);
    BOOL bThrown = FALSE;
    try
    {
        bar.Serialize(ar);
    }
    catch (CException* e)
    {
        // Exceptions of this family are thrown as pointers, and whoever catches one has to release
        // it through Delete.
        e->Delete();
        bThrown = TRUE;
    }
    EXPECT_TRUE(bThrown);
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_LEFT), bar.GetBarStyle());
    EXPECT_FALSE(bar.GetSavedVisibility());
}

// Size negotiation of a bar that asks for 100 pixels and shrinks to 40.
TEST_F(ControlBarTest, StretchesWithinItsSavedAndMinimumLengths)
{
    ToolbarLikeBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, barId));
    // The bar already has the 100 pixels it asks for, and stretching does not go beyond them.
    EXPECT_EQ(0, bar.StretchBy(30)) << "nothing is missing";
    // The return value is the change made and not the one asked for: 40 - 100 = -60.
    EXPECT_EQ(-60, bar.StretchBy(-90)) << "down to the minimum";
    CRect rect;
    bar.GetWindowRect(&rect);
    EXPECT_EQ(40, rect.Width());
    EXPECT_EQ(0, bar.StretchBy(-5));
    // 100 wanted less the 40 it has. The next call gives 25 of these and leaves 35, to which the
    // request for 65535 is then cut.
    EXPECT_EQ(60, bar.GetMissingLength());
    EXPECT_EQ(25, bar.StretchBy(25));
    EXPECT_EQ(35, bar.StretchBy(65535));
    bar.GetWindowRect(&rect);
    EXPECT_EQ(100, rect.Width());
}

// Halves every stretch it is told of and notes what was applied.
class HalvingBar : public ToolbarLikeBar
{
public:
    // The delta comes by reference, and what the hook leaves in it is what the bar moves by.
    void OnBeforeStretch(int& nDelta) override
    {
        before.push_back(nDelta);
        nDelta /= 2;
    }
    void OnAfterStretch(int nDelta) override { after.push_back(nDelta); }
    std::vector<int> before;
    std::vector<int> after;
};

TEST_F(ControlBarTest, TheStretchHooksSeeAndMayChangeTheDelta)
{
    HalvingBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, barId));
    // -60 halves to -30, which is within the limits, so the width goes from 100 to 70.
    EXPECT_EQ(-30, bar.StretchBy(-60));
    CRect rect;
    bar.GetWindowRect(&rect);
    EXPECT_EQ(70, rect.Width()) << "moved by the hook's delta";
    // The integer division makes 1 / 2 = 0. The hook before has been called by then, the one after
    // is not, which is why the lists below have two entries and one.
    EXPECT_EQ(0, bar.StretchBy(1)) << "halved to nothing: the window stays";
    EXPECT_EQ(0, bar.StretchBy(-200 + 200)) << "nothing asked: no hook";
    EXPECT_EQ((std::vector<int>{-60, 1}), bar.before);
    EXPECT_EQ((std::vector<int>{-30}), bar.after);
}

TEST_F(ControlBarTest, ANarrowRectangleWhoseRightEdgeStaysIsWidenedAtTheLeft)
{
    ToolbarLikeBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, barId));
    CRect rect;
    bar.GetWindowRect(&rect);
    // Ten pixels wide, with the bar's present right edge. The minimum of 40 has to be made up
    // somewhere, and widening to the right would move the edge that was to stay.
    const CSize change = bar.ResizeToRect(CRect(rect.right - 10, rect.top, rect.right, rect.bottom), FALSE);
    EXPECT_EQ(CSize(-60, 0), change);
    CRect after;
    bar.GetWindowRect(&after);
    EXPECT_EQ(CRect(rect.right - 40, rect.top, rect.right, rect.bottom), after);
    // The bar is now 40 wide and a width of 5 is raised to 40 as well, so no change is left.
    EXPECT_EQ(CSize(0, 0), bar.GetSizeChange(CRect(after.left, after.top, after.left + 5, after.bottom)));
}

TEST_F(ControlBarTest, TheGripperTakesItsPixelsAtTheStartOfTheReadingDirection)
{
    ToolbarLikeBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, barId));
    bar.SetBarStyle(CBRS_ALIGN_TOP | CBRS_GRIPPER | CBRS_BORDER_BOTTOM);
    CRect rect(0, 0, 100, 26);
    bar.ApplyBorderInsets(rect, TRUE);
    // Along the bar 6 pixels go at either end and 7 more for the gripper, across it 2 at either
    // side, and 1 for the bottom border: (13, 2, 94, 23).
    EXPECT_EQ(CRect(6 + 7, 2, 100 - 6, 26 - 1 - 2), rect);
    bar.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    rect.SetRect(0, 0, 100, 26);
    bar.ApplyBorderInsets(rect, TRUE);
    // In a right-to-left window the reading starts at the right, so the gripper's 7 pixels move
    // there: the right edge is 100 - 6 - 7 = 87.
    EXPECT_EQ(CRect(6, 2, 100 - 6 - 7, 26 - 1 - 2), rect);
    rect.SetRect(0, 0, 26, 100);
    bar.ApplyBorderInsets(rect, FALSE);
    // For a vertical bar the 6 and the 2 change places and the gripper sits at the top. The window
    // is still right-to-left, which makes no difference in this direction.
    EXPECT_EQ(CRect(2, 6 + 7, 26 - 2, 100 - 1 - 6), rect);
}

// The tab strip draws the frame around a bar that is a tab, so the bar's own
// border bits take no pixels there.
TEST_F(ControlBarTest, ABarThatIsATabTakesNoBorderPixels)
{
    ToolbarLikeBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, barId));
    bar.SetBarStyle(CBRS_ALIGN_TOP | CVrxPBaseControlBar::borderAny);
    CRect rect(0, 0, 100, 26);
    bar.ApplyBorderInsets(rect, TRUE);
    // The four border bits take one pixel at each side on top of the fixed insets: (7, 3, 93, 23).
    EXPECT_EQ(CRect(1 + 6, 1 + 2, 100 - 1 - 6, 26 - 1 - 2), rect);

    CVrxPTabbedToolbar tabbed;
    ASSERT_TRUE(tabbed.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, 0xE830, 0));
    ASSERT_TRUE(tabbed.AddBar(&bar, TRUE, TRUE, FALSE));
    ASSERT_TRUE(bar.IsInTabWindow());
    // The bits are still in the style, so the pixels saved below come from being a tab and not
    // from a changed style.
    ASSERT_EQ(CVrxPBaseControlBar::borderAny, bar.GetBarStyle() & CVrxPBaseControlBar::borderAny);
    rect.SetRect(0, 0, 100, 26);
    bar.ApplyBorderInsets(rect, TRUE);
    EXPECT_EQ(CRect(6, 2, 100 - 6, 26 - 2), rect);
    tabbed.DestroyWindow();
}

// A floating bar dragged just past a dock site still reaches it by an
// allowance: the threshold scaled by the share of the bar that lies past the
// cursor. A bar without height has no share to scale by and reaches
// nothing.
TEST_F(ControlBarTest, TheAllowanceBesideADockSiteScalesWithTheBarAndIsNoneWithoutHeight)
{
    ToolbarLikeBar docked;
    ToolbarLikeBar floating;
    ASSERT_TRUE(docked.CreateIn(&frame, barId - 1));
    ASSERT_TRUE(floating.CreateIn(&frame, barId));
    frame.GetBarManager().DockControlBar(&docked, CVrxPDockBar::idTop, nullptr);
    CPoint corner(100, 150);
    frame.ClientToScreen(&corner);
    ASSERT_TRUE(floating.FloatBar(CRect(corner, CSize(100, 26)), CVrxPControlBar::dockByWindowMenu, TRUE));
    ASSERT_EQ(nullptr, floating.GetDockSite());
    CRect rectSite;
    Top()->GetWindowRect(&rectSite);
    ASSERT_EQ(26, rectSite.Height());
    // With a height of 26 the allowance is 10 x 20 / 26, a little over 7, which covers the 3
    // pixels between the cursor and the site.
    const int threshold = 10;
    // The cursor 3 pixels below the site; the bar's top 20 pixels above the
    // cursor: an allowance of 10 x 20 / 26 pixels for a bar 26 high.
    const CPoint cursor(rectSite.left + 150, rectSite.bottom + 3);
    struct Case
    {
        int height;
        BOOL reaches;
    };
    for (const Case& c : {Case{26, TRUE}, Case{0, FALSE}})
    {
        // Both cases have the same top and cursor, so the height alone decides the answer.
        CRect rectBar(cursor.x - 50, cursor.y - 20, cursor.x + 50, cursor.y - 20 + c.height);
        // SetWindowPos on a child takes the parent's client coordinates, and the bar's parent is
        // now in the floating frame.
        floating.GetParent()->ScreenToClient(&rectBar);
        floating.SetWindowPos(nullptr, rectBar.left, rectBar.top, rectBar.Width(), rectBar.Height(),
                              SWP_NOZORDER | SWP_NOACTIVATE);
        // HitTestDropTarget is given no point, so the real cursor has to stand where the drag
        // would be.
        ASSERT_TRUE(::SetCursorPos(cursor.x, cursor.y));
        CVrxPBaseControlBar* pSite = nullptr;
        EXPECT_EQ(c.reaches, floating.HitTestDropTarget(threshold, pSite)) << "a bar " << c.height << " high";
        // The site is reported even when the answer is FALSE, so a caller has to go by the return
        // value and not by the pointer.
        EXPECT_EQ(Top(), pSite) << "a bar " << c.height << " high";
    }
}

// Docked back by a double click on its floating frame's caption and floated
// again by a double click on the bar, a bar's frame comes back where it
// floated, however often.
TEST_F(ControlBarTest, DoubleClicksFloatTheBarAgainWhereItFloated)
{
    ToolbarLikeBar bar;
    ASSERT_TRUE(bar.CreateIn(&frame, barId));
    frame.GetBarManager().DockControlBar(&bar, CVrxPDockBar::idTop, nullptr);
    CPoint corner(120, 140);
    frame.ClientToScreen(&corner);
    ASSERT_TRUE(bar.FloatBar(CRect(corner, CSize(100, 26)), CVrxPControlBar::dockByWindowMenu, TRUE));
    ASSERT_NE(nullptr, bar.FindMiniFrameParent());
    CRect rectFloated;
    bar.FindMiniFrameParent()->GetWindowRect(&rectFloated);
    // Two rounds, since a place that drifts by the frame's borders or caption would do so again
    // each time.
    for (int round = 1; round <= 2; round++)
    {
        bar.FindMiniFrameParent()->DockToRecentPlace();
        ASSERT_EQ(Top(), bar.GetDockSite()) << "round " << round;
        bar.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
        // The frame is looked up anew after each floating, as the one before may be gone once the
        // bar was docked.
        ASSERT_NE(nullptr, bar.FindMiniFrameParent()) << "round " << round;
        CRect rect;
        bar.FindMiniFrameParent()->GetWindowRect(&rect);
        EXPECT_EQ(rectFloated, rect) << "round " << round;
    }
}

// A floating bar deleted while it holds the focus: its frame takes the focus
// as the bar's window ends and asks the bar about it, which must still be a
// bar then (a window ended by the base window's destructor has lost it).
namespace
{
HWND dyingBar = NULL;
// -1 means the end of the window was not seen, 0 that it was no longer a control bar by then, 1
// that it still was.
int barDestroyedAsBar = -1;

// Runs before the window procedure gets the message, so it sees the object as it is when
// WM_DESTROY arrives. While a base class destructor runs, the object's dynamic type is that base,
// and the dynamic_cast to the derived class gives null.
LRESULT CALLBACK WatchBarEnd(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* pMessage = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && pMessage->hwnd == dyingBar && pMessage->message == WM_DESTROY)
        barDestroyedAsBar = dynamic_cast<CVrxPControlBar*>(CWnd::FromHandlePermanent(dyingBar)) != nullptr;
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}
}  // namespace

TEST_F(ControlBarTest, AFloatingBarDeletedWithTheFocusIsStillABarWhileItsWindowEnds)
{
    // On the heap, because the delete below is what is tested.
    auto* pBar = new ToolbarLikeBar;
    ASSERT_TRUE(pBar->CreateIn(&frame, barId));
    frame.GetBarManager().DockControlBar(pBar, CVrxPDockBar::idTop, nullptr);
    CPoint corner(120, 140);
    frame.ClientToScreen(&corner);
    ASSERT_TRUE(pBar->FloatBar(CRect(corner, CSize(100, 26)), CVrxPControlBar::dockByWindowMenu, TRUE));
    CWnd* pFloatingFrame = pBar->FindMiniFrameParent();
    ASSERT_NE(nullptr, pFloatingFrame);
    pBar->SetFocus();
    ASSERT_EQ(pBar->GetSafeHwnd(), ::GetFocus());
    // The handle is kept because the object can't be asked for it after the delete.
    dyingBar = pBar->GetSafeHwnd();
    barDestroyedAsBar = -1;
    HHOOK hHook = ::SetWindowsHookExA(WH_CALLWNDPROC, WatchBarEnd, NULL, ::GetCurrentThreadId());
    ASSERT_NE(nullptr, hHook);
    // The window ends inside the destructor, while the hook is still in place; unhooking earlier
    // would leave the result at -1.
    delete pBar;
    ::UnhookWindowsHookEx(hHook);
    EXPECT_EQ(1, barDestroyedAsBar);
    EXPECT_FALSE(::IsWindow(dyingBar));
}

// A bar's size follows its content, except in a rebar, whose band sizes it.
TEST(ControlBarSizeTest, ABarTakesItsContentsSizeUnlessARebarHoldsIt)
{
    DockingTestFrame frame;
    ASSERT_TRUE(frame.CreateWithClient(500, 300));
    CVrxPReBar rebar;
    ASSERT_TRUE(rebar.CreateEx(0, REBARCLASSNAME, "", WS_CHILD | WS_VISIBLE | CCS_NODIVIDER, CRect(0, 0, 400, 80),
                               &frame, 0xE804));
    // Both bars are set to 70 by 20 and then asked to update. In the frame the bar goes to its
    // content's 100 by 26, in the rebar the size it was given stays.
    const struct
    {
        CWnd* pParent;
        CSize sizeAfter;
        const char* name;
    } cases[] = {{&frame, CSize(100, 26), "in the frame"}, {&rebar, CSize(70, 20), "in a rebar"}};
    UINT nId = 601;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ToolbarLikeBar bar;
        ASSERT_TRUE(bar.CreateIn(c.pParent, nId++));
        bar.SetWindowPos(nullptr, 0, 0, 70, 20, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        bar.UpdateBarSize(FALSE);
        CRect rect;
        bar.GetWindowRect(&rect);
        EXPECT_EQ(c.sizeAfter, rect.Size());
        bar.DestroyWindow();
    }
    frame.DestroyWindow();
}

// A tab destroyed leaves its group: the group shows only the tabs left.
TEST(ControlBarDestroyTest, ADestroyedTabLeavesItsGroup)
{
    DockingTestFrame frame;
    ASSERT_TRUE(frame.CreateWithClient(500, 300));
    CVrxPTabbedControlBar group;
    ASSERT_TRUE(group.Create("Group", &frame, CSize(150, 150), TRUE, 700, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                             0x20, 0xF));
    frame.PlaceBarDocked(&group);
    CVrxPDockingControlBar staying;
    CVrxPDockingControlBar going;
    // Both panes are created as children of the frame and become tabs afterwards, the usual way
    // into a group.
    for (auto* pTab : {&staying, &going})
    {
        ASSERT_TRUE(pTab->Create("Tab", &frame, CSize(100, 100), TRUE, pTab == &staying ? 701u : 702u,
                                 WS_CHILD | CBRS_ALIGN_LEFT, 0x20, 0xF));
        ASSERT_TRUE(group.AddBarAsTab(pTab, TRUE, TRUE, TRUE));
    }
    ASSERT_EQ(2, group.GetTabCount());

    going.DestroyWindow();

    // Fatal, so that asking for tab 0 below is not done on an empty group.
    ASSERT_EQ(1, group.GetTabCount());
    EXPECT_EQ(&staying, group.GetTabBar(0));
    frame.DestroyWindow();
}
} // namespace
