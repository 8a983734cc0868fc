// The menu bar's saved state: what the user put on the bar comes back in a
// new bar, one state per menu (the default menu and a document type's),
// kept across menu switches; a damaged state or a resource menu changed
// since the state was saved leaves the menu as it is and tells the frame;
// a maximised child's icon and buttons are never stored.

#include "app/CWinApp.h"
#include "docking/mdi/CVrxPMDIChildWnd.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPWorkspace.h"
#include "foundation/VrxPMessages.h"
#include "frames/CMultiDocTemplate.h"
#include "toolbars/CVrxPMenuBar.h"
#include "toolbars/CVrxPToolbarMenuButton.h"
#include "toolbars/CVrxPToolbarMenuButtonsButton.h"
#include "toolbars/CVrxPToolbarSystemMenuButton.h"
#include "toolbars/chevron/CCustomizeButton.h"

#include "TestMdiFrame.h"
#include "ToolBarTestResources.h"
#include "MessagePump.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Plays the menu bar's save and restore as separate program runs against a scratch key under
// HKEY_CURRENT_USER. Start makes a frame and a docked bar from a menu; a test changes the bar,
// stores it, drops that Run and starts another that restores. Items and SubItemCommands flatten
// the bar into texts and ids to compare, and ResetNotingFrame collects the menus reported as
// reset. The key is wiped before and after each test, so no state passes between them. The later
// tests use the same helpers for a maximised child's buttons, the bar's length and the reset to
// the resource.
const char testRoot[] = "Software\\korvo vrx menu bar state tests";
// The same key as testRoot with a closing backslash: this form goes to the bar as the start of its
// key path, the other to the deletion of the whole tree.
const char profile[] = "Software\\korvo vrx menu bar state tests\\";
constexpr UINT kBarId = 0xE806;
constexpr UINT kDefaultMenuId = 4100;
constexpr UINT kDocumentMenuId = 4242;
constexpr UINT kNew = 100;
constexpr UINT kExit = 101;
constexpr UINT kClose = 102;
constexpr UINT kCopy = 200;
constexpr UINT kGo = 500;
constexpr UINT kRun = 501;
constexpr UINT kExtra = 4711;
constexpr UINT kOther = 4712;

// File (New, separator, Exit), Edit (Copy), then the command Go.
HMENU MakeDefaultMenu()
{
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenu(hFile, MF_STRING, kNew, "&New");
    ::AppendMenu(hFile, MF_SEPARATOR, 0, nullptr);
    ::AppendMenu(hFile, MF_STRING, kExit, "E&xit");
    HMENU hEdit = ::CreatePopupMenu();
    ::AppendMenu(hEdit, MF_STRING, kCopy, "&Copy");
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hEdit), "&Edit");
    ::AppendMenu(hMenu, MF_STRING, kGo, "&Go");
    return hMenu;
}

// A document type's: File (Close), then the command Run.
HMENU MakeDocumentMenu()
{
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenu(hFile, MF_STRING, kClose, "&Close");
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
    ::AppendMenu(hMenu, MF_STRING, kRun, "&Run");
    return hMenu;
}

HMENU LoadTestMenu(UINT nID)
{
    return ::LoadMenu(::GetModuleHandle(NULL), MAKEINTRESOURCE(nID));
}

// Notes the menus the bar reports reset.
class ResetNotingFrame : public TestMdiFrame
{
public:
    std::vector<WPARAM> resetMenus;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The second test keeps a message id of 0 from matching WM_NULL. The message still goes on
        // to the base class, so noting it changes nothing in how the frame reacts.
        if (message == VrxTOOLBAR_RESETMENU && message != 0)
            resetMenus.push_back(wParam);
        return TestMdiFrame::WindowProc(message, wParam, lParam);
    }
};

// One run of the program: a frame whose menu the bar took over.
struct Run
{
    // The destructor's body destroys the window while both objects are still whole; after that the
    // bar goes before the frame, in reverse order of declaration.
    ResetNotingFrame frame;
    CVrxPMenuBar bar;
    // Owned by the run and destroyed with it. A test whose reset has already destroyed this menu
    // sets it to NULL first, so the old handle is not destroyed again.
    HMENU hMenu = NULL;

    ~Run()
    {
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        ::DestroyMenu(hMenu);
    }
};

// Takes over hMenu in every case and returns null when the frame, the bar or the docking fails, so
// callers assert on the result before they use it.
std::unique_ptr<Run> Start(HMENU hMenu, UINT nMenuId)
{
    auto run = std::make_unique<Run>();
    // Handed over before the first step that can fail, so an early return still destroys the menu.
    run->hMenu = hMenu;
    if (!run->frame.Create(nullptr, "menu bar state", WS_OVERLAPPEDWINDOW, CRect(20, 20, 620, 420)))
        return nullptr;
    ::SetMenu(run->frame.GetSafeHwnd(), hMenu);
    run->frame.AllowDockingSides(CBRS_ALIGN_ANY);
    if (!run->bar.CreateWithDefaultStyle(&run->frame, 0x50402808, kBarId))
        return nullptr;
    // This id is what a reset of the default menu reports to the frame. The saved state does not
    // use it: the default menu is stored under menu part 0.
    run->bar.SetDefaultMenuId(nMenuId);
    run->bar.AllowDocking(CBRS_ALIGN_ANY);
    run->frame.PlaceBarDocked(&run->bar);
    if (run->bar.GetDockSite() == nullptr)
        return nullptr;
    run->frame.ShowWindow(SW_SHOW);
    run->frame.UpdateWindow();
    return run;
}

