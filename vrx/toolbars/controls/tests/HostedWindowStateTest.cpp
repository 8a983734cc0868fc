// The windows of combo and edit box buttons follow their command's state
// and wait while the user customises; customise mode stretches the
// buttons by a real drag of their right edge.

#include "controls/CComboBox.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarCmdUI.h"
#include "toolbars/controls/CVrxPToolbarComboBoxButton.h"
#include "toolbars/controls/CVrxPToolbarEditBoxButton.h"

#include "docking/tests/RealInput.h"
#include "toolbars/tests/TestMdiFrame.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
const DWORD hostingBarStyle = 0x50402808;
const UINT hostedComboCommand = 411;
const UINT hostedEditCommand = 412;

// The window the user types into: the combo's text field or the edit.
HWND TypedInto(CVrxPToolbarButton* pButton)
{
    if (auto* pCombo = dynamic_cast<CVrxPToolbarComboBoxButton*>(pButton))
        return pCombo->TextField() != nullptr ? pCombo->TextField()->GetSafeHwnd() : NULL;
    if (auto* pEdit = dynamic_cast<CVrxPToolbarEditBoxButton*>(pButton))
        return pEdit->EditWindow() != nullptr ? pEdit->EditWindow()->GetSafeHwnd() : NULL;
    return NULL;
}

void AddHostingButtons(CVrxPToolBar& bar)
{
    CVrxPToolbarComboBoxButton combo(hostedComboCommand, -1, CBS_DROPDOWN, 120);
    combo.AppendEntry("Debug");
    bar.InsertButtonCopy(combo);
    CVrxPToolbarEditBoxButton edit;
    edit.commandId = hostedEditCommand;
    bar.InsertButtonCopy(edit);
}

class HostedWindowStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "hosted", WS_OVERLAPPEDWINDOW, CRect(40, 40, 840, 360)));
        frame.AllowDockingSides(CBRS_ALIGN_ANY);
        ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, hostingBarStyle, 0xE840));
        bar.AllowDocking(CBRS_ALIGN_ANY);
        AddHostingButtons(bar);
        frame.PlaceBarDocked(&bar);
        ASSERT_NE(nullptr, bar.GetDockSite());
        frame.ShowWindow(SW_SHOW);
        frame.RecalcLayout();
        frame.SetForegroundWindow();
        windriver::pump();
    }
    void TearDown() override
    {
        CVrxPToolBar::SetCustomizeMode(FALSE);
        if (frame.GetSafeHwnd() != NULL)
            frame.DestroyWindow();
    }

    // As the bar's idle update does for a command's handler.
    void EnableCommandAt(int nIndex, BOOL bEnable)
    {
        CVrxPToolbarCmdUI state(&bar);
        state.m_nIndex = static_cast<UINT>(nIndex);
        state.m_nID = bar.ButtonAt(nIndex)->commandId;
        state.Enable(bEnable);
    }

    TestMdiFrame frame;
    CVrxPToolBar bar;
};
} // namespace

TEST_F(HostedWindowStateTest, AWindowTakesItsCommandsStateAndWaitsWhileCustomising)
{
    for (int nIndex : {0, 1})
    {
        const HWND hTyped = TypedInto(bar.ButtonAt(nIndex));
        ASSERT_NE(static_cast<HWND>(NULL), hTyped) << nIndex;
        EXPECT_TRUE(::IsWindowEnabled(hTyped)) << nIndex;

        EnableCommandAt(nIndex, FALSE);
        EXPECT_FALSE(::IsWindowEnabled(hTyped)) << nIndex << ": a disabled command takes no typing";
        EnableCommandAt(nIndex, TRUE);
        EXPECT_TRUE(::IsWindowEnabled(hTyped)) << nIndex;

        CVrxPToolBar::SetCustomizeMode(TRUE);
        EXPECT_FALSE(::IsWindowEnabled(hTyped)) << nIndex << ": a press goes to the bar while customising";
        CVrxPToolBar::SetCustomizeMode(FALSE);
        EXPECT_TRUE(::IsWindowEnabled(hTyped)) << nIndex;

        // A disabled command stays disabled after customising.
        EnableCommandAt(nIndex, FALSE);
        CVrxPToolBar::SetCustomizeMode(TRUE);
        CVrxPToolBar::SetCustomizeMode(FALSE);
        EXPECT_FALSE(::IsWindowEnabled(hTyped)) << nIndex;
        EnableCommandAt(nIndex, TRUE);
    }
}

