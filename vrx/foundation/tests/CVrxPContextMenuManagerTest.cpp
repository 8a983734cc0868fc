/*
 * Exercises the context menu manager, first with menus and reset buttons alone, then with popups
 * opened over a real frame. In the popup tests WithMenu starts a timer and makes the call; once a
 * menu is visible the timer callback records its rectangle, runs an optional probe and posts the
 * keys that choose an item or close it. The globals beside the callback carry settings in and
 * results out, since a timer callback has no pointer to the test. Commands sent to the shared
 * frame are noted there for the test to compare.
 */
#include "foundation/CVrxPContextMenuManager.h"

#include "app/CWinApp.h"
#include "foundation/CVrxPWorkspace.h"
#include "foundation/VrxPMakeWindowClass.h"
#include "panes/CVrxPDialog.h"
#include "panes/sheets/CVrxPPropertyPage.h"
#include "toolbars/CVrxPMenuStore.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "toolbars/CVrxPTearOffIdPool.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"

#include "TestFrame.h"
#include "VrxFoundationTestResources.h"
#include "MessagePump.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace
{
// A menu counts as registered by its resource id, not by its name: "Again" is a new name, yet it
// is refused because the id is taken, and the failed call leaves no entry under it.
TEST(CVrxPContextMenuManager, RegistersEachMenuOnce)
{
    CVrxPContextMenuManager manager;
    EXPECT_EQ(&manager, CVrxPContextMenuManager::Instance());
    ASSERT_TRUE(manager.RegisterMenu("My menu", IDR_TEST_CONTEXT_MENU));
    EXPECT_FALSE(manager.RegisterMenu("Again", IDR_TEST_CONTEXT_MENU));
    EXPECT_FALSE(manager.RegisterMenu("Missing", 4711));
    UINT nMenuId = 1;
    HMENU hMenu = manager.FindMenu("My menu", &nMenuId);
    ASSERT_NE(nullptr, hMenu);
    EXPECT_EQ(static_cast<UINT>(IDR_TEST_CONTEXT_MENU), nMenuId);
    HMENU hPopup = GetSubMenu(hMenu, 0);
    ASSERT_NE(nullptr, hPopup);
    EXPECT_EQ(3, GetMenuItemCount(hPopup));
    // The variable holds the found menu's id by now, so the 0 expected next shows that a failed
    // lookup writes to it instead of leaving the old value.
    EXPECT_EQ(nullptr, manager.FindMenu("Again", &nMenuId));
    EXPECT_EQ(0u, nMenuId);
    ASSERT_TRUE(manager.RegisterMenu("Other", IDR_TEST_OTHER_MENU));
    CStringList names;
    // Two names are expected, not three, so the manager must empty the caller's list before it
    // fills it.
    names.AddTail("stale");
    manager.ListMenuNames(names);
    EXPECT_EQ(2, names.GetCount());
    EXPECT_NE(nullptr, names.Find("Other"));
}
} // namespace

