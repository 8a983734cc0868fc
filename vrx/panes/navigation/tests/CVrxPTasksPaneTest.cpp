/*
 * Runs a tasks pane docked in a real frame window and checks its layout, mouse handling, command
 * updates, hosted windows, scrolling, page history, caption buttons and stored settings. The
 * fixture builds the same two pages and three groups for the window tests, and real input goes
 * through the pane to the frame, which records the commands that arrive. Commands and animations
 * finish in the message loop, so the tests pump messages before they look. The registry tests add
 * a workspace whose version decides how much of a stored value is read.
 */
#include "docking/CVrxPMiniFrameTitleMenuButton.h"
#include "docking/CVrxPDockingUtils.h"
#include "docking/CVrxPFrameBarManager.h"
#include "docking/mdi/CVrxPMDIFrameWnd.h"
#include "app/CCmdUI.h"
#include "windows/FrameworkMessages.h"
#include "foundation/CVrxPArchivedValue.h"
#include "foundation/CVrxPGlobals.h"
#include "foundation/CVrxPRegistry.h"
#include "foundation/CVrxPRegistryHolder.h"
#include "foundation/CVrxPWorkspace.h"
#include "foundation/VrxPBuildRegistryPath.h"
#include "foundation/VrxPLibrary.h"
#include "gdi/CClientDC.h"
#include "panes/navigation/CTasksPaneToolBarButtons.h"
#include "panes/VrxPHandCursor.h"
#include "panes/navigation/CVrxPTasksPane.h"
#include "panes/navigation/tests/WindowText.h"
#include "tests/RealInput.h"
#include "toolbars/CVrxPPopupMenuBar.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A command item that notes the state its update handler gave it.
class NotedCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        enabled = bOn;
    }
    BOOL enabled = -1;
};

// A frame that notes the commands it is sent; its update handlers set the
// commands' states and texts it is given.
class CommandFrame : public CVrxPMDIFrameWnd
{
public:
    std::vector<UINT> commands;
    std::map<UINT, BOOL> states;
    std::map<UINT, CString> texts;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // With handler info given, the framework is asking whether a handler exists, not for an
        // update, and the base class answers that.
        if (nCode == CN_UPDATE_COMMAND_UI && pHandlerInfo == nullptr)
        {
            CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
            const auto state = states.find(nID);
            const auto text = texts.find(nID);
            if (state != states.end())
                pCmdUI->Enable(state->second);
            if (text != texts.end())
                pCmdUI->SetText(text->second);
            // TRUE reports the command as handled. Otherwise the framework may grey the item,
            // which the tests use for commands that are in neither map.
            if (state != states.end() || text != texts.end())
                return TRUE;
        }
        return CVrxPMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // A zero lParam marks a command from a menu or a task, not a control's notification. Ids
        // from 33000 up are noted and stop here; the rest take the frame's normal way.
        if (lParam == 0 && LOWORD(wParam) >= 33000)
        {
            commands.push_back(LOWORD(wParam));
            return TRUE;
        }
        return CVrxPMDIFrameWnd::OnCommand(wParam, lParam);
    }
    // A framework frame deletes itself here; this one is a member of the fixture and must not.
    void PostNcDestroy() override {}
};

// A pane that notes what each task click hands its ExecuteTask, and how
// often its OK hook ran.
class NotingTasksPane : public CVrxPTasksPane
{
public:
    struct Executed
    {
        int group;
        int task;
        UINT command;
        DWORD userData;
        bool operator==(const Executed& other) const
        {
            return group == other.group && task == other.task && command == other.command &&
                   userData == other.userData;
        }
    };
    std::vector<Executed> executed;
    int oks = 0;

protected:
    // Notes the call and passes it on, so counting does not change what OK does.
    void ForwardOk() override
    {
        oks++;
        CVrxPTasksPane::ForwardOk();
    }
    void ExecuteTask(int nGroup, int nTask, UINT nCommand, DWORD dwUserData) override
    {
        executed.push_back({nGroup, nTask, nCommand, dwUserData});
        // The base class sends the command on to the frame; without this call it would not arrive
        // there.
        CVrxPTasksPane::ExecuteTask(nGroup, nTask, nCommand, dwUserData);
    }
};

// Docks the pane at the frame's right with the groups files (0) and other (1) on page 0 and a
// third group (2) on page 1. Tests count on these indexes and on the commands 33001 to 33003 and
// 33010.
class TasksPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VrxPStartLibrary();
        ASSERT_TRUE(frame.Create(nullptr, "tasks", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(20, 20, 620, 560)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        // The metrics are fixed numbers, so the tests can work out rectangles without depending on
        // defaults. captionIndentH is not set, which the registry test sees as -1.
        pane.verticalMargin = 10;
        pane.horizontalMargin = 8;
        pane.groupSpacing = 15;
        pane.captionHeight = 25;
        pane.captionIndentV = 7;
        pane.taskIndent = 12;
        pane.iconTextGap = 5;
        pane.taskSpacing = 4;
        // Docked without the toolbar option the toolbar stays hidden; its
        // history buttons carry the Back and Forward menus' choices.
        pane.historyDropDowns = TRUE;
        ASSERT_TRUE(pane.Create("Tasks", &frame, CSize(200, 200), TRUE, 200, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_RIGHT,
                                32, 15));
        frame.PlaceBarDocked(&pane);
        ASSERT_TRUE(pane.IsDocked());
        files = pane.AddGroup("File tasks");
        pane.AddTask(files, "Rename", 33001);
        pane.AddTask(files, "Move", 33002);
        pane.AddSeparator(files);
        // The separator takes index 2 among the tasks, so Delete is files->tasks[3].
        pane.AddTask(files, "Delete", 33003)->enabled = FALSE;
        other = pane.AddGroup("Other places");
        pane.AddTask(other, "Desktop", 33010);
        // AppendPage returns the new page's number, 1, and the group is put on that page.
        pane.AddGroup("On page one", pane.AppendPage("Second"));
        // The rectangles that the tests click and compare are set by the layout, so it has to run
        // after the last group was added.
        pane.RelayoutTasks(TRUE);
        frame.SetForegroundWindow();
        // Real input goes to the window on top, so the frame must have come forward before a test
        // plays any.
        windriver::pump_until_in_front(frame.GetSafeHwnd());
    }
    void TearDown() override { frame.DestroyWindow(); }
    // Takes client coordinates, in which the layout keeps its rectangles, to the screen
    // coordinates of real input.
    CPoint OnScreen(CPoint point)
    {
        pane.ClientToScreen(&point);
        return point;
    }
    // Enough tasks to make the page taller than the pane.
    void FillOtherPlaces()
    {
        for (int i = 0; i < 40; i++)
            pane.AddTask(other, "Place", 33100 + static_cast<UINT>(i));
        pane.RelayoutTasks(TRUE);
    }

    CommandFrame frame;
    NotingTasksPane pane;
    // The pane owns its groups; these pointers serve to reach their rectangles and states.
    CTasksPaneGroupItem* files = nullptr;
    CTasksPaneGroupItem* other = nullptr;
};

TEST_F(TasksPaneTest, GroupsAndTasksStackWithTheMetrics)
{
    CRect client;
    pane.GetClientRect(&client);
    CClientDC dc(&pane);
    CFont* pOld = dc.SelectObject(&VrxPGlobals().fontBold);
    // The caption is as high as its bold text plus the indent of 7, but at least captionHeight,
    // 25.
    const int nCaption = std::max(7 + static_cast<int>(dc.GetTextExtent(CString("File tasks")).cy), 25);
    dc.SelectObject(&VrxPGlobals().fontUnderline);
    // A task line is as high as underlined text and at least 16, whatever the task's own words
    // are.
    const int nLine = std::max(static_cast<int>(dc.GetTextExtent(CString("Wg")).cy), 16);
    dc.SelectObject(pOld);
    const int left = client.left + 8;
    const int right = client.right - 8;
    int y = client.top + 10;
    EXPECT_EQ(CRect(left, y, right, y + nCaption), files->captionRect);
    y += nCaption;
    const int nTasksTop = y;
    // taskSpacing, 4, comes once above the first task and then below each task, so the gap between
    // two tasks is 4 and not 8.
    y += 4;
    EXPECT_EQ(CRect(left + 12, y, right - 12, y + nLine), files->tasks[0]->rect);
    y += nLine + 4;
    EXPECT_EQ(CRect(left + 12, y, right - 12, y + nLine), files->tasks[1]->rect) << "no spacing before the second";
    y += nLine + 4;
    EXPECT_EQ(std::max(nLine, 10), files->tasks[2]->rect.Height()) << "a separator is at least 10 high";
    // From the separator's top: its height and 4, then the Delete line and 4, which ends the tasks
    // area.
    y += files->tasks[2]->rect.Height() + 4 + nLine + 4;
    EXPECT_EQ(CRect(left, nTasksTop, right, y), files->tasksRect);
    // groupSpacing, 15, lies between the end of one group's tasks and the next caption.
    y += 15;
    EXPECT_EQ(y, other->captionRect.top);
    EXPECT_TRUE(pane.GroupAt(2)->captionRect.IsRectEmpty()) << "a group of another page is not laid out";
}

