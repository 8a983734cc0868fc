// The "Windows" dialog's buttons and list as the user works them: the
// dialog runs modally on the frame while a timer reaches into it.

#include "docking/mdi/CVrxPWindowsDialog.h"
#include "docking/tests/KorvoLikeMdi.h"
#include "docking/tests/RealInput.h"
#include "docking/VrxPDockingResources.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// A child that will not be closed.
class StubbornChild : public CVrxPMDIChildWnd
{
    // Gives the class run-time creation, so AddChild can have the frame create it from its
    // CRuntimeClass.
    DECLARE_DYNCREATE(StubbornChild)
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Swallowing WM_CLOSE keeps it from the default handling that would destroy the window, so
        // the child is still there after being asked to close.
        if (message == WM_CLOSE)
            return 0;
        return CVrxPMDIChildWnd::WindowProc(message, wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(StubbornChild, CVrxPMDIChildWnd)

// The framework's Save command, which a child's document answers.
const UINT kFileSave = 0xE103;
// The titles of the children told to save, in order.
std::vector<std::string> g_saved;

// A child whose document saves on the Save command.
class SavingChild : public CVrxPMDIChildWnd
{
    DECLARE_DYNCREATE(SavingChild)
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Only the low word holds the command id; the high word tells where the command came from
        // and does not matter here.
        if (message == WM_COMMAND && LOWORD(wParam) == kFileSave)
        {
            CString title;
            GetWindowText(title);
            // The title is copied, so the record outlives the child window.
            g_saved.emplace_back(static_cast<LPCTSTR>(title));
            return 0;
        }
        return CVrxPMDIChildWnd::WindowProc(message, wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(SavingChild, CVrxPMDIChildWnd)

// One the dialog must not save.
class UnsavableChild : public SavingChild
{
    DECLARE_DYNCREATE(UnsavableChild)
public:
    // It still records saves as its base class does, so a save sent to it by mistake would show up
    // in g_saved.
    BOOL UnsavableInWindowsDialog() const override { return TRUE; }
};
IMPLEMENT_DYNCREATE(UnsavableChild, SavingChild)

std::function<void(HWND)> g_inDialog;
// Set when the dialog is reached and killed by Run; zero while there is none.
UINT_PTR g_fallbackTimer = 0;

// A dialog the test's work left open is ended a few seconds later, so that
// a fault cannot hang the run.
void CALLBACK EndLeftDialog(HWND, UINT, UINT_PTR, DWORD)
{
    // "#32770" is the window class of standard Windows dialogs, so the dialog is found by class
    // and title together.
    HWND hDialog = ::FindWindow("#32770", "Windows");
    if (hDialog != NULL)
        ::PostMessage(hDialog, WM_COMMAND, IDCANCEL, 0);
}

// Runs the test's work once the dialog is up. A modal dialog exists
// before it shows: clicks meant for it would reach the frame under it.
void CALLBACK ReachDialog(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    // Looked up anew on each tick, as the timer is started before the dialog exists.
    HWND hDialog = ::FindWindow("#32770", "Windows");
    // Returning leaves the timer running, so the next tick tries again. Once the dialog shows, the
    // timer is stopped before the work begins; otherwise messages handled during the work could
    // start it a second time.
    if (hDialog == NULL || !::IsWindowVisible(hDialog))
        return;
    ::KillTimer(NULL, nTimer);
    // Set before the work, which may leave the dialog open or wait inside it. It fires every four
    // seconds until Run kills it, and ends the dialog with IDCANCEL, so a test expecting IDOK
    // fails instead of hanging.
    g_fallbackTimer = ::SetTimer(NULL, 0, 4000, EndLeftDialog);
    g_inDialog(hDialog);
}

// Each test adds children and calls Run, which blocks in the modal dialog. The test's work runs
// from a timer inside that modal loop, and most expectations are checked once the dialog has
// ended.
class WindowsDialogButtonsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "windows", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(30, 30, 670, 530)));
        frame.SetForegroundWindow();
    }
    void TearDown() override { frame.DestroyWindow(); }

