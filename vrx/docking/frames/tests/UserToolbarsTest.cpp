/*
 * Exercises the user-made and the torn-off toolbars of an MDI frame through its frame helper: how
 * ids are given out, what deleting does, and what the registry keeps. User toolbars come from a
 * VrxTOOLBAR_CREATE message and torn-off bars from RememberTearOffBar; both end up in lists of raw
 * pointers in the helper. Storing writes keys under the test's settings path, and restoring reads
 * them into the same frame or a second one. The fixture's tests start with an empty registry root
 * and a declared id range. When a test removes bars itself, their windows go first and the objects
 * after.
 */
#include "app/CWinApp.h"
#include "docking/CVrxPMiniFrameWnd.h"
#include "docking/mdi/CVrxPFrameHelper.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPWorkspace.h"
#include "foundation/VrxPMessages.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <string>
#include <vector>

namespace
{
const char testRoot[] = "Software\\korvo vrx frame extras tests";
// Made up of the registry key, the application name and the base chosen in SetUp, and must change
// with them. The closing backslash lets key names be added directly. Registry paths ignore case,
// so this lies under testRoot.
const char settingsPath[] = "SOFTWARE\\korvo vrx frame extras tests\\korvo vrx test\\Settings\\";
// Both ends belong to the range: 0xE828 to 0xE831 is ten ids, which the test of the eleventh
// toolbar counts on.
const UINT firstId = 0xE828;
const UINT lastId = 0xE831;

// These frames are fixture members or locals, so the deletion that an MFC frame does in
// PostNcDestroy must not happen.
class OwnedFrame : public CVrxPMDIFrameWnd
{
protected:
    void PostNcDestroy() override {}
};

BOOL KeyExists(const std::string& path)
{
    HKEY hKey;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return FALSE;
    ::RegCloseKey(hKey);
    return TRUE;
}

// The number is the bar's place among the stored bars, counted from 0, and not its control id.
std::string TearOffKey(int n)
{
    return std::string(settingsPath) + "ControlBars-TearOff-" + std::to_string(n);
}

// The text of the message box the frame shows, which is then closed.
std::string g_messageBoxText;

// Called for each top-level window of the thread; TRUE goes on to the next and FALSE ends the
// search. Class #32770 is the Windows dialog class, which message boxes use, and 0xFFFF is the id
// of the control with their text. The button press is posted and not sent, so the box closes from
// its own message loop after this function has returned.
BOOL CALLBACK ReadMessageBox(HWND hWnd, LPARAM)
{
    char className[16] = "";
    ::GetClassNameA(hWnd, className, sizeof(className));
    if (std::string(className) != "#32770" || !::IsWindowVisible(hWnd))
        return TRUE;
    char text[256] = "";
    ::GetDlgItemTextA(hWnd, 0xFFFF, text, sizeof(text));
    g_messageBoxText = text;
    ::PostMessage(hWnd, WM_COMMAND, IDOK, 0);
    return FALSE;
}

// Runs from the message box's own loop while the test waits inside SendMessage; with nobody to
// press OK the test would hang. If the box isn't up yet, the text stays empty and the timer tries
// again.
void CALLBACK AnswerMessageBox(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    ::EnumThreadWindows(::GetCurrentThreadId(), ReadMessageBox, 0);
    if (!g_messageBoxText.empty())
        ::KillTimer(NULL, nTimer);
}

class UserToolbarsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
        // The registry key and the base come before the frame, so that nothing is read or written
        // outside the test's root.
        app.SetRegistryKey("korvo vrx frame extras tests");
        workspace.ChooseRegistryBase("Settings");
        ASSERT_TRUE(frame.Create(nullptr, "user toolbars", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(10, 10, 610, 410)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        // Declares the ids that user toolbars may take; the tests create theirs through the frame
        // only after this.
        helper().PrepareUserToolbars(nullptr, firstId, lastId);
    }
    void TearDown() override
    {
        // The lists are emptied before the frame's window goes, and the pointers are kept here so
        // that the objects can be deleted once their windows are gone.
        std::vector<CVrxPToolBar*> bars;
        for (CObList* pList : {&helper().userToolbars, &helper().tearOffBars})
            while (!pList->IsEmpty())
                bars.push_back(static_cast<CVrxPToolBar*>(pList->RemoveHead()));
        // The windows go with the frame first, while their own destruction
        // handlers still run.
        frame.DestroyWindow();
        for (CVrxPToolBar* pBar : bars)
            delete pBar;
        ::SHDeleteKeyA(HKEY_CURRENT_USER, testRoot);
    }

    CVrxPFrameHelper& helper() { return frame.GetFrameHelper(); }

    CVrxPToolBar* CreateThroughFrame(const char* name)
    {
        return reinterpret_cast<CVrxPToolBar*>(
            frame.SendMessage(VrxTOOLBAR_CREATE, 0, reinterpret_cast<LPARAM>(name)));
    }

    // A torn-off bar as the tear-off code hands it over: a child of the
    // frame with buttons.
    CVrxPToolBar* TearOff(UINT nID, const char* name, int nButtons)
    {
        // The object is deleted here only if its window can't be made. Otherwise the helper's list
        // holds it, and TearDown or the test gets rid of it.
        CVrxPToolBar* pBar = new CVrxPToolBar;
        if (!pBar->CreateWithDefaultStyle(&frame, CVrxPFrameHelper::userToolbarStyle, nID))
        {
            delete pBar;
            return nullptr;
        }
        pBar->SetWindowText(name);
        // The commands count up from 32800, so three buttons get 32800, 32801 and 32802.
        for (int i = 0; i < nButtons; i++)
            pBar->InsertButtonCopy(CVrxPToolbarButton(static_cast<UINT>(32800 + i), -1, "Item"));
        helper().RememberTearOffBar(pBar);
        return pBar;
    }

    // Declared first and so destroyed last: the application object and the workspace outlive the
    // frame.
    CWinApp app{"korvo vrx test"};
    CVrxPWorkspace workspace{TRUE};
    OwnedFrame frame;
};

TEST(FindFreeUserToolbarId, TakesTheSmallestUnusedIdOfTheRange)
{
    OwnedFrame parent;
    ASSERT_TRUE(parent.Create(nullptr, "ids", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100)));
    std::vector<CWnd*> windows;
    CObList bars;
    // Real child windows, because the id of a list entry is read from its window. Taking 0xE828
    // and 0xE82A leaves a gap at 0xE829.
    for (UINT nID : {0xE828u, 0xE82Au})
    {
        CWnd* pWnd = new CWnd;
        ASSERT_TRUE(pWnd->Create("STATIC", "", WS_CHILD, CRect(0, 0, 1, 1), &parent, nID));
        windows.push_back(pWnd);
        bars.AddTail(pWnd);
    }
    const CObList none;
    struct Case
    {
        UINT first;
        UINT last;
        const CObList* list;
        UINT expected;
    };
    // With no bars the answer is the first id. In the full range with the two bars, 0xE828 is
    // taken and the gap at 0xE829 comes next. The one-id range 0xE82A is taken, which gives 0, and
    // so does noUserToolbarId at either end.
    const Case cases[] = {
        {0xE828, 0xE831, &none, 0xE828},
        {0xE828, 0xE831, &bars, 0xE829},
        {0xE828, 0xE828, &none, 0xE828},
        {0xE828, 0xE829, &bars, 0},
        {CVrxPFrameHelper::noUserToolbarId, 0xE831, &none, 0},
        {0xE828, CVrxPFrameHelper::noUserToolbarId, &none, 0},
        {0xE82A, 0xE82A, &bars, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, CVrxPFrameHelper::FindFreeUserToolbarId(c.first, c.last, *c.list))
            << std::hex << c.first << ".." << c.last << " with " << c.list->GetCount() << " bars";
    for (CWnd* pWnd : windows)
    {
        // A plain CWnd doesn't delete itself, so the window is destroyed and then the object
        // deleted, all before the parent goes.
        pWnd->DestroyWindow();
        delete pWnd;
    }
    parent.DestroyWindow();
}

TEST_F(UserToolbarsTest, TheFrameCreatesFloatingUserToolbarsUpToTheRangeAndRefusesTheEleventh)
{
    for (UINT i = 0; i < 10; i++)
    {
        const std::string name = "Mine " + std::to_string(i);
        CVrxPToolBar* pBar = CreateThroughFrame(name.c_str());
        ASSERT_NE(nullptr, pBar) << i;
        // The ids are handed out in rising order: the first bar gets 0xE828 and the tenth 0xE831,
        // which uses up the range.
        EXPECT_EQ(firstId + i, static_cast<UINT>(pBar->GetDlgCtrlID()));
        CString text;
        pBar->GetWindowText(text);
        EXPECT_STREQ(name.c_str(), text);
        // Masked, so the bar may have more style bits, but none of the expected ones may be
        // missing.
        EXPECT_EQ(CVrxPFrameHelper::userToolbarBarStyle, pBar->GetBarStyle() & CVrxPFrameHelper::userToolbarBarStyle);
        EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_ANY), pBar->GetAllowedDocking());
        EXPECT_NE(nullptr, pBar->FindMiniFrameParent()) << "a new user toolbar floats";
        EXPECT_TRUE(helper().IsUserToolbar(pBar));
    }
    EXPECT_EQ(10, helper().userToolbars.GetCount());

    // Must be empty before the timer starts: text left from an earlier box would stop the timer at
    // its first tick, with the new box still open.
    g_messageBoxText.clear();
    // Without a window Windows picks the timer's id, which comes back here and is also what the
    // callback gets to stop it.
    const UINT_PTR nTimer = ::SetTimer(NULL, 0, 50, AnswerMessageBox);
    // Blocks until the timer has closed the message box, and only then returns null.
    EXPECT_EQ(nullptr, CreateThroughFrame("One too many"));
    ::KillTimer(NULL, nTimer);
    EXPECT_EQ("You can't create more than 10 user-defined toolbars!", g_messageBoxText);
    EXPECT_EQ(10, helper().userToolbars.GetCount());
}

