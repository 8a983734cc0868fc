/*
 * Checks that a rebar's band layout survives a trip through the registry, using real windows. Each
 * test starts with a frame holding an empty rebar, adds bands with AddBand, stores the layout
 * through the frame, disturbs the bands or the stored values, and then restores. Results are
 * judged from two sides: ChildIds asks the live control for its band order, and Stored reads the
 * raw registry bytes. Every test uses one registry subtree, deleted before and after it.
 */
#include "foundation/CVrxPRebarStateStore.h"
#include "foundation/CVrxPStoredRebarLayout.h"

#include "docking/CVrxPReBar.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "TestFrame.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <memory>
#include <vector>

namespace
{
const char rebarProfile[] = "Software\\korvo vrx rebar tests\\";
const char rebarRoot[] = "Software\\korvo vrx rebar tests";
const UINT rebarId = 500;

// The little-endian 32-bit word at offset of a stored record.
UINT StoredWord(const std::vector<BYTE>& bytes, size_t offset)
{
    // The top byte is widened to UINT before its shift, since a byte of 0x80 or more moved up 24
    // places would not fit a signed int. The caller must make sure that offset + 3 lies inside the
    // record.
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 | static_cast<UINT>(bytes[offset + 3]) << 24;
}

class RebarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SHDeleteKey(HKEY_CURRENT_USER, rebarRoot);
        // The rebar window class has to be registered before CreateEx can use it.
        INITCOMMONCONTROLSEX init = {sizeof(init), ICC_COOL_CLASSES};
        InitCommonControlsEx(&init);
        ASSERT_TRUE(m_frame.Create(nullptr, "rebars"));
        ASSERT_TRUE(m_rebar.CreateEx(0, REBARCLASSNAME, "", WS_CHILD | WS_VISIBLE | CCS_NOPARENTALIGN,
                                     CRect(0, 0, 400, 60), &m_frame, rebarId));
    }
    void TearDown() override
    {
        // The band children are released while their parent rebar still exists, because destroying
        // the frame takes its child windows with it.
        m_children.clear();
        m_frame.DestroyWindow();
        SHDeleteKey(HKEY_CURRENT_USER, rebarRoot);
    }

    void AddBand(UINT nChildId, UINT nStyle = 0, UINT cxMinChild = 20)
    {
        std::unique_ptr<CWnd> pChild(new CWnd);
        ASSERT_TRUE(pChild->CreateEx(0, VrxPMakeWindowClass("VrxPTest"), "", WS_CHILD | WS_VISIBLE,
                                     CRect(0, 0, 50, 20), &m_rebar, nChildId));
        REBARBANDINFOA band = {};
        band.cbSize = sizeof(band);
        band.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_STYLE | RBBIM_SIZE | RBBIM_ID;
        band.fStyle = nStyle;
        band.hwndChild = pChild->GetSafeHwnd();
        band.cxMinChild = cxMinChild;
        band.cyMinChild = 20;
        band.cx = 100;
        band.wID = nChildId;
        // Index -1 appends, so bands stand in the order of the AddBand calls until a test moves
        // them.
        ASSERT_TRUE(m_rebar.SendMessage(RB_INSERTBANDA, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band)));
        m_children.push_back(std::move(pChild));
    }

    // Reads the order from the child windows the bands hold, not from the band ids, so it shows
    // where the children really ended up.
    std::vector<int> ChildIds()
    {
        std::vector<int> ids;
        const UINT nBands = static_cast<UINT>(m_rebar.SendMessage(RB_GETBANDCOUNT));
        for (UINT i = 0; i < nBands; i++)
        {
            REBARBANDINFOA band = {};
            band.cbSize = sizeof(band);
            band.fMask = RBBIM_CHILD;
            m_rebar.SendMessage(RB_GETBANDINFOA, i, reinterpret_cast<LPARAM>(&band));
            ids.push_back(static_cast<int>(GetWindowLongPtr(band.hwndChild, GWL_ID)));
        }
        return ids;
    }

    std::vector<BYTE> Stored(const char* name)
    {
        // A missing key or value gives an empty vector, and so does a value over 1024 bytes,
        // because the query then fails. At 80 bytes a band there is room for 12 bands. The key
        // name below ends in the value of rebarId, so the two must change together.
        std::vector<BYTE> bytes(1024);
        DWORD nSize = static_cast<DWORD>(bytes.size());
        HKEY hKey;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, (std::string(rebarProfile) + "VrxRebar-500").c_str(), 0, KEY_READ,
                         &hKey) != ERROR_SUCCESS)
            return {};
        if (RegQueryValueEx(hKey, name, NULL, NULL, bytes.data(), &nSize) != ERROR_SUCCESS)
            nSize = 0;
        RegCloseKey(hKey);
        bytes.resize(nSize);
        return bytes;
    }

    TestFrame m_frame;
    CVrxPReBar m_rebar;
    std::vector<std::unique_ptr<CWnd>> m_children;
};