// The bar's items as texts: a separator "-", the child's icon "icon", its
// buttons "button".
std::vector<std::string> Items(const CVrxPMenuBar& bar)
{
    std::vector<std::string> items;
    for (int i = 0; i < bar.ButtonCount(); i++)
    {
        const CVrxPToolbarButton* pButton = bar.ButtonAt(i);
        // The two kinds that a maximised child brings are picked out by class first; whatever
        // remains is told by its text.
        if (dynamic_cast<const CVrxPToolbarSystemMenuButton*>(pButton) != nullptr)
            items.push_back("icon");
        else if (dynamic_cast<const CVrxPToolbarMenuButtonsButton*>(pButton) != nullptr)
            items.push_back("button");
        else
            items.push_back(pButton->IsSeparator() ? std::string("-") : std::string(pButton->text));
    }
    return items;
}

// A separator counts as command 0, so the default File menu reads {100, 0, 101}. An item that is
// no menu title gives an empty list.
std::vector<UINT> SubItemCommands(const CVrxPMenuBar& bar, int nIndex)
{
    std::vector<UINT> commands;
    const auto* pTitle = dynamic_cast<const CVrxPToolbarMenuButton*>(bar.ButtonAt(nIndex));
    if (pTitle == nullptr)
        return commands;
    for (int i = 0; i < pTitle->SubItems().GetCount(); i++)
        commands.push_back(pTitle->SubItem(i)->commandId);
    return commands;
}

// The path comes from the profile, the bar's id and the menu part alone, so a bar without a window
// can work it out.
CString StateKey(UINT nMenuPart)
{
    CVrxPMenuBar bar;
    return bar.BuildToolbarKeyPath(profile, kBarId, static_cast<int>(nMenuPart));
}

// Opens the key for reading and does not create it, so asking leaves the registry as it was.
bool KeyExists(const CString& key)
{
    HKEY hKey = NULL;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return false;
    ::RegCloseKey(hKey);
    return true;
}

class MenuBarStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
        workspace.savingEnabled = FALSE;
    }
    void TearDown() override { ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot); }

    // A first run that puts Extra before File and saves.
    void SaveWithExtra()
    {
        auto first = Start(MakeDefaultMenu(), kDefaultMenuId);
        ASSERT_NE(nullptr, first);
        // Index 0 puts the button in front of File; elsewhere -1 appends it after the last title.
        ASSERT_GE(first->bar.InsertButtonCopy(CVrxPToolbarButton(kExtra, -1, "Extra"), 0), 0);
        ASSERT_TRUE(first->bar.StoreToRegistry(profile));
    }

    CVrxPWorkspace workspace;
    const std::vector<std::string> m_default{"&File", "&Edit", "&Go"};
    const std::vector<std::string> m_defaultWithExtra{"Extra", "&File", "&Edit", "&Go"};
};
} // namespace

// The first run has ended inside SaveWithExtra, so the second bar can learn of Extra from the
// registry alone.
TEST_F(MenuBarStateTest, ACommandPutOnTheBarIsThereInTheNextRun)
{
    SaveWithExtra();
    EXPECT_TRUE(KeyExists(StateKey(0))) << "the default menu's state, menu part 0";
    EXPECT_FALSE(KeyExists(StateKey(kDefaultMenuId)));

    auto next = Start(MakeDefaultMenu(), kDefaultMenuId);
    ASSERT_NE(nullptr, next);
    // The bar starts out plain, which ties what it shows after the restore to the saved state.
    ASSERT_EQ(m_default, Items(next->bar));
    EXPECT_TRUE(next->bar.RestoreFromRegistry(profile));
    EXPECT_EQ(m_defaultWithExtra, Items(next->bar));
    EXPECT_EQ(kExtra, next->bar.ButtonAt(0)->commandId);
    // File has moved from index 0 to 1, since Extra now stands before it.
    EXPECT_EQ((std::vector<UINT>{kNew, 0, kExit}), SubItemCommands(next->bar, 1)) << "a title keeps its items";
    EXPECT_TRUE(next->frame.resetMenus.empty());

    // Titles take their items afresh from the frame's menu as they open,
    // found by their text, not by where they stand.
    next->bar.OpenItem(1, FALSE);
    EXPECT_EQ(1, next->bar.GetOpenItem()) << "a restored title opens its menu";
    // Looked up by position, index 1 of the frame's menu would be Edit and give {200}; by its text
    // the title finds File again.
    EXPECT_EQ((std::vector<UINT>{kNew, 0, kExit}), SubItemCommands(next->bar, 1));
    next->bar.CloseOpenMenu();
    windriver::pump();
}

