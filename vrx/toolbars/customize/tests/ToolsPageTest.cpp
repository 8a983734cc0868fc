// The customise sheet's Tools page and its list editor under real input:
// a tool added by New and named in place, renamed, reordered with Alt+Up,
// its command edited, deleted; the range's limit refuses one more. The
// sheet hears of the page through its hooks and may keep it up; the menu
// item standing for the tools lists each tool among the commands.

#include "foundation/CVrxPUserTool.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "panes/CVrxPButton.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/customize/CVrxPUserToolsPage.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

#include "toolbars/tests/TestMdiFrame.h"
#include "toolbars/tests/ToolBarTestResources.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
// The placeholder's id lies outside the tools' own range, which starts at firstToolId.
const UINT toolsMenuCommand = 0x7F00;
const UINT firstToolId = 0x7F10;

// Each pair is a virtual key and whether it goes down. The whole sequence goes out in one
// SendInput call, so no other input can fall between a modifier and the key it is held for.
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

void Press(WORD key)
{
    Keys({{key, true}, {key, false}});
}

// Letters, given in upper case, arrive in lower case as the keys type them.
void Type(const char* pszText)
{
    // The virtual-key codes of letters and digits equal their upper-case character codes, so 'E'
    // (0x45) presses the E key and, with no Shift, types "e". Lower-case text would press other
    // keys: 'a' is 0x61, which is VK_NUMPAD1.
    for (const char* p = pszText; *p != '\0'; p++)
        Press(static_cast<WORD>(*p));
}

// Clicks the centre of the window in screen coordinates, so the window has to be visible and
// uncovered there.
void ClickOn(CWnd* pWindow)
{
    CRect rect;
    pWindow->GetWindowRect(&rect);
    const CPoint point = rect.CenterPoint();
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
}

// Notes what the Tools page tells it; refuses the tools while asked to.
class HookedSheet : public CVrxPToolbarCustomize
{
public:
    HookedSheet(CFrameWnd* pFrame, std::vector<std::string>& events) : CVrxPToolbarCustomize(pFrame, FALSE, 0), m_events(events)
    {
    }
    void PrepareToolsPage() override { m_events.push_back("prepare"); }
    void ToolDeselected(CVrxPUserTool* pTool) override { m_events.push_back("deselected " + Name(pTool)); }
    void ToolSelected(CVrxPUserTool* pTool) override { m_events.push_back("selected " + Name(pTool)); }
    BOOL ValidateUserTools(const CObList& tools) override
    {
        m_events.push_back("validate " + std::to_string(tools.GetCount()));
        return valid;
    }
    // Public so that a test can change the sheet's answer between two steps.
    BOOL valid = TRUE;

private:
    // A null tool is logged as "none", which gives the first selection a readable "deselected
    // none".
    static std::string Name(const CVrxPUserTool* pTool) { return pTool != nullptr ? pTool->name.GetString() : "none"; }
    std::vector<std::string>& m_events;
};

class ToolsPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "tools page", WS_OVERLAPPEDWINDOW, CRect(20, 20, 720, 520)));
        frame.ShowWindow(SW_SHOW);
        // SendInput delivers keys to the foreground window, so typing would go elsewhere without
        // this.
        frame.SetForegroundWindow();
    }
    void TearDown() override
    {
        // The sheet goes before the frame it was opened on. ActiveSheet is asked rather than
        // pSheet, because a test may have closed its sheet already or never have opened one.
        if (CVrxPToolbarCustomize::ActiveSheet() != nullptr)
            CVrxPToolbarCustomize::ActiveSheet()->DestroyWindow();
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    // Checks with EXPECT, because the ASSERT macros return without a value and so cannot stand in
    // a function that returns one.
    CVrxPUserToolsPage& Open()
    {
        pSheet = new CVrxPToolbarCustomize(&frame, FALSE, 0);
        EXPECT_TRUE(pSheet->Create());
        EXPECT_NE(nullptr, pSheet->GetToolsPage());
        pSheet->SetActivePage(pSheet->GetToolsPage());
        windriver::pump();
        return *pSheet->GetToolsPage();
    }
    // Up to three calls in a test fit the manager's range. The page tests call this before the
    // sheet is opened, so the tools are there when the rows are made.
    CVrxPUserTool* Tool(const char* pszName, const char* pszCommand)
    {
        CVrxPUserTool* pTool = manager.AppendTool();
        pTool->name = pszName;
        pTool->ChangeCommand(pszCommand);
        return pTool;
    }
    // Names in the manager's own order, so a move in the list can be checked against the tools and
    // not just against the rows.
    std::vector<std::string> ToolNames() const
    {
        std::vector<std::string> names;
        for (POSITION pos = manager.GetTools().GetHeadPosition(); pos != NULL;)
            names.push_back(static_cast<CVrxPUserTool*>(manager.GetTools().GetNext(pos))->name.GetString());
        return names;
    }
    // True only when all three edits are enabled; one disabled edit is enough for false.
    static bool EditsEnabled(CVrxPUserToolsPage& page)
    {
        return page.GetDlgItem(VrxPIdcToolCommand)->IsWindowEnabled() &&
               page.GetDlgItem(VrxPIdcToolArguments)->IsWindowEnabled() &&
               page.GetDlgItem(VrxPIdcToolDirectory)->IsWindowEnabled();
    }

    TestMdiFrame frame;
    // Three ids for tools.
    CVrxPUserToolsManager manager{toolsMenuCommand, firstToolId, firstToolId + 2};
    // Set by Open, or by the tests that make a HookedSheet themselves.
    CVrxPToolbarCustomize* pSheet = nullptr;
};
} // namespace

TEST_F(ToolsPageTest, TheToolsAreRowsAndTheFirstShowsItsFields)
{
    Tool("Notes", "notepad.exe")->arguments = "readme.txt";
    Tool("Shell", "cmd.exe");
    CVrxPUserToolsPage& page = Open();
    CVrxPListEditor& list = page.ToolList();
    ASSERT_EQ(2, list.RowCount());
    EXPECT_STREQ("Notes", list.RowText(0));
    EXPECT_STREQ("Shell", list.RowText(1));
    EXPECT_EQ(0, list.SelectedRow());
    CString text;
    page.GetDlgItemText(VrxPIdcToolArguments, text);
    EXPECT_STREQ("readme.txt", text);
    EXPECT_TRUE(EditsEnabled(page));
    ASSERT_EQ(4, list.ButtonCount()) << "New, Delete, Move Item Up, Move Item Down";
    CRect rectCaption = list.CaptionRect();
    CRect rectLast;
    list.CaptionButton(3)->GetWindowRect(&rectLast);
    // CaptionRect is in the list editor's client coordinates, so the button's screen rectangle is
    // converted before the two are compared.
    list.ScreenToClient(&rectLast);
    EXPECT_EQ(rectCaption.right - 1, rectLast.right) << "the last button rightmost";
    CRect rectList;
    list.List().GetWindowRect(&rectList);
    list.ScreenToClient(&rectList);
    EXPECT_EQ(rectCaption.bottom, rectList.top) << "the list under the caption";
}

TEST_F(ToolsPageTest, NewNamesAToolInPlaceAndItsCommandIsTyped)
{
    CVrxPUserToolsPage& page = Open();
    CVrxPListEditor& list = page.ToolList();
    ASSERT_FALSE(EditsEnabled(page)) << "no tool chosen yet";
    ClickOn(list.CaptionButton(0));
    // The click is only queued input; the edit control appears once the messages have been pumped,
    // and keys typed earlier would miss it.
    ASSERT_TRUE(windriver::pump_until([&] { return list.List().GetEditControl() != NULL; }, 5000));
    EXPECT_FALSE(list.CaptionButton(0)->IsWindowEnabled()) << "the buttons wait while a row is edited";
    Type("EDITOR");
    Press(VK_RETURN);
    ASSERT_TRUE(windriver::pump_until([&] { return manager.GetTools().GetCount() == 1; }, 5000));
    // Typed as "EDITOR" without Shift, hence the lower case.
    EXPECT_EQ(std::vector<std::string>{"editor"}, ToolNames());
    EXPECT_STREQ("editor", list.RowText(0));
    EXPECT_TRUE(list.CaptionButton(0)->IsWindowEnabled());
    EXPECT_EQ(page.ChosenTool(), manager.GetTools().GetHead());
    ASSERT_TRUE(EditsEnabled(page));

    page.GetDlgItem(VrxPIdcToolCommand)->SetFocus();
    Type("VI");
    // No Return is pressed here: the tool's command follows the edit as it is typed.
    ASSERT_TRUE(windriver::pump_until([&] { return page.ChosenTool()->GetCommand() == "vi"; }, 5000));
}