namespace
{
void GiveResetButtons(CVrxPToolBar& bar, std::initializer_list<UINT> commands)
{
    CObList buttons;
    for (UINT nCommand : commands)
        buttons.AddTail(new CVrxPToolbarButton(nCommand, 0, "item"));
    bar.ReplaceResetButtons(buttons);
}

// Reduces a button list to its command ids in order, so that tests compare contents while the
// button objects may differ. The cast is unchecked: the list must hold nothing but toolbar
// buttons.
std::vector<UINT> Commands(const CObList& buttons)
{
    std::vector<UINT> commands;
    for (POSITION pos = buttons.GetHeadPosition(); pos != NULL;)
        commands.push_back(static_cast<const CVrxPToolbarButton*>(buttons.GetNext(pos))->commandId);
    return commands;
}

TEST(CVrxPContextMenuManager, ResetItemsAreKeptAsCopiesAndHandedOutAsNewCopies)
{
    CVrxPContextMenuManager manager;
    CVrxPToolBar customised;
    GiveResetButtons(customised, {ID_TEST_CUT, ID_TEST_COPY});
    manager.CaptureResetItems(IDR_TEST_CONTEXT_MENU, &customised);
    // Changed after the capture on purpose: a manager that merely pointed at the bar's list would
    // now report Paste instead of Cut and Copy.
    GiveResetButtons(customised, {ID_TEST_PASTE});

    const CObList* pKept = manager.ResetItems(IDR_TEST_CONTEXT_MENU);
    ASSERT_NE(nullptr, pKept);
    EXPECT_EQ((std::vector<UINT>{ID_TEST_CUT, ID_TEST_COPY}), Commands(*pKept));

    CVrxPToolBar shown;
    manager.ApplyResetItems(IDR_TEST_CONTEXT_MENU, &shown);
    EXPECT_EQ((std::vector<UINT>{ID_TEST_CUT, ID_TEST_COPY}), Commands(shown.ResetButtons()));
    EXPECT_NE(pKept->GetHead(), shown.ResetButtons().GetHead());
}

TEST(CVrxPContextMenuManager, ABarWithoutResetItemsMakesTheMenuForgetItsOwn)
{
    CVrxPContextMenuManager manager;
    CVrxPToolBar bar;
    GiveResetButtons(bar, {ID_TEST_CUT});
    manager.CaptureResetItems(IDR_TEST_CONTEXT_MENU, &bar);
    ASSERT_NE(nullptr, manager.ResetItems(IDR_TEST_CONTEXT_MENU));

    CVrxPToolBar empty;
    // Capturing from a bar with no reset buttons drops the entry kept so far, so the lookup gives
    // null, not an empty list.
    manager.CaptureResetItems(IDR_TEST_CONTEXT_MENU, &empty);
    EXPECT_EQ(nullptr, manager.ResetItems(IDR_TEST_CONTEXT_MENU));
    // With nothing kept for the menu, applying changes nothing: the bar keeps its Paste button
    // rather than being emptied or getting Cut back.
    GiveResetButtons(bar, {ID_TEST_PASTE});
    manager.ApplyResetItems(IDR_TEST_CONTEXT_MENU, &bar);
    EXPECT_EQ((std::vector<UINT>{ID_TEST_PASTE}), Commands(bar.ResetButtons()));
}
} // namespace

namespace
{
// The profile ends in a backslash because section names are appended straight to it, as the tests
// do with "VrxToolBar-082"; the root is the same key without it, for the delete call.
const char menuProfile[] = "Software\\korvo vrx context menu tests\\";
const char menuRoot[] = "Software\\korvo vrx context menu tests";

// Where the platform showed the last menu, and what the timer does with it.
CRect g_menuRect;
BOOL g_bChoose = FALSE;
// Looks at the open menu before the timer acts on it.
std::function<void(CVrxPPopupMenu*)> g_lookAtMenu;

// Acts on the open menu as a user would: notes where it is, then either
// takes its first item (Down, Enter) or closes it (Escape).
void CALLBACK ActOnMenu(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    // A tick may come before the menu is up. Returning with the timer still running gives the next
    // tick another try; only a visible menu stops it, so the keys are posted once.
    CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
    if (pPopup == nullptr || !pPopup->IsWindowVisible())
        return;
    const HWND hMenu = pPopup->GetSafeHwnd();
    ::KillTimer(NULL, nTimer);
    ::GetWindowRect(hMenu, &g_menuRect);
    if (g_lookAtMenu)
        g_lookAtMenu(pPopup);
    // The keys are posted, not sent, so the menu handles them after this callback has returned and
    // stays open while the probe looks at it.
    if (g_bChoose)
    {
        ::PostMessage(hMenu, WM_KEYDOWN, VK_DOWN, 0);
        ::PostMessage(hMenu, WM_KEYDOWN, VK_RETURN, 0);
    }
    else
        ::PostMessage(hMenu, WM_KEYDOWN, VK_ESCAPE, 0);
}

// A frame noting the commands it gets, with a child window inside.
class PopupCommandFrame : public TestFrame
{
public:
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        commands.push_back(LOWORD(wParam));
        return TRUE;
    }
};