// Each switch through BuildFromMenu has to put away the buttons of the menu that leaves and bring
// back those of the menu that comes, first within one run and then from the registry.
TEST_F(MenuBarStateTest, EachMenuKeepsItsOwnButtonsAcrossSwitchesAndRuns)
{
    CWinApp app("korvo vrx menu bar state test");
    CMultiDocTemplate* pTemplate = new CMultiDocTemplate(kDocumentMenuId, nullptr, nullptr, nullptr);
    pTemplate->m_hMenuShared = MakeDocumentMenu();
    // The registered template is what links the shared menu's handle to its resource id, and the
    // document menu's state is stored under that id.
    app.AddDocTemplate(pTemplate);
    const HMENU hDocument = pTemplate->m_hMenuShared;
    const std::vector<std::string> document{"&File", "&Run"};
    const std::vector<std::string> documentWithOther{"&File", "&Run", "Other"};
    {
        auto first = Start(MakeDefaultMenu(), kDefaultMenuId);
        ASSERT_NE(nullptr, first);
        ASSERT_GE(first->bar.InsertButtonCopy(CVrxPToolbarButton(kExtra, -1, "Extra"), 0), 0);
        first->bar.BuildFromMenu(hDocument, FALSE, FALSE);
        ASSERT_EQ(document, Items(first->bar));
        // Goes onto the document menu alone, as that is the one now shown; the default menu
        // already carries Extra.
        ASSERT_GE(first->bar.InsertButtonCopy(CVrxPToolbarButton(kOther, -1, "Other"), -1), 0);
        first->bar.BuildFromMenu(first->hMenu, FALSE, FALSE);
        EXPECT_EQ(m_defaultWithExtra, Items(first->bar)) << "the default menu's buttons came back";
        first->bar.BuildFromMenu(hDocument, FALSE, FALSE);
        EXPECT_EQ(documentWithOther, Items(first->bar)) << "and the document menu's";

        // Stored while the document menu is up, yet both states must be written: the two key
        // checks below cover the default menu, which is not on the bar at this moment.
        ASSERT_TRUE(first->bar.StoreToRegistry(profile));
        EXPECT_EQ(documentWithOther, Items(first->bar)) << "the bar shows what it showed before";
        EXPECT_EQ(hDocument, first->bar.GetCurrentMenu());
    }
    EXPECT_TRUE(KeyExists(StateKey(0)));
    EXPECT_TRUE(KeyExists(StateKey(kDocumentMenuId)));

    auto next = Start(MakeDefaultMenu(), kDefaultMenuId);
    ASSERT_NE(nullptr, next);
    EXPECT_TRUE(next->bar.RestoreFromRegistry(profile));
    EXPECT_EQ(m_defaultWithExtra, Items(next->bar));
    // The restore leaves the default menu on the bar, although the store was made with the
    // document menu shown.
    EXPECT_EQ(next->hMenu, next->bar.GetCurrentMenu());
    // The document menu's state was read while the default menu was up; its button appears once
    // that menu is shown.
    next->bar.BuildFromMenu(hDocument, FALSE, FALSE);
    EXPECT_EQ(documentWithOther, Items(next->bar));
    EXPECT_EQ((std::vector<UINT>{kClose}), SubItemCommands(next->bar, 0));
    EXPECT_TRUE(next->frame.resetMenus.empty());
}

// The document menu's state is damaged while the default menu is shown:
// the default menu stays on the bar, the document menu comes back as it is.
TEST_F(MenuBarStateTest, ADocumentMenuWhoseStateFailsLeavesTheShownMenuOnTheBar)
{
    CWinApp app("korvo vrx menu bar state test");
    CMultiDocTemplate* pTemplate = new CMultiDocTemplate(kDocumentMenuId, nullptr, nullptr, nullptr);
    pTemplate->m_hMenuShared = MakeDocumentMenu();
    app.AddDocTemplate(pTemplate);
    const HMENU hDocument = pTemplate->m_hMenuShared;
    {
        auto first = Start(MakeDefaultMenu(), kDefaultMenuId);
        ASSERT_NE(nullptr, first);
        first->bar.BuildFromMenu(hDocument, FALSE, FALSE);
        // Only the document menu gets a button, so the default menu's state holds nothing beyond
        // its own titles.
        ASSERT_GE(first->bar.InsertButtonCopy(CVrxPToolbarButton(kOther, -1, "Other"), -1), 0);
        first->bar.BuildFromMenu(first->hMenu, FALSE, FALSE);
        ASSERT_TRUE(first->bar.StoreToRegistry(profile));
    }
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
        // Spoils the key of the document menu alone; the default menu's state under part 0 stays
        // as stored.
        ASSERT_TRUE(registry.OpenKey(StateKey(kDocumentMenuId)));
        const BYTE garbage[] = {0, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0xFF, 0xFF};
        ASSERT_TRUE(registry.WriteBinary("Buttons", garbage, sizeof(garbage)));
    }
    auto next = Start(MakeDefaultMenu(), kDefaultMenuId);
    ASSERT_NE(nullptr, next);
    next->bar.RestoreFromRegistry(profile);
    EXPECT_EQ(next->hMenu, next->bar.GetCurrentMenu());
    EXPECT_EQ(m_default, Items(next->bar));
    // Exactly one report, with the document menu's id: the default menu loaded well and is not
    // named.
    EXPECT_EQ(std::vector<WPARAM>{kDocumentMenuId}, next->frame.resetMenus);
    next->bar.BuildFromMenu(hDocument, FALSE, FALSE);
    EXPECT_EQ((std::vector<std::string>{"&File", "&Run"}), Items(next->bar));
}