TEST_F(ToolsPageTest, ANewRowLeftEmptyGoesAndMakesNoTool)
{
    CVrxPUserToolsPage& page = Open();
    CVrxPListEditor& list = page.ToolList();
    ClickOn(list.CaptionButton(0));
    ASSERT_TRUE(windriver::pump_until([&] { return list.List().GetEditControl() != NULL; }, 5000));
    // Return with nothing typed ends the edit, and the row added by New is taken away again.
    Press(VK_RETURN);
    ASSERT_TRUE(windriver::pump_until([&] { return list.List().GetEditControl() == NULL; }, 5000));
    EXPECT_EQ(0, list.RowCount());
    EXPECT_TRUE(manager.GetTools().IsEmpty());
}

TEST_F(ToolsPageTest, F2RenamesAndAltUpMovesTheToolUp)
{
    Tool("First", "a.exe");
    Tool("Second", "b.exe");
    CVrxPUserToolsPage& page = Open();
    CVrxPListEditor& list = page.ToolList();
    // F2 and Alt+Up act on the list, so it needs the keyboard focus first.
    list.List().SetFocus();
    list.SelectRow(1);
    Press(VK_F2);
    ASSERT_TRUE(windriver::pump_until([&] { return list.List().GetEditControl() != NULL; }, 5000));
    // An in-place edit opens with the old name selected, so typing replaces it: "Second" becomes
    // "last", not "Secondlast".
    Type("LAST");
    Press(VK_RETURN);
    ASSERT_TRUE(windriver::pump_until([&] { return ToolNames().back() == "last"; }, 5000));

    // Alt stays down around the Up key and is released last, so that it is not left held for the
    // input that follows.
    Keys({{VK_MENU, true}, {VK_UP, true}, {VK_UP, false}, {VK_MENU, false}});
    ASSERT_TRUE(windriver::pump_until([&] { return ToolNames().front() == "last"; }, 5000));
    EXPECT_EQ((std::vector<std::string>{"last", "First"}), ToolNames());
    EXPECT_STREQ("last", list.RowText(0));
    EXPECT_EQ(0, list.SelectedRow()) << "the moved row stays chosen";

    // The first row goes no higher.
    Keys({{VK_MENU, true}, {VK_UP, true}, {VK_UP, false}, {VK_MENU, false}});
    // No change is expected, so there is no condition to wait for; a fixed spell of pumping gives
    // the keys time to take effect before the order is compared.
    windriver::pump_for(300);
    EXPECT_EQ((std::vector<std::string>{"last", "First"}), ToolNames());
}

TEST_F(ToolsPageTest, DeletingTheChosenToolClearsAndDisablesTheEdits)
{
    Tool("Only", "only.exe");
    CVrxPUserToolsPage& page = Open();
    CVrxPListEditor& list = page.ToolList();
    ASSERT_TRUE(EditsEnabled(page));
    // Button 1 is Delete, as the order of the caption buttons has it: New, Delete, Move Item Up,
    // Move Item Down.
    ClickOn(list.CaptionButton(1));
    ASSERT_TRUE(windriver::pump_until([&] { return manager.GetTools().IsEmpty(); }, 5000));
    EXPECT_EQ(0, list.RowCount());
    EXPECT_EQ(nullptr, page.ChosenTool());
    EXPECT_FALSE(EditsEnabled(page));
    CString text;
    page.GetDlgItemText(VrxPIdcToolCommand, text);
    EXPECT_TRUE(text.IsEmpty());
}

