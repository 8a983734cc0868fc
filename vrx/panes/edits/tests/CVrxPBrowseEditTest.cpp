// The browse edit under real input: its button's place and width, a press
// and release on it, a press dragged away, Alt+Down, and the owner's
// notifications after a browse action. --shot=<file.bmp> keeps a picture.

#include "panes/edits/CVrxPBrowseEdit.h"

#include "app/AfxRegisterWndClass.h"
#include "ScreenPicture.h"
#include "WindowDriver.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const UINT editId = 0x300;
std::string g_shot = "vrx_browse_edit.bmp";

// Counts completed browse actions. The counter rises after the base class has run, so a test that
// sees browsed change knows that the action itself is over.
class CountingBrowseEdit : public CVrxPBrowseEdit
{
public:
    int browsed = 0;

protected:
    void OnBrowse() override
    {
        CVrxPBrowseEdit::OnBrowse();
        browsed++;
    }
};

// Keeps the notification codes its edit sends.
class OwnerWnd : public CWnd
{
public:
    std::vector<UINT> codes;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        // WM_COMMAND carries the control id in the low word and the notification code in the high
        // word. Filtering by id keeps the codes of the extra edits in the picture test out of the
        // list.
        if (LOWORD(wParam) == editId)
            codes.push_back(HIWORD(wParam));
        return TRUE;
    }
};

class BrowseEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE)),
                                   "browse edit", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 500, 300), nullptr, 0));
        ASSERT_TRUE(edit.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "text", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                                  CRect(20, 20, 220, 44), &owner, editId));
        edit.ShowBrowseButton();
        owner.SetForegroundWindow();
        // Mouse and keyboard input is sent through the system, so the owner has to be in front
        // before a test presses anything.
        windriver::pump_until_in_front(owner.GetSafeHwnd());
    }
    void TearDown() override
    {
        if (owner.GetSafeHwnd() != NULL)
            owner.DestroyWindow();
    }

    CPoint ButtonCentre()
    {
        CRect button = edit.GetButtonRect();
        edit.ClientToScreen(&button);
        return button.CenterPoint();
    }
    // The edit's window rectangle in the owner's client coordinates, so it compares equal as long
    // as the edit has not moved within its owner.
    CRect EditPlace()
    {
        CRect rect;
        edit.GetWindowRect(&rect);
        owner.ScreenToClient(&rect);
        return rect;
    }

    OwnerWnd owner;
    CountingBrowseEdit edit;
};
} // namespace

TEST_F(BrowseEditTest, TheButtonTakesTwentyPixelsAtTheRightOfTheEdit)
{
    CRect window;
    edit.GetWindowRect(&window);
    CRect client;
    edit.GetClientRect(&client);
    edit.ClientToScreen(&client);
    EXPECT_EQ(CVrxPBrowseEdit::defaultButtonWidth, edit.GetButtonWidth());
    // The button lies outside the client area, yet its rectangle is given in client coordinates.
    // Both rectangles are turned into screen coordinates before they are compared.
    CRect button = edit.GetButtonRect();
    edit.ClientToScreen(&button);
    EXPECT_EQ(client.right, button.left) << "the button starts where the text area ends";
    EXPECT_EQ(20, button.Width());
    EXPECT_EQ(client.top, button.top);
    EXPECT_EQ(client.bottom, button.bottom);

    edit.ShowBrowseButton(FALSE);
    CRect plain;
    edit.GetClientRect(&plain);
    edit.ClientToScreen(&plain);
    EXPECT_EQ(client.right + 20, plain.right) << "without a button the text takes the room back";
    EXPECT_TRUE(edit.GetButtonRect().IsRectEmpty());
}

TEST_F(BrowseEditTest, APressOnTheButtonNeverMovesTheEdit)
{
    const CPoint centre = ButtonCentre();
    // The second point is two pixels left and one up from the centre, still well inside a button
    // 20 pixels wide, so the answer is checked away from the exact middle too.
    for (const CPoint& point : {centre, CPoint(centre.x - 2, centre.y - 1)})
    {
        const LRESULT nHit = ::SendMessage(edit.GetSafeHwnd(), WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
        EXPECT_NE(HTCAPTION, nHit) << "a caption answer lets the press drag the window";
        EXPECT_NE(HTCLIENT, nHit) << "the button is not text";
    }
    const CRect before = EditPlace();
    // 60 pixels right and 50 down clears a button 20 pixels wide in an edit 24 pixels high.
    const CPoint away(centre.x + 60, centre.y + 50);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, centre);
    ASSERT_TRUE(windriver::pump_until([&] { return edit.IsButtonPressed(); }, 5000)) << "the press holds the button down";
    // The pointer travels in five steps of 12 by 10 pixels, so the edit sees a drag and not a
    // single jump.
    for (int step = 1; step <= 5; step++)
        windriver::send_mouse(MOUSEEVENTF_MOVE, CPoint(centre.x + (away.x - centre.x) * step / 5,
                                                       centre.y + (away.y - centre.y) * step / 5));
    ASSERT_TRUE(windriver::pump_until([&] { return !edit.IsButtonPressed(); }, 5000)) << "leaving the button raises it";
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, away);
    // The edit's place and the count are read once the capture is gone, when the release has been
    // handled.
    windriver::pump_until([&] { return ::GetCapture() != edit.GetSafeHwnd(); });
    EXPECT_EQ(before, EditPlace());
    EXPECT_EQ(0, edit.browsed) << "released outside the button";
}

