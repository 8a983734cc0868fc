// The MDI tabs' saved arrangement with a docking pane shown as a document:
// the pane's id is kept, and loading shows that pane as a document again;
// an object a child hands over that cannot be written leaves nothing
// stored, and the save says so.

#include "core/CException.h"
#include "docking/CVrxPDockingControlBar.h"
#include "docking/mdi/CVrxPMDITabsState.h"
#include "docking/tests/KorvoLikeMdi.h"
#include "docking/tests/TabLabels.h"
#include "MessagePump.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <string>
#include <vector>

// Refuses to be written.
class UnwritableObject : public CObject
{
    DECLARE_SERIAL(UnwritableObject)
public:
    // Throws in either direction, so the archive fails part way through a save, once the child's
    // object is reached.
    void Serialize(CArchive&) override { AfxThrowArchiveException(CArchiveException::genericException); }
};
IMPLEMENT_SERIAL(UnwritableObject, CObject, 1)

// A document child that hands over an object to keep with its name.
class ObjectChild : public KorvoLikeChild
{
    DECLARE_DYNCREATE(ObjectChild)
public:
    // Each call hands over a newly allocated object together with the name, which is how the
    // unwritable object gets into the saved arrangement.
    CString DocumentName(CObject** ppObject) override
    {
        *ppObject = new UnwritableObject;
        return "notes.txt";
    }
};
IMPLEMENT_DYNCREATE(ObjectChild, KorvoLikeChild)