TEST_F(UserToolbarsTest, ADeletedUserToolbarTakesItsStoredStateAndFreesItsId)
{
    CVrxPToolBar* pFirst = CreateThroughFrame("First");
    CVrxPToolBar* pSecond = CreateThroughFrame("Second");
    ASSERT_NE(nullptr, pFirst);
    ASSERT_NE(nullptr, pSecond);
    ASSERT_EQ(firstId + 1, static_cast<UINT>(pSecond->GetDlgCtrlID()));
    pSecond->InsertButtonCopy(CVrxPToolbarButton(57600, -1, "New"));
    helper().StoreUserToolbars(FALSE);
    // User toolbars are stored by control id, unlike torn-off bars, which are numbered. The second
    // bar has 0xE829, so its key ends in 59433.
    const std::string secondKey = std::string(settingsPath) + "VrxToolBar-" + std::to_string(firstId + 1);
    ASSERT_TRUE(KeyExists(secondKey));

    CVrxPMiniFrameWnd* pMiniFrame = pSecond->FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame);
    // The handle is copied because the floating frame's object may not be used after the deletion.
    // IsWindow can still be asked about the bare handle.
    const HWND hMiniFrame = pMiniFrame->GetSafeHwnd();
    EXPECT_TRUE(frame.SendMessage(VrxTOOLBAR_DELETE, 0, reinterpret_cast<LPARAM>(pSecond)));
    EXPECT_FALSE(KeyExists(secondKey));
    EXPECT_FALSE(::IsWindow(hMiniFrame)) << "the floating frame goes with its bar";
    // From here on pSecond is only compared as an address and must not be dereferenced.
    EXPECT_EQ(NULL, helper().userToolbars.Find(pSecond));
    EXPECT_EQ(NULL, frame.GetBarManager().GetBarList().Find(pSecond));

    // The first bar still has 0xE828, so the smallest free id is the 0xE829 given up by the
    // deleted bar.
    CVrxPToolBar* pThird = CreateThroughFrame("Third");
    ASSERT_NE(nullptr, pThird);
    EXPECT_EQ(firstId + 1, static_cast<UINT>(pThird->GetDlgCtrlID()));

    // Never created and in no list: the helper must refuse it and leave it alone, as it lives on
    // the stack.
    CVrxPToolBar other;
    EXPECT_FALSE(helper().DeleteUserToolbar(&other)) << "a bar that is not a user toolbar";
    EXPECT_FALSE(helper().IsUserToolbar(&other));
}

