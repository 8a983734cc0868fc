/*
 * Tests how accelerator tables are saved to the registry, brought back, installed and searched for
 * a command's shortcut. One fixture gives each test a manager, a frame and an empty registry key;
 * a second one adds an application with a document template, so that storing, restoring and
 * resetting to the resources reach the template's table as well as the frame's. A five-entry table
 * is the usual starting point: a test puts another in its place or changes the conditions for
 * loading, then looks at which entries come back.
 */
#include "foundation/CVrxPKeyboardManager.h"

#include "app/CWinApp.h"
#include "docking/frames/CVrxPFrameWnd.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "docking/ole/CVrxPOleDocIPFrameWnd.h"
#include "docking/ole/CVrxPOleIPFrameWnd.h"
#include "foundation/CVrxPAccelFormatter.h"
#include "frames/CDocument.h"
#include "frames/CMultiDocTemplate.h"
#include "frames/CView.h"
#include "toolbars/CVrxPToolBar.h"

#include "TestFrame.h"
#include "VrxFoundationTestResources.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
const char keyboardProfile[] = "Software\\korvo vrx keyboard tests\\";
const char keyboardRoot[] = "Software\\korvo vrx keyboard tests";

// Order matters: tests reach Alt+Home by index 3, and command 102 stands twice, at index 2 as
// Ctrl+Shift+F5 and at index 4 as F2, so that a lookup has to pick one.
const ACCEL fiveEntries[] = {{FVIRTKEY | FCONTROL, 'N', 100},
                             {FVIRTKEY | FCONTROL, 'O', 101},
                             {FVIRTKEY | FCONTROL | FSHIFT, VK_F5, 102},
                             {FVIRTKEY | FALT, VK_HOME, 103},
                             {FVIRTKEY, VK_F2, 102}};

// Each call makes a new table, separate from those made before. The cast is needed because the
// function takes a non-const pointer; the array is only read.
HACCEL MakeTable()
{
    return CreateAcceleratorTable(const_cast<ACCEL*>(fiveEntries), 5);
}

std::vector<ACCEL> EntriesOf(HACCEL hAccel)
{
    // Called without a buffer, CopyAcceleratorTable returns the number of entries, which sizes the
    // buffer for the second call.
    std::vector<ACCEL> entries(static_cast<size_t>(CopyAcceleratorTable(hAccel, NULL, 0)));
    CopyAcceleratorTable(hAccel, entries.data(), static_cast<int>(entries.size()));
    return entries;
}

class KeyboardManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SHDeleteKey(HKEY_CURRENT_USER, keyboardRoot);
        ASSERT_TRUE(m_frame.Create(nullptr, "keyboard"));
    }
    void TearDown() override
    {
        m_frame.DestroyWindow();
        SHDeleteKey(HKEY_CURRENT_USER, keyboardRoot);
    }

    CVrxPKeyboardManager m_manager;
    TestFrame m_frame;
};

TEST_F(KeyboardManagerTest, FiveEntriesAreThirtyBytes)
{
    HACCEL hTable = MakeTable();
    ASSERT_TRUE(m_manager.SaveTable(keyboardProfile, 0, hTable));
    DestroyAcceleratorTable(hTable);
    HKEY hKey;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, (std::string(keyboardProfile) + "VrxKeyboard-0").c_str(), 0,
                                          KEY_READ, &hKey));
    std::vector<BYTE> bytes(64);
    DWORD nSize = static_cast<DWORD>(bytes.size());
    DWORD type = 0;
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueEx(hKey, "Accelerators", NULL, &type, bytes.data(), &nSize));
    RegCloseKey(hKey);
    EXPECT_EQ(static_cast<DWORD>(REG_BINARY), type);
    EXPECT_EQ(30u, nSize);
    // An ACCEL takes 6 bytes: flags at 0, key at 2, command at 4. Five make 30, and the third
    // starts at 12, so its key is at 14 and its command at 16.
    EXPECT_EQ(FVIRTKEY | FCONTROL | FSHIFT, bytes[12]);
    EXPECT_EQ(VK_F5, bytes[14]);
    EXPECT_EQ(102, bytes[16]);
}

TEST_F(KeyboardManagerTest, EmptyTableIsNotSaved)
{
    EXPECT_FALSE(m_manager.SaveTable(keyboardProfile, 0, NULL));
    HACCEL hLoaded = NULL;
    EXPECT_FALSE(m_manager.LoadTable(keyboardProfile, 0, hLoaded));
    EXPECT_EQ(nullptr, hLoaded);
}