namespace
{
// The profile ends in a backslash because the section name is appended to it directly: kProfile
// followed by "MDIClientArea-0" gives kKey, where the tests look for the stored value.
const char kProfile[] = "Software\\korvo-tests\\pane-document-state\\";
const char kKey[] = "Software\\korvo-tests\\pane-document-state\\MDIClientArea-0";
const UINT kOutputId = 32804;

class PaneDocumentStateTest : public ::testing::Test
{
protected:
    // The key is deleted before each test as well as after it, so values left by a run that broke
    // off cannot be read as this test's result.
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, kProfile);
        ASSERT_TRUE(frame.Create(nullptr, "pane documents", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 660, 500)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        frame.SetMDITabsOptions(TRUE, TRUE, 1, TRUE, 5, FALSE);
        frame.AllowBarDocuments(TRUE);
        // The pane is created with kOutputId as its control id, the number the saved arrangement
        // keeps for it and the one a load has to match.
        ASSERT_TRUE(output.Create("Output", &frame, CSize(120, 120), TRUE, kOutputId,
                                  WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 32,
                                  CVrxPBaseControlBar::flagFloat | CVrxPBaseControlBar::flagDockable |
                                      CVrxPBaseControlBar::flagClose));
        output.EnableDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&output);
        ASSERT_TRUE(output.IsDocked());
        windriver::pump();
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        ::SHDeleteKeyA(HKEY_CURRENT_USER, kProfile);
    }
    std::vector<std::string> TabLabels()
    {
        return ::TabLabels(frame.GetClientArea().MainTabs());
    }
    // Gives the raw value as stored, or an empty vector when it is absent, is not binary or
    // exceeds the 4096-byte buffer; the size is cut to what the registry reports.
    static std::vector<BYTE> StoredBytes()
    {
        std::vector<BYTE> bytes(4096);
        DWORD dwSize = static_cast<DWORD>(bytes.size());
        if (::RegGetValueA(HKEY_CURRENT_USER, kKey, "MDITabsState", RRF_RT_REG_BINARY, nullptr, bytes.data(),
                           &dwSize) != ERROR_SUCCESS)
            dwSize = 0;
        bytes.resize(dwSize);
        return bytes;
    }
    // TRUE needs the MDITabsState value as well as the key: a key that was created but holds no
    // such value counts as nothing stored.
    static BOOL KeyExists()
    {
        HKEY hKey = NULL;
        if (::RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
            return FALSE;
        const BOOL bValue = ::RegQueryValueExA(hKey, "MDITabsState", nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
        ::RegCloseKey(hKey);
        return bValue;
    }

    // Members are destroyed in reverse order, so the pane object goes before the frame object;
    // TearDown has destroyed the frame's window by then.
    KorvoLikeFrame frame;
    CVrxPDockingControlBar output;
};

TEST_F(PaneDocumentStateTest, APaneShownAsADocumentIsSavedAndShownAsOneAgain)
{
    output.MakeTabbedDocument(TRUE);
    windriver::pump();
    ASSERT_NE(nullptr, output.GetDocumentChild());
    ASSERT_EQ(std::vector<std::string>{"Output"}, TabLabels());
    ASSERT_TRUE(frame.SaveMDITabsState(kProfile));
    CVrxPMDITabsState stored;
    // Reads the stored bytes without going through the frame, so the saved form is checked apart
    // from what a load makes of it.
    ASSERT_TRUE(stored.Read(StoredBytes(), TRUE, nullptr));
    ASSERT_EQ(1u, stored.tabWindows.size());
    ASSERT_EQ(1u, stored.tabWindows.front().tabs.size());
    EXPECT_EQ(static_cast<int>(kOutputId), stored.tabWindows.front().tabs.front().paneId);
    // The tab of a pane is identified by its id alone, so its document name stays empty.
    EXPECT_TRUE(stored.tabWindows.front().tabs.front().document.name.IsEmpty());

    // The child is closed before the load; otherwise the document found afterwards could be the
    // one that was never taken away.
    output.GetDocumentChild()->SendMessage(WM_CLOSE);
    windriver::pump();
    ASSERT_EQ(nullptr, output.GetDocumentChild());
    ASSERT_FALSE(output.IsWindowVisible()) << "the closed document's pane waits hidden";
    ASSERT_TRUE(TabLabels().empty());
    // The hidden pane can still be looked up by its id, so the id in the saved arrangement still
    // has a pane to lead to.
    ASSERT_EQ(&output, frame.LookupBarById(kOutputId));

    ASSERT_TRUE(frame.LoadMDITabsState(kProfile));
    windriver::pump();
    CVrxPMDIChildWnd* pChild = output.GetDocumentChild();
    ASSERT_NE(nullptr, pChild) << "the pane is a document again";
    EXPECT_TRUE(output.IsWindowVisible());
    EXPECT_EQ(std::vector<std::string>{"Output"}, TabLabels());
    EXPECT_EQ(pChild, frame.MDIGetActive());
}

TEST_F(PaneDocumentStateTest, AnIdThatNamesNoPaneIsSkipped)
{
    output.MakeTabbedDocument(TRUE);
    windriver::pump();
    ASSERT_TRUE(frame.SaveMDITabsState(kProfile));
    output.GetDocumentChild()->SendMessage(WM_CLOSE);
    windriver::pump();
    // The arrangement holds 32804 while the pane now answers to 32805, so the stored id matches no
    // pane. The load still reports success and opens no tab.
    output.SetDlgCtrlID(kOutputId + 1);

    EXPECT_TRUE(frame.LoadMDITabsState(kProfile));
    windriver::pump();
    EXPECT_EQ(nullptr, output.GetDocumentChild());
    EXPECT_TRUE(TabLabels().empty());
}

TEST_F(PaneDocumentStateTest, AnObjectThatCannotBeWrittenFailsTheSaveAndStoresNothing)
{
    ASSERT_NE(nullptr, frame.CreateNewChild(RUNTIME_CLASS(ObjectChild), 0));
    windriver::pump();
    // Starts as TRUE, so only a save that returns normally and reports failure passes; an
    // exception that escaped would leave it TRUE.
    BOOL bSaved = TRUE;
    EXPECT_NO_THROW(bSaved = frame.SaveMDITabsState(kProfile));
    EXPECT_FALSE(bSaved);
    // The failure must show in the registry too: no partly written value may remain for a later
    // load.
    EXPECT_FALSE(KeyExists());
}
} // namespace
