// Drives framework_demo.exe from outside, as another program would: finds
// its main window by class, activates each child, sends menu commands, reads
// the controls back, runs the modal dialog, and saves a picture of the
// screen (--shot=<file.bmp>).

#include <windows.h>

#include "DemoIds.h"
#include "MessagePump.h"
#include "ScreenPicture.h"
#include "WindowDriver.h"
#include "frames/FrameIds.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using namespace windriver;

// Used when the command line names no other file.
std::string g_strShotPath = "framework_demo.bmp";

// Starts the demo once and shares it among the tests, which therefore see what earlier ones left
// behind: the dialog test expects the initial "hello", and the closing test has to come last.
class DemoTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        STARTUPINFO startup = {};
        startup.cb = sizeof(startup);
        // An array and not a literal, because CreateProcess takes a writable command line.
        char szCommand[] = "framework_demo.exe";
        // On failure the process handle stays NULL, which SetUp reports for every test and
        // TearDownTestSuite uses to skip its work.
        if (!::CreateProcess(NULL, szCommand, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &s_process))
            return;
        DWORD dwProcessId = s_process.dwProcessId;
        // The window appears some time after the process starts, so it is waited for.
        s_hWndMain = wait_for([dwProcessId] { return find_top_window(dwProcessId, DEMO_MAINFRAME_CLASS); });
    }

    static void TearDownTestSuite()
    {
        if (s_process.hProcess == NULL)
            return;
        // The window is already gone when the closing test has run; the wait below then returns at
        // once.
        if (::IsWindow(s_hWndMain))
            ::PostMessage(s_hWndMain, WM_CLOSE, 0, 0);
        // A demo that does not close in time is ended by force, so that it does not outlive the
        // tests.
        if (::WaitForSingleObject(s_process.hProcess, kWaitLimit) != WAIT_OBJECT_0)
            ::TerminateProcess(s_process.hProcess, 1);
        ::CloseHandle(s_process.hThread);
        ::CloseHandle(s_process.hProcess);
    }

    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so the tests can rely on these
        // handles.
        ASSERT_NE(nullptr, s_process.hProcess) << "framework_demo.exe did not start";
        ASSERT_NE(nullptr, s_hWndMain) << "no window of class " DEMO_MAINFRAME_CLASS;
        m_hWndClient = ::FindWindowEx(s_hWndMain, NULL, "MDICLIENT", NULL);
        ASSERT_NE(nullptr, m_hWndClient);
    }

    HWND ChildTitled(const char* pszTitle) const
    {
        // Walks the direct children of the MDI client and compares whole titles; NULL means that
        // none matched.
        for (HWND hWnd = ::GetWindow(m_hWndClient, GW_CHILD); hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
        {
            if (text_of(hWnd) == pszTitle)
                return hWnd;
        }
        return NULL;
    }

    void Activate(HWND hWndChild) const
    {
        ::SendMessage(m_hWndClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hWndChild), 0);
    }

    HWND ActiveChild() const
    {
        // WM_MDIGETACTIVE returns the active child's handle as its result.
        return reinterpret_cast<HWND>(::SendMessage(m_hWndClient, WM_MDIGETACTIVE, 0, 0));
    }

    HWND FormControl(int nID) const
    {
        // The form is found by the pane id that the forms DLL gave it. A missing child or form
        // ends in NULL, which only some callers check.
        HWND hWndForm = ::GetDlgItem(ChildTitled("Form"), AFX_IDW_PANE_FIRST);
        return ::GetDlgItem(hWndForm, nID);
    }

    static PROCESS_INFORMATION s_process;
    static HWND s_hWndMain;
    HWND m_hWndClient = NULL;
};

PROCESS_INFORMATION DemoTest::s_process = {};
HWND DemoTest::s_hWndMain = NULL;

TEST_F(DemoTest, TheMainWindowCarriesTheTitleAndTwoChildren)
{
    // Compares just the start, since the frame may add the active child's title.
    EXPECT_EQ(0u, text_of(s_hWndMain).find("Framework Demo"));
    EXPECT_NE(nullptr, ChildTitled("Form"));
    EXPECT_NE(nullptr, ChildTitled("Drawing"));
}

// Menus of another process cannot be read under Wine, only told apart.
TEST_F(DemoTest, EachChildShowsItsOwnMenuWhenActivated)
{
    HWND hWndForm = ChildTitled("Form");
    HWND hWndDrawing = ChildTitled("Drawing");
    ASSERT_NE(nullptr, hWndForm);
    ASSERT_NE(nullptr, hWndDrawing);

    Activate(hWndForm);
    EXPECT_EQ(hWndForm, ActiveChild());
    HMENU hMenuForm = ::GetMenu(s_hWndMain);
    Activate(hWndDrawing);
    EXPECT_EQ(hWndDrawing, ActiveChild());
    HMENU hMenuDrawing = ::GetMenu(s_hWndMain);
    // Going back to the form shows below that its first menu returns, not merely that the two
    // menus differ.
    Activate(hWndForm);

    EXPECT_NE(nullptr, hMenuForm);
    EXPECT_NE(nullptr, hMenuDrawing);
    EXPECT_NE(hMenuForm, hMenuDrawing);
    EXPECT_EQ(hMenuForm, ::GetMenu(s_hWndMain));
}