    HWND AddChild(const char* title, CRuntimeClass* pClass = RUNTIME_CLASS(CVrxPMDIChildWnd))
    {
        // The title is set after creation, and the dialog's items are later found by it, so the
        // titles within one test must differ.
        CMDIChildWnd* pChild = frame.CreateNewChild(pClass, 0);
        if (pChild == nullptr)
            return NULL;
        pChild->SetWindowText(title);
        return pChild->GetSafeHwnd();
    }
    // Runs the dialog (with or without Help) with the work done inside it;
    // answers how it ended.
    INT_PTR Run(const std::function<void(HWND)>& work, BOOL bShowHelp = FALSE)
    {
        // A timer callback has no argument for the caller's data, so the work is handed over in a
        // global.
        g_inDialog = work;
        // Must be set before DoModal, which does not return until the dialog ends. With no window
        // given, the callback is called when the dialog's own message loop dispatches the timer
        // message.
        const UINT_PTR nReach = ::SetTimer(NULL, 0, 100, ReachDialog);
        CVrxPWindowsDialog dialog(&frame, bShowHelp);
        const INT_PTR nResult = dialog.DoModal();
        ::KillTimer(NULL, nReach);
        ::KillTimer(NULL, g_fallbackTimer);
        // The timers are stopped by now in either case, even if the dialog ended before it was
        // reached, so nothing of this run can fire into the next one.
        g_fallbackTimer = 0;
        return nResult;
    }
    // Asks the MDI client which child is active, independently of what the dialog reports.
    HWND Active() const { return reinterpret_cast<HWND>(::SendMessage(frame.m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0)); }

    KorvoLikeFrame frame;
};

HWND List(HWND hDialog)
{
    return ::GetDlgItem(hDialog, VrxPIdcWindowsList);
}

