// Idle-time command updates of a docked toolbar: the owner frame's update
// handlers enable, check and rename the buttons, and a command nobody
// handles is disabled. A bar in a dialog serves the frame too unless it
// keeps its commands.

#include "app/CCmdUI.h"
#include "dialogs/CDialog.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "windows/FrameworkMessages.h"

#include "TestMdiFrame.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
// These ids differ in how UpdatingFrame's message map treats them. handledCommand has only an
// ON_COMMAND entry, unhandledCommand has none, and the others have only update handlers. The tests
// rest on those differences, so adding a map entry for unhandledCommand would break them.
enum : UINT
{
    disabledCommand = 101,
    checkedCommand = 102,
    handledCommand = 103,
    unhandledCommand = 104,
    renamedCommand = 105,
    radioCommand = 106,
};

// Notes each time an update handler makes it a radio item.
class RadioButton : public CVrxPToolbarButton
{
public:
    RadioButton() : CVrxPToolbarButton(radioCommand, -1, "Radio") {}
    void OnSetRadio() override { radioCalls++; }
    int radioCalls = 0;
};

// The public fields are the values the update handlers pass on. A test sets a field, sends the bar
// an idle update and then reads the outcome from the button.
class UpdatingFrame : public TestMdiFrame
{
public:
    int checkState = 0;
    BOOL radioOn = TRUE;
    const char* newText = "Renamed";

protected:
    void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(checkState); }
    void OnHandled() {}
    void OnUpdateRenamed(CCmdUI* pCmdUI) { pCmdUI->SetText(newText); }
    void OnUpdateRadio(CCmdUI* pCmdUI) { pCmdUI->SetRadio(radioOn); }
    // Noted, then routed to the handlers above.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The low word of wParam is the command id. It is noted before routing, so a command
        // without a handler would be recorded too, and its absence from the list proves that
        // nothing was sent.
        commands.push_back(LOWORD(wParam));
        return CFrameWnd::OnCommand(wParam, lParam);
    }

    DECLARE_MESSAGE_MAP()
};

// handledCommand has no update handler here. Its ON_COMMAND entry alone has to keep its button
// enabled when an update disables commands without a handler.
BEGIN_MESSAGE_MAP(UpdatingFrame, TestMdiFrame)
    ON_UPDATE_COMMAND_UI(disabledCommand, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI(checkedCommand, OnUpdateChecked)
    ON_COMMAND(handledCommand, OnHandled)
    ON_UPDATE_COMMAND_UI(renamedCommand, OnUpdateRenamed)
    ON_UPDATE_COMMAND_UI(radioCommand, OnUpdateRadio)
END_MESSAGE_MAP()

class ToolBarCommandUpdateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "updates", WS_OVERLAPPEDWINDOW, CRect(20, 20, 620, 320)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE820));
        for (UINT nID : {disabledCommand, checkedCommand, handledCommand, unhandledCommand, renamedCommand})
            bar.InsertButtonCopy(CVrxPToolbarButton(nID, -1, "Button"));
        // The separator takes index 1 and moves every button after the first up by one, which is
        // why the tests find buttons by command id and not by insertion order.
        bar.InsertSeparatorAt(1);
        bar.AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(&bar);
        ASSERT_NE(nullptr, bar.GetDockSite());
        frame.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The handle is null when creating the frame failed in SetUp, and then there is no window
        // to destroy.
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    // The index goes straight into ButtonAt, so the command must be on the bar.
    UINT StyleOf(UINT nID) { return bar.ButtonAt(bar.IndexOfCommand(nID))->style; }
    // wParam carries the flag that disables commands without a handler. SendMessage returns only
    // after the bar has processed the update, so styles can be read on the next line.
    void Update(BOOL bDisableIfNoHandler) { bar.SendMessage(WM_IDLEUPDATECMDUI, bDisableIfNoHandler, 0); }

    UpdatingFrame frame;
    CVrxPToolBar bar;
};

