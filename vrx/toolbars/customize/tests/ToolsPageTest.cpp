// The customise sheet's Tools page and its list editor under real input:
// a tool added by New and named in place, renamed, reordered with Alt+Up,
// its command edited, deleted; the range's limit refuses one more.

#include "foundation/CVrxPUserTool.h"
#include "foundation/CVrxPUserToolsManager.h"
#include "panes/CVrxPButton.h"
#include "toolbars/CVrxPToolbarCustomize.h"
#include "toolbars/customize/CVrxPUserToolsPage.h"
#include "toolbars/customize/VrxPCustomizeResources.h"

#include "toolbars/tests/MouseInput.h"
#include "toolbars/tests/TestMdiFrame.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
const UINT toolsMenuCommand = 0x7F00;
const UINT firstToolId = 0x7F10;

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
    for (const char* p = pszText; *p != '\0'; p++)
        Press(static_cast<WORD>(*p));
}

void ClickOn(CWnd* pWindow)
{
    CRect rect;
    pWindow->GetWindowRect(&rect);
    const CPoint point = rect.CenterPoint();
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, point);
}

class ToolsPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "tools page", WS_OVERLAPPEDWINDOW, CRect(20, 20, 720, 520)));
        frame.ShowWindow(SW_SHOW);
        frame.SetForegroundWindow();
    }
    void TearDown() override
    {
        if (CVrxPToolbarCustomize::ActiveSheet() != nullptr)
            CVrxPToolbarCustomize::ActiveSheet()->DestroyWindow();
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    CVrxPUserToolsPage& Open()
    {
        pSheet = new CVrxPToolbarCustomize(&frame, FALSE, 0);
        EXPECT_TRUE(pSheet->Create());
        EXPECT_NE(nullptr, pSheet->GetToolsPage());
        pSheet->SetActivePage(pSheet->GetToolsPage());
        PumpMessages();
        return *pSheet->GetToolsPage();
    }
    CVrxPUserTool* Tool(const char* pszName, const char* pszCommand)
    {
        CVrxPUserTool* pTool = manager.AppendTool();
        pTool->name = pszName;
        pTool->ChangeCommand(pszCommand);
        return pTool;
    }
    std::vector<std::string> ToolNames() const
    {
        std::vector<std::string> names;
        for (POSITION pos = manager.GetTools().GetHeadPosition(); pos != NULL;)
            names.push_back(static_cast<CVrxPUserTool*>(manager.GetTools().GetNext(pos))->name.GetString());
        return names;
    }
    static bool EditsEnabled(CVrxPUserToolsPage& page)
    {
        return page.GetDlgItem(VrxPIdcToolCommand)->IsWindowEnabled() &&
               page.GetDlgItem(VrxPIdcToolArguments)->IsWindowEnabled() &&
               page.GetDlgItem(VrxPIdcToolDirectory)->IsWindowEnabled();
    }

    TestMdiFrame frame;
    // Three ids for tools.
    CVrxPUserToolsManager manager{toolsMenuCommand, firstToolId, firstToolId + 2};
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
    ASSERT_TRUE(RunMessagesUntil([&] { return list.List().GetEditControl() != NULL; }, 5000));
    EXPECT_FALSE(list.CaptionButton(0)->IsWindowEnabled()) << "the buttons wait while a row is edited";
    Type("EDITOR");
    Press(VK_RETURN);
    ASSERT_TRUE(RunMessagesUntil([&] { return manager.GetTools().GetCount() == 1; }, 5000));
    EXPECT_EQ(std::vector<std::string>{"editor"}, ToolNames());
    EXPECT_STREQ("editor", list.RowText(0));
    EXPECT_TRUE(list.CaptionButton(0)->IsWindowEnabled());
    EXPECT_EQ(page.ChosenTool(), manager.GetTools().GetHead());
    ASSERT_TRUE(EditsEnabled(page));

    page.GetDlgItem(VrxPIdcToolCommand)->SetFocus();
    Type("VI");
    ASSERT_TRUE(RunMessagesUntil([&] { return page.ChosenTool()->GetCommand() == "vi"; }, 5000));
}

