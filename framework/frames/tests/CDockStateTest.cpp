/*
 * Checks how the shown or hidden state of a frame's control bars is listed, stored and put back. A
 * state is an array of bar ids with a flag each; it goes through an archive into one binary
 * registry value and returns the same way, and damaged bytes must leave it empty. The registry
 * tests run under a key of their own, the frame tests on a real frame with a shown bar, a hidden
 * bar and two children that are no bars.
 */
#include "frames/CDockState.h"

#include "app/CWinApp.h"
#include "files/CArchive.h"
#include "files/CMemFile.h"
#include "frames/CFrameWnd.h"

#include "FramesTestWindows.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
const char kRegistryKey[] = "korvo frames dock state tests";
const char kProfile[] = "Settings\\ControlBars";
const int kTopStripHeight = TopStripBar::height;

// Gives the bytes a state writes to an archive. The const_cast is needed because Serialize, which
// serves loading as well as storing, is not const; storing is all that is asked of it here.
std::vector<BYTE> Stored(const CDockState& state)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        const_cast<CDockState&>(state).Serialize(ar);
        // Closing flushes the archive's buffer; before that the file may lack the last bytes.
        ar.Close();
    }
    // The length is read before Detach, which leaves the file without its buffer. From then on the
    // buffer belongs to this function and is released with free.
    const UINT nBytes = static_cast<UINT>(file.GetLength());
    BYTE* pData = file.Detach();
    std::vector<BYTE> bytes(pData, pData + nBytes);
    free(pData);
    return bytes;
}

// The profile name is set by SetRegistryKey, so this may be called only after the registry
// fixture's SetUp. The backslash in kProfile makes the section a key within a key.
std::string SectionKey()
{
    return std::string("Software\\") + kRegistryKey + "\\" + AfxGetApp()->m_pszProfileName + "\\" + kProfile;
}

// Writes the value directly, past SaveState, so that bytes no state would produce can be planted.
// The key is created if it is not there yet.
void WriteRawValue(const std::vector<BYTE>& bytes)
{
    HKEY hKey;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyEx(HKEY_CURRENT_USER, SectionKey().c_str(), 0, NULL, 0, KEY_WRITE, NULL,
                                            &hKey, NULL));
    RegSetValueEx(hKey, CDockState::valueName, 0, REG_BINARY, bytes.data(), static_cast<DWORD>(bytes.size()));
    RegCloseKey(hKey);
}

// The application's profile goes to a registry key of the test's own for
// the time of one test.
class DockStateRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CWinApp* pApp = AfxGetApp();
        ASSERT_NE(nullptr, pApp);
        m_pszOldKey = pApp->m_pszRegistryKey;
        m_pszOldProfile = pApp->m_pszProfileName;
        // Cleared first, so that SetRegistryKey finds no old names to release and the saved
        // pointers stay good for TearDown.
        pApp->m_pszRegistryKey = NULL;
        pApp->m_pszProfileName = NULL;
        pApp->SetRegistryKey(kRegistryKey);
        // An earlier run that broke off may have left values behind, and the missing-value test
        // needs an empty key.
        SHDeleteKey(HKEY_CURRENT_USER, (std::string("Software\\") + kRegistryKey).c_str());
    }
    void TearDown() override
    {
        SHDeleteKey(HKEY_CURRENT_USER, (std::string("Software\\") + kRegistryKey).c_str());
        CWinApp* pApp = AfxGetApp();
        // SetRegistryKey allocated these names, so they are freed before the application gets its
        // old pointers back.
        free(const_cast<LPTSTR>(pApp->m_pszRegistryKey));
        free(const_cast<LPTSTR>(pApp->m_pszProfileName));
        pApp->m_pszRegistryKey = m_pszOldKey;
        pApp->m_pszProfileName = m_pszOldProfile;
    }

    LPCTSTR m_pszOldKey = NULL;
    LPCTSTR m_pszOldProfile = NULL;
};

// Appends and does not clear. The second id, 0xE8FF, is the last one of the bar range.
void AddTwoBars(CDockState& state)
{
    state.m_arrBarInfo.Add(CDockState::BarInfo{0xE801, TRUE});
    state.m_arrBarInfo.Add(CDockState::BarInfo{0xE8FF, FALSE});
}