class ContextMenuPopupTest : public ::testing::Test
{
protected:
    // One shown frame for the suite: showing and hiding a window is slow.
    static void SetUpTestSuite()
    {
        s_pFrame = new PopupCommandFrame;
        // The popup asks the frame to enable its items; these have no handlers.
        s_pFrame->m_bAutoMenuEnable = FALSE;
        s_pFrame->Create(nullptr, "context menus", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 400, 300));
        s_pChild = new CWnd;
        // The child sits at (20, 30) in the frame's client area, so a menu placed by the owner's
        // corner can be told from one placed by the frame's.
        s_pChild->CreateEx(0, VrxPMakeWindowClass("VrxPTest"), "", WS_CHILD | WS_VISIBLE, CRect(20, 30, 120, 90),
                           s_pFrame, 1);
    }
    static void TearDownTestSuite()
    {
        // The child's window goes first, since destroying the frame would take it along. Deleting
        // the frame object afterwards relies on a frame that does not delete itself with its
        // window.
        s_pChild->DestroyWindow();
        delete s_pChild;
        s_pFrame->DestroyWindow();
        delete s_pFrame;
    }
    void SetUp() override
    {
        ASSERT_TRUE(::IsWindow(s_pChild->GetSafeHwnd()));
        SHDeleteKey(HKEY_CURRENT_USER, menuRoot);
        // The frame and the globals outlive a test, so what the last one left there is cleared
        // before the next looks at them.
        s_pFrame->commands.clear();
        ::SetForegroundWindow(s_pFrame->GetSafeHwnd());
        ASSERT_TRUE(m_manager.RegisterMenu("My menu", IDR_TEST_CONTEXT_MENU));
        g_menuRect.SetRectEmpty();
    }
    void TearDown() override { SHDeleteKey(HKEY_CURRENT_USER, menuRoot); }

    // Runs the call with the timer acting on the menu it opens.
    template <class Call>
    auto WithMenu(BOOL bChoose, Call call)
    {
        g_bChoose = bChoose;
        // The timer has to run before the call, which may not return until its menu has closed.
        // Without a window its ticks come through whichever loop dispatches this thread's
        // messages, the menu's own included. It is killed again further down for the case that no
        // menu ever appeared.
        const UINT_PTR nTimer = ::SetTimer(NULL, 0, 100, ActOnMenu);
        auto result = call();
        // A menu that stays open after the call returned runs in this loop.
        windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; }, 2000);
        ::KillTimer(NULL, nTimer);
        windriver::pump();
        // The probe may hold references to the test's locals, so it is dropped here; a test must
        // set it anew for each menu.
        g_lookAtMenu = nullptr;
        return result;
    }

    static PopupCommandFrame* s_pFrame;
    static CWnd* s_pChild;
    CWinApp m_app{"korvo vrx context menu test"};
    CVrxPContextMenuManager m_manager;
};

PopupCommandFrame* ContextMenuPopupTest::s_pFrame = nullptr;
CWnd* ContextMenuPopupTest::s_pChild = nullptr;

TEST_F(ContextMenuPopupTest, WithoutAPointTheMenuOpensBesideTheOwnersCorner)
{
    EXPECT_TRUE(WithMenu(FALSE, [&] { return m_manager.PlacePopup(IDR_TEST_CONTEXT_MENU, -1, -1, s_pChild, FALSE, FALSE); }));
    // The child has no border and starts at (20, 30) in the frame's client area, so the menu's
    // corner is expected at (25, 35) there.
    CPoint corner(0, 0);
    s_pChild->ClientToScreen(&corner);
    EXPECT_EQ(corner.x + 5, g_menuRect.left);
    EXPECT_EQ(corner.y + 5, g_menuRect.top);
    EXPECT_TRUE(s_pFrame->commands.empty());
    EXPECT_FALSE(m_manager.PlacePopup(IDR_TEST_OTHER_MENU, 10, 10, s_pChild, FALSE, FALSE));
}