// Selects exactly the items with these titles, as a click would tell.
void Select(HWND hDialog, const std::vector<std::string>& titles)
{
    // LB_SETSEL with index -1 acts on the whole list, so the old selection is cleared first.
    // Setting a selection by message does not notify the dialog, which is why LBN_SELCHANGE is
    // sent by hand at the end to make it update its buttons.
    HWND hList = List(hDialog);
    ::SendMessage(hList, LB_SETSEL, FALSE, -1);
    for (const std::string& title : titles)
    {
        // Searching from -1 starts at the top of the list, and the whole text must match. A title
        // that is not listed is skipped, leaving it unselected.
        const LRESULT nIndex =
            ::SendMessage(hList, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(title.c_str()));
        if (nIndex != LB_ERR)
            ::SendMessage(hList, LB_SETSEL, TRUE, nIndex);
    }
    ::SendMessage(hDialog, WM_COMMAND, MAKEWPARAM(VrxPIdcWindowsList, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
}

BOOL Enabled(HWND hDialog, int nID)
{
    return ::IsWindowEnabled(::GetDlgItem(hDialog, nID));
}

BOOL Shown(HWND hDialog, int nID)
{
    // A control counts as visible only if its parent is too, so this is meaningful only once the
    // dialog itself shows, which ReachDialog waits for.
    return ::IsWindowVisible(::GetDlgItem(hDialog, nID));
}

// Sends the click's command straight to the dialog and returns when it has been handled. It works
// on a disabled or hidden button too, so the tests check those states separately.
void Press(HWND hDialog, int nID)
{
    ::SendMessage(hDialog, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(hDialog, nID)));
}

// The middle of the list item with the title, on the screen.
CPoint ItemCentre(HWND hDialog, const char* title)
{
    HWND hList = List(hDialog);
    const LRESULT nIndex =
        ::SendMessage(hList, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(title));
    RECT rect = {};
    ::SendMessage(hList, LB_GETITEMRECT, nIndex, reinterpret_cast<LPARAM>(&rect));
    // The item's rectangle is in the list's client coordinates; the centre is converted to screen
    // coordinates for the mouse input.
    POINT point = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ::ClientToScreen(hList, &point);
    return CPoint(point.x, point.y);
}

CRect WindowRect(HWND hWnd)
{
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    return rect;
}

TEST_F(WindowsDialogButtonsTest, TilingThreeOfFiveMinimisesTheOtherTwoAndTilesTheThree)
{
    std::vector<HWND> children;
    for (const char* title : {"one", "two", "three", "four", "five"})
        children.push_back(AddChild(title));
    BOOL bTileEnabled = FALSE;
    BOOL bStillOpen = FALSE;
    Run([&](HWND hDialog) {
        Select(hDialog, {"one", "three", "five"});
        // Read before the press, because the press would be carried out even with the button
        // disabled.
        bTileEnabled = Enabled(hDialog, VrxPIdcTileVertically);
        Press(hDialog, VrxPIdcTileVertically);
        bStillOpen = ::IsWindow(hDialog);
        Press(hDialog, IDOK);
    });
    EXPECT_TRUE(bTileEnabled);
    EXPECT_TRUE(bStillOpen) << "arranging leaves the dialog open";
    // "two" and "four" were not selected, and tiling has to put them away so that the other three
    // can share the client area.
    EXPECT_TRUE(::IsIconic(children[1]));
    EXPECT_TRUE(::IsIconic(children[3]));
    const std::vector<HWND> tiled = {children[0], children[2], children[4]};
    CRect client;
    ::GetClientRect(frame.m_hWndMDIClient, &client);
    int nWidths = 0;
    for (size_t i = 0; i < tiled.size(); i++)
    {
        EXPECT_FALSE(::IsIconic(tiled[i])) << i;
        const CRect rect = WindowRect(tiled[i]);
        nWidths += rect.Width();
        // Starting at i + 1 looks at each pair once: 0 with 1, 0 with 2 and 1 with 2.
        // IntersectRect answers FALSE for rectangles that only touch at an edge.
        for (size_t j = i + 1; j < tiled.size(); j++)
        {
            const CRect other = WindowRect(tiled[j]);
            CRect overlap;
            EXPECT_FALSE(overlap.IntersectRect(&rect, &other)) << i << " and " << j << " overlap";
        }
    }
    // The tenth allowed covers rounding and gaps: in a client 600 wide, the three widths must add
    // up to at least 540.
    EXPECT_GE(nWidths, client.Width() * 9 / 10) << "side by side across the client";
}

TEST_F(WindowsDialogButtonsTest, ADoubleClickOnAnItemActivatesItsWindowAndEndsTheDialog)
{
    HWND hFirst = AddChild("first");
    AddChild("second");
    // The child added last is active, so the double click has something to change.
    ASSERT_NE(hFirst, Active());
    // The work does not press OK. The dialog has to end by itself, or the fallback timer would
    // cancel it and the result would not be IDOK.
    const INT_PTR nResult = Run([](HWND hDialog) {
        realinput::SendStep({realinput::InputStep::doubleClick, ItemCentre(hDialog, "first")});
    });
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ(hFirst, Active());
}

// The colour at the item's right end, past its icon and text, as painted.
COLORREF ItemFill(HWND hDialog, const char* title)
{
    HWND hList = List(hDialog);
    const LRESULT nIndex =
        ::SendMessage(hList, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(title));
    RECT rect = {};
    ::SendMessage(hList, LB_GETITEMRECT, nIndex, reinterpret_cast<LPARAM>(&rect));
    HDC hDC = ::GetDC(hList);
    // Three pixels in from the right edge and halfway down, where only the item's background is
    // expected.
    const COLORREF color = ::GetPixel(hDC, rect.right - 3, (rect.top + rect.bottom) / 2);
    ::ReleaseDC(hList, hDC);
    return color;
}

TEST_F(WindowsDialogButtonsTest, TheListPaintsItsItemsWithTheSelectionHighlighted)
{
    AddChild("first");
    AddChild("second");
    // CLR_INVALID is not a colour, so if the work never ran the comparisons with the system
    // colours fail.
    COLORREF selected = CLR_INVALID;
    COLORREF other = CLR_INVALID;
    Run([&](HWND hDialog) {
        // The list is then redrawn at once with RDW_UPDATENOW; without that, the pixels read next
        // could still show the earlier selection.
        Select(hDialog, {"first"});
        ::RedrawWindow(List(hDialog), nullptr, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        selected = ItemFill(hDialog, "first");
        other = ItemFill(hDialog, "second");
        Press(hDialog, IDOK);
    });
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), selected);
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), other);
}