TEST_F(UserToolbarsTest, StoredUserToolbarsComeBackWithTheirButtons)
{
    CVrxPToolBar* pBar = CreateThroughFrame("Kept");
    ASSERT_NE(nullptr, pBar);
    pBar->InsertButtonCopy(CVrxPToolbarButton(57600, -1, "New"));
    pBar->InsertButtonCopy(CVrxPToolbarButton(57601, -1, "Open"));
    helper().StoreUserToolbars(FALSE);
    ASSERT_TRUE(helper().DeleteUserToolbar(pBar));
    EXPECT_TRUE(helper().userToolbars.IsEmpty());

    // Gets the same id, and so the same key, as the bar just deleted. The restore must then show
    // one button with command 57603 and nothing of the two buttons stored before.
    CVrxPToolBar* pKept = CreateThroughFrame("Kept");
    ASSERT_NE(nullptr, pKept);
    pKept->InsertButtonCopy(CVrxPToolbarButton(57603, -1, "Save"));
    helper().StoreUserToolbars(FALSE);

    // A second frame on the same workspace, while the first one and its bar still exist. It reads
    // the bar from the registry and gets an object of its own.
    OwnedFrame again;
    ASSERT_TRUE(again.Create(nullptr, "again", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(10, 10, 610, 410)));
    again.AllowDockingSides(CBRS_ALIGN_ANY);
    CVrxPFrameHelper& restored = again.GetFrameHelper();
    restored.PrepareUserToolbars(nullptr, firstId, lastId);
    restored.RecreateUserToolbars();
    ASSERT_EQ(1, restored.userToolbars.GetCount());
    CVrxPToolBar* pBack = static_cast<CVrxPToolBar*>(restored.userToolbars.GetHead());
    EXPECT_EQ(firstId, static_cast<UINT>(pBack->GetDlgCtrlID()));
    // Copied out while the bar exists, since both its window and its object are gone before the
    // checks below.
    const int nButtons = pBack->ButtonCount();
    const UINT nCommand = nButtons > 0 ? pBack->ButtonAt(0)->commandId : 0;
    again.DestroyWindow();
    delete restored.userToolbars.RemoveHead();
    EXPECT_EQ(1, nButtons);
    EXPECT_EQ(57603u, nCommand);
}