TEST_F(KeyboardManagerTest, FrameTableSurvivesStoreAndRestore)
{
    m_frame.m_hAccelTable = MakeTable();
    ASSERT_TRUE(m_manager.StoreState(keyboardProfile, &m_frame));
    // A one-entry table takes the place of the stored one, so the count going from 1 back to 5
    // shows that the restore did the work.
    const ACCEL other = {FVIRTKEY, VK_F9, 555};
    ASSERT_TRUE(m_manager.InstallAccelTable(nullptr, &other, 1, &m_frame));
    ASSERT_EQ(1, CopyAcceleratorTable(m_frame.m_hAccelTable, NULL, 0));
    ASSERT_TRUE(m_manager.RestoreState(keyboardProfile, &m_frame));
    std::vector<ACCEL> entries(5);
    ASSERT_EQ(5, CopyAcceleratorTable(m_frame.m_hAccelTable, entries.data(), 5));
    EXPECT_EQ(VK_HOME, entries[3].key);
    EXPECT_EQ(103, entries[3].cmd);
}

TEST_F(KeyboardManagerTest, ShortcutTextIsTheFirstShortcut)
{
    m_frame.m_hAccelTable = MakeTable();
    CString text;
    EXPECT_TRUE(CVrxPKeyboardManager::LookupShortcutText(102, text, &m_frame, FALSE));
    // F2 also gives 102, but the earlier entry wins. Key names are asked from the formatter, so
    // the test does not depend on their wording.
    EXPECT_STREQ(CVrxPAccelFormatter::KeyName(VK_CONTROL) + "+" + CVrxPAccelFormatter::KeyName(VK_SHIFT) + "+F5", text);
    EXPECT_FALSE(CVrxPKeyboardManager::LookupShortcutText(999, text, &m_frame, TRUE));
    // The string still held the shortcut found before, so a failed lookup must clear it.
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_TRUE(CVrxPKeyboardManager::IsKeyBound(VK_HOME, FVIRTKEY | FALT, &m_frame, FALSE));
    // The modifiers must match exactly: Home is bound with Alt, not alone.
    EXPECT_FALSE(CVrxPKeyboardManager::IsKeyBound(VK_HOME, FVIRTKEY, &m_frame, FALSE));
}

TEST_F(KeyboardManagerTest, CopyFollowsANewTable)
{
    m_frame.m_hAccelTable = MakeTable();
    CString text;
    // Looked up once before the change, so that entries the manager may have copied are there to
    // go out of date.
    ASSERT_TRUE(CVrxPKeyboardManager::LookupShortcutText(100, text, &m_frame, FALSE));
    const ACCEL other = {FVIRTKEY | FCONTROL, 'Q', 100};
    ASSERT_TRUE(m_manager.InstallAccelTable(nullptr, &other, 1, &m_frame));
    ASSERT_TRUE(CVrxPKeyboardManager::LookupShortcutText(100, text, &m_frame, FALSE));
    EXPECT_STREQ(CVrxPAccelFormatter::KeyName(VK_CONTROL) + "+Q", text);
}

TEST_F(KeyboardManagerTest, NothingToInstallForIsRefused)
{
    const ACCEL entry = {FVIRTKEY, VK_F9, 1};
    EXPECT_FALSE(m_manager.InstallAccelTable(nullptr, &entry, 1, nullptr));
}

TEST_F(KeyboardManagerTest, ASavedForbiddenCommandComesBackAsNoCommand)
{
    HACCEL hTable = MakeTable();
    ASSERT_TRUE(m_manager.SaveTable(keyboardProfile, 0, hTable));
    DestroyAcceleratorTable(hTable);
    // Forbidden only after the save, so the filter is seen at work on loading: the entry stays at
    // its index with command 0, and the entry after it does not move.
    CVrxPToolBar::ForbiddenCommands().AddTail(103);
    HACCEL hLoaded = NULL;
    const BOOL bLoaded = m_manager.LoadTable(keyboardProfile, 0, hLoaded);
    // The list is shared by the process, so it is emptied before the assertions, which could end
    // the test early.
    CVrxPToolBar::ForbiddenCommands().RemoveAll();
    ASSERT_TRUE(bLoaded);
    const std::vector<ACCEL> entries = EntriesOf(hLoaded);
    DestroyAcceleratorTable(hLoaded);
    ASSERT_EQ(5u, entries.size());
    EXPECT_EQ(VK_HOME, entries[3].key);
    EXPECT_EQ(0, entries[3].cmd);
    EXPECT_EQ(102, entries[4].cmd);
}