TEST_F(WindowsDialogButtonsTest, ActivateRestoresAMinimisedWindow)
{
    HWND hFirst = AddChild("first");
    AddChild("second");
    ::ShowWindow(hFirst, SW_MINIMIZE);
    // Activate is expected to close the dialog with IDOK, so no OK press follows here.
    const INT_PTR nResult = Run([](HWND hDialog) {
        Select(hDialog, {"first"});
        Press(hDialog, VrxPIdcActivate);
    });
    EXPECT_EQ(IDOK, nResult);
    EXPECT_FALSE(::IsIconic(hFirst));
    EXPECT_EQ(hFirst, Active());
}

TEST_F(WindowsDialogButtonsTest, AWindowWhoseCloseIsDisabledKeepsCloseDisabledWheneverSelected)
{
    // Graying SC_CLOSE in this child's own system menu marks it as not closable and leaves the
    // other child as it was.
    HWND hLocked = AddChild("locked");
    AddChild("open");
    ::EnableMenuItem(::GetSystemMenu(hLocked, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    struct Case
    {
        std::vector<std::string> selection;
        BOOL closeEnabled;
        BOOL saveEnabled;
        BOOL activateEnabled;
        BOOL tileEnabled;
    };
    // One locked window is enough to disable Close for the whole selection. Activate needs exactly
    // one window in these cases, tiling is enabled for two and not for one, and an empty selection
    // disables all four.
    const std::vector<Case> cases = {
        {{"locked"}, FALSE, TRUE, TRUE, FALSE},
        {{"open"}, TRUE, TRUE, TRUE, FALSE},
        {{"locked", "open"}, FALSE, TRUE, FALSE, TRUE},
        {{}, FALSE, FALSE, FALSE, FALSE},
    };
    std::vector<Case> seen;
    Run([&](HWND hDialog) {
        // All the cases run in one dialog. Select clears the previous choice each time, so a
        // button must also become enabled again after having been disabled.
        for (const Case& one : cases)
        {
            Select(hDialog, one.selection);
            // Uses the same struct as the expected rows, so the comparison after the dialog goes
            // field by field.
            seen.push_back({one.selection, Enabled(hDialog, VrxPIdcCloseWindows), Enabled(hDialog, VrxPIdcSave),
                            Enabled(hDialog, VrxPIdcActivate), Enabled(hDialog, VrxPIdcTileHorizontally)});
        }
        Press(hDialog, IDOK);
    });
    ASSERT_EQ(cases.size(), seen.size());
    for (size_t i = 0; i < cases.size(); i++)
    {
        EXPECT_EQ(cases[i].closeEnabled, seen[i].closeEnabled) << i;
        EXPECT_EQ(cases[i].saveEnabled, seen[i].saveEnabled) << i;
        EXPECT_EQ(cases[i].activateEnabled, seen[i].activateEnabled) << i;
        EXPECT_EQ(cases[i].tileEnabled, seen[i].tileEnabled) << i;
    }
}

TEST_F(WindowsDialogButtonsTest, ARefusedCloseStopsTheRestOfTheSelection)
{
    HWND hKept = AddChild("a kept");
    HWND hRefusing = AddChild("b refusing", RUNTIME_CLASS(StubbornChild));
    HWND hClosed = AddChild("c closed");
    std::vector<std::string> listed;
    // Closing runs from the end of the list: "c closed" goes, "b refusing" stays and stops the
    // loop, and "a kept" is never asked.
    Run([&](HWND hDialog) {
        Select(hDialog, {"a kept", "b refusing", "c closed"});
        Press(hDialog, VrxPIdcCloseWindows);
        HWND hList = List(hDialog);
        for (int i = 0; i < ::SendMessage(hList, LB_GETCOUNT, 0, 0); i++)
        {
            // Each item carries its child's window handle as its data, so the title is read from
            // the window itself and the item must belong to a living child.
            char title[64] = "";
            ::GetWindowText(reinterpret_cast<HWND>(::SendMessage(hList, LB_GETITEMDATA, i, 0)), title, sizeof(title));
            listed.push_back(title);
        }
        Press(hDialog, IDOK);
    });
    EXPECT_FALSE(::IsWindow(hClosed)) << "the last item closes first";
    EXPECT_TRUE(::IsWindow(hRefusing));
    EXPECT_TRUE(::IsWindow(hKept)) << "not closed after the refusal";
    EXPECT_EQ((std::vector<std::string>{"a kept", "b refusing"}), listed) << "the list is filled again";
}

TEST_F(WindowsDialogButtonsTest, MinimiseMinimisesTheSelectedWindowsOnly)
{
    HWND hLeft = AddChild("left");
    HWND hRight = AddChild("right");
    Run([](HWND hDialog) {
        Select(hDialog, {"right"});
        Press(hDialog, VrxPIdcMinimize);
        Press(hDialog, IDOK);
    });
    // The selected child is the one added last; the other must be left as it was.
    EXPECT_TRUE(::IsIconic(hRight));
    EXPECT_FALSE(::IsIconic(hLeft));
}

TEST_F(WindowsDialogButtonsTest, SaveReachesEachSelectedWindowThatMayBeSaved)
{
    AddChild("a saved", RUNTIME_CLASS(SavingChild));
    AddChild("b unsavable", RUNTIME_CLASS(UnsavableChild));
    AddChild("c not selected", RUNTIME_CLASS(SavingChild));
    AddChild("d saved", RUNTIME_CLASS(SavingChild));
    // The record is global and would otherwise still hold the saves of an earlier test or
    // repetition.
    g_saved.clear();
    std::vector<BOOL> saveEnabled;
    Run([&saveEnabled](HWND hDialog) {
        // A selection with nothing that can be saved disables Save. Adding savable windows enables
        // it, and the unsavable one is then passed over.
        Select(hDialog, {"b unsavable"});
        saveEnabled.push_back(Enabled(hDialog, VrxPIdcSave));
        Select(hDialog, {"a saved", "b unsavable", "d saved"});
        saveEnabled.push_back(Enabled(hDialog, VrxPIdcSave));
        Press(hDialog, VrxPIdcSave);
        Press(hDialog, IDOK);
    });
    EXPECT_EQ((std::vector<BOOL>{FALSE, TRUE}), saveEnabled);
    EXPECT_EQ((std::vector<std::string>{"a saved", "d saved"}), g_saved) << "in list order, the unsavable skipped";
}

TEST_F(WindowsDialogButtonsTest, ChildrenWithoutASystemMenuHideTheArrangingButtons)
{
    // One such child in the list is enough: "framed" is an ordinary child, yet the four arranging
    // buttons hide for both.
    AddChild("bare", RUNTIME_CLASS(KorvoLikeChild));
    AddChild("framed");
    // Each default is the opposite of what is expected, so the test fails if the work in the
    // dialog never ran.
    struct Seen
    {
        BOOL cascade = TRUE;
        BOOL tileHorizontally = TRUE;
        BOOL tileVertically = TRUE;
        BOOL minimize = TRUE;
        BOOL close = FALSE;
        BOOL help = TRUE;
    } seen;
    Run([&](HWND hDialog) {
        Select(hDialog, {"bare", "framed"});
        // The arranging buttons and Help are judged by being visible, Close by being enabled.
        seen = {Shown(hDialog, VrxPIdcCascade), Shown(hDialog, VrxPIdcTileHorizontally),
                Shown(hDialog, VrxPIdcTileVertically), Shown(hDialog, VrxPIdcMinimize),
                Enabled(hDialog, VrxPIdcCloseWindows), Shown(hDialog, VrxPIdcWindowsHelp)};
        Press(hDialog, IDOK);
    });
    EXPECT_FALSE(seen.cascade);
    EXPECT_FALSE(seen.tileHorizontally);
    EXPECT_FALSE(seen.tileVertically);
    EXPECT_FALSE(seen.minimize);
    EXPECT_TRUE(seen.close) << "a window without a system menu counts as closable";
    EXPECT_FALSE(seen.help);
}

TEST_F(WindowsDialogButtonsTest, TheHelpButtonShowsWhenAskedFor)
{
    AddChild("only");
    BOOL bHelp = FALSE;
    BOOL bCascade = FALSE;
    // Passing TRUE as the second argument asks for the Help button; the other tests leave it out
    // and get a dialog without one.
    Run(
        [&](HWND hDialog) {
            bHelp = Shown(hDialog, VrxPIdcWindowsHelp);
            bCascade = Shown(hDialog, VrxPIdcCascade);
            Press(hDialog, IDOK);
        },
        TRUE);
    EXPECT_TRUE(bHelp);
    EXPECT_TRUE(bCascade);
}
} // namespace