namespace
{
// Windows made on the thread whose control id lies in the user-toolbar range.
int g_userToolbarWindowsMade = 0;

// Windows calls a CBT hook with HCBT_CREATEWND before the window exists, so attempts to make one
// count too. The call is passed on and its answer returned, because a non-zero answer would stop
// the window from being made.
LRESULT CALLBACK CountUserToolbarWindows(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND)
    {
        const CREATESTRUCT* pCreate = reinterpret_cast<CBT_CREATEWND*>(lParam)->lpcs;
        const UINT_PTR nID = reinterpret_cast<UINT_PTR>(pCreate->hMenu);
        // For a child window hMenu holds the control id, but for other windows it is a menu
        // handle, which mustn't be taken for an id.
        if ((pCreate->style & WS_CHILD) != 0 && nID >= firstId && nID <= lastId)
            g_userToolbarWindowsMade++;
    }
    return ::CallNextHookEx(NULL, nCode, wParam, lParam);
}
} // namespace

TEST_F(UserToolbarsTest, OnlyUserToolbarsWithStoredButtonsGetAWindowWhenMadeAgain)
{
    CVrxPToolBar* pFirst = CreateThroughFrame("First");
    CVrxPToolBar* pSecond = CreateThroughFrame("Second");
    CVrxPToolBar* pThird = CreateThroughFrame("Third");
    ASSERT_NE(nullptr, pThird);
    for (CVrxPToolBar* pBar : {pFirst, pSecond, pThird})
        pBar->InsertButtonCopy(CVrxPToolbarButton(57600, -1, "New"));
    helper().StoreUserToolbars(FALSE);
    // Leaves 0xE828 and 0xE82A stored, with a hole between them that the restore has to step over
    // without stopping.
    ASSERT_TRUE(helper().DeleteUserToolbar(pSecond));
    // A key left without its buttons is no stored bar either.
    const std::string emptyKey = std::string(settingsPath) + "VrxToolBar-" + std::to_string(firstId + 4);
    HKEY hKey;
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExA(HKEY_CURRENT_USER, emptyKey.c_str(), 0, nullptr, 0, KEY_WRITE,
                                               nullptr, &hKey, nullptr));
    ::RegCloseKey(hKey);

    OwnedFrame again;
    ASSERT_TRUE(again.Create(nullptr, "again", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(10, 10, 610, 410)));
    again.AllowDockingSides(CBRS_ALIGN_ANY);
    CVrxPFrameHelper& restored = again.GetFrameHelper();
    restored.PrepareUserToolbars(nullptr, firstId, lastId);
    // Reset only now, and the hook is in place only around the call below, so windows made with
    // the frame itself aren't counted.
    g_userToolbarWindowsMade = 0;
    const HHOOK hHook = ::SetWindowsHookExA(WH_CBT, CountUserToolbarWindows, NULL, ::GetCurrentThreadId());
    ASSERT_NE(nullptr, hHook);
    restored.RecreateUserToolbars();
    ::UnhookWindowsHookEx(hHook);
    // The ids are collected before the frame is destroyed, because a bar's control id is read from
    // its window.
    std::vector<UINT> ids;
    for (POSITION pos = restored.userToolbars.GetHeadPosition(); pos != NULL;)
        ids.push_back(static_cast<UINT>(static_cast<CVrxPToolBar*>(restored.userToolbars.GetNext(pos))->GetDlgCtrlID()));
    again.DestroyWindow();
    while (!restored.userToolbars.IsEmpty())
        delete restored.userToolbars.RemoveHead();
    // The first and third bars, 0xE828 and 0xE82A, in the order of their ids. Neither the deleted
    // 0xE829 nor the empty key at 0xE82C may appear.
    EXPECT_EQ((std::vector<UINT>{firstId, firstId + 2}), ids);
    EXPECT_EQ(2, g_userToolbarWindowsMade) << "a window for each stored bar and none for the other ids";
}

