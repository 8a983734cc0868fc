// The customise sheet's Keyboard page under real input: a key captured in
// its edit, assigned to a command and then run through the frame's table; a
// key that is already bound named and refused; the only key of a table
// removed.

#include "foundation/CVrxPAccelFormatter.h"
#include "foundation/CVrxPKeyboardManager.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/customize/CVrxPKeyboardPage.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

#include "toolbars/tests/TestMdiFrame.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace
{
// These ids link the menu, the accelerator table and the frame's record of commands: Ctrl+O starts
// out bound to openId, and closeId is what the frame must have recorded once Ctrl+K is assigned.
const UINT openId = 510;
const UINT closeId = 511;

// The popup belongs to the bar once it is appended, so destroying the returned menu frees both.
HMENU MakeMenu()
{
    HMENU hFile = ::CreatePopupMenu();
    ::AppendMenu(hFile, MF_STRING, openId, "&Open");
    ::AppendMenu(hFile, MF_STRING, closeId, "&Close");
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hFile), "&File");
    return hMenu;
}

std::vector<std::string> Rows(CListBox& list)
{
    std::vector<std::string> rows;
    for (int i = 0; i < list.GetCount(); i++)
    {
        CString text;
        list.GetText(i, text);
        rows.push_back(text.GetString());
    }
    return rows;
}

// Each pair is a virtual key and whether it goes down (true) or up (false). The events go out in
// one SendInput call, so nothing the user types can fall between them. They are merely queued on
// return; the caller has to pump messages to see an effect.
void Keys(std::initializer_list<std::pair<WORD, bool>> keys)
{
    std::vector<INPUT> inputs;
    for (const auto& key : keys)
    {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key.first;
        input.ki.dwFlags = key.second ? 0 : KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Control goes down first and up last, so the key's whole press falls while Control is held.
void PressCtrlAnd(WORD key)
{
    Keys({{VK_CONTROL, true}, {key, true}, {key, false}, {VK_CONTROL, false}});
}

// The key's text as menus show it; the names come from the keyboard layout.
std::string CtrlText(WORD key)
{
    const ACCEL entry = {FVIRTKEY | FCONTROL, key, 0};
    CString text;
    CVrxPAccelFormatter(&entry).BuildText(text);
    return text.GetString();
}

// The click goes to whatever window lies at that screen point, so the target must be visible and
// uncovered at its centre. Callers wait for the effect afterwards.
void ClickOn(CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    windriver::send_mouse(MOUSEEVENTF_MOVE, rect.CenterPoint());
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, rect.CenterPoint());
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, rect.CenterPoint());
}

// Each test starts with the sheet open on its Keyboard page, "Close" chosen and Ctrl+O bound to
// Open as the frame's one accelerator. Tests then drive the page by real input or by its handlers
// and read the outcome from the page and from the frame's table.
class KeyboardPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hMenu = MakeMenu();
        ASSERT_TRUE(frame.Create(nullptr, "keyboard page", WS_OVERLAPPEDWINDOW, CRect(20, 20, 720, 520)));
        frame.m_hMenuDefault = m_hMenu;
        // The one starting entry, so TableSize() begins at 1 and Close begins without a key.
        ACCEL open = {FVIRTKEY | FCONTROL, 'O', static_cast<WORD>(openId)};
        frame.m_hAccelTable = ::CreateAcceleratorTable(&open, 1);
        frame.ShowWindow(SW_SHOW);
        frame.SetForegroundWindow();

        // The frame gets its menu and table before the sheet is constructed, because the page
        // already exists after the constructor, before Create makes any window.
        pSheet = new CVrxPToolbarCustomize(&frame, TRUE, 0x2F);
        ASSERT_NE(nullptr, pSheet->GetKeyboardPage()) << "a keyboard manager and a table give the page";
        ASSERT_TRUE(pSheet->Create());
        pSheet->SetActivePage(pSheet->GetKeyboardPage());
        ChooseCommand("Close");
    }
    void TearDown() override
    {
        // A test may have closed the sheet itself, which leaves pSheet pointing at nothing usable;
        // ActiveSheet() tells whether one is still open.
        if (CVrxPToolbarCustomize::ActiveSheet() != nullptr)
            CVrxPToolbarCustomize::ActiveSheet()->DestroyWindow();
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
        // The page replaces the frame's table as keys are edited and leaves NULL when the last key
        // goes, so the handle is read from the frame here and not remembered from SetUp.
        if (frame.m_hAccelTable != NULL)
            ::DestroyAcceleratorTable(frame.m_hAccelTable);
        frame.m_hMenuDefault = NULL;
        ::DestroyMenu(m_hMenu);
    }

    // Valid while the sheet is open; not to be called after pSheet->DestroyWindow().
    CVrxPKeyboardPage& Page() { return *pSheet->GetKeyboardPage(); }
    void ChooseCommand(const char* name)
    {
        CListBox& commands = Page().GetCommandList();
        const int nRow = commands.FindStringExact(-1, name);
        ASSERT_GE(nRow, 0) << name;
        // Setting a list box's selection from code sends no LBN_SELCHANGE, so the page's handler
        // has to be called by hand.
        commands.SetCurSel(nRow);
        Page().SelectKeyCommand();
    }
    // Ctrl and the key typed into the capture edit after a click on it.
    void Capture(WORD key)
    {
        // Typed keys go to the window with the focus, so the click must have taken effect before
        // anything is sent.
        ClickOn(Page().GetKeyEdit());
        ASSERT_TRUE(windriver::pump_until([&] { return ::GetFocus() == Page().GetKeyEdit().GetSafeHwnd(); }, 5000));
        PressCtrlAnd(key);
        ASSERT_TRUE(windriver::pump_until([&] { return Page().GetKeyEdit().IsKeyCaptured(); }, 5000));
        // GetKeyState follows the messages this thread has taken from its queue, and a negative
        // value means the key is down. Waiting for both releases keeps a held Control from
        // changing the meaning of the next click.
        windriver::pump_until([key] { return ::GetKeyState(VK_CONTROL) >= 0 && ::GetKeyState(key) >= 0; });
    }
    int TableSize() const
    {
        // With no buffer CopyAcceleratorTable returns the number of entries. A frame without a
        // table counts as 0.
        return frame.m_hAccelTable != NULL ? ::CopyAcceleratorTable(frame.m_hAccelTable, nullptr, 0) : 0;
    }

    // Declared before the frame, so it is constructed first and destroyed last; the sheet needs it
    // to offer the Keyboard page.
    CVrxPKeyboardManager keyboard;
    HMENU m_hMenu = NULL;
    TestMdiFrame frame;
    CVrxPToolbarCustomize* pSheet = nullptr;
};
} // namespace

