// The tasks pane's navigation toolbar: when it shows, its buttons and their
// places, Back and Forward with their history menus and the page menu's
// button, driven with real input; and the status texts a hover sends.

#include "app/CWinApp.h"
#include "docking/CVrxPMiniFrameTitleButton.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "foundation/VrxPLibrary.h"
#include "panes/navigation/CTasksPaneToolBarButtons.h"
#include "panes/navigation/CVrxPTasksPane.h"
#include "panes/navigation/tests/WindowText.h"
#include "tests/RealInput.h"
#include "toolbars/CVrxPPopupMenu.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "windows/FrameworkMessages.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A frame that notes the status texts it is asked to show.
class PromptFrame : public CVrxPMDIFrameWnd
{
public:
    // The string ids in the order they arrived; tests clear the list before the move they want to
    // judge.
    std::vector<WPARAM> prompts;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Noted first and then passed on, so the frame still handles the message as usual.
        if (message == WM_SETMESSAGESTRING)
            prompts.push_back(wParam);
        return CVrxPMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
    // A frame window ordinarily deletes itself here. This one is a member of the fixture, so the
    // empty override keeps it from being deleted as if it came from new.
    void PostNcDestroy() override {}
};

class TasksPaneToolBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.Create(nullptr, "tasks", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 560)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
    }
    // Destroying the frame takes its child windows with it while the pane objects, members of the
    // fixture, still exist.
    void TearDown() override { frame.DestroyWindow(); }

    // A docked pane with the toolbar option and pages Tasks, Search, Help.
    void MakePane(BOOL bHistoryDropDowns)
    {
        // The second option decides the class of Back and Forward: plain navigate buttons with
        // FALSE, history buttons with an arrow part with TRUE.
        pane.navigationToolBar = TRUE;
        pane.historyDropDowns = bHistoryDropDowns;
        ASSERT_TRUE(pane.Create("Tasks", &frame, CSize(220, 200), TRUE, 200, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT,
                                32, 15));
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
        // Create already made page 0, Tasks; the two pages appended below become 1 and 2, the
        // numbers the tests use.
        pane.AddTask(pane.AddGroup("File tasks"), "Rename", 33001);
        pane.AppendPage("Search");
        pane.AppendPage("Help");
        frame.SetForegroundWindow();
        // Real input goes to whatever window is in front at the point, so the frame must be there
        // before a test plays a click.
        windriver::pump_until_in_front(frame.GetSafeHwnd());
    }
    CTasksPaneToolBar& Bar() { return pane.NavigationToolBar(); }
    CVrxPToolbarButton* ButtonOf(UINT nCommand) { return Bar().ButtonAt(Bar().IndexOfCommand(nCommand)); }
    CTasksPaneMenuButton* MenuButton()
    {
        // Found by its class rather than by a place or a command, so the lookup holds wherever the
        // button stands in the row.
        for (int i = 0; i < Bar().ButtonCount(); i++)
            if (auto* pMenu = dynamic_cast<CTasksPaneMenuButton*>(Bar().ButtonAt(i)))
                return pMenu;
        return nullptr;
    }
    CPoint OnScreen(const CWnd& wnd, CPoint point) const
    {
        wnd.ClientToScreen(&point);
        return point;
    }
    void ClickAt(CPoint point) { PlayInput({MoveTo(point), PressAt(point), ReleaseAt(point), Wait()}); }
    // The button's rectangle is read at the moment of the click, so a layout done in between is
    // taken into account.
    void ClickButton(UINT nCommand) { ClickAt(OnScreen(Bar(), ButtonOf(nCommand)->rect.CenterPoint())); }
    BOOL Enabled(UINT nCommand) { return (ButtonOf(nCommand)->style & CVrxPToolbarButton::styleDisabled) == 0; }
    // Opens a drop-down with a real click at the point, notes the popup's
    // item texts, and clicks item nItem (-1: Escape closes the popup).
    std::vector<CString> ChooseFromPopup(CPoint point, int nItem)
    {
        std::vector<CString> items;
        CPoint item;
        // Runs as a step while the popup is open, because its buttons can be read only then. If no
        // popup came up, the list stays empty and the caller's comparison fails.
        const auto note = [&] {
            CVrxPPopupMenu* pPopup = CVrxPPopupMenu::ActivePopup();
            if (pPopup == nullptr)
                return;
            CVrxPPopupMenuBar* pBar = pPopup->MenuBar();
            for (int i = 0; i < pBar->ButtonCount(); i++)
                items.push_back(pBar->ButtonAt(i)->text);
            // An index past the last entry leaves the point at its default, which the send steps
            // take to mean that there is nothing to click.
            if (nItem >= 0 && nItem < pBar->ButtonCount())
                item = OnScreen(*pBar, pBar->ButtonAt(nItem)->rect.CenterPoint());
        };
        // The step list is built before the popup exists, so the point is captured by reference
        // and read when the step runs, after the note step has filled it.
        const auto send = [&](DWORD dwFlags) {
            return Observe([&item, dwFlags] {
                if (item != CPoint())
                    windriver::send_mouse(dwFlags, item);
            });
        };
        // The popup opens during these steps; the two waits give it time to show before its
        // entries are noted.
        std::vector<InputStep> steps = {MoveTo(point), PressAt(point), ReleaseAt(point), Wait(), Wait(),
                                         Observe(note)};
        // The step with no button flag brings the pointer to the entry first, and the wait lets
        // the popup notice it before the press.
        if (nItem >= 0)
            steps.insert(steps.end(), {send(0), Wait(), send(MOUSEEVENTF_LEFTDOWN), send(MOUSEEVENTF_LEFTUP)});
        else
            steps.insert(steps.end(), {KeyDown(VK_ESCAPE), KeyUp(VK_ESCAPE)});
        steps.insert(steps.end(), {Wait(), Wait()});
        PlayInput(steps);
        // A popup left open would take the input meant for the next click, so the helper returns
        // only after waiting for it to close.
        EXPECT_TRUE(windriver::pump_until([] { return CVrxPPopupMenu::ActivePopup() == nullptr; })) << "the popup closed";
        return items;
    }

    // Back and Forward clicked on the toolbar step through the history;
    // each is enabled exactly when it can step.
    void StepThroughTheHistory()
    {
        // The history starts with page 0; these two calls make it 0, 1, 2 with the position at the
        // end, so there is nothing to go forward to.
        pane.ShowPage(1);
        pane.ShowPage(2);
        EXPECT_TRUE(Enabled(CVrxPTasksPane::idBack));
        EXPECT_FALSE(Enabled(CVrxPTasksPane::idForward));
        ClickButton(CVrxPTasksPane::idBack);
        // The click's effect comes through the message queue, so the page is waited for before the
        // position is checked.
        ASSERT_TRUE(windriver::pump_until([this] { return pane.CurrentPage() == 1; }));
        EXPECT_EQ(1, pane.GetHistory().Position());
        EXPECT_TRUE(Enabled(CVrxPTasksPane::idForward));
        ClickButton(CVrxPTasksPane::idBack);
        ASSERT_TRUE(windriver::pump_until([this] { return pane.CurrentPage() == 0; }));
        EXPECT_FALSE(Enabled(CVrxPTasksPane::idBack));
        ClickButton(CVrxPTasksPane::idBack);
        // Nothing is expected to happen, so there is no condition to wait for; a fixed time lets a
        // wrong step show itself.
        windriver::pump_for(100);
        EXPECT_EQ(0, pane.GetHistory().Position()) << "a disabled Back takes no click";
        ClickButton(CVrxPTasksPane::idForward);
        ASSERT_TRUE(windriver::pump_until([this] { return pane.CurrentPage() == 1; }));
        // Back and Forward move the position through the entries; they neither add nor drop any.
        EXPECT_EQ((std::vector<int>{0, 1, 2}), pane.GetHistory().Entries()) << "the history itself is unchanged";
        ClickButton(CVrxPTasksPane::idHome);
        ASSERT_TRUE(windriver::pump_until([this] { return pane.CurrentPage() == 0; }));
        // Home was clicked at position 1, so entry 2, which lay ahead, is dropped and page 0 is
        // appended after entry 1.
        EXPECT_EQ((std::vector<int>{0, 1, 0}), pane.GetHistory().Entries()) << "Home is a new entry";
    }

    // Members are destroyed in reverse order, so both panes go before the frame they were docked
    // in.
    PromptFrame frame;
    CVrxPTasksPane pane;
    CVrxPTasksPane otherPane;
};