// A button dropped on a bar while customising gets its windows then; once
// the sheet closes the user types into them.
TEST_F(HostedWindowStateTest, WindowsMadeWhileCustomisingTakeInputAfterwards)
{
    CVrxPToolBar::SetCustomizeMode(TRUE);
    bar.DeleteAllButtons();
    AddHostingButtons(bar);
    bar.RecalcBarLayout();
    CVrxPToolBar::SetCustomizeMode(FALSE);
    for (int nIndex : {0, 1})
    {
        const HWND hTyped = TypedInto(bar.ButtonAt(nIndex));
        ASSERT_NE(static_cast<HWND>(NULL), hTyped) << nIndex;
        EXPECT_TRUE(::IsWindowEnabled(hTyped)) << nIndex;
    }
}

// While customising, a combo or edit box whose style changes keeps its
// windows enabled unless its command may not be edited; the disabled bit
// counts only outside customise mode.
TEST_F(HostedWindowStateTest, WhileCustomisingAHostedWindowIsDisabledOnlyForACommandThatMayNotBeEdited)
{
    for (int nIndex : {0, 1})
    {
        CVrxPToolbarButton* pButton = bar.ButtonAt(nIndex);
        SCOPED_TRACE(pButton->GetRuntimeClass()->m_lpszClassName);
        const UINT nCommand = pButton->commandId;
        const HWND hTyped = TypedInto(pButton);
        ASSERT_NE(static_cast<HWND>(NULL), hTyped);
        auto* pCombo = dynamic_cast<CVrxPToolbarComboBoxButton*>(pButton);
        const struct
        {
            BOOL customising;
            UINT command;
            UINT style;
            BOOL enabled;
        } cases[] = {
            {TRUE, nCommand, CVrxPToolbarButton::styleDisabled, TRUE},
            {TRUE, nCommand, 0, TRUE},
            // A recent file's command: the library never edits those.
            {TRUE, 0xE110, 0, FALSE},
            {FALSE, 0xE110, 0, TRUE},
            {FALSE, nCommand, CVrxPToolbarButton::styleDisabled, FALSE},
        };
        for (const auto& c : cases)
        {
            CVrxPToolBar::SetCustomizeMode(c.customising);
            pButton->commandId = c.command;
            pButton->ApplyStyle(c.style);
            EXPECT_EQ(c.enabled, ::IsWindowEnabled(hTyped) != FALSE)
                << c.customising << " " << c.command << " " << c.style;
            if (pCombo != nullptr)
            {
                EXPECT_EQ(c.enabled, ::IsWindowEnabled(pCombo->ComboWindow()->GetSafeHwnd()) != FALSE);
            }
        }
        CVrxPToolBar::SetCustomizeMode(FALSE);
        pButton->commandId = nCommand;
        pButton->ApplyStyle(0);
    }
}

TEST_F(HostedWindowStateTest, CustomiseModeStretchesTheButtonsByTheirRightEdge)
{
    using realinput::InputStep;
    CVrxPToolBar::SetCustomizeMode(TRUE);
    windriver::pump();
    for (int nIndex : {0, 1})
    {
        CVrxPToolbarButton* pButton = bar.ButtonAt(nIndex);
        ASSERT_TRUE(pButton->AllowsStretching()) << nIndex;
        const CRect rect = pButton->rect;
        const int nWider = rect.Width() + 30;
        CPoint from(rect.right - 2, rect.CenterPoint().y);
        CPoint to(rect.left + nWider, from.y);
        bar.ClientToScreen(&from);
        bar.ClientToScreen(&to);
        realinput::Play({{InputStep::press, from}, {InputStep::move, to}, {InputStep::release, to}});
        EXPECT_EQ(nWider, bar.ButtonAt(nIndex)->rect.Width()) << nIndex;

        CRect rectWindow;
        ::GetWindowRect(TypedInto(bar.ButtonAt(nIndex)), &rectWindow);
        bar.ScreenToClient(&rectWindow);
        EXPECT_GT(rectWindow.right, rect.right) << nIndex << ": the window follows its button";
    }
}

// A combo's own window stays hidden: the text field the user sees and
// types into is what counts as shown and as holding the focus.
TEST_F(HostedWindowStateTest, TheWindowTheUserSeesAndTypesIntoCounts)
{
    for (int nIndex : {0, 1})
    {
        CVrxPToolbarButton* pButton = bar.ButtonAt(nIndex);
        EXPECT_TRUE(pButton->IsHostedWindowVisible()) << nIndex;
        ::SetFocus(TypedInto(pButton));
        EXPECT_TRUE(pButton->HostedWindowHasFocus()) << nIndex;
        frame.SetFocus();
        EXPECT_FALSE(pButton->HostedWindowHasFocus()) << nIndex;
    }
    bar.ButtonAt(0)->ShowHostedControl(FALSE);
    EXPECT_FALSE(bar.ButtonAt(0)->IsHostedWindowVisible());
}