TEST_F(TasksPaneTest, ACaptionClickCollapsesAndATaskClickPostsItsCommand)
{
    const int nOtherTop = other->captionRect.top;
    // The first group's caption stays where it is when the group folds, so this point serves for
    // both clicks.
    const CPoint caption = OnScreen(files->captionRect.CenterPoint());
    PlayInput({MoveTo(caption), PressAt(caption), ReleaseAt(caption)});
    EXPECT_TRUE(files->collapsed);
    // The click sets the collapsed flag at once, but the rectangles reach their final place with
    // the end of the animation.
    ASSERT_TRUE(windriver::pump_until([&] { return !pane.IsAnimating(*files); }, 6000));
    EXPECT_TRUE(files->tasks[0]->rect.IsRectEmpty());
    // A folded group's tasks area starts one pixel above the caption's bottom, and the next
    // caption follows after the usual 15.
    EXPECT_EQ(files->captionRect.bottom - 1, files->tasksRect.top);
    EXPECT_EQ(files->captionRect.bottom + 15, other->captionRect.top);
    EXPECT_LT(other->captionRect.top, nOtherTop);

    // Expanded again by a click of its own (not the second of a double
    // click), then a task and a disabled task clicked.
    windriver::pump_for(::GetDoubleClickTime());
    PlayInput({MoveTo(caption), PressAt(caption), ReleaseAt(caption)});
    EXPECT_FALSE(files->collapsed);
    ASSERT_TRUE(windriver::pump_until([&] { return !pane.IsAnimating(*files); }, 6000));
    EXPECT_EQ(nOtherTop, other->captionRect.top);
    const CPoint move = OnScreen(files->tasks[1]->rect.CenterPoint());
    const CPoint disabled = OnScreen(files->tasks[3]->rect.CenterPoint());
    const CPoint desktop = OnScreen(other->tasks[0]->rect.CenterPoint());
    // Three attempts in one run: Move is clicked, the disabled Delete is clicked, and Desktop is
    // pressed but released over a caption. Move alone may leave a command.
    PlayInput({MoveTo(move), PressAt(move), ReleaseAt(move), MoveTo(disabled), PressAt(disabled),
               ReleaseAt(disabled), MoveTo(desktop), PressAt(desktop), MoveTo(caption), ReleaseAt(caption)});
    // Gives a wrongly posted command time to arrive; without the wait a missing command and a late
    // one look the same.
    windriver::pump_for(100);
    EXPECT_EQ(std::vector<UINT>{33002}, frame.commands)
        << "a disabled task does nothing, nor a press released elsewhere";
}

// A click hands the task's place, command and user data to ExecuteTask.
TEST_F(TasksPaneTest, AClickedTaskGoesThroughExecuteTaskWithItsUserData)
{
    other->tasks[0]->userData = 0x1234;
    const CPoint desktop = OnScreen(other->tasks[0]->rect.CenterPoint());
    PlayInput({MoveTo(desktop), PressAt(desktop), ReleaseAt(desktop)});
    // The call to ExecuteTask and the arrival of its command are two events, so the wait is for
    // both.
    windriver::pump_until([this] { return !pane.executed.empty() && !frame.commands.empty(); });
    const std::vector<NotingTasksPane::Executed> expected = {{1, 0, 33010, 0x1234}};
    EXPECT_EQ(expected, pane.executed);
    EXPECT_EQ(std::vector<UINT>{33010}, frame.commands);
}

// A double click is one click: a caption folds once, a task runs its
// command once, even when the mouse moved a little between the clicks.
TEST_F(TasksPaneTest, ADoubleClickIsOneClick)
{
    const CPoint move = OnScreen(files->tasks[1]->rect.CenterPoint());
    const CPoint caption = OnScreen(other->captionRect.CenterPoint());
    const struct
    {
        const char* what;
        CPoint point;
        std::vector<UINT> commands;
        // State of the group other, which both cases check: the task clicked lies in files and
        // must leave it open.
        BOOL collapsed;
    } cases[] = {{"task", move, {33002}, FALSE}, {"caption", caption, {}, TRUE}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        frame.commands.clear();
        // One pixel to the side is within the system's double-click area, so the second press
        // still arrives as a double click.
        PlayInput({MoveTo(c.point), PressAt(c.point), ReleaseAt(c.point), MoveTo(c.point + CSize(1, 0)),
                   PressAt(c.point + CSize(1, 0)), ReleaseAt(c.point + CSize(1, 0))});
        ASSERT_TRUE(windriver::pump_until([&] { return !pane.IsAnimating(*other); }, 6000));
        windriver::pump_for(100);
        // A double click taken as two clicks would give 33002 twice, or fold the caption and open
        // it again.
        EXPECT_EQ(c.commands, frame.commands);
        EXPECT_EQ(c.collapsed, other->collapsed);
    }
}

// What an accessibility entry would be told and asked.
struct AccessibilitySeen
{
    std::vector<std::vector<LONG_PTR>> events;
    CVrxPAccessibleObjectRequest request = {};
    CVrxPTaskFocusRecord focus;
};
// The hooks are plain function pointers, so their lambdas can capture nothing and leave what they
// saw in this static.
AccessibilitySeen& Seen()
{
    static AccessibilitySeen seen;
    return seen;
}

// A task chosen with an accessibility entry loaded raises the focus event
// for the pane and is what the pane's WM_GETOBJECT hands the entry; without
// an entry nothing is raised and nothing answered.
TEST_F(TasksPaneTest, AChosenTaskIsTheAccessibleFocusWhenAnEntryIsLoaded)
{
    CVrxPGlobals& globals = VrxPGlobals();
    Seen() = AccessibilitySeen();
    const CPoint rename = OnScreen(files->tasks[0]->rect.CenterPoint());
    PlayInput({MoveTo(rename), PressAt(rename), ReleaseAt(rename)});
    EXPECT_EQ(0, pane.SendMessage(WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT)));

    globals.pfnOptional4 = [](DWORD dwEvent, HWND hWnd, LONG idObject, LONG idChild) {
        Seen().events.push_back({static_cast<LONG_PTR>(dwEvent), reinterpret_cast<LONG_PTR>(hWnd), idObject, idChild});
        return 0;
    };
    globals.pfnOptional2 = [](void* pRecord, void*) {
        Seen().request = *static_cast<CVrxPAccessibleObjectRequest*>(pRecord);
        Seen().focus = *static_cast<CVrxPTaskFocusRecord*>(Seen().request.focus);
        return 42;
    };
    // The click on Rename came before the entries were set, so it left no focus to report.
    EXPECT_EQ(0, pane.SendMessage(WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT))) << "no task had the focus";
    const CPoint desktop = OnScreen(other->tasks[0]->rect.CenterPoint());
    PlayInput({MoveTo(desktop), PressAt(desktop), ReleaseAt(desktop)});
    const LRESULT lAnswer = pane.SendMessage(WM_GETOBJECT, 7, static_cast<LPARAM>(OBJID_CLIENT));
    const LRESULT lWindow = pane.SendMessage(WM_GETOBJECT, 7, static_cast<LPARAM>(OBJID_WINDOW));
    // The hooks are global and would reach later tests, so they are taken out before the results
    // are checked.
    globals.pfnOptional4 = nullptr;
    globals.pfnOptional2 = nullptr;

    const std::vector<std::vector<LONG_PTR>> expected = {
        {EVENT_OBJECT_FOCUS, reinterpret_cast<LONG_PTR>(pane.GetSafeHwnd()), OBJID_CLIENT, CHILDID_SELF}};
    EXPECT_EQ(expected, Seen().events);
    EXPECT_EQ(42, lAnswer);
    EXPECT_EQ(0, lWindow) << "only the client object is answered";
    EXPECT_EQ(&pane, Seen().request.window);
    EXPECT_EQ(7u, Seen().request.flags);
    EXPECT_EQ(2, Seen().request.kind);
    EXPECT_EQ(1, Seen().focus.group);
    EXPECT_EQ(0, Seen().focus.task);
    EXPECT_EQ(CString("Desktop"), Seen().focus.text);
}