TEST_F(UserToolbarsTest, StoringFewerTornOffBarsLeavesNoKeysBeyondThem)
{
    std::vector<CVrxPToolBar*> bars;
    // The ids 0xE850 to 0xE854 play no part in the key names: the five bars are stored under 0 to
    // 4.
    for (UINT i = 0; i < 5; i++)
        bars.push_back(TearOff(0xE850 + i, "Torn", 1));
    helper().StoreTearOffBars(FALSE);
    for (int n = 0; n < 5; n++)
        EXPECT_TRUE(KeyExists(TearOffKey(n))) << n;

    for (int i = 3; i < 5; i++)
    {
        // Forgotten first, so the helper's list never holds a pointer to a deleted bar when
        // TearDown or the next storing goes through it.
        helper().ForgetTearOffBar(bars[static_cast<size_t>(i)]);
        bars[static_cast<size_t>(i)]->DestroyWindow();
        delete bars[static_cast<size_t>(i)];
    }
    // Three bars are left and take keys 0 to 2. Keys 3 and 4 from the first storing must be
    // removed, or a restore would bring the two bars back.
    helper().StoreTearOffBars(FALSE);
    for (int n = 0; n < 3; n++)
        EXPECT_TRUE(KeyExists(TearOffKey(n))) << n;
    EXPECT_FALSE(KeyExists(TearOffKey(3)));
    EXPECT_FALSE(KeyExists(TearOffKey(4)));
}