TEST_F(TasksPaneToolBarTest, TheToolbarShowsFromTheSecondPageWithItsButtonsInPlace)
{
    // The pane is made here rather than with MakePane, which adds more pages at once, because the
    // state with a single page is checked first.
    pane.navigationToolBar = TRUE;
    ASSERT_TRUE(pane.Create("Tasks", &frame, CSize(220, 200), TRUE, 200, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, 32,
                            15));
    frame.PlaceBarDocked(&pane);
    ASSERT_TRUE(pane.IsDocked());
    ASSERT_NE(static_cast<HWND>(NULL), Bar().GetSafeHwnd());
    EXPECT_FALSE(Bar().IsWindowVisible()) << "one page: no toolbar";
    EXPECT_TRUE(pane.ToolBarRect().IsRectEmpty());
    EXPECT_EQ(CString("Tasks"), WindowText(pane)) << "with the option the pane keeps its caption";

    pane.AppendPage("Search");
    // The result is not used: if the time runs out, the expectation on the next line reports it.
    windriver::pump_until([this] { return Bar().IsWindowVisible() != FALSE; });
    EXPECT_TRUE(Bar().IsWindowVisible());
    CRect client;
    pane.GetClientRect(&client);
    const CRect bar = pane.ToolBarRect();
    // The expected bottom is taken from the bar itself, so this checks the left, top and right
    // edges; the height has its own check below.
    EXPECT_EQ(CRect(client.left, client.top, client.right, bar.bottom), bar) << "a strip across the top";
    EXPECT_GT(bar.Height(), 16);
    EXPECT_EQ(bar.bottom, pane.TasksArea().top) << "the tasks start below it";
    for (const int nHitCode : {23, 24, 25})
        EXPECT_TRUE(pane.FindCaptionButton(nHitCode)->hidden) << "the toolbar replaces caption button " << nHitCode;

    // Back, Forward, Home, a separator, the page menu's button, Close.
    ASSERT_EQ(6, Bar().ButtonCount());
    const UINT commands[] = {CVrxPTasksPane::idBack, CVrxPTasksPane::idForward, CVrxPTasksPane::idHome};
    for (int i = 0; i < 3; i++)
    {
        // One index serves three checks: the place in the row, the command in the array and the
        // image number all run 0, 1, 2.
        const auto* pButton = dynamic_cast<CTasksPaneNavigateButton*>(Bar().ButtonAt(i));
        ASSERT_NE(nullptr, pButton) << i;
        EXPECT_EQ(commands[i], pButton->commandId);
        EXPECT_EQ(i, pButton->imageIndex);
        EXPECT_TRUE(pButton->locked);
        EXPECT_EQ(20, pButton->rect.Width()) << "16-px images on 20-px buttons";
    }
    EXPECT_TRUE(Bar().ButtonAt(3)->IsSeparator());
    CTasksPaneMenuButton* pMenu = MenuButton();
    ASSERT_EQ(Bar().ButtonAt(4), pMenu);
    EXPECT_EQ(CString("Tasks"), pMenu->text) << "the current page's name";
    EXPECT_TRUE(pMenu->textShown && !pMenu->imageShown);
    CRect barClient;
    Bar().GetClientRect(&barClient);
    EXPECT_EQ(barClient.right - 1, pMenu->rect.right) << "the page menu's button fills the row";
    // A lower bound in terms of the button's own height, so the test does not depend on an exact
    // width.
    EXPECT_GE(pMenu->rect.Width(), 3 * pMenu->rect.Height());
    const CVrxPToolbarButton* pClose = Bar().ButtonAt(5);
    EXPECT_EQ(CVrxPTasksPane::idClose, pClose->commandId);
    EXPECT_FALSE(pClose->visible) << "Close has no room beside the page menu's button";
    // A button without room keeps its place among the buttons, which is why the count above is 6,
    // but has an empty rectangle.
    EXPECT_TRUE(pClose->rect.IsRectEmpty());

    EXPECT_EQ(CString("Other Task Panes"), Bar().TooltipText(*pMenu));
    EXPECT_EQ(CString("Forward"), Bar().TooltipText(*Bar().ButtonAt(1)));

    pane.ShowPage(1);
    // The same button object takes the new page's name, while the pane's window text stays that of
    // the first page.
    EXPECT_EQ(CString("Search"), pMenu->text);
    EXPECT_EQ(CString("Tasks"), WindowText(pane));
}