// As korvo's plug-in windows: one menu for all, outside any document type,
// shown on the bar when the state is restored.
TEST_F(MenuBarStateTest, AMenuAddedByTheApplicationIsSavedUnderItsResourceId)
{
    // No document template carries this id, so the bar can learn it from AddSavedMenu alone.
    constexpr UINT kOwnMenuId = 4300;
    {
        auto first = Start(MakeDefaultMenu(), kDefaultMenuId);
        ASSERT_NE(nullptr, first);
        HMENU hOwn = MakeDocumentMenu();
        // Pairs the handle with the id its state is stored under. Both runs do this ahead of their
        // store or restore.
        first->bar.AddSavedMenu(hOwn, kOwnMenuId);
        first->bar.BuildFromMenu(hOwn, FALSE, FALSE);
        ASSERT_GE(first->bar.InsertButtonCopy(CVrxPToolbarButton(kOther, -1, "Other"), -1), 0);
        ASSERT_TRUE(first->bar.StoreToRegistry(profile));
        // The run ends before its menu is destroyed, so the bar never holds a dead handle. Run
        // destroys just the default menu; this one belongs to the test.
        first.reset();
        ::DestroyMenu(hOwn);
    }
    EXPECT_TRUE(KeyExists(StateKey(kOwnMenuId)));

    auto next = Start(MakeDefaultMenu(), kDefaultMenuId);
    ASSERT_NE(nullptr, next);
    HMENU hOwn = MakeDocumentMenu();
    next->bar.AddSavedMenu(hOwn, kOwnMenuId);
    next->bar.BuildFromMenu(hOwn, FALSE, FALSE);
    ASSERT_EQ((std::vector<std::string>{"&File", "&Run"}), Items(next->bar));
    // The added menu is on the bar already, so its saved button has to show at once, without
    // another switch.
    EXPECT_TRUE(next->bar.RestoreFromRegistry(profile));
    EXPECT_EQ((std::vector<std::string>{"&File", "&Run", "Other"}), Items(next->bar));
    EXPECT_EQ(hOwn, next->bar.GetCurrentMenu());
    next->bar.BuildFromMenu(next->hMenu, FALSE, FALSE);
    EXPECT_EQ(m_default, Items(next->bar)) << "nothing of the other menu's on the default one";
    next.reset();
    ::DestroyMenu(hOwn);
}

// One way to spoil a saved state. The function is a plain pointer, so the lambdas given for it can
// capture nothing.
struct DamageCase
{
    // Shown in the test's name once its spaces are replaced.
    const char* name;
    // Spoils the saved "Buttons" value in the open key.
    void (*spoil)(CVrxPRegistry& registry);
};

// Takes over the whole fixture, so each case starts from a wiped key and saves its own sound state
// before spoiling it.
class MenuBarDamagedStateTest : public MenuBarStateTest, public ::testing::WithParamInterface<DamageCase>
{
};

// Refusal has to be complete: the titles, their items and the bar's docked side are as they were
// before the restore, and the frame hears of it once.
TEST_P(MenuBarDamagedStateTest, IsRefusedAndTheMenuShownAsItIsWithTheFrameTold)
{
    SaveWithExtra();
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
        ASSERT_TRUE(registry.OpenKey(StateKey(0)));
        GetParam().spoil(registry);
    }
    auto next = Start(MakeDefaultMenu(), kDefaultMenuId);
    ASSERT_NE(nullptr, next);
    // Noted before the restore, as a refused state must not leave the bar with another alignment.
    const DWORD dwAlignment = next->bar.GetBarStyle() & CBRS_ALIGN_ANY;
    next->bar.RestoreFromRegistry(profile);
    EXPECT_EQ(m_default, Items(next->bar));
    EXPECT_EQ((std::vector<UINT>{kNew, 0, kExit}), SubItemCommands(next->bar, 0));
    EXPECT_EQ(dwAlignment, next->bar.GetBarStyle() & CBRS_ALIGN_ANY);
    // The report names the menu by its resource id, 4100, although its state lies under part 0.
    EXPECT_EQ(std::vector<WPARAM>{kDefaultMenuId}, next->frame.resetMenus);
}

// The cases fail in different ways: bytes that were never a state, a true state that ends too
// early, and a value of the wrong registry type.
INSTANTIATE_TEST_SUITE_P(
    Values, MenuBarDamagedStateTest,
    ::testing::Values(DamageCase{"garbage",
                                 [](CVrxPRegistry& registry) {
                                     const BYTE bytes[] = {0, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0xFF, 0xFF};
                                     registry.WriteBinary("Buttons", bytes, sizeof(bytes));
                                 }},
                      DamageCase{"cut short",
                                 [](CVrxPRegistry& registry) {
                                     // ReadBinary allocates the buffer and leaves it to the
                                     // caller, hence the delete[] below.
                                     BYTE* pData = nullptr;
                                     UINT nSize = 0;
                                     ASSERT_TRUE(registry.ReadBinary("Buttons", pData, nSize));
                                     // Half of a state that was just written: its beginning reads
                                     // well and the data runs out on the way, so the bar must drop
                                     // what it has read up to there.
                                     registry.WriteBinary("Buttons", pData, nSize / 2);
                                     delete[] pData;
                                 }},
                      DamageCase{"a number", [](CVrxPRegistry& registry) { registry.WriteInt("Buttons", 7); }}),
    [](const ::testing::TestParamInfo<DamageCase>& info) {
        // A test name may hold letters, digits and underscores but no spaces, so "cut short"
        // becomes "cut_short".
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == ' ')
                ch = '_';
        return name;
    });