TEST_F(UserToolbarsTest, VisibleTornOffBarsRoundTripWithoutGaps)
{
    TearOff(0xE850, "Edit", 2);
    CVrxPToolBar* pHidden = TearOff(0xE851, "Hidden", 1);
    TearOff(0xE852, "View", 3);
    // Hidden bars aren't stored and take no number: Edit goes to key 0 and View to key 1, so key 2
    // must not exist.
    pHidden->ShowWindow(SW_HIDE);
    helper().StoreTearOffBars(FALSE);
    EXPECT_FALSE(KeyExists(TearOffKey(2)));

    // Restoring into the same frame replaces the bars already there. The list ends up with the two
    // stored ones and not with three old and two new, so pHidden must not be used after this.
    helper().RestoreTearOffBars();
    ASSERT_EQ(2, helper().tearOffBars.GetCount());
    struct Expected
    {
        int id;
        const char* name;
        int buttons;
    };
    const Expected expected[] = {{0xE850, "Edit", 2}, {0xE852, "View", 3}};
    // The count was asserted above, so GetNext can be called twice without running past the end of
    // the list.
    POSITION pos = helper().tearOffBars.GetHeadPosition();
    for (const Expected& e : expected)
    {
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(helper().tearOffBars.GetNext(pos));
        EXPECT_EQ(e.id, pBar->GetDlgCtrlID());
        CString name;
        pBar->GetWindowText(name);
        EXPECT_STREQ(e.name, name);
        EXPECT_EQ(e.buttons, pBar->ButtonCount()) << e.name;
        EXPECT_EQ(&frame, pBar->GetTopLevelFrame());
    }
    // The hidden bar wasn't stored, yet its old window has to go with the others when the bars are
    // replaced.
    EXPECT_EQ(NULL, ::GetDlgItem(frame.GetSafeHwnd(), 0xE851));
}

TEST_F(UserToolbarsTest, RestoringTakesAFloatingTornOffBarAwayWithItsFloatingFrame)
{
    CVrxPToolBar* pBar = TearOff(0xE850, "Floating", 2);
    ASSERT_NE(nullptr, pBar);
    pBar->AllowDocking(CBRS_ALIGN_ANY);
    // The bar is made known to the manager and docked once before it floats, so that the restore
    // meets a bar the manager keeps track of.
    frame.GetBarManager().AddBar(pBar);
    frame.GetBarManager().DockControlBar(pBar, 0, nullptr);
    pBar->FloatBar(CRect(200, 200, 300, 240), CVrxPControlBar::dockByWindowMenu, TRUE);
    CVrxPMiniFrameWnd* pMiniFrame = pBar->FindMiniFrameParent();
    ASSERT_NE(nullptr, pMiniFrame);
    // Kept as a handle, because the restore below destroys the floating frame and its object can't
    // be asked afterwards.
    const HWND hMiniFrame = pMiniFrame->GetSafeHwnd();
    helper().StoreTearOffBars(FALSE);

    helper().RestoreTearOffBars();
    EXPECT_FALSE(::IsWindow(hMiniFrame)) << "the old bar's floating frame is gone";
    ASSERT_EQ(1, helper().tearOffBars.GetCount());
    CVrxPToolBar* pRestored = static_cast<CVrxPToolBar*>(helper().tearOffBars.GetHead());
    // The two buttons show that the bar was stored while floating and read back, and that the old
    // one wasn't just left in place.
    EXPECT_EQ(2, pRestored->ButtonCount());
    EXPECT_TRUE(::IsWindow(pRestored->GetSafeHwnd()));
}