// Each number is little-endian: the word 1 for the form, the word 2 for the count, then three
// bytes per bar, so 0xE801 shown becomes 01 E8 01. Two bars take 4 + 2 * 3 = 10 bytes, an empty
// state just the 4.
TEST(CDockState, ArchiveFormIsCountThenIdAndShownFlagPerBar)
{
    CDockState state;
    AddTwoBars(state);
    EXPECT_EQ((std::vector<BYTE>{1, 0, 2, 0, 0x01, 0xE8, 1, 0xFF, 0xE8, 0}), Stored(state));
    EXPECT_EQ((std::vector<BYTE>{1, 0, 0, 0}), Stored(CDockState()));
}

TEST_F(DockStateRegistryTest, StateRoundTripsThroughTheProfile)
{
    CDockState saved;
    AddTwoBars(saved);
    ASSERT_TRUE(saved.SaveState(kProfile));
    CDockState loaded;
    // A bar already in the state shows that loading replaces the list: the size is 2 afterwards,
    // not 3.
    loaded.m_arrBarInfo.Add(CDockState::BarInfo{0xE805, TRUE});
    ASSERT_TRUE(loaded.LoadState(kProfile));
    ASSERT_EQ(2, loaded.m_arrBarInfo.GetSize());
    EXPECT_EQ(0xE801u, loaded.m_arrBarInfo[0].nBarID);
    EXPECT_TRUE(loaded.m_arrBarInfo[0].bVisible);
    EXPECT_EQ(0xE8FFu, loaded.m_arrBarInfo[1].nBarID);
    EXPECT_FALSE(loaded.m_arrBarInfo[1].bVisible);

    HKEY hKey;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, SectionKey().c_str(), 0, KEY_READ, &hKey));
    DWORD dwType = 0, dwSize = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueEx(hKey, CDockState::valueName, NULL, &dwType, NULL, &dwSize));
    RegCloseKey(hKey);
    EXPECT_EQ(static_cast<DWORD>(REG_BINARY), dwType);
    EXPECT_EQ(10u, dwSize);
}

// A failed load still empties the state, so old entries cannot be taken for loaded ones.
TEST_F(DockStateRegistryTest, AMissingValueLoadsNothing)
{
    CDockState state;
    AddTwoBars(state);
    EXPECT_FALSE(state.LoadState(kProfile));
    EXPECT_EQ(0, state.m_arrBarInfo.GetSize());
}

TEST_F(DockStateRegistryTest, DamagedValuesAreRefused)
{
    const struct
    {
        // Names the case in a failure's output. One bar needs exactly 7 bytes, so 6 are cut short
        // and 8 leave one over. The ids 0xE7FF and 0xE900 lie just outside the bar range on either
        // side, and the last count, 0x0101 or 257, is one more than the 256 ids there are.
        const char* what;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"empty", {}},
        {"one byte", {1}},
        {"count without bars", {1, 0, 2, 0}},
        {"cut inside a bar", {1, 0, 1, 0, 0x01, 0xE8}},
        {"other form", {2, 0, 1, 0, 0x01, 0xE8, 1}},
        {"id below the bar range", {1, 0, 1, 0, 0xFF, 0xE7, 1}},
        {"id of a pane", {1, 0, 1, 0, 0x00, 0xE9, 1}},
        {"shown flag not 0 or 1", {1, 0, 1, 0, 0x01, 0xE8, 2}},
        {"bytes left over", {1, 0, 1, 0, 0x01, 0xE8, 1, 0}},
        {"more bars than ids", {1, 0, 0x01, 0x01}},
    };
    for (const auto& c : cases)
    {
        WriteRawValue(c.bytes);
        CDockState state;
        AddTwoBars(state);
        EXPECT_FALSE(state.LoadState(kProfile)) << c.what;
        EXPECT_EQ(0, state.m_arrBarInfo.GetSize()) << c.what;
    }
}