TEST_F(TasksPaneToolBarTest, WithoutTheOptionADockedPaneHasNoToolbarButAGroupedOneHas)
{
    ASSERT_TRUE(pane.Create("Tasks", &frame, CSize(220, 200), TRUE, 200, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, 32,
                            15));
    frame.PlaceBarDocked(&pane);
    ASSERT_TRUE(pane.IsDocked());
    pane.AppendPage("Search");
    // Two pages are not enough by themselves: with the option off, a pane docked alone shows no
    // toolbar.
    EXPECT_FALSE(pane.NeedsNavigationToolBar());
    EXPECT_FALSE(Bar().IsWindowVisible());
    EXPECT_FALSE(pane.FindCaptionButton(23)->hidden) << "the caption carries the navigation";

    CVrxPTasksPane& other = otherPane;
    ASSERT_TRUE(other.Create("Other", &frame, CSize(220, 200), TRUE, 201, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, 32,
                             15));
    frame.PlaceBarDocked(&other);
    ASSERT_TRUE(other.IsDocked());
    // The join returns the pane that was joined into, so the checks that follow are still on the
    // first pane.
    ASSERT_EQ(&pane, pane.JoinIntoTabs(&other, CVrxPControlBar::dockByMouse, TRUE, nullptr));
    windriver::pump_until([this] { return Bar().IsWindowVisible() != FALSE; });
    // Neither the option nor the page count changed since the check above; becoming a tab is what
    // turned the answer.
    EXPECT_TRUE(pane.NeedsNavigationToolBar()) << "a tab has no caption of its own";
    EXPECT_TRUE(pane.ShowsNavigationToolBar());
    EXPECT_TRUE(Bar().IsWindowVisible());
    EXPECT_FALSE(pane.ToolBarRect().IsRectEmpty());
}