TEST_F(UserToolbarsTest, AStoredStateOfAnotherClassEndsTheRestoreCleanly)
{
    TearOff(0xE850, "First", 1);
    TearOff(0xE851, "Second", 1);
    helper().StoreTearOffBars(FALSE);
    {
        // Key 0 now holds a button where the bar object belongs.
        CVrxPRegistryHolder holder;
        // The braces end the holder's life before the restore opens the registry for itself.
        CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
        ASSERT_TRUE(registry.MakeKey(TearOffKey(0).c_str()));
        CVrxPToolbarButton button(57600, -1, "New");
        // Replaces the stored bar by an object of a class that is no toolbar. The read of key 0
        // then fails, and that ends the whole restore, though key 1 still holds a good bar.
        ASSERT_TRUE(registry.WriteObject("State", &button));
    }
    helper().RestoreTearOffBars();
    EXPECT_TRUE(helper().tearOffBars.IsEmpty());
    // The bars from before the restore are gone as well, so a failed restore leaves the frame with
    // no torn-off bars at all.
    EXPECT_EQ(NULL, ::GetDlgItem(frame.GetSafeHwnd(), 0xE850));
    EXPECT_EQ(NULL, ::GetDlgItem(frame.GetSafeHwnd(), 0xE851)) << "later bars are not restored";
}
} // namespace

namespace
{
TEST_F(UserToolbarsTest, AStoredIdThatIsNoBarsLeavesThatBarOutAndTheRestComeBack)
{
    // None of these values is accepted as a bar's id: zero, a negative number, two from the 0xE8xx
    // and 0xE9xx blocks, and one that doesn't fit into 16 bits. Unlike a wrong object, a wrong id
    // costs only the one bar.
    for (const int nBadId : {0, -5, 0xE900, 0xE801, 0x12345})
    {
        TearOff(0xE850, "First", 1);
        TearOff(0xE851, "Second", 2);
        helper().StoreTearOffBars(FALSE);
        {
            CVrxPRegistryHolder holder;
            CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
            ASSERT_TRUE(registry.MakeKey(TearOffKey(0).c_str()));
            // Only the number is overwritten and the bar object under the same key stays whole, so
            // it must be the id alone that leaves the bar out.
            ASSERT_TRUE(registry.WriteInt("ID", nBadId));
        }
        helper().RestoreTearOffBars();
        ASSERT_EQ(1, helper().tearOffBars.GetCount()) << nBadId;
        CVrxPToolBar* pBar = static_cast<CVrxPToolBar*>(helper().tearOffBars.GetHead());
        // The bar from key 1 comes back with its own id and both buttons, so the search went on
        // after key 0 was skipped.
        EXPECT_EQ(0xE851, pBar->GetDlgCtrlID()) << nBadId;
        EXPECT_EQ(2, pBar->ButtonCount()) << nBadId;
        // The restored bars are docked: they leave the frame as a restore
        // takes bars away, with no stored bars to bring back.
        for (int n = 0; n < 2; n++)
        {
            CVrxPRegistryHolder holder;
            holder.Open(FALSE, FALSE).RemoveKey(TearOffKey(n).c_str(), FALSE);
        }
        // With both keys gone this restore only takes bars away. The next round can then use
        // 0xE850 and 0xE851 again, and TearDown finds an empty list.
        helper().RestoreTearOffBars();
        ASSERT_TRUE(helper().tearOffBars.IsEmpty()) << nBadId;
    }
}
} // namespace