// The tasks take their commands' states from the owner's update handlers:
// a disabled one does nothing when clicked, and a text up to its TAB
// replaces the task's.
TEST_F(TasksPaneTest, TasksFollowTheirCommandsUpdateHandlers)
{
    // Rename is turned off, Delete on, and Move is left without a handler.
    frame.states = {{33001, FALSE}, {33003, TRUE}};
    frame.texts[33010] = "Home\tCtrl+H";
    // FALSE leaves commands without a handler as they are; the later TRUE asks for them to be
    // disabled.
    pane.SendMessage(WM_IDLEUPDATECMDUI, FALSE);
    EXPECT_FALSE(files->tasks[0]->enabled);
    EXPECT_TRUE(files->tasks[1]->enabled) << "no handler, and none asked for";
    EXPECT_TRUE(files->tasks[3]->enabled);
    // The part after the TAB is the shortcut as menus write it and does not become part of the
    // task's text.
    EXPECT_EQ(CString("Home"), other->tasks[0]->text);

    const CPoint rename = OnScreen(files->tasks[0]->rect.CenterPoint());
    const CPoint remove = OnScreen(files->tasks[3]->rect.CenterPoint());
    PlayInput({MoveTo(rename), PressAt(rename), ReleaseAt(rename), MoveTo(remove), PressAt(remove),
               ReleaseAt(remove)});
    // Rename is clicked first, so if it had run, its command would be in the list before Delete's.
    windriver::pump_until([this] { return !frame.commands.empty(); });
    EXPECT_EQ(std::vector<UINT>{33003}, frame.commands);

    // Asked to disable what has no handler: the unhandled tasks grey, and
    // a system command is left alone.
    CTasksPaneTaskItem* pSystem = pane.AddTask(other, "Close", SC_CLOSE);
    frame.states = {{33001, TRUE}};
    pane.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(files->tasks[0]->enabled);
    EXPECT_FALSE(files->tasks[1]->enabled);
    EXPECT_FALSE(files->tasks[3]->enabled);
    EXPECT_TRUE(pSystem->enabled);
}

// After its tasks the pane brings its own controls up to date as any
// docking pane does: a hosted push button follows its command's handler.
TEST_F(TasksPaneTest, AHostedButtonFollowsItsCommandsUpdateHandlerToo)
{
    CWnd button;
    ASSERT_TRUE(button.CreateEx(0, "BUTTON", "Search", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 0, 80, 24),
                                &pane, 33030));
    ASSERT_NE(nullptr, pane.AddWindow(other, button.GetSafeHwnd(), 24));
    pane.RelayoutTasks(TRUE);
    // The button starts enabled, so FALSE comes first and both passes have to change something.
    for (const BOOL bEnabled : {FALSE, TRUE})
    {
        frame.states = {{33030, bEnabled}};
        pane.SendMessage(WM_IDLEUPDATECMDUI, FALSE);
        // IsWindowEnabled may return any nonzero value for yes, so it is reduced to TRUE or FALSE
        // before the comparison.
        EXPECT_EQ(bEnabled, button.IsWindowEnabled() != FALSE);
    }
    button.DestroyWindow();
    pane.RelayoutTasks(TRUE);
}

// A press on the pane's caption moves it as any docking pane's does, at
// once even where the frames' panes drag with markers; a drag started
// among the tasks leaves it where it is.
TEST_F(TasksPaneTest, TheCaptionMovesThePaneAtOnceAndTheTasksAreaDoesNot)
{
    CRect rectWindow;
    pane.GetWindowRect(&rectWindow);
    // Six pixels below the window's top edge, in the middle of its width; the next lines make sure
    // that this is caption and not a button.
    const CPoint caption(rectWindow.CenterPoint().x, rectWindow.top + 6);
    ASSERT_EQ(pane.GetSafeHwnd(), ::WindowFromPoint(caption));
    ASSERT_EQ(nullptr, pane.CaptionButtonAtPoint(caption)) << "on the caption itself";
    CRect client;
    pane.GetClientRect(&client);
    // Twenty pixels below the last group: still in the client area but on no task or caption.
    const CPoint below(client.CenterPoint().x, other->tasksRect.bottom + 20);
    ASSERT_TRUE(client.PtInRect(below));
    const CPoint tasksArea = OnScreen(below);
    CRect rectFrame;
    frame.GetClientRect(&rectFrame);
    frame.ClientToScreen(&rectFrame);
    const CPoint middle = rectFrame.CenterPoint();
    CVrxPFrameBarManager* pManager = CVrxPDockingUtils::LocateBarManager(&frame);
    ASSERT_NE(nullptr, pManager);
    BOOL bMarkers = FALSE;
    // A short move of 10 pixels starts the drag before the long one to the middle of the frame.
    // The observer looks while the button is still down, when markers would show.
    const auto Drag = [&](CPoint from) {
        PlayInput({MoveTo(from), PressAt(from), MoveTo(from + CSize(10, 10)), MoveTo(middle), Wait(),
                   Observe([&] { bMarkers = bMarkers || pManager->IsSmartDockingGuideShown(); }), ReleaseAt(middle),
                   Wait()});
    };
    // The dock style is static, so the old value is put back before the checks and later tests do
    // not see the change.
    const int nGlobal = CVrxPFrameBarManager::GetGlobalDockStyle();
    CVrxPFrameBarManager::SetGlobalDockStyle(CVrxPFrameBarManager::smartMarkersStyle);
    Drag(tasksArea);
    // Read before the second drag, which is meant to float the pane and would hide the result of
    // the first.
    const BOOL bMovedByTasksArea = pane.IsFloating();
    Drag(caption);
    CVrxPFrameBarManager::SetGlobalDockStyle(nGlobal);
    EXPECT_FALSE(bMovedByTasksArea) << "the tasks area is no handle";
    EXPECT_TRUE(pane.IsFloating()) << "dragged off by its caption";
    EXPECT_FALSE(bMarkers) << "moved at once, without markers";
}

// The hand shows over an enabled task with a command and over a caption
// that collapses its group; nowhere else.
TEST_F(TasksPaneTest, TheHandShowsOverTasksThatActAndCaptionsThatCollapse)
{
    const HCURSOR hHand = VrxPHandCursor();
    ASSERT_NE(nullptr, hHand);
    const struct
    {
        const char* place;
        CPoint point;
        bool hand;
    } cases[] = {
        {"task", files->tasks[0]->rect.CenterPoint(), true},
        {"disabled task", files->tasks[3]->rect.CenterPoint(), false},
        {"caption", files->captionRect.CenterPoint(), true},
        {"below the groups", CPoint(other->tasksRect.CenterPoint().x, other->tasksRect.bottom + 20), false},
    };
    for (const auto& c : cases)
    {
        const CPoint point = OnScreen(c.point);
        // Two moves, one pixel apart, so the pointer really moves onto the place and the cursor is
        // set again even if it was there already.
        PlayInput({MoveTo(point + CSize(0, 1)), MoveTo(point)});
        EXPECT_EQ(c.hand, ::GetCursor() == hHand) << c.place;
    }
    pane.collapsibleGroups = FALSE;
    const CPoint caption = OnScreen(files->captionRect.CenterPoint());
    PlayInput({MoveTo(caption + CSize(0, 1)), MoveTo(caption)});
    EXPECT_NE(hHand, ::GetCursor()) << "a caption that cannot collapse";
}