TEST_F(KeyboardPageTest, ThePageListsRealCommandsAndTheDefaultTable)
{
    CComboBox& categories = Page().GetCategoryList();
    std::vector<std::string> names;
    for (int i = 0; i < categories.GetCount(); i++)
    {
        CString name;
        categories.GetLBText(i, name);
        names.push_back(name.GetString());
    }
    EXPECT_EQ((std::vector<std::string>{"File", "All Commands"}), names) << "\"New Menu\" holds no real command";
    EXPECT_EQ((std::vector<std::string>{"Close", "Open"}), Rows(Page().GetCommandList())) << "sorted";
    categories.SetCurSel(1);
    Page().SelectKeyCategory();
    // A path name joins the popup's text and the item's, without ampersands: "File" and "Close"
    // give "FileClose".
    EXPECT_EQ((std::vector<std::string>{"FileClose", "FileOpen"}), Rows(Page().GetCommandList()))
        << "all commands show their path names";
    // Back to the File category, since ChooseCommand("Open") wants an exact match and the full
    // list holds "FileOpen" instead.
    categories.SetCurSel(0);
    Page().SelectKeyCategory();
    ASSERT_EQ(1, Page().GetTableList().GetCount());
    CString table;
    Page().GetTableList().GetLBText(0, table);
    EXPECT_STREQ("Default", table);
    ChooseCommand("Open");
    ASSERT_EQ(1u, Rows(Page().GetShortcutList()).size());
    EXPECT_EQ(CtrlText('O'), Rows(Page().GetShortcutList())[0]);
}

TEST_F(KeyboardPageTest, CtrlKAssignedToACommandRunsItThroughTheFrame)
{
    Capture('K');
    EXPECT_EQ(CtrlText('K'), windriver::text_of(Page().GetKeyEdit().GetSafeHwnd()));
    EXPECT_STREQ("[Unassigned]", Page().GetAssignedTo());
    CWnd* pAssign = Page().GetDlgItem(VrxPIdcAssignShortcut);
    ASSERT_TRUE(pAssign->IsWindowEnabled());
    ClickOn(*pAssign);
    // Ctrl+O from SetUp plus the new Ctrl+K make two entries.
    ASSERT_TRUE(windriver::pump_until([&] { return TableSize() == 2; }, 5000)) << "the edited table is installed at once";
    ASSERT_EQ(1u, Rows(Page().GetShortcutList()).size());
    EXPECT_EQ(CtrlText('K'), Rows(Page().GetShortcutList())[0]);
    EXPECT_FALSE(Page().GetKeyEdit().IsKeyCaptured()) << "the edit starts over";

    // With the sheet gone and the frame in front, the key press can reach the frame's table. The
    // record is emptied first, so a closeId found later comes from this press.
    pSheet->DestroyWindow();
    frame.SetForegroundWindow();
    frame.SetFocus();
    windriver::pump_until([&] { return ::GetForegroundWindow() == frame.GetSafeHwnd(); }, 5000);
    frame.commands.clear();
    PressCtrlAnd('K');
    EXPECT_TRUE(windriver::pump_until(
        [&] { return std::find(frame.commands.begin(), frame.commands.end(), closeId) != frame.commands.end(); },
        5000))
        << "Ctrl+K runs Close";
}