TEST_F(DemoTest, AMenuCommandReachesTheActiveChildsForm)
{
    HWND hWndName = FormControl(IDC_DEMO_NAME);
    ASSERT_NE(nullptr, hWndName);
    ::SendMessage(hWndName, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("typed"));

    Activate(ChildTitled("Drawing"));
    ::SendMessage(s_hWndMain, WM_COMMAND, ID_FORM_FILL, 0);
    // While the drawing child is active, the form is not on the command's route, so the typed name
    // must survive.
    EXPECT_EQ("typed", text_of(hWndName));

    Activate(ChildTitled("Form"));
    ::SendMessage(s_hWndMain, WM_COMMAND, ID_FORM_FILL, 0);
    EXPECT_EQ("Filled by command", text_of(hWndName));
}

TEST_F(DemoTest, ApplyReadsTheBoundControlsBack)
{
    ::SendMessage(FormControl(IDC_DEMO_NAME), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Wine"));
    ::SendMessage(FormControl(IDC_DEMO_COUNT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("7"));
    // A real click makes the button notify its parent with BN_CLICKED; the message below does the
    // same and returns once OnApply is done.
    HWND hWndApply = FormControl(IDC_DEMO_APPLY);
    ::SendMessage(::GetParent(hWndApply), WM_COMMAND, MAKEWPARAM(IDC_DEMO_APPLY, BN_CLICKED),
                  reinterpret_cast<LPARAM>(hWndApply));
    EXPECT_EQ("Hello Wine x7", text_of(FormControl(IDC_DEMO_RESULT)));
    // The template's initial items.
    EXPECT_EQ(3, ::SendMessage(FormControl(IDC_DEMO_COLOUR), CB_GETCOUNT, 0, 0));
}

TEST_F(DemoTest, TheModalDialogDisablesTheFrameAndHandsItsTextBack)
{
    ::PostMessage(s_hWndMain, WM_COMMAND, ID_DEMO_DIALOG, 0);
    DWORD dwProcessId = s_process.dwProcessId;
    // The command was posted, not sent: OnDemoDialog returns only after the dialog closes, so
    // sending would block the test before it could answer.
    HWND hWndDialog = wait_for([dwProcessId] { return find_dialog(dwProcessId, "Demo Dialog"); });
    ASSERT_NE(nullptr, hWndDialog);
    // A modal dialog disables its owner while it runs.
    EXPECT_FALSE(::IsWindowEnabled(s_hWndMain));
    EXPECT_EQ("hello", text_of(::GetDlgItem(hWndDialog, IDC_DIALOG_TEXT)));

    ::SendMessage(::GetDlgItem(hWndDialog, IDC_DIALOG_TEXT), WM_SETTEXT, 0,
                  reinterpret_cast<LPARAM>("from the test"));
    ::PostMessage(hWndDialog, WM_COMMAND, IDOK, 0);
    // IDOK was posted too, so the end of the dialog has to be awaited before the frame is checked.
    EXPECT_TRUE(wait_until([hWndDialog] { return !::IsWindow(hWndDialog); }));
    EXPECT_TRUE(::IsWindowEnabled(s_hWndMain));
    EXPECT_EQ("Dialog said: from the test", text_of(::GetDlgItem(s_hWndMain, AFX_IDW_STATUS_BAR)));
}

TEST_F(DemoTest, APictureOfTheScreenWithTheViewMenuOpen)
{
    Activate(ChildTitled("Drawing"));
    ::SendMessage(s_hWndMain, WM_COMMAND, ID_WINDOW_TILE_VERT, 0);
    // Alt+V opens the View menu; its update handlers run as it opens: the
    // picture shows the option checked and the other two items disabled.
    ::SetForegroundWindow(s_hWndMain);
    ::PostMessage(s_hWndMain, WM_SYSCOMMAND, SC_KEYMENU, 'v');
    const DWORD dwProcessId = s_process.dwProcessId;
    // #32768 is the window class the system uses for menus. The key command was posted, since the
    // open menu runs its own message loop, so the window is waited for.
    const HWND hWndMenu = wait_for([dwProcessId] { return find_top_window(dwProcessId, "#32768"); });
    ASSERT_NE(nullptr, hWndMenu) << "the View menu did not open";
    // Keeps the picture from being taken while the menu or the frame is still half drawn.
    EXPECT_TRUE(wait_until([hWndMenu] { return painted(hWndMenu) && painted(s_hWndMain); }));
    EXPECT_TRUE(save_screen(g_strShotPath));
    ::PostMessage(s_hWndMain, WM_CANCELMODE, 0, 0);
    ::PostMessage(s_hWndMain, WM_KEYDOWN, VK_ESCAPE, 0);
    // The menu has to be gone before the next test talks to the frame.
    EXPECT_TRUE(wait_until([hWndMenu] { return !::IsWindowVisible(hWndMenu); }));
}

// Ends the shared process, so a test placed after this one would find no window. By default the
// tests of a suite run in the order they are defined.
TEST_F(DemoTest, ClosingTheMainWindowEndsTheProgram)
{
    ::PostMessage(s_hWndMain, WM_CLOSE, 0, 0);
    ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(s_process.hProcess, kWaitLimit));
    // Starts as a failure, so that a failed query cannot pass for a clean exit.
    DWORD dwExitCode = 1;
    ::GetExitCodeProcess(s_process.hProcess, &dwExitCode);
    EXPECT_EQ(0u, dwExitCode);
    EXPECT_FALSE(::IsWindow(s_hWndMain));
}
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own options from the arguments. The present value is
    // passed as the fallback.
    g_strShotPath = shot_path(argc, argv, g_strShotPath);
    return RUN_ALL_TESTS();
}