// A window hosted in the pane whose control holds the focus gets the
// pane's OK and Cancel, as in a dialog; Cancel then leaves it for the frame.
TEST_F(TasksPaneTest, OkAndCancelGoToTheHostedWindowHoldingTheFocus)
{
    class CommandSink : public CWnd
    {
    public:
        std::vector<WPARAM> commands;

    protected:
        // Only commands, not the edit's notifications.
        BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
        {
            if (lParam == 0)
                commands.push_back(wParam);
            return TRUE;
        }
    };
    CommandSink sink;
    // The nesting matters: the edit takes the focus, but the sink is the pane's direct child and
    // gets the commands.
    ASSERT_TRUE(sink.CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 30), &pane, 78));
    CWnd edit;
    ASSERT_TRUE(edit.CreateEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 90, 20), &sink, 79));

    // The pane's hook runs although no hosted window holds the focus; there is just no window to
    // pass OK on to.
    pane.SendMessage(WM_COMMAND, IDOK);
    EXPECT_TRUE(sink.commands.empty()) << "the focus is elsewhere";
    EXPECT_EQ(1, pane.oks) << "through the overridable hook";
    edit.SetFocus();
    pane.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(std::vector<WPARAM>{IDOK}, sink.commands);
    EXPECT_EQ(edit.GetSafeHwnd(), ::GetFocus());
    pane.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ((std::vector<WPARAM>{IDOK, IDCANCEL}), sink.commands);
    const HWND hFocus = ::GetFocus();
    EXPECT_FALSE(::IsChild(pane.GetSafeHwnd(), hFocus)) << "the focus left the pane";
    // The frame may pass the focus on to one of its own children, so either counts; the line above
    // has ruled out the pane's children.
    EXPECT_TRUE(hFocus == frame.GetSafeHwnd() || ::IsChild(frame.GetSafeHwnd(), hFocus)) << "for the frame";
}

// Without animation a collapse is done by the time the click is handled.
TEST_F(TasksPaneTest, WithoutAnimationACollapseIsImmediate)
{
    pane.animation = FALSE;
    const CPoint caption = OnScreen(files->captionRect.CenterPoint());
    PlayInput({MoveTo(caption), PressAt(caption), ReleaseAt(caption)});
    EXPECT_TRUE(files->collapsed);
    // Checked without pumping messages: a started animation would still be running here.
    EXPECT_FALSE(pane.IsAnimating(*files));
    EXPECT_TRUE(files->tasks[0]->rect.IsRectEmpty());
}

// A child window as a task: placed in the flow by the metrics, kept by its
// page and its open group, and neither painted over nor clicked as a task.
TEST_F(TasksPaneTest, AHostedWindowTakesItsPlaceAndGoesWithItsGroupAndPage)
{
    pane.animation = FALSE;
    CWnd edit;
    // Created without WS_VISIBLE, so it is the layout that has to show it.
    ASSERT_TRUE(edit.CreateEx(0, "EDIT", "hosted", WS_CHILD | WS_BORDER, CRect(0, 0, 10, 10), &pane, 77));
    CTasksPaneTaskItem* pHosted = pane.AddWindow(other, edit.GetSafeHwnd(), 40);
    ASSERT_NE(nullptr, pHosted);
    EXPECT_EQ(nullptr, pane.AddWindow(other, NULL, 40));
    pane.AddTask(other, "After", 33020);
    pane.RelayoutTasks(TRUE);

    const CTasksPaneTaskItem& desktop = *other->tasks[0];
    const CTasksPaneTaskItem& after = *other->tasks[2];
    // The spacing of 4 and then the height of 40 given to AddWindow, which replaces the edit's own
    // 10 pixels.
    const CRect expected(desktop.rect.left, desktop.rect.bottom + 4, desktop.rect.right, desktop.rect.bottom + 44);
    EXPECT_EQ(expected, pHosted->rect) << "indented as tasks are, spaced by the task spacing";
    // With Desktop's bottom at 100 the window covers 104 to 144 and After starts at 152.
    EXPECT_EQ(pHosted->rect.bottom + 4 + 4, after.rect.top) << "the window's spacing, then the next task's";
    const auto Placed = [&] {
        CRect rect;
        edit.GetWindowRect(&rect);
        pane.ScreenToClient(&rect);
        return rect;
    };
    EXPECT_TRUE(edit.IsWindowVisible());
    EXPECT_EQ(pHosted->rect, Placed());
    EXPECT_EQ(nullptr, pane.TaskAtPoint(pHosted->rect.CenterPoint()));

    // The steps build on each other: the second undoes the first, the fourth returns from the page
    // of the third, and the last leaves the item hidden for the check after the loop.
    const struct
    {
        const char* step;
        std::function<void()> act;
        BOOL shown;
    } steps[] = {
        {"group collapsed", [&] { other->collapsed = TRUE; pane.RelayoutTasks(TRUE); }, FALSE},
        {"group expanded", [&] { other->collapsed = FALSE; pane.RelayoutTasks(TRUE); }, TRUE},
        {"another page", [&] { pane.ShowPage(1); }, FALSE},
        {"back on its page", [&] { pane.GoBack(); }, TRUE},
        {"task hidden", [&] { pHosted->visible = FALSE; pane.RelayoutTasks(TRUE); }, FALSE},
    };
    for (const auto& step : steps)
    {
        step.act();
        EXPECT_EQ(step.shown, edit.IsWindowVisible()) << step.step;
    }
    EXPECT_EQ(desktop.rect.bottom + 4, after.rect.top) << "an invisible window takes no room";
    edit.DestroyWindow();
    pane.RelayoutTasks(TRUE);
}

TEST_F(TasksPaneTest, TallContentScrollsByTheWheelAndTheBarCodes)
{
    FillOtherPlaces();
    const CVrxPTasksPaneScroll& scroll = pane.GetScroll();
    ASSERT_GT(scroll.maximum, 0);
    EXPECT_TRUE(pane.UpButtonRect().IsRectEmpty()) << "nothing above yet";
    EXPECT_FALSE(pane.DownButtonRect().IsRectEmpty());
    // The tasks area ends one pixel above this button but starts right at the bottom of the upper
    // one, as checked further down.
    EXPECT_EQ(pane.DownButtonRect().top - 1, pane.TasksArea().bottom);
    const int nTop = files->captionRect.top;

    // The high word is the wheel distance: -240 is two notches towards the user, and a notch is
    // one line.
    pane.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-240)), 0);
    EXPECT_EQ(2, scroll.position);
    EXPECT_FALSE(pane.UpButtonRect().IsRectEmpty());
    EXPECT_EQ(pane.UpButtonRect().bottom, pane.TasksArea().top);
    EXPECT_LT(files->captionRect.top, nTop) << "the content moved up";

    pane.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    // The last position still keeps a full page in view, and a line further down from here must
    // not move past it.
    EXPECT_EQ(scroll.maximum - scroll.page + 1, scroll.position);
    EXPECT_TRUE(pane.DownButtonRect().IsRectEmpty()) << "nothing below any more";
    pane.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(scroll.maximum - scroll.page + 1, scroll.position);

    // With its content cut to fit, the pane stops scrolling.
    pane.SendMessage(WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(0, scroll.position);
    // Leaves Desktop alone in the group, so the whole page fits again.
    other->tasks.resize(1);
    pane.RelayoutTasks(TRUE);
    EXPECT_EQ(0, scroll.maximum);
    EXPECT_TRUE(pane.DownButtonRect().IsRectEmpty());
}