// The resource menu File gained Z after Extra was saved with the old one.
TEST_F(MenuBarStateTest, AStateSavedWithAnOlderResourceMenuGivesWayToTheMenuAsItIsNow)
{
    // A bar without a window is enough here, since the original items come from the resource and
    // not from a frame.
    CVrxPMenuBar bare;
    EXPECT_FALSE(bare.LoadOriginalMenuItems(IDR_TEST_MENU)) << "the workspace does not compare resources";
    EXPECT_TRUE(bare.OriginalItems().IsEmpty());
    // From here on the workspace allows the comparison, so the saves and loads below take the
    // resource menu into account.
    workspace.resourceUpdate = TRUE;
    ASSERT_TRUE(bare.LoadOriginalMenuItems(IDR_TEST_MENU));
    ASSERT_EQ(2, bare.OriginalItems().GetCount());
    EXPECT_FALSE(bare.LoadOriginalMenuItems(4711)) << "no such menu";
    // A failed load empties the list too; the two items read just before must not pass for those
    // of the missing menu.
    EXPECT_TRUE(bare.OriginalItems().IsEmpty());

    {
        auto first = Start(LoadTestMenu(IDR_TEST_MENU), IDR_TEST_MENU);
        ASSERT_NE(nullptr, first);
        ASSERT_GE(first->bar.InsertButtonCopy(CVrxPToolbarButton(kExtra, -1, "Extra"), -1), 0);
        ASSERT_TRUE(first->bar.StoreToRegistry(profile));
    }
    // The changed menu has another id, but as the default menu it reads the same part 0 and so
    // meets the state saved with the old one.
    auto changed = Start(LoadTestMenu(IDR_TEST_MENU_CHANGED), IDR_TEST_MENU_CHANGED);
    ASSERT_NE(nullptr, changed);
    changed->bar.RestoreFromRegistry(profile);
    EXPECT_EQ((std::vector<std::string>{"&File", "&Y"}), Items(changed->bar));
    // Z shows that File comes from the new resource and not from the saved title, which knew X
    // alone.
    EXPECT_EQ((std::vector<UINT>{ID_TEST_X, ID_TEST_Z}), SubItemCommands(changed->bar, 0));
    EXPECT_EQ(std::vector<WPARAM>{IDR_TEST_MENU_CHANGED}, changed->frame.resetMenus);
    changed.reset();

    // The refused state is still in the registry, as the changed run stored nothing. With the old
    // menu it loads again, so the refusal hung on the menu and not on the data.
    auto same = Start(LoadTestMenu(IDR_TEST_MENU), IDR_TEST_MENU);
    ASSERT_NE(nullptr, same);
    same->bar.RestoreFromRegistry(profile);
    EXPECT_EQ((std::vector<std::string>{"&File", "&Y", "Extra"}), Items(same->bar)) << "the unchanged menu loads";
    EXPECT_TRUE(same->frame.resetMenus.empty());
}

// The store takes the child's icon and buttons off and puts them back, so both the bar afterwards
// and the next run have to be looked at.
TEST_F(MenuBarStateTest, AMaximisedChildsIconAndButtonsAreLeftOutOfTheSavedState)
{
    {
        auto first = Start(MakeDefaultMenu(), kDefaultMenuId);
        ASSERT_NE(nullptr, first);
        CMDIChildWnd* pChild = first->frame.CreateNewChild(RUNTIME_CLASS(CVrxPMDIChildWnd), 0);
        ASSERT_NE(nullptr, pChild);
        pChild->ShowWindow(SW_SHOWNORMAL);
        first->frame.MDIMaximize(pChild);
        // Lets the messages of the maximising run before the bar is asked about its buttons.
        windriver::pump();
        ASSERT_TRUE(first->bar.MdiButtonsShown());
        const std::vector<std::string> shown{"icon", "&File", "&Edit", "&Go", "button", "button", "button"};
        ASSERT_EQ(shown, Items(first->bar));
        ASSERT_TRUE(first->bar.StoreToRegistry(profile));
        EXPECT_EQ(shown, Items(first->bar)) << "the icon and buttons are back after the store";
        // The count covers the buttons at the end and leaves out the icon at the front.
        EXPECT_EQ(3, first->bar.MdiButtonCount());
    }
    auto next = Start(MakeDefaultMenu(), kDefaultMenuId);
    ASSERT_NE(nullptr, next);
    // Put on so that the restore has something to replace. The default titles alone afterwards
    // show that Extra went and that no icon or button was in the state.
    next->bar.InsertButtonCopy(CVrxPToolbarButton(kExtra, -1, "Extra"), -1);
    EXPECT_TRUE(next->bar.RestoreFromRegistry(profile));
    EXPECT_EQ(m_default, Items(next->bar));
}