TEST_F(ContextMenuPopupTest, TheChosenCommandGoesToTheOwnersTopWindow)
{
    // The owner passed is the child, but the command is looked for in the frame around it; Down
    // and Enter pick the first item, Cut.
    EXPECT_TRUE(WithMenu(TRUE, [&] { return m_manager.PlacePopup(IDR_TEST_CONTEXT_MENU, 150, 150, s_pChild, FALSE, FALSE); }));
    EXPECT_EQ((std::vector<UINT>{ID_TEST_CUT}), s_pFrame->commands);
}

TEST_F(ContextMenuPopupTest, ATrackedMenuHandsTheCommandBackAndSendsNothing)
{
    HMENU hPopup = ::GetSubMenu(m_manager.FindMenu("My menu"), 0);
    EXPECT_EQ(static_cast<UINT>(ID_TEST_CUT),
              WithMenu(TRUE, [&] { return m_manager.TrackPopup(hPopup, 150, 150, s_pFrame, FALSE); }));
    EXPECT_TRUE(s_pFrame->commands.empty());
    EXPECT_EQ(0u, WithMenu(FALSE, [&] { return m_manager.TrackPopup(hPopup, 150, 150, s_pFrame, FALSE); }));
    // The manager still owns the menu it showed.
    EXPECT_TRUE(::IsMenu(hPopup));
}

// A tracked menu opens over what its owner shows; the shade beside it shows
// that too, even what changed since the owner last painted.
TEST_F(ContextMenuPopupTest, ATrackedMenusShadeShowsWhatLiesUnderItOnceOpen)
{
    CRect rectClient;
    s_pFrame->GetClientRect(&rectClient);
    HWND hUnder = ::CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_WHITERECT, 0, 0, rectClient.Width(),
                                   rectClient.Height(), s_pFrame->GetSafeHwnd(), NULL, NULL, NULL);
    ASSERT_NE(static_cast<HWND>(NULL), hUnder);
    ASSERT_TRUE(windriver::pump_until_painted(hUnder));
    int nShadeBrightness = -1;
    const auto probeTheShade = [&nShadeBrightness](CVrxPPopupMenu* pPopup) {
        // A failed assertion leaves only this lambda, with the brightness still at -1 for the test
        // to catch. The depth must exceed 1 for a probe one pixel inside the shade to exist.
        ASSERT_GT(pPopup->ShadeDepth(), 1);
        CRect rectWindow;
        pPopup->GetWindowRect(&rectWindow);
        // The shade is the strip along the right edge. With a right edge of 300 and a depth of 4
        // it covers columns 296 to 299 and the probe takes 297; halfway down keeps clear of the
        // strip's ends.
        CPoint probe(rectWindow.right - pPopup->ShadeDepth() + 1, rectWindow.CenterPoint().y);
        pPopup->ScreenToClient(&probe);
        // Forces a pending paint through now, as the pixel is read straight from the window.
        pPopup->UpdateWindow();
        HDC hDC = ::GetDC(pPopup->GetSafeHwnd());
        const COLORREF colour = ::GetPixel(hDC, probe.x, probe.y);
        ::ReleaseDC(pPopup->GetSafeHwnd(), hDC);
        nShadeBrightness = GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
    };
    HMENU hPopup = ::GetSubMenu(m_manager.FindMenu("My menu"), 0);
    auto shadeOverTheWindow = [&](CPoint point) {
        s_pFrame->ClientToScreen(&point);
        nShadeBrightness = -1;
        g_lookAtMenu = probeTheShade;
        WithMenu(FALSE, [&] { return m_manager.TrackPopup(hPopup, point.x, point.y, s_pFrame, FALSE); });
        return nShadeBrightness;
    };
    const int nOverWhite = shadeOverTheWindow(CPoint(5, 5));
    ASSERT_GT(nOverWhite, 0);
    // Dark from its next paint on; nothing asks it to paint yet. The second
    // menu opens clear of where the first was, which the desktop repaints.
    ::SetWindowLongPtr(hUnder, GWL_STYLE, WS_CHILD | WS_VISIBLE | SS_BLACKRECT);
    const int nOverDark = shadeOverTheWindow(CPoint(rectClient.Width() / 2, rectClient.Height() / 3));
    ::DestroyWindow(hUnder);
    // Needed before the comparison: a probe that never ran leaves -1, which is less than the white
    // reading and would pass as darker.
    ASSERT_GT(nOverDark, 0);
    EXPECT_LT(nOverDark, nOverWhite) << "the shade shows the dark the window paints now";
}