TEST_F(ToolsPageTest, ANewRowLeftEmptyGoesAndMakesNoTool)
{
    CVrxPUserToolsPage& page = Open();
    CVrxPListEditor& list = page.ToolList();
    ClickOn(list.CaptionButton(0));
    ASSERT_TRUE(RunMessagesUntil([&] { return list.List().GetEditControl() != NULL; }, 5000));
    Press(VK_RETURN);
    ASSERT_TRUE(RunMessagesUntil([&] { return list.List().GetEditControl() == NULL; }, 5000));
    EXPECT_EQ(0, list.RowCount());
    EXPECT_TRUE(manager.GetTools().IsEmpty());
}

TEST_F(ToolsPageTest, F2RenamesAndAltUpMovesTheToolUp)
{
    Tool("First", "a.exe");
    Tool("Second", "b.exe");
    CVrxPUserToolsPage& page = Open();
    CVrxPListEditor& list = page.ToolList();
    list.List().SetFocus();
    list.SelectRow(1);
    Press(VK_F2);
    ASSERT_TRUE(RunMessagesUntil([&] { return list.List().GetEditControl() != NULL; }, 5000));
    Type("LAST");
    Press(VK_RETURN);
    ASSERT_TRUE(RunMessagesUntil([&] { return ToolNames().back() == "last"; }, 5000));

    Keys({{VK_MENU, true}, {VK_UP, true}, {VK_UP, false}, {VK_MENU, false}});
    ASSERT_TRUE(RunMessagesUntil([&] { return ToolNames().front() == "last"; }, 5000));
    EXPECT_EQ((std::vector<std::string>{"last", "First"}), ToolNames());
    EXPECT_STREQ("last", list.RowText(0));
    EXPECT_EQ(0, list.SelectedRow()) << "the moved row stays chosen";

    // The first row goes no higher.
    Keys({{VK_MENU, true}, {VK_UP, true}, {VK_UP, false}, {VK_MENU, false}});
    RunMessagesUntil([] { return false; }, 300);
    EXPECT_EQ((std::vector<std::string>{"last", "First"}), ToolNames());
}

TEST_F(ToolsPageTest, DeletingTheChosenToolClearsAndDisablesTheEdits)
{
    Tool("Only", "only.exe");
    CVrxPUserToolsPage& page = Open();
    CVrxPListEditor& list = page.ToolList();
    ASSERT_TRUE(EditsEnabled(page));
    ClickOn(list.CaptionButton(1));
    ASSERT_TRUE(RunMessagesUntil([&] { return manager.GetTools().IsEmpty(); }, 5000));
    EXPECT_EQ(0, list.RowCount());
    EXPECT_EQ(nullptr, page.ChosenTool());
    EXPECT_FALSE(EditsEnabled(page));
    CString text;
    page.GetDlgItemText(VrxPIdcToolCommand, text);
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(ToolsPageTest, OneToolMoreThanTheRangeIsRefusedWithTheLimit)
{
    Tool("One", "1.exe");
    Tool("Two", "2.exe");
    Tool("Three", "3.exe");
    CVrxPUserToolsPage& page = Open();
    CVrxPListEditor& list = page.ToolList();
    ClickOn(list.CaptionButton(0));
    ASSERT_TRUE(RunMessagesUntil([&] { return list.List().GetEditControl() != NULL; }, 5000));
    Type("FOUR");
    const DWORD pid = ::GetCurrentProcessId();
    std::string message;
    std::thread answer([pid, &message] { message = windriver::answer_message_box(pid, IDOK); });
    Press(VK_RETURN);
    const bool bGone = RunMessagesUntil([&] { return list.RowCount() == 3; }, 8000);
    answer.join();
    EXPECT_TRUE(bGone);
    EXPECT_NE(std::string::npos, message.find("You may define up to 3 tools.")) << message;
    EXPECT_EQ(3, manager.GetTools().GetCount());
}

TEST_F(ToolsPageTest, TheNoToolsFlagLeavesThePageOut)
{
    CVrxPToolbarCustomize withFlag(&frame, FALSE, CVrxPToolbarCustomize::optionNoToolsPage);
    EXPECT_EQ(nullptr, withFlag.GetToolsPage());
    CVrxPToolbarCustomize withManager(&frame, FALSE, 0);
    EXPECT_NE(nullptr, withManager.GetToolsPage());
}