TEST_F(ToolBarCommandUpdateTest, HandlersEnableAndAnUnhandledCommandIsDisabled)
{
    // The pass without the flag has to come first, because the pass with it sets the disabled bit
    // on unhandledCommand, which the first pair of checks expects to be clear.
    Update(FALSE);
    EXPECT_NE(0u, StyleOf(disabledCommand) & CVrxPToolbarButton::styleDisabled);
    EXPECT_EQ(0u, StyleOf(unhandledCommand) & CVrxPToolbarButton::styleDisabled)
        << "without the disable flag a command nobody handles keeps its state";

    Update(TRUE);
    EXPECT_NE(0u, StyleOf(disabledCommand) & CVrxPToolbarButton::styleDisabled);
    EXPECT_EQ(0u, StyleOf(handledCommand) & CVrxPToolbarButton::styleDisabled);
    EXPECT_NE(0u, StyleOf(unhandledCommand) & CVrxPToolbarButton::styleDisabled);
    EXPECT_EQ(0u, bar.ButtonAt(1)->style & CVrxPToolbarButton::styleDisabled) << "the separator is left alone";

    // A click on the disabled button sends nothing; on the enabled one its command.
    for (UINT nID : {disabledCommand, handledCommand})
    {
        // Button rectangles are in the bar's client coordinates, the same ones mouse button
        // messages carry, so the centre needs no conversion.
        const CPoint centre = bar.ButtonAt(bar.IndexOfCommand(nID))->rect.CenterPoint();
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
    }
    // Gives a command that was posted, not sent, the chance to reach the frame before the list is
    // compared.
    windriver::pump();
    EXPECT_EQ(std::vector<UINT>{handledCommand}, frame.commands);
}

TEST_F(ToolBarCommandUpdateTest, CheckStatesAndText)
{
    // Both bits are masked together so that a stale one is noticed: going from state 1 to state 2
    // must set the indeterminate bit and also clear the checked one.
    const UINT checkBits = CVrxPToolbarButton::styleChecked | CVrxPToolbarButton::styleIndeterminate;
    // The cases run in order on the same button, each starting from the state the last one left.
    // State 3 must end as plainly checked with the indeterminate bit of state 2 gone, and state 0
    // must clear both.
    const struct
    {
        int state;
        UINT expected;
    } cases[] = {{1, CVrxPToolbarButton::styleChecked},
                 {2, CVrxPToolbarButton::styleIndeterminate},
                 {3, CVrxPToolbarButton::styleChecked},
                 {0, 0}};
    for (const auto& c : cases)
    {
        frame.checkState = c.state;
        Update(TRUE);
        EXPECT_EQ(c.expected, StyleOf(checkedCommand) & checkBits) << "SetCheck(" << c.state << ")";
        // Holds for state 0 as well: unchecking a button does not take away its check box style.
        EXPECT_NE(0u, StyleOf(checkedCommand) & CVrxPToolbarButton::styleCheckBox);
    }

    const int nRenamed = bar.IndexOfCommand(renamedCommand);
    // The updates in the loop above have already run the rename handler, so this is measured with
    // the text "Renamed", not the "Button" it was inserted with.
    const int nOldWidth = bar.ButtonAt(nRenamed)->rect.Width();
    frame.newText = "A much longer name";
    Update(TRUE);
    EXPECT_STREQ("A much longer name", (LPCTSTR)bar.ButtonAt(nRenamed)->text);
    EXPECT_GT(bar.ButtonAt(nRenamed)->rect.Width(), nOldWidth) << "the bar was laid out again";
    CRect rectWindow;
    bar.GetWindowRect(&rectWindow);
    // The window itself must have followed the wider button; new button rectangles inside a window
    // of the old size would fail here.
    EXPECT_EQ(bar.CalcBarSize(FALSE, TRUE), rectWindow.Size());
}

TEST_F(ToolBarCommandUpdateTest, ARadioItemIsCheckedAndTheButtonHearsOfIt)
{
    // Inserted by pointer and not through InsertButtonCopy, so that the counter read through
    // pRadio belongs to the object the bar updates.
    RadioButton* pRadio = new RadioButton;
    ASSERT_GE(bar.InsertButtonAt(pRadio), 0);
    for (BOOL bOn : {TRUE, FALSE})
    {
        frame.radioOn = bOn;
        // The counter keeps growing over both passes, so only the difference is checked: one call
        // for each update, when the radio item is turned off as well as on.
        const int nCallsBefore = pRadio->radioCalls;
        Update(TRUE);
        EXPECT_EQ(nCallsBefore + 1, pRadio->radioCalls) << "SetRadio(" << bOn << ")";
        EXPECT_EQ(bOn ? CVrxPToolbarButton::styleChecked : 0u, pRadio->style & CVrxPToolbarButton::styleChecked);
    }
}
} // namespace