// While tear-off menus are on, a menu registered or shown has its tear-off
// popups tagged with their ids.
TEST_F(ContextMenuPopupTest, TearOffPopupsOfTheMenusShownGetTheirIds)
{
    auto taggedId = [](HMENU hMenu, int nItem) {
        char text[64] = "";
        ::GetMenuString(hMenu, static_cast<UINT>(nItem), text, sizeof(text), MF_BYPOSITION);
        CString itemText = text;
        return CVrxPTearOffIdPool::ParseTearOffId(itemText);
    };
    // The popup item is at position 1, where taggedId looks. The caller destroys only the outer
    // menu, as DestroyMenu takes its submenus along.
    auto makeMenu = [] {
        HMENU hInner = ::CreatePopupMenu();
        ::AppendMenu(hInner, MF_STRING, ID_TEST_COPY, "&Copy");
        HMENU hMenu = ::CreatePopupMenu();
        ::AppendMenu(hMenu, MF_STRING, ID_TEST_CUT, "Cu&t");
        ::AppendMenu(hMenu, MF_POPUP | MF_MENUBARBREAK, reinterpret_cast<UINT_PTR>(hInner), "&More");
        return hMenu;
    };
    for (const BOOL bPool : {FALSE, TRUE})
    {
        // The library owns the pool it is given.
        CVrxPTearOffIdPool::SetInstance(bPool ? new CVrxPTearOffIdPool(600, 609) : nullptr);
        // With the pool of 600 to 609, registering takes the first id, 600, and showing the second
        // menu takes 601. The pool must be in place first, because RegisterMenu does its tagging
        // during the call.
        CVrxPContextMenuManager manager;
        ASSERT_TRUE(manager.RegisterMenu("Tear-off", IDR_TEST_TEAR_OFF_MENU));
        HMENU hRegistered = ::GetSubMenu(manager.FindMenu("Tear-off"), 0);
        EXPECT_EQ(bPool ? 600u : 0u, taggedId(hRegistered, 1)) << "registered, pool " << bPool;

        HMENU hShown = makeMenu();
        WithMenu(FALSE, [&] { return manager.ShowPopup(hShown, 150, 150, s_pFrame, TRUE, TRUE, FALSE); });
        EXPECT_EQ(bPool ? 601u : 0u, taggedId(hShown, 1)) << "shown, pool " << bPool;
        ::DestroyMenu(hShown);
        CVrxPTearOffIdPool::SetInstance(nullptr);
    }
}

// A window noting the non-client clicks it gets, and whether a menu was
// still open then; the default handling of a caption click would start a move.
struct NonClientClick
{
    WPARAM wParam;
    LPARAM lParam;
    BOOL bMenuOpen;
};
std::vector<NonClientClick> g_nonClientClicks;

LRESULT CALLBACK NoteNonClientClicks(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_NCLBUTTONDOWN)
        return ::DefWindowProc(hWnd, message, wParam, lParam);
    CVrxPPopupMenu* pOpen = CVrxPPopupMenu::ActivePopup();
    g_nonClientClicks.push_back({wParam, lParam, pOpen != nullptr});
    // A menu the click left open is closed, so the tracking ends.
    if (pOpen != nullptr)
        pOpen->PostMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    return 0;
}