// The manager's range runs from firstToolId to firstToolId + 2, both included, so three tools fill
// it and a fourth finds no id.
TEST_F(ToolsPageTest, OneToolMoreThanTheRangeIsRefusedWithTheLimit)
{
    Tool("One", "1.exe");
    Tool("Two", "2.exe");
    Tool("Three", "3.exe");
    CVrxPUserToolsPage& page = Open();
    CVrxPListEditor& list = page.ToolList();
    ClickOn(list.CaptionButton(0));
    ASSERT_TRUE(windriver::pump_until([&] { return list.List().GetEditControl() != NULL; }, 5000));
    Type("FOUR");
    const DWORD pid = ::GetCurrentProcessId();
    std::string message;
    // The message box holds up this thread until it is answered, so a second thread has to press
    // OK. It writes message by reference, which is why message is read only after the join.
    std::thread answer([pid, &message] { message = windriver::answer_message_box(pid, IDOK); });
    Press(VK_RETURN);
    // The result is kept instead of asserted at once: an ASSERT returning here would destroy a
    // thread not yet joined, which ends the whole process. While the new row is being edited there
    // are four rows; the refusal brings them back to three.
    const bool bGone = windriver::pump_until([&] { return list.RowCount() == 3; }, 8000);
    answer.join();
    EXPECT_TRUE(bGone);
    EXPECT_NE(std::string::npos, message.find("You may define up to 3 tools.")) << message;
    EXPECT_EQ(3, manager.GetTools().GetCount());
}

TEST_F(ToolsPageTest, TheNoToolsFlagLeavesThePageOut)
{
    // Neither sheet here is ever created as a window: the flag already decides in the constructor
    // whether there is a Tools page.
    CVrxPToolbarCustomize withFlag(&frame, FALSE, CVrxPToolbarCustomize::optionNoToolsPage);
    EXPECT_EQ(nullptr, withFlag.GetToolsPage());
    CVrxPToolbarCustomize withManager(&frame, FALSE, 0);
    EXPECT_NE(nullptr, withManager.GetToolsPage());
}

TEST_F(ToolsPageTest, TheSheetHearsOfThePageOpeningAndOfEachChosenTool)
{
    Tool("First", "a.exe");
    Tool("Second", "b.exe");
    std::vector<std::string> events;
    pSheet = new HookedSheet(&frame, events);
    ASSERT_TRUE(pSheet->Create());
    pSheet->SetActivePage(pSheet->GetToolsPage());
    windriver::pump();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ("prepare", events[0]) << "before the rows";
    EXPECT_EQ("selected First", events.back());

    CVrxPListEditor& list = pSheet->GetToolsPage()->ToolList();
    CRect row;
    // LVIR_LABEL gives the rectangle of the row's text alone, so the click lands on the label. It
    // is in the list's client coordinates and is turned into screen ones for the mouse.
    list.List().GetItemRect(1, &row, LVIR_LABEL);
    list.List().ClientToScreen(&row);
    windriver::send_mouse(MOUSEEVENTF_MOVE, row.CenterPoint());
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, row.CenterPoint());
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, row.CenterPoint());
    ASSERT_TRUE(windriver::pump_until([&] { return events.back() == "selected Second"; }, 5000));
    // Every change names, as deselected, the tool chosen before it.
    std::string chosen = "none";
    // Replays the log. rfind with position 0 tests for a prefix, and "selected " is nine
    // characters, so substr(9) leaves the name: after "selected First", the next deselection must
    // read "deselected First". Other entries, such as "prepare", are passed over.
    for (const std::string& event : events)
    {
        if (event.rfind("deselected ", 0) == 0)
        {
            EXPECT_EQ("deselected " + chosen, event);
        }
        else if (event.rfind("selected ", 0) == 0)
            chosen = event.substr(9);
    }
}

TEST_F(ToolsPageTest, ToolsTheSheetRefusesKeepTheToolsPageAndTheSheetUp)
{
    Tool("Only", "only.exe");
    std::vector<std::string> events;
    HookedSheet* pHooked = new HookedSheet(&frame, events);
    pSheet = pHooked;
    ASSERT_TRUE(pSheet->Create());
    pSheet->SetActivePage(pSheet->GetToolsPage());
    windriver::pump();
    pHooked->valid = FALSE;
    // Leaving the Tools page asks ValidateUserTools, and its FALSE makes SetActivePage fail.
    EXPECT_FALSE(pSheet->SetActivePage(0)) << "the page stays";
    EXPECT_EQ(pSheet->GetToolsPage(), pSheet->GetActivePage());

    pHooked->valid = TRUE;
    // The page is left while the tools are accepted, so that Close is then tried from another page
    // with the tools refused.
    ASSERT_TRUE(pSheet->SetActivePage(0));
    pHooked->valid = FALSE;
    events.clear();
    ClickOn(pSheet->GetDlgItem(IDCANCEL));
    // The refused Close brings the Tools page back to the front.
    ASSERT_TRUE(windriver::pump_until([&] { return pSheet->GetActivePage() == pSheet->GetToolsPage(); }, 5000));
    EXPECT_EQ(pSheet, CVrxPToolbarCustomize::ActiveSheet()) << "Close left the sheet open";
    ASSERT_FALSE(events.empty());
    // The log was cleared just before the click, so the first entry shows that Close checks the
    // one tool before anything else is reported.
    EXPECT_EQ("validate 1", events.front());

    pHooked->valid = TRUE;
    ClickOn(pSheet->GetDlgItem(IDCANCEL));
    EXPECT_TRUE(windriver::pump_until([] { return CVrxPToolbarCustomize::ActiveSheet() == nullptr; }, 5000));
}