TEST_F(ToolBarCommandUpdateTest, APressAsksTheHandlersAgainSoADisabledCommandDoesNotRun)
{
    // Lets commands without a handler be disabled; the expectation for unhandledCommand below
    // depends on it.
    frame.m_bAutoMenuEnable = TRUE;
    for (UINT nID : {disabledCommand, unhandledCommand, handledCommand})
    {
        const CPoint point = bar.ButtonAt(bar.IndexOfCommand(nID))->rect.CenterPoint();
        // The buttons still look enabled at this point, so only the query made by the press itself
        // can stop the command.
        ASSERT_EQ(0u, StyleOf(nID) & CVrxPToolbarButton::styleDisabled) << nID << ": no idle update ran yet";
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }
    windriver::pump();
    EXPECT_NE(0u, StyleOf(disabledCommand) & CVrxPToolbarButton::styleDisabled);
    EXPECT_NE(0u, StyleOf(unhandledCommand) & CVrxPToolbarButton::styleDisabled) << "nobody handles it";
    EXPECT_EQ(std::vector<UINT>{handledCommand}, frame.commands);
}

// The bar's own child windows (a push button it holds) are updated with
// it: a command nobody handles disables them, unless the bar keeps its
// controls out of that.
TEST_F(ToolBarCommandUpdateTest, TheBarsChildControlsAreUpdatedWithIt)
{
    const int childCommand = 907;
    // For a child window the menu argument carries the control id. This id has no entry in the
    // frame's message map, so the button counts as unhandled.
    const HWND hChild = ::CreateWindowEx(0, "BUTTON", "Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 20, 20,
                                         bar.GetSafeHwnd(), reinterpret_cast<HMENU>(childCommand), NULL, NULL);
    ASSERT_NE(nullptr, hChild);
    struct Case
    {
        BOOL bUpdatesControls;
        BOOL bDisableIfNoHandler;
        BOOL bEnabled;
    };
    // Only the first case, with both flags set, disables the button. It is enabled again before
    // each case, or the two that expect it enabled would inherit the first one's result.
    const Case cases[] = {{TRUE, TRUE, FALSE}, {FALSE, TRUE, TRUE}, {TRUE, FALSE, TRUE}};
    for (const Case& k : cases)
    {
        ::EnableWindow(hChild, TRUE);
        bar.updatesDialogControls = k.bUpdatesControls;
        bar.OnUpdateCmdUI(&frame, k.bDisableIfNoHandler);
        EXPECT_EQ(k.bEnabled, ::IsWindowEnabled(hChild) != FALSE)
            << "updates controls " << k.bUpdatesControls << ", disable if no handler " << k.bDisableIfNoHandler;
    }
    ::DestroyWindow(hChild);
}

TEST_F(ToolBarCommandUpdateTest, ABarInADialogServesTheFrameUnlessItKeepsItsCommands)
{
    // A dialog template in memory: the header is followed directly by three words, where zero
    // means no menu, the standard dialog class and an empty title. The header asks for no controls
    // and a 200 by 100 dialog at 40, 40, in dialog units.
    struct
    {
        DLGTEMPLATE header;
        WORD menu, windowClass, title;
    } dialogTemplate = {{WS_POPUP, 0, 0, 40, 40, 200, 100}, 0, 0, 0};
    for (CWnd* pDialogOwner : {static_cast<CWnd*>(&frame), static_cast<CWnd*>(nullptr)})
    {
        SCOPED_TRACE(pDialogOwner != nullptr ? "a dialog of the frame" : "a dialog of no frame");
        CDialog dialog;
        ASSERT_TRUE(dialog.CreateIndirect(&dialogTemplate.header, pDialogOwner));
        CVrxPToolBar inDialog;
        ASSERT_TRUE(inDialog.CreateWithDefaultStyle(&dialog, 0x50402808, 0xE821));
        inDialog.InsertButtonCopy(CVrxPToolbarButton(disabledCommand, -1, "Button"));
        for (const BOOL bToFrame : {TRUE, FALSE})
        {
            SCOPED_TRACE(bToFrame ? "commands to the frame" : "commands kept");
            inDialog.commandsToFrame = bToFrame;
            // The pass with commands going to the frame may leave the disabled bit set, so it is
            // cleared before each update.
            inDialog.ButtonAt(0)->style = 0;
            // The flag is FALSE, so a missing handler disables nothing, and a disabled bit
            // afterwards can only come from the frame's own handler.
            inDialog.SendMessage(WM_IDLEUPDATECMDUI, FALSE, 0);
            // Without a frame above it the dialog keeps them: none is lost.
            const bool bFrame = bToFrame && pDialogOwner != nullptr;
            // Of the four combinations only one yields the frame: commandsToFrame set and the
            // dialog owned by it. The other three yield the dialog.
            EXPECT_EQ(bFrame ? static_cast<CWnd*>(&frame) : &dialog, inDialog.GetOwnerForCommands());
            EXPECT_EQ(bFrame, (inDialog.ButtonAt(0)->style & CVrxPToolbarButton::styleDisabled) != 0)
                << "the frame's handler disables the command";
        }
        inDialog.DestroyWindow();
        dialog.DestroyWindow();
    }
}