TEST_F(ContextMenuPopupTest, ACaptionClickClosesATrackedMenuAndStillReachesItsWindow)
{
    WNDCLASS windowClass = {};
    windowClass.lpfnWndProc = NoteNonClientClicks;
    windowClass.hInstance = ::GetModuleHandle(NULL);
    windowClass.lpszClassName = "VrxPTestNonClientClicks";
    ::RegisterClass(&windowClass);
    HWND hClicked = ::CreateWindowEx(0, windowClass.lpszClassName, "clicked", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 450,
                                     100, 200, 150, NULL, NULL, windowClass.hInstance, NULL);
    ASSERT_NE(static_cast<HWND>(NULL), hClicked);
    g_nonClientClicks.clear();
    // A screen point ten pixels below the top of the window at (450, 100). The frame ends at x =
    // 400, so the two windows do not overlap.
    const LPARAM lClickPoint = MAKELPARAM(500, 110);
    g_lookAtMenu = [hClicked, lClickPoint](CVrxPPopupMenu*) {
        ::PostMessage(hClicked, WM_NCLBUTTONDOWN, HTCAPTION, lClickPoint);
    };
    HMENU hPopup = ::GetSubMenu(m_manager.FindMenu("My menu"), 0);
    // The timer's Escape comes after the click, to a menu already gone.
    const UINT nChosen = WithMenu(FALSE, [&] { return m_manager.TrackPopup(hPopup, 150, 150, s_pFrame, FALSE); });
    // The click may reach its window only after TrackPopup has returned, so the window is kept
    // alive until it is noted, for two seconds at most.
    windriver::pump_until([] { return !g_nonClientClicks.empty(); }, 2000);
    ::DestroyWindow(hClicked);
    ::UnregisterClass(windowClass.lpszClassName, windowClass.hInstance);

    // Checked after the clean-up, so a failed assertion leaves neither the window nor its class
    // behind. Zero means no command was chosen.
    EXPECT_EQ(0u, nChosen);
    ASSERT_EQ(1u, g_nonClientClicks.size());
    EXPECT_FALSE(g_nonClientClicks[0].bMenuOpen) << "the click closes the menu before it reaches its window";
    EXPECT_EQ(static_cast<WPARAM>(HTCAPTION), g_nonClientClicks[0].wParam);
    EXPECT_EQ(lClickPoint, g_nonClientClicks[0].lParam);
}

TEST_F(ContextMenuPopupTest, ALibraryDialogOrPropertyPageGetsAMenuOnlyWhenItTakesTheCommand)
{
    CVrxPDialog dialog(1);
    CVrxPPropertyPage page(1);
    HMENU hPopup = ::GetSubMenu(m_manager.FindMenu("My menu"), 0);
    // The popup is one that other tests show, so the refusal turns on the owner and the flags
    // passed with it. No timer runs here, since a refused call returns null without opening
    // anything.
    for (CWnd* pOwner : std::initializer_list<CWnd*>{&dialog, &page})
        EXPECT_EQ(nullptr, m_manager.ShowPopup(hPopup, 150, 150, pOwner, FALSE, TRUE, FALSE))
            << pOwner->GetRuntimeClass()->m_lpszClassName;
}

TEST_F(ContextMenuPopupTest, TheWorkspaceShowsRegisteredMenus)
{
    CVrxPWorkspace workspace;
    EXPECT_TRUE(WithMenu(TRUE, [&] { return workspace.ShowContextMenu(IDR_TEST_CONTEXT_MENU, CPoint(150, 150), s_pFrame); }));
    EXPECT_EQ((std::vector<UINT>{ID_TEST_CUT}), s_pFrame->commands);
    EXPECT_FALSE(workspace.ShowContextMenu(IDR_TEST_OTHER_MENU, CPoint(150, 150), s_pFrame));
}