// Scrolled to the bottom, the last task shows whole inside the tasks area,
// with the navigation toolbar above it or not, by buttons or a bar; paging
// down gets there too.
TEST_F(TasksPaneTest, TheEndOfTheContentIsReachable)
{
    // No margin below the last task: nothing but the layout itself can
    // bring it into view.
    pane.verticalMargin = 0;
    FillOtherPlaces();
    struct Case
    {
        BOOL bToolBar;
        BOOL bButtons;
    };
    // Both ways of scrolling are tried with and without the toolbar, because the toolbar and the
    // scroll buttons take height from the area in which the last task must fit.
    for (const Case c : {Case{FALSE, TRUE}, Case{TRUE, TRUE}, Case{FALSE, FALSE}, Case{TRUE, FALSE}})
    {
        SCOPED_TRACE(testing::Message() << "toolbar " << c.bToolBar << ", buttons " << c.bButtons);
        pane.navigationToolBar = c.bToolBar;
        pane.scrollButtons = c.bButtons;
        pane.SendMessage(WM_VSCROLL, SB_TOP, 0);
        pane.RelayoutTasks(TRUE);
        EXPECT_EQ(!c.bToolBar, pane.ToolBarRect().IsRectEmpty());
        const CVrxPTasksPaneScroll& scroll = pane.GetScroll();
        ASSERT_GT(scroll.maximum, 0);
        // The limit of 40 rounds keeps the loop finite even if paging made no progress.
        for (int i = 0; i < 40 && scroll.CanScrollDown(); i++)
            pane.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
        const CRect area = pane.TasksArea();
        const CRect last = other->tasks.back()->rect;
        EXPECT_LE(last.bottom, area.bottom) << "the last task is cut off";
        // Both edges are checked: a last task scrolled past the top would also be out of view.
        EXPECT_GE(last.top, area.top);
        EXPECT_GE(area.top, pane.ToolBarRect().bottom);
        const int nPaged = scroll.position;
        pane.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
        EXPECT_EQ(nPaged, scroll.position) << "paging down stops where the bottom is";
    }
}

// The pane's own font sets the scroll line: a taller font makes fewer,
// longer lines of the same content; without one the default GUI font
// comes back.
TEST_F(TasksPaneTest, ThePanesFontSetsTheScrollLine)
{
    FillOtherPlaces();
    const LRESULT nDefaultFont = reinterpret_cast<LRESULT>(::GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_EQ(nDefaultFont, pane.SendMessage(WM_GETFONT));
    const int nDefaultMaximum = pane.GetScroll().maximum;
    ASSERT_GT(nDefaultMaximum, 0);
    CFont tall;
    ASSERT_TRUE(tall.CreatePointFont(360, "Arial"));
    // WM_SETFONT does not hand over ownership. The font is a local, so the pane is given the
    // default back at the end while the font still exists.
    pane.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(tall.GetSafeHandle()), TRUE);
    EXPECT_EQ(reinterpret_cast<LRESULT>(tall.GetSafeHandle()), pane.SendMessage(WM_GETFONT));
    EXPECT_LT(pane.GetScroll().maximum, nDefaultMaximum);
    pane.SendMessage(WM_SETFONT, 0, TRUE);
    // Back to the same maximum as before: the line height follows the default font again and
    // nothing of the tall one is kept.
    EXPECT_EQ(nDefaultMaximum, pane.GetScroll().maximum);
    EXPECT_EQ(nDefaultFont, pane.SendMessage(WM_GETFONT));
}

TEST_F(TasksPaneTest, RestingOnTheDownButtonScrollsUntilThePointerLeaves)
{
    FillOtherPlaces();
    const CVrxPTasksPaneScroll& scroll = pane.GetScroll();
    const CPoint down = OnScreen(pane.DownButtonRect().CenterPoint());
    const CPoint away = OnScreen(files->captionRect.CenterPoint());
    // The pointer rests and never presses; hovering alone must scroll.
    PlayInput({MoveTo(down), Wait(), Wait(), Wait()});
    // Position 2 takes a second step, so this tells repeated scrolling from a single one.
    EXPECT_TRUE(windriver::pump_until([&] { return scroll.position >= 2; }, 3000));
    PlayInput({MoveTo(away), Wait(), Wait()});
    const int nStopped = scroll.position;
    windriver::pump_for(300);
    EXPECT_EQ(nStopped, scroll.position) << "no scrolling once the pointer left";
}

TEST_F(TasksPaneTest, PagesShowTheirOwnGroupsAndABadPageIsIgnored)
{
    pane.ShowPage(1);
    EXPECT_EQ(1, pane.CurrentPage());
    EXPECT_FALSE(pane.GroupAt(2)->captionRect.IsRectEmpty());
    // The rectangle belongs to a group of page 0. Whatever it holds now, a hit there must not find
    // a task that is out of sight.
    EXPECT_EQ(nullptr, pane.TaskAtPoint(files->tasks[0]->rect.CenterPoint()));
    pane.ShowPage(7);
    pane.ShowPage(-1);
    EXPECT_EQ(1, pane.CurrentPage());
    // The page menu is made again with the change: every page, the shown
    // one checked.
    const HMENU hMenu = pane.PageMenu();
    ASSERT_NE(HMENU(NULL), hMenu);
    ASSERT_EQ(pane.CountPages(), ::GetMenuItemCount(hMenu));
    for (int i = 0; i < pane.CountPages(); i++)
    {
        char text[64] = {};
        ::GetMenuStringA(hMenu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(pane.PageNames()[static_cast<size_t>(i)], text);
        EXPECT_EQ(i == 1, (::GetMenuState(hMenu, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) != 0) << i;
    }
}

// A hosted window of the page left goes out of sight with the page.
TEST_F(TasksPaneTest, SwitchingEntriesHidesTheOldPagesWindowsAndNothingForTheSamePage)
{
    CWnd edit;
    ASSERT_TRUE(edit.CreateEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &pane, 4001));
    pane.AddWindow(files, edit.GetSafeHwnd(), 20);
    pane.RelayoutTasks(TRUE);
    ASSERT_TRUE(edit.IsWindowVisible());
    pane.ShowPage(1);
    EXPECT_FALSE(edit.IsWindowVisible());
    pane.GoBack();
    EXPECT_TRUE(edit.IsWindowVisible());
    // Between two entries of one page nothing is laid out or hidden again.
    pane.ShowPage(1);
    ::ShowWindow(edit.GetSafeHwnd(), SW_SHOWNOACTIVATE);
    // The edit was just shown by hand although its page is not the current one. A switch that laid
    // out or hid windows would take it away again.
    const int nPosition = pane.GetHistory().Position();
    pane.SwitchToHistoryEntry(nPosition, nPosition);
    EXPECT_TRUE(edit.IsWindowVisible());
    edit.DestroyWindow();
}

TEST_F(TasksPaneTest, NavigationCommandsMoveThroughTheHistory)
{
    EXPECT_EQ(CString("Tasks"), pane.GetCaption());
    EXPECT_EQ(CString("Tasks"), WindowText(pane)) << "several pages show the pane's caption";
    pane.AppendPage("Third");
    // Plays a command with a menu choice: nChosen is the index that the popup would leave, or -1
    // for none. The index is reset afterwards so that one call cannot affect the next.
    const auto Command = [this](UINT nId, int nChosen) {
        SCOPED_TRACE(testing::Message() << nId << " " << nChosen);
        // As when the choice comes from the history button's menu.
        pane.NavigationToolBar().backButton->arrowClicked = TRUE;
        pane.NavigationToolBar().forwardButton->arrowClicked = TRUE;
        CVrxPPopupMenuBar::lastChosenIndex = nChosen;
        pane.SendMessage(WM_COMMAND, nId, 0);
        // A disabled command does not run and leaves the index.
        CVrxPPopupMenuBar::lastChosenIndex = -1;
    };
    // The page menu's chosen item names the page; one beyond the pages,
    // or none, is ignored.
    Command(CVrxPTasksPane::idOtherPanes, 2);
    // Sent directly and not through Command, which resets the index itself and would hide whether
    // the pane does.
    CVrxPPopupMenuBar::lastChosenIndex = 1;
    pane.SendMessage(WM_COMMAND, CVrxPTasksPane::idOtherPanes, 0);
    EXPECT_EQ(-1, CVrxPPopupMenuBar::lastChosenIndex) << "a chosen index is used once";
    Command(CVrxPTasksPane::idOtherPanes, 3);
    Command(CVrxPTasksPane::idOtherPanes, -1);
    Command(CVrxPTasksPane::idOtherPanes, 0x7FFFFFFF);
    // Page 2 and then page 1 were chosen; 3, -1 and 0x7FFFFFFF left no entry.
    EXPECT_EQ((std::vector<int>{0, 2, 1}), pane.GetHistory().Entries());
    EXPECT_FALSE(pane.GroupAt(2)->captionRect.IsRectEmpty()) << "page 1's group is laid out";
    // Filled beforehand, so the check also shows that the list is replaced and not added to.
    std::vector<CString> names{"left over"};
    pane.CollectBackPageNames(names);
    EXPECT_EQ((std::vector<CString>{"Third", "Tasks"}), names);

    // The back menu's second entry is two steps back; its entries beyond
    // the history are ignored.
    Command(CVrxPTasksPane::idBack, 1);
    EXPECT_EQ(0, pane.GetHistory().Position());
    Command(CVrxPTasksPane::idBack, 0);
    Command(CVrxPTasksPane::idBack, -1);
    EXPECT_EQ(0, pane.GetHistory().Position());
    pane.CollectForwardPageNames(names);
    EXPECT_EQ((std::vector<CString>{"Third", "Second"}), names);
    Command(CVrxPTasksPane::idForward, 5);
    EXPECT_EQ(0, pane.GetHistory().Position());
    // No chosen entry means one step: from position 0 to 1, which holds page 2.
    Command(CVrxPTasksPane::idForward, -1);
    EXPECT_EQ(2, pane.CurrentPage());
    Command(CVrxPTasksPane::idForward, 0);
    EXPECT_EQ(1, pane.CurrentPage());
    Command(CVrxPTasksPane::idHome, -1);
    // Home is a page shown like any other, so page 0 is added at the end and the way back to the
    // others stays.
    EXPECT_EQ((std::vector<int>{0, 2, 1, 0}), pane.GetHistory().Entries());
    EXPECT_EQ(0, pane.CurrentPage());
    EXPECT_FALSE(files->captionRect.IsRectEmpty());
}

// Docked with several pages, the caption carries Back and Forward at its
// left and the page menu's button; their clicks navigate.
TEST_F(TasksPaneTest, TheDockedCaptionsButtonsFollowAndDriveTheHistory)
{
    CVrxPMiniFrameTitleButton* pBack = pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitBack);
    CVrxPMiniFrameTitleButton* pForward = pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitForward);
    CVrxPMiniFrameTitleButton* pMenu = pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitMenuButton);
    ASSERT_NE(nullptr, pBack);
    ASSERT_NE(nullptr, pForward);
    ASSERT_NE(nullptr, dynamic_cast<CVrxPMiniFrameTitleMenuButton*>(pMenu));
    EXPECT_FALSE(static_cast<CVrxPMiniFrameTitleMenuButton*>(pMenu)->plainPopup);
    EXPECT_TRUE(pBack->leftSide && pForward->leftSide);
    EXPECT_FALSE(pBack->hidden || pForward->hidden || pMenu->hidden) << "two pages show the buttons";
    // The second page makes the buttons visible, but the history holds one entry so far and
    // neither direction is open.
    EXPECT_FALSE(pBack->enabled || pForward->enabled);

    pane.ShowPage(1);
    EXPECT_TRUE(pBack->enabled);
    EXPECT_FALSE(pForward->enabled);
    // Calls the handler directly, so this part does not depend on the mouse or on where the button
    // lies.
    pane.OnCaptionButtonClick(CVrxPMiniFrameTitleButton::hitBack);
    EXPECT_EQ(0, pane.CurrentPage());
    EXPECT_FALSE(pBack->enabled);
    EXPECT_TRUE(pForward->enabled);
    pane.OnCaptionButtonClick(CVrxPMiniFrameTitleButton::hitForward);
    EXPECT_EQ(1, pane.CurrentPage());
    EXPECT_EQ((std::vector<int>{0, 1}), pane.GetHistory().Entries()) << "the history itself is unchanged";
}