TEST_F(BrowseEditTest, AClickOnTheButtonBrowsesAndTheEditTakesTheFocus)
{
    const CPoint centre = ButtonCentre();
    windriver::send_mouse(MOUSEEVENTF_MOVE, centre);
    windriver::pump_until([&] { return edit.IsButtonHot(); });
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, centre);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, centre);
    ASSERT_TRUE(windriver::pump_until([&] { return edit.browsed == 1; }, 5000));
    EXPECT_EQ(edit.GetSafeHwnd(), ::GetFocus());
    EXPECT_FALSE(edit.IsButtonPressed());
}

TEST_F(BrowseEditTest, AltDownBrowsesOnlyWhenTheEditHasAButton)
{
    struct Case
    {
        BOOL bButton;
        WORD key;
        int browsed;
    };
    // Alt+Right browses as well as Alt+Down. The case without a button comes last and expects the
    // same Alt+Down to do nothing.
    for (const Case& test : {Case{TRUE, VK_DOWN, 1}, Case{TRUE, VK_RIGHT, 1}, Case{FALSE, VK_DOWN, 0}})
    {
        edit.browsed = 0;
        edit.ShowBrowseButton(test.bButton);
        edit.SetFocus();
        windriver::pump_until([&] { return ::GetFocus() == edit.GetSafeHwnd(); });
        INPUT keys[4] = {};
        for (INPUT& key : keys)
            key.type = INPUT_KEYBOARD;
        // Alt goes down first and comes up last, so the arrow key is pressed and released while
        // Alt is held.
        keys[0].ki.wVk = VK_MENU;
        keys[1].ki.wVk = test.key;
        keys[2].ki.wVk = test.key;
        keys[2].ki.dwFlags = KEYEVENTF_KEYUP;
        keys[3].ki.wVk = VK_MENU;
        keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
        ::SendInput(4, keys, sizeof(INPUT));
        // In the case without a button this condition should not come true, so the wait runs to
        // its limit and gives a wrong browse time to show up.
        windriver::pump_until([&] { return edit.browsed > 0; }, 1000);
        EXPECT_EQ(test.browsed, edit.browsed) << "button " << test.bButton << " key " << test.key;
    }
}

TEST_F(BrowseEditTest, ABrowseActionTellsTheOwnerOfTheChangeThenTheUpdate)
{
    // Creating the edit and showing its button may already have notified the owner. Clearing the
    // list lets the exact comparison below cover this one action.
    owner.codes.clear();
    edit.OnAfterUpdate();
    ASSERT_TRUE(windriver::pump_until([&] { return owner.codes.size() >= 2; }, 5000));
    EXPECT_EQ((std::vector<UINT>{EN_CHANGE, EN_UPDATE}), owner.codes);
}

// Three edits: a plain one, one with its button, and one whose button the
// pointer rests on.
TEST_F(BrowseEditTest, APictureOfTheButtonAsItIsDrawn)
{
    CVrxPBrowseEdit plain;
    // The three edits are stacked at 20, 60 and 100 pixels from the top, and each has its own id.
    ASSERT_TRUE(plain.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "no button", WS_CHILD | WS_VISIBLE, CRect(20, 60, 220, 84),
                               &owner, editId + 1));
    CVrxPBrowseEdit labelled;
    ASSERT_TRUE(labelled.CreateEx(WS_EX_CLIENTEDGE, "EDIT", "C:\\tools\\run.exe", WS_CHILD | WS_VISIBLE,
                                  CRect(20, 100, 220, 124), &owner, editId + 2));
    labelled.ShowBrowseButton(TRUE, "...");
    windriver::send_mouse(MOUSEEVENTF_MOVE, ButtonCentre());
    ASSERT_TRUE(windriver::pump_until([&] { return edit.IsButtonHot(); }, 5000)) << "the pointer over the button makes it hot";
    // The owner and its children, frames included, are repainted at once, so the picture shows the
    // hot button and not an older state.
    owner.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CRect shown;
    owner.GetWindowRect(&shown);
    windriver::pump_until_settled(shown);
    EXPECT_TRUE(windriver::save_screen(g_shot));
    EXPECT_TRUE(plain.GetButtonRect().IsRectEmpty()) << "no button without asking";
}

int main(int argc, char** argv)
{
    // The present value is passed in as the default name for the picture.
    g_shot = windriver::shot_path(argc, argv, g_shot);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