TEST_F(ContextMenuPopupTest, CustomisedItemsAreKeptInTheRegistryAndComeBack)
{
    HMENU hPopup = ::GetSubMenu(m_manager.FindMenu("My menu"), 0);
    CVrxPPopupMenuBar customised;
    customised.InsertButtonCopy(CVrxPToolbarButton(ID_TEST_PASTE, 0, "Paste"));
    // Customised contents are held per menu handle in a store shared by the process, from which
    // the manager then saves them.
    ASSERT_TRUE(CVrxPMenuStore::Global().Store(hPopup, &customised));
    ASSERT_TRUE(m_manager.StoreToRegistry(menuProfile));
    HKEY hKey;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, (std::string(menuProfile) + "VrxToolBar-082").c_str(), 0,
                                          KEY_READ, &hKey));
    RegCloseKey(hKey);

    // Empties the store, so whatever it holds after the restore has come from the registry.
    EXPECT_TRUE(m_manager.ResetAll());
    EXPECT_FALSE(CVrxPMenuStore::Global().HasStored(hPopup));
    ASSERT_TRUE(m_manager.RestoreFromRegistry(menuProfile));
    ASSERT_TRUE(CVrxPMenuStore::Global().HasStored(hPopup));
    CVrxPPopupMenuBar shown;
    ASSERT_TRUE(CVrxPMenuStore::Global().Restore(hPopup, &shown));
    ASSERT_EQ(1, shown.ButtonCount());
    EXPECT_EQ(static_cast<UINT>(ID_TEST_PASTE), shown.ButtonAt(0)->commandId);
    // The store outlives the test and a later menu may be given the same handle value, so the
    // entry must not stay.
    CVrxPMenuStore::Global().Discard(hPopup);
}

// A context menu is reset to its resource's own items, read while the
// application has its main window; without it, or without the resource, the
// bar keeps no reset items and says so.
TEST_F(ContextMenuPopupTest, TheResetItemsComeFromTheMenuResourceWhileThereIsAMainWindow)
{
    const struct
    {
        BOOL mainWindow;
        UINT menuId;
        BOOL built;
        std::vector<UINT> reset;
    } cases[] = {
        {TRUE, IDR_TEST_CONTEXT_MENU, TRUE, {ID_TEST_CUT, ID_TEST_COPY, ID_TEST_PASTE}},
        {TRUE, 4711, FALSE, {}},
        {FALSE, IDR_TEST_CONTEXT_MENU, FALSE, {}},
    };
    for (const auto& c : cases)
    {
        m_app.m_pMainWnd = c.mainWindow ? s_pFrame : nullptr;
        CVrxPPopupMenuBar bar;
        // The bar starts with a Copy button, so the empty lists in the failing rows show that a
        // failed build clears old reset items.
        GiveResetButtons(bar, {ID_TEST_COPY});
        EXPECT_EQ(c.built, bar.BuildFromMenuResource(c.menuId)) << c.mainWindow << " " << c.menuId;
        EXPECT_EQ(c.reset, Commands(bar.ResetButtons())) << c.mainWindow << " " << c.menuId;
    }
    m_app.m_pMainWnd = nullptr;
}

// Restored while the workspace compares saved menus with their resources,
// the menu keeps its resource's items to be reset to.
TEST_F(ContextMenuPopupTest, ARestoreAgainstTheResourcesKeepsTheMenusResetItems)
{
    CVrxPWorkspace workspace(TRUE);
    m_app.m_pMainWnd = s_pFrame;
    // SetUp has deleted the profile, so nothing is saved to restore; the reset items can come only
    // from the menu resource, and the main window is set just for this call because that read
    // needs it.
    ASSERT_TRUE(m_manager.RestoreFromRegistry(menuProfile));
    m_app.m_pMainWnd = nullptr;
    const CObList* pReset = m_manager.ResetItems(IDR_TEST_CONTEXT_MENU);
    ASSERT_NE(nullptr, pReset);
    EXPECT_EQ((std::vector<UINT>{ID_TEST_CUT, ID_TEST_COPY, ID_TEST_PASTE}), Commands(*pReset));
}

TEST_F(ContextMenuPopupTest, AMenuNeverCustomisedLeavesNoState)
{
    // Storing succeeds without creating a key, and restoring from the missing key succeeds as
    // well: having no customised state is not an error.
    ASSERT_TRUE(m_manager.StoreToRegistry(menuProfile));
    HKEY hKey;
    EXPECT_NE(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, (std::string(menuProfile) + "VrxToolBar-082").c_str(), 0,
                                          KEY_READ, &hKey));
    ASSERT_TRUE(m_manager.RestoreFromRegistry(menuProfile));
    EXPECT_FALSE(CVrxPMenuStore::Global().HasStored(::GetSubMenu(m_manager.FindMenu("My menu"), 0)));
}
} // namespace