// The icon and buttons taken off for a store come back by the child's
// style as it is then, once, and never for a child no longer maximised.
TEST_F(MenuBarStateTest, TheChildsButtonsComeBackOnceByItsCurrentStyle)
{
    auto run = Start(MakeDefaultMenu(), kDefaultMenuId);
    ASSERT_NE(nullptr, run);
    CMDIChildWnd* pChild = run->frame.CreateNewChild(RUNTIME_CLASS(CVrxPMDIChildWnd), 0);
    ASSERT_NE(nullptr, pChild);
    pChild->ShowWindow(SW_SHOWNORMAL);
    run->frame.MDIMaximize(pChild);
    windriver::pump();
    ASSERT_EQ(3, run->bar.MdiButtonCount());
    // The bar still shows three buttons made under the old style; the change counts once they are
    // made anew.
    pChild->ModifyStyle(WS_MINIMIZEBOX, 0);
    // The store removes and remakes the buttons, and the remaking reads the child's style again:
    // three become two.
    ASSERT_TRUE(run->bar.StoreToRegistry(profile));
    const std::vector<std::string> shown{"icon", "&File", "&Edit", "&Go", "button", "button"};
    EXPECT_EQ(shown, Items(run->bar)) << "no minimise button for a child without its box";
    EXPECT_EQ(2, run->bar.MdiButtonCount());
    // Asked for while they already show, the buttons must not be added a second time.
    run->bar.RestoreMdiChildButtons(TRUE);
    EXPECT_EQ(shown, Items(run->bar)) << "nothing comes twice while they show";
    run->frame.MDIRestore(pChild);
    windriver::pump();
    ASSERT_FALSE(run->bar.MdiButtonsShown());
    // TRUE alone does not bring them back: the active child must also be maximised, and it no
    // longer is.
    run->bar.RestoreMdiChildButtons(TRUE);
    EXPECT_FALSE(run->bar.MdiButtonsShown());
    EXPECT_EQ(m_default, Items(run->bar)) << "a restored child's buttons stay away";
}

// A bar left out of its row whose menu is shorter than a toolbar's least
// length fits its window to a maximised child's buttons and to the menu
// alone once the child is restored.
TEST_F(MenuBarStateTest, ABarLeftOutOfItsRowFitsTheChildsButtonsComingAndGoing)
{
    auto run = Start(LoadTestMenu(IDR_TEST_MENU_SHORT), IDR_TEST_MENU_SHORT);
    ASSERT_NE(nullptr, run);
    CVrxPMenuBar& bar = run->bar;
    // Out of an exclusive row the bar is as long as its content, which is what makes the window's
    // size worth comparing.
    bar.SetExclusiveRow(0);
    CMDIChildWnd* pChild = run->frame.CreateNewChild(RUNTIME_CLASS(CVrxPMDIChildWnd), 0);
    ASSERT_NE(nullptr, pChild);
    pChild->ShowWindow(SW_SHOWNORMAL);
    // The order matters: maximising makes the bar longer first, so the second pass shows that the
    // window also shrinks again.
    for (const bool bMaximised : {true, false})
    {
        SCOPED_TRACE(bMaximised ? "maximised" : "restored");
        if (bMaximised)
            run->frame.MDIMaximize(pChild);
        else
            run->frame.MDIRestore(pChild);
        windriver::pump();
        ASSERT_EQ(bMaximised, static_cast<bool>(bar.MdiButtonsShown()));
        CRect rect;
        bar.GetWindowRect(&rect);
        // Compares the real window with the size worked out for the present content; a window not
        // resized after the change would differ.
        EXPECT_EQ(bar.CalcBarSize(FALSE, TRUE), rect.Size());
    }
    // The child is restored by now. The menu alone is shorter than the least size, so the match
    // above was not reached by padding the bar to that size.
    EXPECT_LT(bar.CalcBarSize(FALSE, TRUE).cx, bar.GetMinimumSize().cx) << "the menu alone";
}

// The frame shows the same menu again (another child of the same kind
// became active): the buttons of the child maximised before go, and come
// back as the frame finds the active child maximised.
TEST_F(MenuBarStateTest, TheSameMenuShownAgainTakesTheChildsButtonsOffUntilTheFrameShowsThem)
{
    auto run = Start(MakeDefaultMenu(), kDefaultMenuId);
    ASSERT_NE(nullptr, run);
    CMDIChildWnd* pChild = run->frame.CreateNewChild(RUNTIME_CLASS(CVrxPMDIChildWnd), 0);
    ASSERT_NE(nullptr, pChild);
    pChild->ShowWindow(SW_SHOWNORMAL);
    run->frame.MDIMaximize(pChild);
    windriver::pump();
    ASSERT_TRUE(run->bar.MdiButtonsShown());
    const std::vector<std::string> shown{"icon", "&File", "&Edit", "&Go", "button", "button", "button"};
    ASSERT_EQ(shown, Items(run->bar));

    // Showing the menu that is already shown still rebuilds the bar, and the rebuild drops the
    // child's icon and buttons.
    run->bar.BuildFromMenu(run->bar.GetCurrentMenu(), FALSE, FALSE);
    EXPECT_FALSE(run->bar.MdiButtonsShown());
    EXPECT_EQ(m_default, Items(run->bar));
    // The child stayed maximised throughout, so the frame's own update is enough to bring them
    // back.
    run->frame.UpdateMenuBarChildButtons();
    EXPECT_EQ(shown, Items(run->bar)) << "the frame shows them again for its maximised child";
}