// Painting the caption settles Back and Forward from the history, whatever
// their flags said before.
TEST_F(TasksPaneTest, TheCaptionIsDrawnWithTheHistorysButtonStates)
{
    CVrxPMiniFrameTitleButton* pBack = pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitBack);
    CVrxPMiniFrameTitleButton* pForward = pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitForward);
    ASSERT_NE(nullptr, pBack);
    ASSERT_NE(nullptr, pForward);
    const struct
    {
        std::function<void()> step;
        BOOL bBack;
        BOOL bForward;
    } cases[] = {
        {[] {}, FALSE, FALSE},
        {[this] { pane.ShowPage(1); }, TRUE, FALSE},
        {[this] { pane.GoBack(); }, FALSE, TRUE},
    };
    for (const auto& c : cases)
    {
        c.step();
        // Both flags are set to the opposite of what the history says, so the paint has to correct
        // them.
        pBack->enabled = !c.bBack;
        pForward->enabled = !c.bForward;
        // RDW_FRAME includes the non-client area, where the caption is, and RDW_UPDATENOW paints
        // it before the call returns.
        pane.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(c.bBack, pBack->enabled) << "history position " << pane.GetHistory().Position();
        EXPECT_EQ(c.bForward, pForward->enabled) << "history position " << pane.GetHistory().Position();
    }
}

// The same with real clicks on the docked caption's buttons.
TEST_F(TasksPaneTest, TheDockedCaptionsButtonsTakeRealClicks)
{
    pane.ShowPage(1);
    windriver::pump_until_painted(frame);
    const auto Click = [this](int nHitCode) {
        CVrxPMiniFrameTitleButton* pButton = pane.FindCaptionButton(nHitCode);
        ASSERT_NE(nullptr, pButton);
        CRect rectWindow;
        pane.GetWindowRect(&rectWindow);
        // The button's rectangle counts from the window's corner, as the caption lies outside the
        // client area.
        const CPoint point = pButton->GetRect().CenterPoint() + rectWindow.TopLeft();
        ASSERT_EQ(pane.GetSafeHwnd(), ::WindowFromPoint(point)) << "nothing covers button " << nHitCode;
        PlayInput({MoveTo(point), PressAt(point), ReleaseAt(point), Wait()});
    };
    Click(CVrxPMiniFrameTitleButton::hitBack);
    ASSERT_TRUE(windriver::pump_until([this] { return pane.CurrentPage() == 0; }));
    EXPECT_TRUE(pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitForward)->enabled);
    Click(CVrxPMiniFrameTitleButton::hitBack);
    // Nothing is expected to happen, so there is no event to wait for and a fixed time has to do.
    windriver::pump_for(100);
    EXPECT_EQ(0, pane.GetHistory().Position()) << "a disabled Back takes no click";
    Click(CVrxPMiniFrameTitleButton::hitForward);
    ASSERT_TRUE(windriver::pump_until([this] { return pane.CurrentPage() == 1; }));
    EXPECT_EQ((std::vector<int>{0, 1}), pane.GetHistory().Entries());
    // The pane holds the mouse while a caption button under it is hot, and
    // gives it back once the pointer is off the buttons.
    CRect rectFrame;
    frame.GetWindowRect(&rectFrame);
    PlayInput({MoveTo(CPoint(rectFrame.right - 30, rectFrame.bottom - 30))});
    EXPECT_TRUE(windriver::pump_until([] { return CWnd::GetCapture() == nullptr; }))
        << "the caption gave its capture back";
}

// A page change while a caption is hot clears the hot items; the capture
// taken for them goes too, or the pane would keep every later press.
TEST_F(TasksPaneTest, APageChangeUnderTheMouseLeavesNoCaptureBehind)
{
    const CPoint caption = OnScreen(files->captionRect.CenterPoint());
    PlayInput({MoveTo(caption), Wait()});
    ASSERT_EQ(files, pane.hotGroup);
    ASSERT_EQ(&pane, CWnd::GetCapture()) << "a hot caption holds the capture";
    // The mouse does not move here, so no mouse message can clear the hot group; the page change
    // has to.
    pane.ShowPage(1);
    EXPECT_EQ(nullptr, pane.hotGroup);
    EXPECT_EQ(nullptr, CWnd::GetCapture());
    CRect rectWindow;
    pane.GetWindowRect(&rectWindow);
    const CPoint back = pane.FindCaptionButton(CVrxPMiniFrameTitleButton::hitBack)->GetRect().CenterPoint() +
                        rectWindow.TopLeft();
    PlayInput({MoveTo(back), PressAt(back), ReleaseAt(back), Wait()});
    EXPECT_TRUE(windriver::pump_until([this] { return pane.CurrentPage() == 0; })) << "the caption's Back takes the click";
}

