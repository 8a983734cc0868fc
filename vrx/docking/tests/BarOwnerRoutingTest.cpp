// What a bar hands to its owner: its child controls' commands,
// notifications and owner-draw requests it does not handle itself, the
// messages it pre-translates, and its idle command updates; and a bar made
// from a dialog template.

#include "docking/CVrxPControlBar.h"

#include "app/AfxRegisterWndClass.h"
#include "dialogs/CDataExchange.h"
#include "docking/VrxPDockingResources.h"
#include "docking/tests/DockingTestBars.h"
#include "foundation/VrxPLibrary.h"
#include "windows/FrameworkMessages.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
const UINT barId = 0xE830;
const UINT ownCommand = 40001;
const UINT otherCommand = 40002;

// A plain window that notes what reaches it and answers with a mark.
class RecordingOwner : public CWnd
{
public:
    static constexpr LRESULT answer = 0x5A5A;
    struct Heard
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Heard> heard;
    UINT keyTaken = 0;

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        heard.push_back({pMsg->message, pMsg->wParam, pMsg->lParam});
        return pMsg->message == WM_KEYDOWN && pMsg->wParam == keyTaken;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message)
        {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_COMPAREITEM:
            heard.push_back({message, wParam, lParam});
            return answer;
        default:
            return CWnd::WindowProc(message, wParam, lParam);
        }
    }
};

// A bar that handles one command itself and notes its idle updates.
class CommandBar : public CVrxPControlBar
{
public:
    int ownCommands = 0;
    std::vector<CCmdTarget*> updateTargets;

    void OnUpdateCmdUI(CCmdTarget* pTarget, BOOL) override { updateTargets.push_back(pTarget); }

protected:
    afx_msg void OnOwnCommand() { ownCommands++; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CommandBar, CVrxPControlBar)
    ON_COMMAND(ownCommand, OnOwnCommand)
END_MESSAGE_MAP()

class BarOwnerRoutingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_OVERLAPPEDWINDOW, CRect(10, 10, 410, 310),
                                   nullptr, 0));
        ASSERT_TRUE(bar.Create(nullptr, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, 200, 30), &owner, barId,
                               0));
        owner.heard.clear();
    }
    void TearDown() override { owner.DestroyWindow(); }

    RecordingOwner owner;
    CommandBar bar;
};

// Each kind the bar leaves to its owner arrives there unchanged, and the
// owner's answer is the bar's.
TEST_F(BarOwnerRoutingTest, ChildMessagesTheBarLeavesGoToTheOwner)
{
    NMHDR header = {bar.GetSafeHwnd(), 7, NM_CLICK};
    DRAWITEMSTRUCT draw = {};
    const struct
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    } cases[] = {{WM_COMMAND, MAKEWPARAM(otherCommand, BN_CLICKED), 0},
                 {WM_NOTIFY, 7, reinterpret_cast<LPARAM>(&header)},
                 {WM_DRAWITEM, 9, reinterpret_cast<LPARAM>(&draw)}};
    for (const auto& sent : cases)
    {
        owner.heard.clear();
        EXPECT_EQ(RecordingOwner::answer, bar.SendMessage(sent.message, sent.wParam, sent.lParam)) << sent.message;
        ASSERT_EQ(1u, owner.heard.size()) << sent.message;
        EXPECT_EQ(sent.message, owner.heard[0].message);
        EXPECT_EQ(sent.wParam, owner.heard[0].wParam);
        EXPECT_EQ(sent.lParam, owner.heard[0].lParam);
    }
}

TEST_F(BarOwnerRoutingTest, ACommandTheBarHandlesStaysWithIt)
{
    bar.SendMessage(WM_COMMAND, MAKEWPARAM(ownCommand, BN_CLICKED), 0);
    EXPECT_EQ(1, bar.ownCommands);
    EXPECT_TRUE(owner.heard.empty());
}

// The owner sees the bar's messages first and may take them.
TEST_F(BarOwnerRoutingTest, TheOwnerPreTranslatesTheBarsMessages)
{
    owner.keyTaken = VK_F5;
    MSG msg = {};
    msg.hwnd = bar.GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_F5;
    EXPECT_TRUE(bar.PreTranslateMessage(&msg));
    ASSERT_FALSE(owner.heard.empty());
    EXPECT_EQ(static_cast<UINT>(WM_KEYDOWN), owner.heard[0].message);
    EXPECT_EQ(static_cast<WPARAM>(VK_F5), owner.heard[0].wParam);
}

// Idle updates reach a shown bar with its frame as the target; a hidden
// bar shows nothing to update.
TEST(BarIdleUpdateTest, AShownBarUpdatesForItsFrame)
{
    DockingTestFrame frame;
    ASSERT_TRUE(frame.CreateWithClient(400, 300));
    CommandBar bar;
    ASSERT_TRUE(bar.Create(nullptr, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, 200, 30), &frame, barId, 0));
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    ASSERT_EQ(1u, bar.updateTargets.size());
    EXPECT_EQ(static_cast<CCmdTarget*>(&frame), bar.updateTargets[0]);

    bar.ShowWindow(SW_HIDE);
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_EQ(1u, bar.updateTargets.size());
    frame.DestroyWindow();
}

// A bar made from a template: its controls, the id asked for, the
// template's size, and the members moved into the controls once.
class TemplateBar : public CVrxPControlBar
{
public:
    int exchanges = 0;
    BOOL lastSaving = TRUE;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        exchanges++;
        lastSaving = pDX->m_bSaveAndValidate;
    }
};

TEST(BarDialogTemplateTest, ABarIsMadeFromADialogTemplate)
{
    VrxPStartLibrary();
    DockingTestFrame frame;
    ASSERT_TRUE(frame.CreateWithClient(600, 400));
    TemplateBar bar;
    bar.dialogTemplate = MAKEINTRESOURCE(VrxPIdsWindowsDialog);
    ASSERT_TRUE(bar.Create(nullptr, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, 10, 10), &frame, barId, 0));
    EXPECT_EQ(static_cast<int>(barId), bar.GetDlgCtrlID());
    EXPECT_NE(nullptr, bar.GetWindow(GW_CHILD)) << "the template's controls";
    CRect rect;
    bar.GetWindowRect(&rect);
    EXPECT_GT(rect.Width(), 10);
    EXPECT_EQ(rect.Size(), bar.dialogSize);
    EXPECT_EQ(1, bar.exchanges);
    EXPECT_FALSE(bar.lastSaving) << "from the members into the controls";
    EXPECT_EQ(&frame, bar.GetHostFrame());
    bar.DestroyWindow();
    frame.DestroyWindow();
}

TEST_F(BarOwnerRoutingTest, MoveWindowToTakesTheRectanglesFourSides)
{
    bar.MoveWindowTo(CRect(12, 14, 112, 44), TRUE);
    CRect rect;
    bar.GetWindowRect(&rect);
    owner.ScreenToClient(&rect);
    EXPECT_EQ(CRect(12, 14, 112, 44), rect);
}
} // namespace