TEST_F(TasksPaneToolBarTest, PlainBackAndForwardClicksStepThroughTheHistory)
{
    MakePane(FALSE);
    // Makes sure that the plain class is under test; otherwise this test and the next could run on
    // the same kind of button.
    ASSERT_NE(nullptr, dynamic_cast<CTasksPaneNavigateButton*>(ButtonOf(CVrxPTasksPane::idBack)));
    StepThroughTheHistory();
}

// A click on a history button's face is one step, as a plain button's.
TEST_F(TasksPaneToolBarTest, HistoryButtonClicksStepThroughTheHistory)
{
    MakePane(TRUE);
    // With the class confirmed, the shared steps click the centre of the button, which must lie on
    // its face and not on its arrow part.
    ASSERT_NE(nullptr, dynamic_cast<CTasksPaneHistoryButton*>(ButtonOf(CVrxPTasksPane::idBack)));
    StepThroughTheHistory();
}

TEST_F(TasksPaneToolBarTest, TheHistoryMenusListTheEntriesAndAChoiceJumpsToIt)
{
    // The library's popups run their loop for the thread of an application.
    CWinApp app{"korvo tasks pane toolbar test"};
    MakePane(TRUE);
    pane.AppendPage("Index");
    // The entries become 0, 1, 2, 3 with the position at 3, so three pages lie behind and none
    // ahead.
    for (const int nPage : {1, 2, 3})
        pane.ShowPage(nPage);
    auto* pBack = dynamic_cast<CTasksPaneHistoryButton*>(ButtonOf(CVrxPTasksPane::idBack));
    ASSERT_NE(nullptr, pBack);
    EXPECT_EQ(pBack, Bar().backButton);
    EXPECT_TRUE(pBack->imageShown && !pBack->textShown) << "its image, as the plain buttons show theirs";
    EXPECT_EQ(20 + CVrxPToolbarMenuButton::ArrowPartLength(), pBack->rect.Width()) << "the arrow part beside the face";
    // Counted backwards from position 3: entry 2 is Help, entry 1 Search and entry 0 Tasks. The
    // current page, Index, is not listed.
    EXPECT_EQ((std::vector<CString>{"Help", "Search", "Tasks"}), pBack->PageNames()) << "newest first";
    ASSERT_FALSE(pBack->arrowPart.IsRectEmpty());
    EXPECT_EQ(pBack->rect.right, pBack->arrowPart.right);

    // The second entry of the Back menu is two steps back.
    const CPoint backArrow = OnScreen(Bar(), pBack->arrowPart.CenterPoint());
    EXPECT_EQ((std::vector<CString>{"Help", "Search", "Tasks"}), ChooseFromPopup(backArrow, 1));
    // Index 1 means two steps: position 3 goes to 1.
    EXPECT_EQ(1, pane.GetHistory().Position());
    EXPECT_EQ(1, pane.CurrentPage());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), pane.GetHistory().Entries());

    auto* pForward = Bar().forwardButton;
    ASSERT_NE(nullptr, pForward);
    const CPoint forwardArrow = OnScreen(Bar(), pForward->arrowPart.CenterPoint());
    // From position 1 the entries ahead are listed nearest first, so index 1 is again two steps
    // and leads to position 3.
    EXPECT_EQ((std::vector<CString>{"Help", "Index"}), ChooseFromPopup(forwardArrow, 1));
    EXPECT_EQ(3, pane.CurrentPage());
    // Index 2 is three steps, from position 3 to 0. The list is complete again because the jumps
    // left the entries alone.
    EXPECT_EQ((std::vector<CString>{"Help", "Search", "Tasks"}), ChooseFromPopup(backArrow, 2));
    EXPECT_EQ(0, pane.CurrentPage());

    // A menu closed without a choice moves nothing.
    EXPECT_EQ((std::vector<CString>{"Search", "Help", "Index"}), ChooseFromPopup(forwardArrow, -1));
    EXPECT_EQ(0, pane.GetHistory().Position());
}