TEST_F(KeyboardManagerTest, AValueEndingInsideAnEntryIsRefused)
{
    HKEY hKey;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyEx(HKEY_CURRENT_USER, (std::string(keyboardProfile) + "VrxKeyboard-0").c_str(), 0,
                                            NULL, 0, KEY_WRITE, NULL, &hKey, NULL));
    // Seven bytes are one whole entry and the first byte of a second. As 7 is no multiple of 6,
    // the value is refused altogether, its complete first entry included.
    const BYTE damaged[] = {FVIRTKEY, 0, VK_F2, 0, 100, 0, FVIRTKEY};
    RegSetValueEx(hKey, "Accelerators", 0, REG_BINARY, damaged, sizeof(damaged));
    RegCloseKey(hKey);
    HACCEL hLoaded = NULL;
    EXPECT_FALSE(m_manager.LoadTable(keyboardProfile, 0, hLoaded));
    EXPECT_EQ(nullptr, hLoaded);
}

class KeyboardTemplatesTest : public KeyboardManagerTest
{
protected:
    void SetUp() override
    {
        KeyboardManagerTest::SetUp();
        m_pTemplate = new CMultiDocTemplate(IDR_TEST_TEMPLATE_KEYS, RUNTIME_CLASS(CDocument), RUNTIME_CLASS(CFrameWnd),
                                            RUNTIME_CLASS(CView));
        m_app.AddDocTemplate(m_pTemplate);
        // The template may have loaded its resource's table already; that one is destroyed and
        // five entries put in, which tests can tell from the single entry of the resource.
        if (m_pTemplate->m_hAccelTable != NULL)
            DestroyAcceleratorTable(m_pTemplate->m_hAccelTable);
        m_pTemplate->m_hAccelTable = MakeTable();
    }
    void TearDown() override
    {
        // Cleared before the base class destroys the frame this may point to.
        m_app.m_pMainWnd = nullptr;
        KeyboardManagerTest::TearDown();
    }

    CWinApp m_app{"korvo vrx keyboard test"};
    CMultiDocTemplate* m_pTemplate = nullptr;
};

TEST_F(KeyboardTemplatesTest, TemplateTablesAreKeptUnderTheirResourceId)
{
    m_frame.m_hAccelTable = MakeTable();
    ASSERT_TRUE(m_manager.StoreState(keyboardProfile, &m_frame));
    HKEY hKey;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, (std::string(keyboardProfile) + "VrxKeyboard-141").c_str(), 0,
                                          KEY_READ, &hKey));
    RegCloseKey(hKey);

    const ACCEL other = {FVIRTKEY, VK_F9, 555};
    // With a template and no frame, the table replaced is the template's.
    ASSERT_TRUE(m_manager.InstallAccelTable(m_pTemplate, &other, 1, nullptr));
    ASSERT_EQ(1u, EntriesOf(m_pTemplate->m_hAccelTable).size());
    ASSERT_TRUE(m_manager.RestoreState(keyboardProfile, &m_frame));
    const std::vector<ACCEL> entries = EntriesOf(m_pTemplate->m_hAccelTable);
    ASSERT_EQ(5u, entries.size());
    EXPECT_EQ(103, entries[3].cmd);
}

TEST_F(KeyboardTemplatesTest, DefaultsComeBackFromTheResources)
{
    CVrxPMDIFrameWnd mainFrame;
    // The defaults are loaded by this id; the five entries put in next make the two from the
    // resource stand out.
    mainFrame.GetFrameHelper().resourceId = IDR_TEST_FRAME_KEYS;
    mainFrame.m_hAccelTable = MakeTable();
    m_app.m_pMainWnd = &mainFrame;
    m_manager.RestoreDefaultAccelerators();

    const std::vector<ACCEL> frameEntries = EntriesOf(mainFrame.m_hAccelTable);
    ASSERT_EQ(2u, frameEntries.size());
    EXPECT_EQ('S', frameEntries[0].key);
    EXPECT_EQ(ID_TEST_CUT, frameEntries[0].cmd);
    EXPECT_EQ(VK_F7, frameEntries[1].key);
    const std::vector<ACCEL> templateEntries = EntriesOf(m_pTemplate->m_hAccelTable);
    ASSERT_EQ(1u, templateEntries.size());
    EXPECT_EQ(ID_TEST_PASTE, templateEntries[0].cmd);
    // Bit 0x80 is masked off, as just the key and modifier flags are compared.
    EXPECT_EQ(FVIRTKEY | FCONTROL | FSHIFT, templateEntries[0].fVirt & ~0x80);
    DestroyAcceleratorTable(mainFrame.m_hAccelTable);
    mainFrame.m_hAccelTable = NULL;
}