// The frame is made with new because it deletes itself with its window; the children are members,
// and their windows go with the frame's in TearDown.
class DockStateFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(NULL, "dock state", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
        // Kept apart from the object, since m_pFrame must not be read once the window is gone.
        m_hWndFrame = m_pFrame->m_hWnd;
        ASSERT_TRUE(m_pane.Create(NULL, "pane", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), m_pFrame,
                                  AFX_IDW_PANE_FIRST));
        ASSERT_TRUE(m_shown.Create(NULL, "shown", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), m_pFrame, 0xE801));
        ASSERT_TRUE(m_hidden.Create(NULL, "hidden", WS_CHILD, CRect(0, 0, 1, 1), m_pFrame, 0xE805));
        // A framework child outside the bar range is not a bar.
        ASSERT_TRUE(m_other.Create(NULL, "other", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), m_pFrame, 100));
        m_pFrame->RecalcLayout();
    }
    void TearDown() override
    {
        if (::IsWindow(m_hWndFrame))
            ::DestroyWindow(m_hWndFrame);
    }

    // The pane's top in the frame's client coordinates; MapWindowPoints treats the rectangle as
    // two points.
    int PaneTop() const
    {
        CRect rect;
        ::GetWindowRect(m_pane.m_hWnd, &rect);
        ::MapWindowPoints(NULL, m_hWndFrame, reinterpret_cast<LPPOINT>(&rect), 2);
        return rect.top;
    }

    CFrameWnd* m_pFrame = nullptr;
    HWND m_hWndFrame = NULL;
    CWnd m_pane;
    TopStripBar m_shown;
    TopStripBar m_hidden;
    CWnd m_other;
};

TEST_F(DockStateFrameTest, GetListsTheBarsShownOrHidden)
{
    CDockState state;
    m_pFrame->GetDockState(state);
    ASSERT_EQ(2, state.m_arrBarInfo.GetSize());
    std::vector<std::pair<UINT, BOOL>> bars;
    for (INT_PTR i = 0; i < state.m_arrBarInfo.GetSize(); ++i)
        bars.emplace_back(state.m_arrBarInfo[i].nBarID, state.m_arrBarInfo[i].bVisible);
    // Sorted, so the test does not depend on the order in which the frame meets its children.
    std::sort(bars.begin(), bars.end());
    EXPECT_EQ((std::vector<std::pair<UINT, BOOL>>{{0xE801, TRUE}, {0xE805, FALSE}}), bars);
}

// One bar goes and the other comes, so the pane stays one strip down; with both hidden it moves up
// to 0.
TEST_F(DockStateFrameTest, SetShowsAndHidesTheNamedBarsAndLaysTheFrameOut)
{
    EXPECT_EQ(kTopStripHeight, PaneTop());
    CDockState state;
    state.m_arrBarInfo.Add(CDockState::BarInfo{0xE801, FALSE});
    state.m_arrBarInfo.Add(CDockState::BarInfo{0xE805, TRUE});
    // No window has this id; the entry must be passed over without harm to the others.
    state.m_arrBarInfo.Add(CDockState::BarInfo{0xE8F0, TRUE});
    m_pFrame->SetDockState(state);
    // The style bit is read because IsWindowVisible would also depend on the frame, which is never
    // shown here.
    EXPECT_FALSE(m_shown.GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(m_hidden.GetStyle() & WS_VISIBLE);
    EXPECT_TRUE(m_other.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(kTopStripHeight, PaneTop());

    state.m_arrBarInfo[1].bVisible = FALSE;
    m_pFrame->SetDockState(state);
    EXPECT_EQ(0, PaneTop());
}
// Without a window, GetDockState still clears the list it is given, and SetDockState does nothing.
TEST(CDockStateFrame, AFrameWithoutAWindowHasNoBars)
{
    CFrameWnd* pFrame = new CFrameWnd;
    CDockState state;
    AddTwoBars(state);
    pFrame->GetDockState(state);
    EXPECT_EQ(0, state.m_arrBarInfo.GetSize());
    AddTwoBars(state);
    pFrame->SetDockState(state);
    EXPECT_EQ(NULL, pFrame->m_hWnd);
    // No window will ever end this object, so the test deletes it.
    delete pFrame;
}
} // namespace