TEST_F(TasksPaneToolBarTest, ThePageMenuButtonListsThePagesAndShowsTheChosenOne)
{
    CWinApp app{"korvo tasks pane toolbar test"};
    MakePane(FALSE);
    CTasksPaneMenuButton* pMenu = MenuButton();
    ASSERT_NE(nullptr, pMenu);
    const CPoint point = OnScreen(Bar(), pMenu->rect.CenterPoint());
    // This menu lists the pages in their own order, not in the order of the history, so index 2 is
    // page 2.
    EXPECT_EQ((std::vector<CString>{"Tasks", "Search", "Help"}), ChooseFromPopup(point, 2));
    EXPECT_EQ(2, pane.CurrentPage());
    EXPECT_EQ(CString("Help"), pMenu->text);
    pane.AppendPage("Index");
    EXPECT_EQ((std::vector<CString>{"Tasks", "Search", "Help", "Index"}), ChooseFromPopup(point, 3))
        << "the menu is built afresh each time";
    EXPECT_EQ(3, pane.CurrentPage());
    // A page chosen here is a new entry, as with ShowPage; page 1 was not shown and so is missing.
    EXPECT_EQ((std::vector<int>{0, 2, 3}), pane.GetHistory().Entries());
}

// A chosen index left by some other popup is not taken for a Back or
// Forward that came from no history menu.
TEST_F(TasksPaneToolBarTest, AnIndexLeftByAnotherPopupDoesNotStretchAStep)
{
    MakePane(TRUE);
    pane.ShowPage(1);
    pane.ShowPage(2);
    // Taken as a menu choice, index 1 would mean two steps and lead from position 2 to 0; the test
    // expects 1.
    CVrxPPopupMenuBar::lastChosenIndex = 1;
    // The command is sent directly, with no popup opened and no arrow clicked, so the index has no
    // claim to it.
    pane.SendMessage(WM_COMMAND, CVrxPTasksPane::idBack, 0);
    EXPECT_EQ(1, pane.GetHistory().Position()) << "one step";
    // The command also clears the index, so it cannot reach a later one.
    EXPECT_EQ(-1, CVrxPPopupMenuBar::lastChosenIndex);
    CVrxPPopupMenuBar::lastChosenIndex = 0;
    // Goes from position 1 to 0, so that the Forward sent next has an entry to step to.
    pane.GoBack();
    pane.SendMessage(WM_COMMAND, CVrxPTasksPane::idForward, 0);
    EXPECT_EQ(1, pane.GetHistory().Position());
    // A history menu's choice counts.
    Bar().forwardButton->arrowClicked = TRUE;
    CVrxPPopupMenuBar::lastChosenIndex = 0;
    pane.SendMessage(WM_COMMAND, CVrxPTasksPane::idForward, 0);
    // Index 0 of a history menu is one step, from position 1 to 2.
    EXPECT_EQ(2, pane.GetHistory().Position());
}