// A menu or dialog opening while a task or caption is hot takes the mouse
// away: the item shows as a full repaint draws it, no longer hot.
TEST_F(TasksPaneTest, CancelModeDrawsTheHotItemPlainAgain)
{
    // One task and one caption, as the pane keeps the two in different members, hotTask and
    // hotGroup.
    for (const CRect& rect : {files->tasks[0]->rect, other->captionRect})
    {
        const CPoint at = OnScreen(rect.CenterPoint());
        PlayInput({MoveTo(at), Wait()});
        ASSERT_TRUE(pane.hotTask != nullptr || pane.hotGroup != nullptr);
        CRect screen = rect;
        pane.ClientToScreen(&screen);
        const std::vector<DWORD> hot = windriver::pump_until_settled(screen);
        // As a menu opening: the pane is cancelled, the menu holds the mouse.
        pane.SendMessage(WM_CANCELMODE);
        EXPECT_NE(&pane, CWnd::GetCapture());
        // With the capture at the frame the pointer, still over the item, does not make it hot
        // again.
        frame.SetCapture();
        const std::vector<DWORD> cancelled = windriver::pump_until_settled(screen);
        // A complete repaint gives the picture to compare with: if WM_CANCELMODE had cleared the
        // state without repainting the item, the two would differ.
        pane.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        const std::vector<DWORD> repainted = windriver::pump_until_settled(screen);
        ::ReleaseCapture();
        // Guards the next check: if hot and plain looked alike, equal pictures would prove
        // nothing.
        EXPECT_NE(hot, repainted) << "a hot item looks different";
        EXPECT_EQ(repainted, cancelled);
    }
}

TEST_F(TasksPaneTest, ASinglePageHidesTheCaptionsNavigationButtons)
{
    CVrxPTasksPane single;
    ASSERT_TRUE(single.Create("Single", &frame, CSize(180, 200), TRUE, 201, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT,
                              32, 15));
    frame.PlaceBarDocked(&single);
    ASSERT_TRUE(single.IsDocked());
    for (const int nHitCode : {23, 24, 25})
        EXPECT_TRUE(single.FindCaptionButton(nHitCode)->hidden) << nHitCode;
    EXPECT_EQ(CString("Single"), WindowText(single));
    // The second page is enough to bring the buttons in; no repaint or page change is asked for.
    single.AppendPage("More");
    for (const int nHitCode : {23, 24, 25})
        EXPECT_FALSE(single.FindCaptionButton(nHitCode)->hidden) << nHitCode;
    single.DestroyWindow();
}

TEST_F(TasksPaneTest, CommandUpdatesFollowTheHistory)
{
    const auto Enabled = [this](UINT nId) {
        // DoUpdate sends the update through the pane's handlers; its result says that one took it,
        // and the noted value says what it decided.
        NotedCmdUI state;
        state.m_nID = nId;
        EXPECT_TRUE(state.DoUpdate(&pane, TRUE));
        return state.enabled;
    };
    EXPECT_FALSE(Enabled(CVrxPTasksPane::idBack));
    EXPECT_FALSE(Enabled(CVrxPTasksPane::idForward));
    pane.ShowPage(1);
    EXPECT_TRUE(Enabled(CVrxPTasksPane::idBack));
    EXPECT_FALSE(Enabled(CVrxPTasksPane::idForward));
    pane.GoBack();
    EXPECT_FALSE(Enabled(CVrxPTasksPane::idBack));
    EXPECT_TRUE(Enabled(CVrxPTasksPane::idForward));
}

// Adds a workspace with the current version numbers and clears the stored values of this profile,
// so an earlier run leaves nothing to read.
class TasksPaneRegistryTest : public TasksPaneTest
{
protected:
    static constexpr const char profile[] = "TasksPaneTest";
    void SetUp() override
    {
        TasksPaneTest::SetUp();
        workspace = std::make_unique<CVrxPWorkspace>();
        // These numbers decide what a restore reads: with the current ones the whole value, with 6
        // and 2 in the first test the docking part.
        workspace->storedMajor = CVrxPWorkspace::storedMajorVersion;
        workspace->storedMinor = CVrxPWorkspace::storedMinorVersion;
        CVrxPRegistryHolder holder;
        holder.Open(FALSE, FALSE).RemoveKey(VrxPBuildRegistryPath(CVrxPTasksPane::registrySection, profile), FALSE);
    }
    CString Key(int nBarId) const
    {
        return CVrxPTasksPaneState::KeyName(VrxPBuildRegistryPath(CVrxPTasksPane::registrySection, profile), nBarId);
    }
    // Reads the raw bytes back without the pane, so the tests can compare and damage them. Empty
    // when the key or the value cannot be read.
    std::vector<BYTE> StoredValue(int nBarId)
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, TRUE);
        BYTE* pData = nullptr;
        UINT nSize = 0;
        if (!registry.OpenKey(Key(nBarId)) || !registry.ReadBinary(CVrxPTasksPaneState::valueName, pData, nSize))
            return {};
        // ReadBinary hands over an array for the caller to free; the unique_ptr does it even if
        // the copy throws.
        std::unique_ptr<BYTE[]> data(pData);
        return std::vector<BYTE>(pData, pData + nSize);
    }
    void TearDown() override
    {
        TasksPaneTest::TearDown();
        workspace.reset();
    }
    std::unique_ptr<CVrxPWorkspace> workspace;
};

