// A docked toolbar holding a combo box, an edit box and a colour button, in a
// virtual desktop, with a picture: the combo's face is drawn by the look
// over its hidden window, the edit shows its text, the colour button the
// colour chosen. A second picture shows a drop-down button held open.

#include "panes/colours/CVrxPColorMenuButton.h"
#include "toolbars/CVrxPToolBar.h"
#include "toolbars/CVrxPToolbarButton.h"
#include "toolbars/controls/CVrxPToolbarComboBoxButton.h"
#include "toolbars/controls/CVrxPDropDownFrame.h"
#include "toolbars/controls/CVrxPDropDownToolbarButton.h"
#include "toolbars/controls/CVrxPToolbarEditBoxButton.h"

#include "ScreenPicture.h"
#include "WindowDriver.h"
#include "toolbars/tests/TestMdiFrame.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The default name; main replaces it before the tests run, and the second test builds its own file
// name from it, so it must end in a three-letter extension.
std::string g_shot = "vrx_toolbar_controls.bmp";

// The point is in client coordinates of wnd and is turned into screen coordinates in the local
// copy. The pixel is read from the screen, not from the window, so anything lying over the window
// is what gets sampled.
COLORREF ScreenPixel(CWnd& wnd, CPoint point)
{
    wnd.ClientToScreen(&point);
    HDC hScreen = ::GetDC(NULL);
    const COLORREF colour = ::GetPixel(hScreen, point.x, point.y);
    ::ReleaseDC(NULL, hScreen);
    return colour;
}
} // namespace

TEST(ToolbarControlsView, ComboEditAndColourButtonsOnADockedBar)
{
    TestMdiFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Toolbar controls", WS_OVERLAPPEDWINDOW, CRect(30, 30, 730, 330)));
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    CVrxPToolBar bar;
    ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808 | CBRS_SIZE_DYNAMIC, 0xE840));
    // The order of insertion fixes the positions used below: 0 Build, 1 the combo, 2 a separator,
    // 3 the edit, 4 a separator, 5 the colour button.
    bar.InsertButtonCopy(CVrxPToolbarButton(500, -1, "Build"));
    CVrxPToolbarComboBoxButton combo(501, -1, CBS_DROPDOWNLIST, 110);
    for (const char* entry : {"Debug", "Release", "Profile"})
        combo.AppendEntry(entry);
    ASSERT_TRUE(combo.SelectEntry(1));
    bar.InsertButtonCopy(combo);
    bar.InsertSeparatorAt();
    CVrxPToolbarEditBoxButton edit;
    edit.commandId = 502;
    edit.SetWidth(90);
    edit.ReplaceText("0x8000");
    bar.InsertButtonCopy(edit);
    bar.InsertSeparatorAt();
    CVrxPColorMenuButton colour(503, "Colour");
    colour.SetColor(RGB(255, 0, 0), FALSE);
    bar.InsertButtonCopy(colour);
    bar.AllowDocking(CBRS_ALIGN_ANY);
    frame.PlaceBarDocked(&bar);
    ASSERT_NE(nullptr, bar.GetDockSite());
    frame.ShowWindow(SW_SHOW);
    frame.RecalcLayout();
    frame.SetForegroundWindow();
    // The checks below read screen pixels, so the frame must be both in front and painted first;
    // otherwise they would sample another window or an unfinished one.
    windriver::pump_until([&] {
        return ::GetForegroundWindow() == frame.GetSafeHwnd() && windriver::painted(frame.GetSafeHwnd());
    });

    // The bar is asked for its own button, as the local combo only served as the pattern for the
    // copy.
    auto* pCombo = dynamic_cast<CVrxPToolbarComboBoxButton*>(bar.ButtonAt(1));
    ASSERT_NE(nullptr, pCombo);
    ASSERT_FALSE(pCombo->ComboRect().IsRectEmpty());
    // Inside the combo's frame, right of its text and left of its drop
    // button, the look leaves the window colour.
    const CPoint inside(pCombo->DropButtonRect().left - 4, pCombo->ComboRect().top + 4);
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), ScreenPixel(bar, inside));
    // WindowFromPoint passes over hidden windows, so getting the bar at the middle of the combo
    // shows that no visible combo window lies there.
    EXPECT_EQ(bar.GetSafeHwnd(), ::WindowFromPoint([&] {
                  CPoint point = pCombo->ComboRect().CenterPoint();
                  bar.ClientToScreen(&point);
                  return point;
              }())) << "the combo window stays hidden under its face";

    auto* pEdit = dynamic_cast<CVrxPToolbarEditBoxButton*>(bar.ButtonAt(3));
    ASSERT_NE(nullptr, pEdit);
    char text[16] = {};
    ::GetWindowText(pEdit->HostedWindowHandle(), text, sizeof(text));
    EXPECT_STREQ("0x8000", text);
    EXPECT_TRUE(::IsWindowVisible(pEdit->HostedWindowHandle()));

    windriver::save_screen(g_shot);
    // Takes the docked bar's window down with the frame while both C++ objects are still alive.
    frame.DestroyWindow();
}