// Every library frame keeps its menu's id, so its keys come back too.
TEST_F(KeyboardTemplatesTest, EveryLibraryFramesKeysComeBackFromItsMenusResource)
{
    const struct
    {
        const char* kind;
        std::function<std::unique_ptr<CFrameWnd>()> make;
    } frames[] = {
        {"frame", [] { return std::unique_ptr<CFrameWnd>(new CVrxPFrameWnd); }},
        {"in-place frame", [] { return std::unique_ptr<CFrameWnd>(new CVrxPOleIPFrameWnd); }},
        {"document in-place frame", [] { return std::unique_ptr<CFrameWnd>(new CVrxPOleDocIPFrameWnd); }},
    };
    for (const auto& kind : frames)
    {
        std::unique_ptr<CFrameWnd> pFrame = kind.make();
        // Reaches the helper through the interface the library frames share. The cast throws for a
        // frame without it, which fails the test.
        dynamic_cast<CVrxPFrameSlots&>(*pFrame).FrameHelper().resourceId = IDR_TEST_FRAME_KEYS;
        pFrame->m_hAccelTable = MakeTable();
        m_app.m_pMainWnd = pFrame.get();
        m_manager.RestoreDefaultAccelerators();
        const std::vector<ACCEL> entries = EntriesOf(pFrame->m_hAccelTable);
        ASSERT_EQ(2u, entries.size()) << kind.kind;
        EXPECT_EQ(ID_TEST_CUT, entries[0].cmd) << kind.kind;
        EXPECT_EQ(VK_F7, entries[1].key) << kind.kind;
        DestroyAcceleratorTable(pFrame->m_hAccelTable);
        pFrame->m_hAccelTable = NULL;
        // The frame is deleted at the end of this pass, so the application must let go of it
        // first.
        m_app.m_pMainWnd = nullptr;
    }
}

TEST_F(KeyboardTemplatesTest, AFrameWithoutADefaultMenuKeepsItsTable)
{
    m_frame.m_hAccelTable = MakeTable();
    // This test frame is given no menu id to load defaults by, so its table must be left alone,
    // not emptied.
    m_app.m_pMainWnd = &m_frame;
    m_manager.RestoreDefaultAccelerators();
    EXPECT_EQ(5u, EntriesOf(m_frame.m_hAccelTable).size());
}

TEST(CVrxPKeyboardManager, UpperCaseOfLettersAndDigits)
{
    EXPECT_EQ(static_cast<UINT>('A'), CVrxPKeyboardManager::UpperCaseKey('A'));
    // Letters and digits have virtual-key codes equal to their upper-case characters, so only 'q'
    // changes here, to 'Q'.
    EXPECT_EQ(static_cast<UINT>('Q'), CVrxPKeyboardManager::UpperCaseKey('q'));
    EXPECT_EQ(static_cast<UINT>('7'), CVrxPKeyboardManager::UpperCaseKey('7'));
    EXPECT_TRUE(CVrxPKeyboardManager::ProducesCharacter('A'));
    EXPECT_FALSE(CVrxPKeyboardManager::ProducesCharacter(VK_F5));
}

TEST(CVrxPKeyboardManager, OneManagerAtATime)
{
    // This holds only while no other test leaves a manager alive; the one in the block becomes the
    // instance on construction and gives that up when destroyed.
    EXPECT_EQ(nullptr, CVrxPKeyboardManager::Instance());
    {
        CVrxPKeyboardManager manager;
        EXPECT_EQ(&manager, CVrxPKeyboardManager::Instance());
    }
    EXPECT_EQ(nullptr, CVrxPKeyboardManager::Instance());
}
} // namespace