// With a customise button at the end of the bar, the child's buttons stand
// at the far end just before it, close last, one pixel apart.
TEST_F(MenuBarStateTest, TheChildsButtonsStandAtTheFarEndBeforeACustomiseButton)
{
    auto run = Start(MakeDefaultMenu(), kDefaultMenuId);
    ASSERT_NE(nullptr, run);
    CVrxPMenuBar& bar = run->bar;
    bar.ShowCustomizeButton(TRUE, kExtra, "Options");
    CMDIChildWnd* pChild = run->frame.CreateNewChild(RUNTIME_CLASS(CVrxPMDIChildWnd), 0);
    ASSERT_NE(nullptr, pChild);
    pChild->ShowWindow(SW_SHOWNORMAL);
    run->frame.MDIMaximize(pChild);
    windriver::pump();
    ASSERT_EQ(3, bar.MdiButtonCount());
    // With the icon, three titles, three buttons and the chevron there are eight entries, so this
    // is 7: the child's buttons are 4 to 6 and the last title, Go, is 3.
    const int nChevron = bar.ButtonCount() - 1;
    ASSERT_EQ(static_cast<CVrxPToolbarButton*>(bar.GetCustomizeButton()), bar.ButtonAt(nChevron));
    const CRect rectChevron = bar.ButtonAt(nChevron)->rect;
    ASSERT_FALSE(rectChevron.IsRectEmpty());
    int nFarEdge = rectChevron.left;
    // Walks from right to left. With the chevron's left edge at 500 and buttons 16 wide, the first
    // spans 484 to 500, and the next must end at 483, one pixel further left.
    for (int i = nChevron - 1; i >= nChevron - 3; i--)
    {
        const CRect rect = bar.ButtonAt(i)->rect;
        EXPECT_EQ(nFarEdge, rect.right) << i;
        EXPECT_EQ(bar.MdiButtonSize(), rect.Size()) << i;
        nFarEdge = rect.left - 1;
    }
    const CRect rectLastTitle = bar.ButtonAt(nChevron - 4)->rect;
    // The edge now lies one pixel left of the leftmost button, and the last title may reach it but
    // not pass it.
    EXPECT_LE(rectLastTitle.right, nFarEdge) << "the titles stay clear of them";
}