TEST_F(RebarTest, StoredOrderComesBack)
{
    AddBand(200);
    AddBand(100);
    ASSERT_TRUE(CVrxPRebarStateStore::StoreRebars(rebarProfile, &m_frame));
    // Two bands at 80 bytes each make 160.
    EXPECT_EQ(160u, Stored("RBI").size());
    EXPECT_EQ((std::vector<BYTE>{200, 0, 0, 0, 100, 0, 0, 0}), Stored("IDs"));
    // Swapping the bands first makes the restore do visible work; otherwise the final check would
    // pass even if nothing were restored.
    m_rebar.SendMessage(RB_MOVEBAND, 0, 1);
    ASSERT_EQ((std::vector<int>{100, 200}), ChildIds());
    CVrxPRebarStateStore::RestoreRebars(rebarProfile, &m_frame);
    EXPECT_EQ((std::vector<int>{200, 100}), ChildIds());
}

TEST_F(RebarTest, ChangedBandCountKeepsTheLayout)
{
    AddBand(100);
    AddBand(200);
    ASSERT_TRUE(CVrxPRebarStateStore::StoreRebars(rebarProfile, &m_frame));
    AddBand(300);
    // The live order becomes 200, 300, 100. Without the move, a restore that wrongly applied the
    // two stored bands would leave 100, 200, 300 and go unnoticed.
    m_rebar.SendMessage(RB_MOVEBAND, 0, 2);
    const std::vector<int> before = ChildIds();
    CVrxPRebarStateStore::RestoreRebars(rebarProfile, &m_frame);
    EXPECT_EQ(before, ChildIds());
}

TEST_F(RebarTest, FixedSizeBandIsStoredFourWiderWithoutGrowing)
{
    AddBand(100, RBBS_FIXEDSIZE, 30);
    ASSERT_TRUE(CVrxPRebarStateStore::StoreRebars(rebarProfile, &m_frame));
    // The record as a 32-bit process lays it out, whatever this build is.
    const std::vector<BYTE> first = Stored("RBI");
    ASSERT_EQ(80u, first.size());
    EXPECT_EQ(80u, StoredWord(first, 0));
    EXPECT_EQ(CVrxPStoredRebarLayout::storedMask, StoredWord(first, 4));
    EXPECT_EQ(RBBS_FIXEDSIZE, StoredWord(first, 8) & RBBS_FIXEDSIZE);
    EXPECT_EQ(0u, StoredWord(first, 32)); // the child window
    EXPECT_EQ(34u, StoredWord(first, 36));
    CVrxPRebarStateStore::RestoreRebars(rebarProfile, &m_frame);
    ASSERT_TRUE(CVrxPRebarStateStore::StoreRebars(rebarProfile, &m_frame));
    // The minimum width of 30 was stored as 34. Had the restore put 34 into the live band, this
    // second store would give 38, and the band would widen with each session.
    EXPECT_EQ(34u, StoredWord(Stored("RBI"), 36));
}

TEST_F(RebarTest, RecordsThatDoNotMatchTheIdsAreIgnored)
{
    AddBand(100, 0, 20);
    AddBand(200, 0, 20);
    ASSERT_TRUE(CVrxPRebarStateStore::StoreRebars(rebarProfile, &m_frame));
    HKEY hKey;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, (std::string(rebarProfile) + "VrxRebar-500").c_str(), 0,
                                          KEY_ALL_ACCESS, &hKey));
    // Two ids call for 160 bytes of records, so 100 cannot match. The ids are also swapped, so
    // that a restore which trusted them alone would show up as 200, 100.
    const std::vector<BYTE> shortBands(100, 0);
    RegSetValueEx(hKey, "RBI", 0, REG_BINARY, shortBands.data(), static_cast<DWORD>(shortBands.size()));
    const BYTE swapped[] = {200, 0, 0, 0, 100, 0, 0, 0};
    RegSetValueEx(hKey, "IDs", 0, REG_BINARY, swapped, sizeof(swapped));
    RegCloseKey(hKey);
    CVrxPRebarStateStore::RestoreRebars(rebarProfile, &m_frame);
    EXPECT_EQ((std::vector<int>{100, 200}), ChildIds());
}
} // namespace