TEST(ToolbarControlsView, ADropDownButtonHeldOpen)
{
    TestMdiFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Drop-down button", WS_OVERLAPPEDWINDOW, CRect(30, 30, 530, 330)));
    frame.AllowDockingSides(CBRS_ALIGN_ANY);
    // The drop-down button in bar is given a pointer to source. Locals are destroyed in reverse
    // order, so source, declared first, outlives bar.
    CVrxPToolBar source;
    CVrxPToolBar bar;
    ASSERT_TRUE(source.CreateWithDefaultStyle(&frame, 0x50402808, 0xE841));
    const char* const texts[] = {"Left", "Centre", "Right", "Justify"};
    // Gives commands 600 to 603, from Left to Justify.
    for (UINT i = 0; i < 4; i++)
        source.InsertButtonCopy(CVrxPToolbarButton(600 + i, -1, texts[i]));
    ASSERT_TRUE(bar.CreateWithDefaultStyle(&frame, 0x50402808, 0xE842));
    bar.InsertButtonCopy(CVrxPToolbarButton(599, -1, "Bold"));
    // Goes in behind Bold, which makes it button 1, the position looked up below.
    bar.InsertButtonAt(new CVrxPDropDownToolbarButton("Align", &source));
    for (CVrxPToolBar* pBar : {&bar, &source})
    {
        pBar->AllowDocking(CBRS_ALIGN_ANY);
        frame.PlaceBarDocked(pBar);
        ASSERT_NE(nullptr, pBar->GetDockSite());
    }
    frame.ShowWindow(SW_SHOW);
    frame.RecalcLayout();
    frame.SetForegroundWindow();
    windriver::pump_until([&] {
        return ::GetForegroundWindow() == frame.GetSafeHwnd() && windriver::painted(frame.GetSafeHwnd());
    });
    auto* pButton = dynamic_cast<CVrxPDropDownToolbarButton*>(bar.ButtonAt(1));
    ASSERT_NE(nullptr, pButton);
    CPoint point = pButton->rect.CenterPoint();
    bar.ClientToScreen(&point);
    // The pointer is brought over the button first and the press follows at the same point. The
    // release comes only after the picture, so the button is held all the while.
    windriver::send_mouse(0, point);
    windriver::send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    ASSERT_TRUE(windriver::pump_until([&] { return pButton->DropDownFrame() != nullptr; }, 5000));
    const HWND hDropDown = pButton->DropDownFrame()->GetSafeHwnd();
    windriver::pump_until_painted(hDropDown);
    CRect rectDropDown;
    ::GetWindowRect(hDropDown, &rectDropDown);
    // A painted frame may still be changing its rectangle, so the picture waits until that has
    // settled too.
    windriver::pump_until_settled(rectDropDown);
    std::string shot = g_shot;
    // Inserts before the four characters of the extension: "vrx_toolbar_controls.bmp" has 24, so
    // the text goes in at 20 and gives "vrx_toolbar_controls_dropdown.bmp".
    shot.insert(shot.size() - 4, "_dropdown");
    windriver::save_screen(shot);
    // The button is released well away from where it was pressed, and the drop-down is expected to
    // close on that as well.
    CPoint away(400, 250);
    frame.ClientToScreen(&away);
    windriver::send_mouse(0, away);
    windriver::send_mouse(MOUSEEVENTF_LEFTUP, away);
    EXPECT_TRUE(windriver::pump_until([&] { return pButton->DropDownFrame() == nullptr; }, 5000));
    frame.DestroyWindow();
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own flags from argv, so only the remaining arguments
    // are looked at here.
    g_shot = windriver::shot_path(argc, argv, g_shot);
    return RUN_ALL_TESTS();
}
