// What lies on top of korvo as a user clicks in it: the windows it owns
// stay above its main frame, and no tooltip lies over a menu its button
// opened. Real input from outside; each test starts a korvo of its own.

#include "KorvoProcess.h"
#include "ScreenPicture.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>
#include <commctrl.h>
#include <shlwapi.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// Named apart: the driver's sources are compiled together in batches.
namespace korvo_on_top
{
using namespace windriver;

const char kSettingsKey[] = "Software\\VrxP AppWizard-Generated Applications\\korvo\\Settings";
const int kCustomizeCommand = 32770;
// The pane's answer to a hit test on its caption's menu button.
const LRESULT kHitCaptionMenu = 8;

// korvo with the ZIM test plug-in, started afresh in a folder of its own
// and brought in front.
bool start_in_front(KorvoProcess& korvo, const std::string& name)
{
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    const std::string folder =
        make_folder(program_folder() + name, {program_folder() + "korvo-plugins\\korvo_test_zim.dll"});
    if (!korvo.start("..\\dist\\korvo.exe", folder) || korvo.wait_for_main_window() == NULL)
        return false;
    ::SetForegroundWindow(korvo.main_window());
    ::Sleep(300);
    return true;
}

POINT centre_of(const RECT& rect)
{
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void click_at(POINT point)
{
    move_mouse(point);
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    send_mouse(MOUSEEVENTF_LEFTUP, point);
}

bool lies_above(HWND upper, HWND lower)
{
    for (HWND above = ::GetWindow(lower, GW_HWNDPREV); above != NULL; above = ::GetWindow(above, GW_HWNDPREV))
        if (above == upper)
            return true;
    return false;
}

// The top-level window a user sees at the point.
HWND shown_at(POINT point)
{
    const HWND window = ::WindowFromPoint(point);
    return window != NULL ? ::GetAncestor(window, GA_ROOT) : NULL;
}

// The picture of the screen beside the driver's own, with the suffix.
void save_picture(const std::string& suffix)
{
    std::string path = shot_path(__argc, __argv, "korvo.bmp");
    path.insert(path.size() - (path.size() >= 4 ? 4 : 0), "_" + suffix);
    EXPECT_TRUE(save_screen(path)) << path;
}

std::vector<HWND> shown_tips(DWORD process_id)
{
    std::vector<HWND> tips;
    for (HWND window : top_windows(process_id))
        if (class_of(window) == TOOLTIPS_CLASSA && ::IsWindowVisible(window))
            tips.push_back(window);
    return tips;
}

// A menu korvo's library shows: a visible pop-up window of its process
// without a caption, neither its frame nor a tooltip.
HWND open_menu(const KorvoProcess& korvo)
{
    for (HWND window : top_windows(korvo.process_id()))
    {
        const LONG style = ::GetWindowLong(window, GWL_STYLE);
        if (window != korvo.main_window() && ::IsWindowVisible(window) && (style & WS_POPUP) != 0 &&
            (style & WS_CAPTION) != WS_CAPTION && class_of(window) != TOOLTIPS_CLASSA)
            return window;
    }
    return NULL;
}

// The texts of the shown tooltips that overlap the rectangle.
std::string tips_over(DWORD process_id, const RECT& rect)
{
    std::string over;
    for (HWND tip : shown_tips(process_id))
    {
        RECT tip_rect, common;
        ::GetWindowRect(tip, &tip_rect);
        if (::IntersectRect(&common, &tip_rect, &rect))
            over += "\"" + text_of(tip) + "\" ";
    }
    return over;
}

// The middle of the "Output" pane's caption menu button, found by the
// pane's own hit test along its caption from the right.
bool output_menu_button(HWND main, POINT& point)
{
    const HWND pane = find_descendant(main, KorvoProcess::kOutputPaneId);
    RECT rect;
    if (pane == NULL || !::GetWindowRect(pane, &rect))
        return false;
    const LONG y = rect.top + 8;
    LONG right = -1;
    for (LONG x = rect.right - 1; x > rect.right - 120; x--)
    {
        const bool on_button = ::SendMessage(pane, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == kHitCaptionMenu;
        if (on_button && right < 0)
            right = x;
        if (!on_button && right >= 0)
        {
            point = POINT{(x + 1 + right) / 2, y};
            return true;
        }
    }
    return false;
}

// As a user found it: the Customize sheet fell behind korvo's window after
// a click in korvo, with nothing on screen saying korvo was still in
// customise mode.
TEST(KorvoAlone, TheCustomizeSheetStaysAboveKorvoAfterAClickInKorvo)
{
    KorvoProcess korvo;
    ASSERT_TRUE(start_in_front(korvo, "korvo-on-top-sheet"));
    const HWND main = korvo.main_window();
    ::PostMessage(main, WM_COMMAND, kCustomizeCommand, 0);
    const DWORD id = korvo.process_id();
    const HWND sheet = wait_for([id] {
        for (HWND window : top_windows(id))
            if (text_of(window) == "Customize" && ::IsWindowVisible(window))
                return window;
        return HWND(NULL);
    });
    ASSERT_NE(nullptr, sheet);
    ASSERT_EQ(main, ::GetWindow(sheet, GW_OWNER)) << "the frame owns the sheet";

    // A click on the console, beside the sheet.
    RECT sheet_rect, console_rect;
    ::GetWindowRect(sheet, &sheet_rect);
    ::GetWindowRect(korvo.console(), &console_rect);
    POINT point = {console_rect.left + 20, console_rect.top + 10};
    ASSERT_FALSE(::PtInRect(&sheet_rect, point)) << "the sheet covers the console's corner";
    ASSERT_EQ(main, shown_at(point));
    click_at(point);
    ::Sleep(800);
    save_picture("sheet_after_click");
    EXPECT_TRUE(lies_above(sheet, main)) << "the sheet stays above korvo";
    EXPECT_EQ(sheet, shown_at(centre_of(sheet_rect))) << "and shows";

    ::PostMessage(sheet, WM_CLOSE, 0, 0);
    EXPECT_TRUE(wait_until([sheet] { return !::IsWindow(sheet); }));
    EXPECT_TRUE(korvo.close());
}

// The pointer rests on the button until its tip shows, clicks it, and the
// menu the button opens stays clear of every tip while the pointer rests
// on, longer than a tip takes to come up.
void expect_no_tip_over_its_menu(const KorvoProcess& korvo, POINT button, const std::string& tip_text,
                                 const std::string& picture)
{
    const POINT aside = {button.x - 200, button.y + 200};
    move_mouse(aside);
    ::Sleep(300);
    move_mouse(button);
    const DWORD id = korvo.process_id();
    ASSERT_TRUE(wait_until([id] { return !shown_tips(id).empty(); }, 5000)) << tip_text << ": no tip";
    EXPECT_EQ(tip_text, text_of(shown_tips(id).front()));

    send_mouse(MOUSEEVENTF_LEFTDOWN, button);
    send_mouse(MOUSEEVENTF_LEFTUP, button);
    HWND menu = NULL;
    ASSERT_TRUE(wait_until([&] { return (menu = open_menu(korvo)) != NULL; })) << tip_text << ": no menu";
    ::Sleep(1500);
    RECT menu_rect;
    ::GetWindowRect(menu, &menu_rect);
    save_picture(picture);
    EXPECT_EQ("", tips_over(id, menu_rect)) << "tips over the menu of " << tip_text;

    send_mouse(MOUSEEVENTF_LEFTDOWN, aside);
    send_mouse(MOUSEEVENTF_LEFTUP, aside);
    EXPECT_TRUE(wait_until([menu] { return !::IsWindow(menu) || !::IsWindowVisible(menu); }));
}

// The MDI tab strip's list button, which korvo keeps in list mode.
HWND tab_list_button(HWND main)
{
    const HWND strip = find_descendant_where(main, [](HWND window) {
        return class_of(window).rfind("VrxPTabWnd", 0) == 0 && ::IsWindowVisible(window);
    });
    if (strip == NULL)
        return NULL;
    // The buttons in their order along the strip: scroll left, the list,
    // close.
    std::vector<std::pair<LONG, HWND>> buttons;
    for (HWND child = ::GetWindow(strip, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT))
    {
        RECT rect;
        ::GetWindowRect(child, &rect);
        if (::IsWindowVisible(child) && class_of(child) == "Button")
            buttons.emplace_back(rect.left, child);
    }
    std::sort(buttons.begin(), buttons.end());
    return buttons.size() == 3 ? buttons[1].second : NULL;
}

// As a user found them: the tips of the "Output" pane's menu button and of
// the tab strip's list button stayed over the first items of the menus the
// buttons opened.
TEST(KorvoAlone, AButtonsTipGoesWhenItsMenuOpens)
{
    KorvoProcess korvo;
    ASSERT_TRUE(start_in_front(korvo, "korvo-on-top-tips"));
    const HWND main = korvo.main_window();
    POINT button;
    ASSERT_TRUE(output_menu_button(main, button)) << "no menu button on the Output pane's caption";
    expect_no_tip_over_its_menu(korvo, button, "Window Position", "window_position_menu");

    const HWND list = tab_list_button(main);
    ASSERT_NE(nullptr, list) << "no list button on the tab strip";
    RECT rect;
    ::GetWindowRect(list, &rect);
    expect_no_tip_over_its_menu(korvo, centre_of(rect), "Active Files", "active_files_menu");
    EXPECT_TRUE(korvo.close());
}
} // namespace korvo_on_top