// Tab alone and Escape alone are no shortcuts: the edit stays empty, Escape
// does not close the sheet, and Tab still takes the focus on.
TEST_F(KeyboardPageTest, TabOrEscapeAloneLeavesTheKeyEditEmpty)
{
    // Each case pairs a key with whether the focus should leave the edit afterwards.
    const struct
    {
        WORD key;
        bool focusMoves;
    } cases[] = {{VK_ESCAPE, false}, {VK_TAB, true}};
    CVrxPKeyCaptureEdit& edit = Page().GetKeyEdit();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.key);
        ClickOn(edit);
        ASSERT_TRUE(windriver::pump_until([&] { return ::GetFocus() == edit.GetSafeHwnd(); }, 5000));
        Keys({{c.key, true}, {c.key, false}});
        // For Tab this ends as soon as the focus moves; for Escape it runs the full second, which
        // gives an unwanted change time to show before the checks.
        windriver::pump_until([&] { return ::GetFocus() != edit.GetSafeHwnd(); }, 1000);
        EXPECT_FALSE(edit.IsKeyCaptured());
        EXPECT_EQ("", windriver::text_of(edit.GetSafeHwnd()));
        EXPECT_EQ(c.focusMoves, ::GetFocus() != edit.GetSafeHwnd());
        ASSERT_NE(nullptr, CVrxPToolbarCustomize::ActiveSheet()) << "the sheet stays open";
    }
}

TEST_F(KeyboardPageTest, AKeyAlreadyBoundNamesItsCommandAndCannotBeAssigned)
{
    // Ctrl+O belongs to Open while Close is the chosen command, so the page has a conflict to
    // report.
    Capture('O');
    EXPECT_STREQ("Open", Page().GetAssignedTo());
    EXPECT_TRUE(Page().GetDlgItem(VrxPIdcAssignedToLabel)->IsWindowVisible());
    EXPECT_FALSE(Page().GetDlgItem(VrxPIdcAssignShortcut)->IsWindowEnabled());
    EXPECT_EQ(1, TableSize());
}

TEST_F(KeyboardPageTest, RemovingTheOnlyKeyLeavesTheFrameWithoutATable)
{
    // SetUp chose Close, which has no key; the shortcut to remove is listed under Open.
    ChooseCommand("Open");
    CListBox& shortcuts = Page().GetShortcutList();
    ASSERT_EQ(1, shortcuts.GetCount());
    shortcuts.SetCurSel(0);
    Page().SelectShortcut();
    CWnd* pRemove = Page().GetDlgItem(VrxPIdcRemoveShortcut);
    ASSERT_TRUE(pRemove->IsWindowEnabled());
    ClickOn(*pRemove);
    ASSERT_TRUE(windriver::pump_until([&] { return shortcuts.GetCount() == 0; }, 5000));
    // The frame must end with a null handle, which TearDown and TableSize() both allow for.
    EXPECT_EQ(nullptr, frame.m_hAccelTable) << "no empty table, and not the old one";
    EXPECT_TRUE(Page().GetWorkingCopy().empty());
    EXPECT_FALSE(pRemove->IsWindowEnabled());

    Capture('O');
    EXPECT_STREQ("[Unassigned]", Page().GetAssignedTo()) << "the removed key is free again";
}

TEST_F(KeyboardPageTest, ResetAllAnsweredNoChangesNothing)
{
    // A second entry makes the table differ from the starting one, so a reset carried out by
    // mistake would show in the count.
    Capture('K');
    ClickOn(*Page().GetDlgItem(VrxPIdcAssignShortcut));
    ASSERT_TRUE(windriver::pump_until([&] { return TableSize() == 2; }, 5000));
    const HACCEL hBefore = frame.m_hAccelTable;

    const DWORD pid = ::GetCurrentProcessId();
    std::string question;
    std::atomic<bool> answered(false);
    // The message box runs its own modal loop inside this thread's pump, so the click's handler
    // does not return until somebody answers. That has to be another thread, started before the
    // click.
    std::thread answer([pid, &question, &answered] {
        question = windriver::answer_message_box(pid, IDNO);
        answered = true;
    });
    ClickOn(*Page().GetDlgItem(VrxPIdcResetShortcuts));
    windriver::pump_until([&] { return answered.load(); }, 8000);
    // The thread writes to locals of this test, so it must have ended before they are read or go
    // out of scope.
    answer.join();
    windriver::pump_until([pid] { return windriver::find_message_box(pid) == NULL; });
    EXPECT_EQ("All your changes will be lost! Do you really want to reset the keyboard assignments?", question);
    // The same handle shows that the table was not even rebuilt with equal contents.
    EXPECT_EQ(hBefore, frame.m_hAccelTable);
    EXPECT_EQ(2, TableSize());
    EXPECT_EQ(2u, Page().GetWorkingCopy().size());
}