// The bar spans its row: stretched, it takes any length asked of it, where
// a bar sharing its row takes only what it lacks of its saved length.
TEST_F(MenuBarStateTest, ABarSpanningItsRowTakesAnyStretch)
{
    auto run = Start(MakeDefaultMenu(), kDefaultMenuId);
    ASSERT_NE(nullptr, run);
    CVrxPMenuBar& bar = run->bar;
    // A menu bar has a row to itself unless told otherwise; the tests that need it out of its row
    // say so with SetExclusiveRow(0).
    ASSERT_NE(0, bar.GetExclusiveRow());
    EXPECT_EQ(CVrxPMenuBar::rowLength, bar.GetMissingLength());
    bar.SetExclusiveRow(0);
    // The qualified call skips the menu bar's override, so both values must come out of the
    // toolbar's own rule.
    EXPECT_EQ(bar.CVrxPToolBar::GetMissingLength(), bar.GetMissingLength());
    bar.SetExclusiveRow(1);
    CRect rectWindow;
    bar.GetWindowRect(&rectWindow);
    // Makes the window 40 shorter than its full length, so a bar bound to its saved length could
    // take back no more than those 40.
    bar.SetWindowPos(nullptr, 0, 0, rectWindow.Width() - 40, rectWindow.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The result is the length really taken, here all of the 100 asked for.
    EXPECT_EQ(100, bar.StretchBy(100)) << "more than the 40 it lacks";
}

// A chevron on the menu bar survives the reset and stays its last entry.
TEST_F(MenuBarStateTest, TheResetKeepsTheCustomiseButtonLast)
{
    auto run = Start(LoadTestMenu(IDR_TEST_MENU), IDR_TEST_MENU);
    ASSERT_NE(nullptr, run);
    CVrxPMenuBar& bar = run->bar;
    bar.ShowCustomizeButton(TRUE, kExtra, "Options");
    ASSERT_NE(nullptr, bar.GetCustomizeButton());
    ASSERT_TRUE(bar.RestoreOriginalState());
    ASSERT_NE(nullptr, bar.GetCustomizeButton());
    // Compared as the base button type, since ButtonAt hands out that one; being last is checked
    // by the entry's identity and not by its text.
    EXPECT_EQ(static_cast<CVrxPToolbarButton*>(bar.GetCustomizeButton()), bar.ButtonAt(bar.ButtonCount() - 1));
    // The reset has destroyed the menu this run was started with, so the run must not destroy it
    // once more.
    run->hMenu = NULL;
}

// A bar left out of its row whose menu is shorter than a toolbar's least
// length fits its window to that menu and the customise button the reset
// brings back after it.
TEST_F(MenuBarStateTest, TheResetFitsABarLeftOutOfItsRowToAShortMenuAndItsCustomiseButton)
{
    auto run = Start(LoadTestMenu(IDR_TEST_MENU_SHORT), IDR_TEST_MENU_SHORT);
    ASSERT_NE(nullptr, run);
    CVrxPMenuBar& bar = run->bar;
    // Set before the reset, so the reset itself has to fit the window to the content.
    bar.SetExclusiveRow(0);
    bar.ShowCustomizeButton(TRUE, kExtra, "Options");
    ASSERT_TRUE(bar.RestoreOriginalState());
    ASSERT_NE(nullptr, bar.GetCustomizeButton());
    const CSize size = bar.CalcBarSize(FALSE, TRUE);
    // The premise of the test: were the content as long as the least size, a window left at that
    // size would pass unnoticed.
    ASSERT_LT(size.cx, bar.GetMinimumSize().cx);
    CRect rect;
    bar.GetWindowRect(&rect);
    EXPECT_EQ(size, rect.Size());
    run->hMenu = NULL;
}

// The reset takes every menu back to its resource: the default menu and a
// document type's shared menu are loaded anew (the old ones destroyed), the
// buttons the user put on either are gone, and the shown menu is the
// default one again since no document is active.
TEST_F(MenuBarStateTest, TheResetLoadsEveryMenuAgainFromItsResource)
{
    // The template hangs on this application object, and through it the reset finds the document
    // menu besides the default one.
    CWinApp app("korvo vrx menu bar state test");
    CMultiDocTemplate* pTemplate = new CMultiDocTemplate(IDR_TEST_MENU_CHANGED, nullptr, nullptr, nullptr);
    pTemplate->m_hMenuShared = LoadTestMenu(IDR_TEST_MENU_CHANGED);
    app.AddDocTemplate(pTemplate);
    // Kept aside, since the reset puts a new handle into the template and the old one is needed to
    // see it destroyed.
    const HMENU hOldShared = pTemplate->m_hMenuShared;
    auto run = Start(LoadTestMenu(IDR_TEST_MENU), IDR_TEST_MENU);
    ASSERT_NE(nullptr, run);
    CVrxPMenuBar& bar = run->bar;
    const HMENU hOldDefault = bar.GetDefaultMenu();
    // The bar's default menu is the very handle the frame was given, so checking the bar's handle
    // later also covers the run's.
    ASSERT_EQ(run->hMenu, hOldDefault);
    ASSERT_GE(bar.InsertButtonCopy(CVrxPToolbarButton(kExtra, -1, "Extra"), -1), 0);
    bar.BuildFromMenu(hOldShared, FALSE, FALSE);
    // Each menu now carries a button of its own, so a reset that reached only the shown menu would
    // leave Other behind.
    ASSERT_GE(bar.InsertButtonCopy(CVrxPToolbarButton(kOther, -1, "Other"), -1), 0);
    bar.BuildFromMenu(hOldDefault, FALSE, FALSE);
    ASSERT_EQ((std::vector<std::string>{"&File", "&Y", "Extra"}), Items(bar));

    EXPECT_TRUE(bar.CanRestoreOriginal()) << "the customise sheet offers the reset";
    ASSERT_TRUE(bar.RestoreOriginalState());
    EXPECT_EQ((std::vector<std::string>{"&File", "&Y"}), Items(bar));
    // File holds X alone, which marks this as the default resource; the changed one has X and Z
    // under the same titles.
    EXPECT_EQ((std::vector<UINT>{ID_TEST_X}), SubItemCommands(bar, 0));
    EXPECT_NE(hOldDefault, bar.GetDefaultMenu());
    EXPECT_EQ(bar.GetDefaultMenu(), bar.GetCurrentMenu());
    // The frame keeps the default menu's handle too; left with the old one it would refer to a
    // destroyed menu.
    EXPECT_EQ(bar.GetDefaultMenu(), run->frame.GetFrameHelper().defaultMenu) << "the frame shows the new menu";
    EXPECT_FALSE(::IsMenu(hOldDefault));
    EXPECT_FALSE(::IsMenu(hOldShared));
    // The template must hold a live menu again, as the next step shows it on the bar.
    ASSERT_TRUE(::IsMenu(pTemplate->m_hMenuShared));

    bar.BuildFromMenu(pTemplate->m_hMenuShared, FALSE, FALSE);
    EXPECT_EQ((std::vector<std::string>{"&File", "&Y"}), Items(bar)) << "the document menu lost Other";
    // The titles of the two menus read alike, so only File's items, X and Z, prove that the
    // document menu is the one shown.
    EXPECT_EQ((std::vector<UINT>{ID_TEST_X, ID_TEST_Z}), SubItemCommands(bar, 0));
    // The old default menu is already gone, as checked above, so the run is left with nothing to
    // destroy.
    run->hMenu = NULL;
}