// Over a task the frame's status text tells the task's command; over a
// disabled task, a caption or nothing it goes back to the idle text.
TEST_F(TasksPaneToolBarTest, HoveringATaskShowsItsPrompt)
{
    ASSERT_TRUE(pane.Create("Tasks", &frame, CSize(220, 300), TRUE, 200, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT, 32,
                            15));
    frame.PlaceBarDocked(&pane);
    ASSERT_TRUE(pane.IsDocked());
    CTasksPaneGroupItem* pGroup = pane.AddGroup("File tasks");
    CTasksPaneTaskItem* pRename = pane.AddTask(pGroup, "Rename", 33001);
    CTasksPaneTaskItem* pDelete = pane.AddTask(pGroup, "Delete", 33003);
    pDelete->enabled = FALSE;
    // The disabled task and the new rows must be laid out before the rectangles are read for the
    // points below.
    pane.RelayoutTasks(TRUE);
    frame.SetForegroundWindow();
    windriver::pump_until_in_front(frame.GetSafeHwnd());
    const CPoint rename = OnScreen(pane, pRename->rect.CenterPoint());
    const CPoint deleteTask = OnScreen(pane, pDelete->rect.CenterPoint());
    const CPoint caption = OnScreen(pane, pGroup->captionRect.CenterPoint());
    // The pane is docked at the right, so this point in the left part of the frame is clear of it.
    const CPoint outside = OnScreen(frame, CPoint(100, 200));
    struct Case
    {
        const char* name;
        CPoint from;
        CPoint to;
        WPARAM prompt;
    };
    const Case cases[] = {
        {"a task", outside, rename, 33001},
        {"a disabled task", rename, deleteTask, CVrxPToolBar::idleMessageId},
        {"leaving a task", rename, outside, CVrxPToolBar::idleMessageId},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The starting move may send a prompt of its own; clearing the list after it leaves just
        // what the second move causes.
        PlayInput({MoveTo(c.from), Wait()});
        frame.prompts.clear();
        PlayInput({MoveTo(c.to), Wait()});
        ASSERT_TRUE(windriver::pump_until([&] { return !frame.prompts.empty(); }));
        // The last prompt is the one left showing, so earlier ones during the move do not matter.
        EXPECT_EQ(c.prompt, frame.prompts.back());
    }
    // Starting from outside the pane matters: a move from a task to the caption would send the
    // idle text for leaving the task.
    PlayInput({MoveTo(outside), Wait()});
    frame.prompts.clear();
    PlayInput({MoveTo(caption), Wait()});
    EXPECT_TRUE(frame.prompts.empty()) << "a caption sends no prompt";
    // Shows that the move did reach the caption, so the empty list above does not come from input
    // that went astray.
    EXPECT_EQ(pGroup, pane.hotGroup);
}
} // namespace