TEST_F(TasksPaneRegistryTest, SettingsComeBackWithMetricsPageNamesAndCaption)
{
    pane.AppendPage("Third");
    pane.ShowPage(2);
    pane.SetWindowText("Renamed");
    // The index -1 stands for none, so the key carries the bar id alone.
    ASSERT_TRUE(pane.StoreToRegistry(profile, 200, -1));
    const std::vector<BYTE> stored = StoredValue(200);
    CVrxPTasksPaneState expected;
    ASSERT_TRUE(expected.Read(stored.data(), static_cast<UINT>(stored.size()), TRUE, TRUE));
    // The fixture's metrics in stored order, with -1 for captionIndentH, which it does not set.
    EXPECT_EQ((std::array<int, 9>{10, 8, 15, 25, -1, 7, 12, 5, 4}), expected.metrics);
    EXPECT_EQ(2, expected.page);
    EXPECT_EQ((std::vector<CString>{"Tasks", "Second", "Third"}), expected.pageNames);
    EXPECT_EQ(CString("Renamed"), expected.caption);

    CVrxPTasksPane restored;
    // The same pane (same id) after a restart.
    ASSERT_TRUE(restored.Create("Other", &frame, CSize(200, 200), TRUE, 200,
                                WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
    // Three pages with the next one, as many as were stored, so the stored names can replace
    // these.
    restored.AppendPage("b");
    restored.AppendPage("c");
    ASSERT_TRUE(restored.RestoreFromRegistry(profile, 200, -1));
    EXPECT_EQ(2, restored.CurrentPage());
    EXPECT_EQ(10, restored.verticalMargin);
    EXPECT_EQ(-1, restored.captionIndentH);
    EXPECT_EQ(pane.PageNames(), restored.PageNames());
    EXPECT_EQ(CString("Renamed"), restored.GetCaption());
    EXPECT_EQ(CString("Renamed"), WindowText(restored));
    ASSERT_TRUE(restored.StoreToRegistry(profile, 301, -1));
    // Saved under another bar id, which keeps the first value for the comparison and for the
    // restores below.
    EXPECT_EQ(stored, StoredValue(301)) << "stored again, the same bytes";

    // Names of another number of pages leave the pane's own.
    CVrxPTasksPane fewer;
    ASSERT_TRUE(fewer.Create("Fewer", &frame, CSize(200, 200), TRUE, 200,
                             WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
    fewer.AppendPage("Own");
    ASSERT_TRUE(fewer.RestoreFromRegistry(profile, 200, -1));
    // Three stored names do not fit two pages, so they are left out, while the caption is taken
    // all the same.
    EXPECT_EQ((std::vector<CString>{"Fewer", "Own"}), fewer.PageNames());
    EXPECT_EQ(0, fewer.CurrentPage()) << "a stored page beyond the pages shows page 0";
    EXPECT_EQ(CString("Renamed"), fewer.GetCaption());

    // A workspace older than the pages' record restores the docking part only.
    workspace->storedMajor = 6;
    workspace->storedMinor = 2;
    CVrxPTasksPane older;
    ASSERT_TRUE(older.Create("Older", &frame, CSize(200, 200), TRUE, 200,
                             WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
    older.AppendPage("b");
    older.AppendPage("c");
    ASSERT_TRUE(older.RestoreFromRegistry(profile, 200, -1));
    EXPECT_EQ(0, older.CurrentPage());
    // -1 is the pane's untouched default, so the metrics were not read.
    EXPECT_EQ(-1, older.verticalMargin);
    EXPECT_EQ(CString("Older"), older.GetCaption());
    // The pane was created on the left; the right side comes from the stored docking part, so that
    // much was read.
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_RIGHT), older.GetAlignment());
    older.DestroyWindow();
    fewer.DestroyWindow();
    restored.DestroyWindow();
}

TEST_F(TasksPaneRegistryTest, ADamagedValueIsRefusedWithNothingChanged)
{
    pane.ShowPage(1);
    ASSERT_TRUE(pane.StoreToRegistry(profile, 300, -1));
    const std::vector<BYTE> good = StoredValue(300);
    std::vector<BYTE> badMetric = good;
    // Bytes 8 to 11 hold the first metric, after the 8 bytes of the docking part; 0xFFFFFFF0 is
    // -16, below the allowed -1.
    badMetric[8] = 0xF0;
    badMetric[9] = badMetric[10] = badMetric[11] = 0xFF;
    const std::vector<std::vector<BYTE>> damaged = {
        {}, std::vector<BYTE>(good.begin(), good.end() - 3), {0xFF, 0xFF, 0xFF, 0xFF}, badMetric};
    // The stored value says page 1. With the pane back on page 0, a restore that took part of it
    // would show.
    pane.GoBack();
    const CVrxPTasksPaneState before = pane.SavedState();
    for (const std::vector<BYTE>& bytes : damaged)
    {
        {
            CVrxPRegistryHolder holder;
            CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
            ASSERT_TRUE(registry.MakeKey(Key(300)));
            ASSERT_TRUE(registry.WriteBinary(CVrxPTasksPaneState::valueName, bytes.data(),
                                             static_cast<UINT>(bytes.size())));
        }
        EXPECT_FALSE(pane.RestoreFromRegistry(profile, 300, -1)) << bytes.size() << " bytes";
        EXPECT_TRUE(pane.SavedState() == before);
        EXPECT_EQ(0, pane.CurrentPage());
    }
    EXPECT_FALSE(pane.RestoreFromRegistry(profile, 399, -1)) << "no value";
}

// The docking part of a pane whose value is damaged still comes back.
TEST_F(TasksPaneRegistryTest, ADamagedValueLeavesTheDockingStateToBeRestored)
{
    ASSERT_TRUE(pane.StoreToRegistry(profile, 200, -1));
    std::vector<BYTE> bytes = StoredValue(200);
    // Takes three bytes off the caption at the end; the docking part at the front stays whole.
    bytes.resize(bytes.size() - 3);
    {
        CVrxPRegistryHolder holder;
        CVrxPRegistry& registry = holder.Open(FALSE, FALSE);
        ASSERT_TRUE(registry.MakeKey(Key(200)));
        ASSERT_TRUE(
            registry.WriteBinary(CVrxPTasksPaneState::valueName, bytes.data(), static_cast<UINT>(bytes.size())));
    }
    CVrxPTasksPane damaged;
    ASSERT_TRUE(damaged.Create("Damaged", &frame, CSize(200, 200), TRUE, 200,
                               WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
    damaged.AppendPage("b");
    const CVrxPTasksPaneState before = damaged.SavedState();
    EXPECT_FALSE(damaged.RestoreFromRegistry(profile, 200, -1)) << "the damage is reported";
    EXPECT_TRUE(damaged.SavedState() == before) << "nothing of the value is taken";
    EXPECT_TRUE(damaged.WasStateRestored());
    // The stored side is right, while this pane was created on the left, so the value comes from
    // the stored docking state.
    EXPECT_EQ(static_cast<DWORD>(CBRS_ALIGN_RIGHT), damaged.GetDockHistory().recentAlignment);
    damaged.DestroyWindow();
}

// The archive is the registry value's form; a short one changes nothing.
TEST_F(TasksPaneRegistryTest, TheArchiveCarriesTheSettingsValue)
{
    pane.AppendPage("Third");
    pane.ShowPage(2);
    pane.SetWindowText("Archived");
    ASSERT_TRUE(pane.StoreToRegistry(profile, 200, -1));
    std::vector<BYTE> archived;
    // Store runs Serialize into a byte vector, and the comparison then shows that archive and
    // registry share one form.
    ASSERT_TRUE(CVrxPArchivedValue::Store(archived, CVrxPArchivedValue::growBytes,
                                          [this](CArchive& ar) { pane.Serialize(ar); }));
    EXPECT_EQ(StoredValue(200), archived);

    CVrxPTasksPane loaded;
    ASSERT_TRUE(loaded.Create("Other", &frame, CSize(200, 200), TRUE, 201,
                              WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT, 32, 15));
    loaded.AppendPage("b");
    loaded.AppendPage("c");
    const CVrxPTasksPaneState before = loaded.SavedState();
    // Load reports failure through its result, so a short archive can be tested like a damaged
    // value.
    auto load = [&loaded](const std::vector<BYTE>& bytes) {
        return CVrxPArchivedValue::Load(bytes.data(), static_cast<UINT>(bytes.size()),
                                        [&loaded](CArchive& ar) { loaded.Serialize(ar); });
    };
    // Tried before the whole archive, so that loaded still has its own settings to keep.
    EXPECT_FALSE(load(std::vector<BYTE>(archived.begin(), archived.end() - 3)));
    EXPECT_TRUE(loaded.SavedState() == before) << "a short archive changes nothing";
    ASSERT_TRUE(load(archived));
    EXPECT_EQ(2, loaded.CurrentPage());
    EXPECT_EQ(pane.PageNames(), loaded.PageNames());
    EXPECT_EQ(CString("Archived"), loaded.GetCaption());
    EXPECT_EQ(10, loaded.verticalMargin);
    loaded.DestroyWindow();
}

TEST_F(TasksPaneRegistryTest, AFailedWriteIsReported)
{
    // A key name longer than the registry allows cannot be made.
    const CString longProfile(std::string(400, 'p').c_str());
    // Registry key names may have 255 characters and this one has at least 400, so the key cannot
    // be made and the failure must be passed on.
    EXPECT_FALSE(pane.StoreToRegistry(longProfile, 300, -1));
}
} // namespace

TEST(TasksPaneRecentFilesTest, AnEntrysTitleIsItsFileWithoutTheFolder)
{
    // Room for five entries, so index 5 is the first outside, while 3 and 4 are inside but empty.
    CRecentFileList list(5);
    list.Add("C:\\plans\\");
    list.Add("C:\\plans\\a*b.txt");
    list.Add("C:\\plans\\alpha.txt");
    // Newest first: 0 alpha, 1 a wildcard name, 2 a folder, 3 and 4 empty.
    CVrxPTasksPane pane;
    const struct
    {
        CRecentFileList* pList;
        int nIndex;
        BOOL bNamed;
    } cases[] = {{&list, 0, TRUE},   {&list, 1, FALSE}, {&list, 2, FALSE},   {&list, 3, FALSE},
                 {&list, -1, FALSE}, {&list, 5, FALSE}, {nullptr, 0, FALSE}};
    for (const auto& c : cases)
    {
        // Set beforehand to show that a refused entry leaves the caller's string alone.
        CString strTitle = "untouched";
        EXPECT_EQ(pane.GetRecentFileTitle(c.pList, c.nIndex, strTitle), c.bNamed) << c.nIndex;
        if (!c.bNamed)
        {
            EXPECT_STREQ(strTitle, "untouched") << c.nIndex;
        }
    }
    CString strTitle;
    ASSERT_TRUE(pane.GetRecentFileTitle(&list, 0, strTitle));
    // The platform may leave the extension out, as the shell shows names.
    EXPECT_TRUE(strTitle == "alpha.txt" || strTitle == "alpha") << strTitle;
}