TEST_F(ToolsPageTest, TheToolsMenuItemListsEachToolAmongTheCommands)
{
    Tool("Notes", "notepad.exe");
    Tool("Shell", "cmd.exe");
    HMENU hTools = ::CreatePopupMenu();
    ::AppendMenu(hTools, MF_STRING, 500, "&Options");
    ::AppendMenu(hTools, MF_STRING, toolsMenuCommand, "Tools placeholder");
    HMENU hMenu = ::CreateMenu();
    ::AppendMenu(hMenu, MF_POPUP, reinterpret_cast<UINT_PTR>(hTools), "&Tools");
    CVrxPToolbarCustomize sheet(&frame, FALSE, 0);
    // The popup's title names the category, without its ampersand: "&Tools" is looked up below as
    // "Tools".
    sheet.RegisterMenuCommands(hMenu, nullptr, nullptr);
    // An id of the range that no tool has is no command.
    sheet.RegisterCommand("Tools", CVrxPToolbarButton(firstToolId + 2, -1, "Nobody"));
    ::DestroyMenu(hMenu);

    const CObList* pCategory = sheet.GetCategory("Tools");
    ASSERT_NE(nullptr, pCategory);
    std::vector<std::string> names;
    for (POSITION pos = pCategory->GetHeadPosition(); pos != NULL;)
    {
        const CVrxPToolbarButton* pButton = static_cast<CVrxPToolbarButton*>(pCategory->GetNext(pos));
        names.push_back(pButton->text.GetString());
        // 500 is the ordinary menu command; every other button in the category has to be a tool,
        // with image 0.
        if (pButton->commandId != 500)
        {
            EXPECT_EQ(0, pButton->imageIndex) << pButton->text.GetString();
        }
    }
    // The tools take the placeholder's position after Options. "Nobody" is absent because the two
    // tools hold 0x7F10 and 0x7F11, while its id 0x7F12 belongs to no tool.
    EXPECT_EQ((std::vector<std::string>{"Options", "Notes", "Shell"}), names);
    EXPECT_STREQ("Shell", sheet.CommandTextById(firstToolId + 1)) << "listed under all commands too";
    EXPECT_EQ(nullptr, sheet.CommandTextById(toolsMenuCommand));
}

TEST_F(ToolsPageTest, ThePickersMenusGoWithTheSheet)
{
    // Both menu ids are set before the page opens, since the pickers get their menus with it.
    // Using one resource for both shows below that each picker loads a separate copy.
    manager.argumentsMenuId = IDR_TEST_MENU;
    manager.directoryMenuId = IDR_TEST_MENU;
    CVrxPUserToolsPage& page = Open();
    std::vector<HMENU> menus;
    for (UINT nID : {VrxPIdcToolArgumentsMenu, VrxPIdcToolDirectoryMenu})
    {
        const CVrxPMenuButton* pPicker = dynamic_cast<CVrxPMenuButton*>(page.GetDlgItem(nID));
        ASSERT_NE(nullptr, pPicker) << nID;
        ASSERT_TRUE(::IsMenu(pPicker->menu)) << "each picker shows its menu";
        // The handles are kept here because the picker buttons go away with the sheet.
        menus.push_back(pPicker->menu);
    }
    EXPECT_NE(menus[0], menus[1]) << "each picker loads its own";
    pSheet->DestroyWindow();
    windriver::pump();
    for (HMENU hMenu : menus)
        EXPECT_FALSE(::IsMenu(hMenu)) << "no menu is left behind when the sheet goes";
}
