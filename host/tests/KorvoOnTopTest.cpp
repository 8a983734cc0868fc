// What lies on top of korvo as a user clicks in it: the windows it owns
// stay above its main frame, and no tooltip lies over a menu its button
// opened. Each test starts a korvo of its own.

#include "KorvoDriverSupport.h"
#include "MessagePump.h"

#include <cctype>

namespace
{
using namespace windriver;
using namespace korvo_driver;

// The pane's answer to a hit test on its caption's menu button.
const LRESULT kHitCaptionMenu = 8;

// The look other tests left stored, given back when the test is done with
// its fresh settings.
class StoredLookKept
{
public:
    StoredLookKept() : m_look(stored_look()) {}
    ~StoredLookKept()
    {
        if (m_look != -1)
            store_look(m_look);
    }

private:
    const int m_look;
};

// korvo with the ZIM test plug-in, from fresh settings, brought in front.
bool start_fresh_in_front(KorvoProcess& korvo, const std::string& folder_name)
{
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    if (!korvo.start(kKorvoExe, make_plugin_folder(folder_name, {"korvo_test_zim"})) ||
        korvo.wait_for_main_window() == NULL)
        return false;
    return bring_to_front(korvo.main_window());
}

std::vector<HWND> shown_tips(DWORD process_id)
{
    std::vector<HWND> tips;
    for (HWND window : top_windows(process_id))
        if (class_of(window) == TOOLTIPS_CLASSA && ::IsWindowVisible(window))
            tips.push_back(window);
    return tips;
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
    const HWND pane = find_descendant(main, kOutputPaneId);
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

// The MDI tab strip's list button, which korvo keeps in list mode: the
// middle of the strip's three buttons (scroll left, the list, close).
HWND tab_list_button(const KorvoProcess& korvo)
{
    const HWND strip = mdi_tab_strip(korvo);
    if (strip == NULL)
        return NULL;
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

// The pointer rests on the button until its tip shows, clicks it, and the
// menu the button opens stays clear of every tip while the pointer rests
// on, longer than a tip takes to come up.
void expect_no_tip_over_its_menu(const KorvoProcess& korvo, POINT button, const std::string& tip_text)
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
    ASSERT_TRUE(wait_until([&] { return (menu = open_menu_of(id, korvo.main_window())) != NULL; }))
        << tip_text << ": no menu";
    ::Sleep(1500);
    RECT menu_rect;
    ::GetWindowRect(menu, &menu_rect);
    EXPECT_TRUE(save_screen(shot_named("menu_of_" + tip_text)));
    EXPECT_EQ("", tips_over(id, menu_rect)) << "tips over the menu of " << tip_text;

    send_mouse(MOUSEEVENTF_LEFTDOWN, aside);
    send_mouse(MOUSEEVENTF_LEFTUP, aside);
    EXPECT_TRUE(wait_until([menu] { return !::IsWindow(menu) || !::IsWindowVisible(menu); }));
}
} // namespace

// As a user found it: the Customize sheet and a toolbar made in it fell
// behind korvo's window after a click in korvo, with nothing on screen
// saying korvo was still in customise mode.
TEST(KorvoAlone, TheCustomizeSheetAndANewToolbarStayAboveKorvoAfterAClickInKorvo)
{
    const StoredLookKept look;
    KorvoProcess korvo;
    ASSERT_TRUE(start_fresh_in_front(korvo, "korvo-on-top-sheet"));
    const HWND main = korvo.main_window();
    const DWORD id = korvo.process_id();
    const HWND sheet = open_customize_sheet(korvo);
    ASSERT_NE(nullptr, sheet);
    ASSERT_EQ(main, ::GetWindow(sheet, GW_OWNER)) << "the frame owns the sheet";
    ASSERT_TRUE(click_sheet_tab(id, sheet, 1)) << "the Toolbars page";
    click_control(sheet, kNewToolbarId);
    ASSERT_TRUE(name_toolbar(id, "ONTOP"));
    ASSERT_TRUE(wait_until([&korvo] { return toolbar_titled(korvo, "ontop") != NULL; })) << "New made the toolbar";
    const HWND floating = ::GetAncestor(toolbar_titled(korvo, "ontop"), GA_ROOT);
    ASSERT_NE(main, floating) << "the new toolbar floats";

    // A click on the console, clear of both.
    RECT sheet_rect, floating_rect, console_rect;
    ::GetWindowRect(sheet, &sheet_rect);
    ::GetWindowRect(floating, &floating_rect);
    ::GetWindowRect(korvo.console(), &console_rect);
    const POINT point = {console_rect.left + 20, console_rect.bottom - 10};
    ASSERT_EQ(main, shown_at(point));
    EXPECT_TRUE(save_screen(shot_named("owned_before_click")));
    ASSERT_EQ(sheet, shown_at(centre_of(sheet_rect))) << "the sheet shows before the click";
    // The sheet's foot, Close and Help, as the screen shows it.
    const RECT foot = {sheet_rect.left + 8, sheet_rect.bottom - 40, sheet_rect.right - 8, sheet_rect.bottom - 8};
    const std::vector<DWORD> foot_before = settled_pixels(foot);
    // The new toolbar's own face, its frame's caption left out.
    RECT bar_rect;
    ::GetWindowRect(toolbar_titled(korvo, "ontop"), &bar_rect);
    const std::vector<DWORD> bar_before = settled_pixels(bar_rect);
    ASSERT_TRUE(display_click(point));
    // Time for a raise the click might bring, which no state shows coming.
    ::Sleep(800);
    EXPECT_TRUE(save_settled_screen(shot_named("owned_after_click")));
    EXPECT_TRUE(lies_above(sheet, main)) << "the sheet stays above korvo";
    EXPECT_TRUE(lies_above(floating, main)) << "the new toolbar stays above korvo";
    EXPECT_TRUE(lies_above(floating, sheet)) << "and above the sheet it was made in after";
    EXPECT_EQ(floating, shown_at(centre_of(floating_rect)));
    EXPECT_EQ(sheet, shown_at(centre_of(sheet_rect)));
    EXPECT_EQ(0u, differing_pixels(foot, foot_before, settled_pixels(foot))) << "the screen still shows the sheet";
    EXPECT_EQ(0u, differing_pixels(bar_rect, bar_before, settled_pixels(bar_rect)))
        << "the screen still shows the new toolbar";

    ::PostMessage(sheet, WM_CLOSE, 0, 0);
    EXPECT_TRUE(wait_until([sheet] { return !::IsWindow(sheet); }));
    EXPECT_TRUE(korvo.close());
}

// A toolbar made on the customise sheet's Toolbars page, floating once the
// sheet is closed; NULL when a step failed.
HWND make_floating_toolbar(const KorvoProcess& korvo, const char* upper_case_name)
{
    const DWORD id = korvo.process_id();
    const HWND sheet = open_customize_sheet(korvo);
    if (sheet == NULL || !click_sheet_tab(id, sheet, 1))
        return NULL;
    click_control(sheet, kNewToolbarId);
    std::string title = upper_case_name;
    std::transform(title.begin(), title.end(), title.begin(), [](char c) { return static_cast<char>(::tolower(c)); });
    if (!name_toolbar(id, upper_case_name) || !wait_until([&] { return toolbar_titled(korvo, title) != NULL; }))
        return NULL;
    const HWND toolbar = toolbar_titled(korvo, title);
    ::PostMessage(sheet, WM_CLOSE, 0, 0);
    if (!wait_until([sheet] { return !::IsWindow(sheet); }) ||
        ::GetAncestor(toolbar, GA_ROOT) == korvo.main_window())
        return NULL;
    return toolbar;
}

// The strip of a window's caption left of its title text, on screen.
RECT caption_strip(HWND window)
{
    RECT rect;
    ::GetWindowRect(window, &rect);
    const int y = rect.top + ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2;
    return RECT{rect.left + 30, y - 2, rect.left + 60, y + 2};
}

// As a user found it: korvo's title showed inactive after a click on a
// toolbar floating over it, though the user still worked in korvo.
TEST(KorvoAlone, AClickOnAFloatingToolbarLeavesKorvosTitleActive)
{
    const StoredLookKept look;
    KorvoProcess korvo;
    ASSERT_TRUE(start_fresh_in_front(korvo, "korvo-on-top-title"));
    const HWND main = korvo.main_window();
    const HWND toolbar = make_floating_toolbar(korvo, "TITLE");
    ASSERT_NE(nullptr, toolbar) << "a new toolbar floats, its sheet closed";
    const HWND floating = ::GetAncestor(toolbar, GA_ROOT);

    RECT console_rect;
    ::GetWindowRect(korvo.console(), &console_rect);
    ASSERT_TRUE(display_click(POINT{console_rect.left + 20, console_rect.bottom - 10}));
    ASSERT_TRUE(wait_until([main] { return ::GetForegroundWindow() == main; }));
    const RECT caption = caption_strip(main);
    const std::vector<DWORD> active = settled_pixels(caption);

    RECT toolbar_rect;
    ::GetWindowRect(toolbar, &toolbar_rect);
    ASSERT_TRUE(display_click(centre_of(toolbar_rect)));
    EXPECT_TRUE(save_settled_screen(shot_named("title_after_toolbar_click")));
    EXPECT_EQ(0u, differing_pixels(caption, active, settled_pixels(caption))) << "korvo's title still shows active";
    EXPECT_TRUE(lies_above(floating, main)) << "the toolbar stays above korvo";

    // Another window in front: korvo's title goes inactive.
    RECT main_rect;
    ::GetWindowRect(main, &main_rect);
    const HWND other = ::CreateWindowA("STATIC", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, main_rect.left + 200,
                                       main_rect.top + 200, 200, 150, NULL, NULL, NULL, NULL);
    ASSERT_NE(nullptr, other);
    // Clicked, as a user brings it in front: a window manager takes a click
    // where it may refuse a program's own request.
    RECT other_rect;
    ::GetWindowRect(other, &other_rect);
    ASSERT_TRUE(pump_until_painted(other));
    ASSERT_TRUE(display_click(centre_of(other_rect)));
    ASSERT_TRUE(pump_until_in_front(other));
    EXPECT_TRUE(wait_until([&] { return differing_pixels(caption, active, settled_pixels(caption)) != 0; }))
        << "korvo's title shows inactive behind another program's window";
    ::DestroyWindow(other);
    EXPECT_TRUE(korvo.close());
}

// As a user found them: the tips of the "Output" pane's menu button and of
// the tab strip's list button stayed over the first items of the menus the
// buttons opened.
TEST(KorvoAlone, AButtonsTipGoesWhenItsMenuOpens)
{
    const StoredLookKept look;
    KorvoProcess korvo;
    ASSERT_TRUE(start_fresh_in_front(korvo, "korvo-on-top-tips"));
    // A click on the console first makes korvo the window the user works in:
    // its tips show only then.
    RECT console_rect;
    ::GetWindowRect(korvo.console(), &console_rect);
    click_at(POINT{console_rect.left + 20, console_rect.bottom - 10});
    ASSERT_TRUE(wait_until([&korvo] { return ::GetForegroundWindow() == korvo.main_window(); }));
    POINT button;
    ASSERT_TRUE(output_menu_button(korvo.main_window(), button)) << "no menu button on the Output pane's caption";
    expect_no_tip_over_its_menu(korvo, button, "Window Position");

    const HWND list = tab_list_button(korvo);
    ASSERT_NE(nullptr, list) << "no list button on the tab strip";
    RECT rect;
    ::GetWindowRect(list, &rect);
    expect_no_tip_over_its_menu(korvo, centre_of(rect), "Active Files");
    EXPECT_TRUE(korvo.close());
}

// As a user found it: while customising, a click on File in the menu bar
// brought korvo's window over the sheet and over a toolbar floating from
// it, and the toolbar stayed hidden after the sheet was closed.
TEST(KorvoAlone, TheSheetAndAFloatingToolbarStayAboveKorvoThroughAMenuOpenedWhileCustomising)
{
    const StoredLookKept look;
    KorvoProcess korvo;
    ASSERT_TRUE(start_fresh_in_front(korvo, "korvo-on-top-menu"));
    const HWND main = korvo.main_window();
    const DWORD id = korvo.process_id();
    const HWND sheet = open_customize_sheet(korvo);
    ASSERT_NE(nullptr, sheet);
    ASSERT_TRUE(click_sheet_tab(id, sheet, 1)) << "the Toolbars page";
    click_control(sheet, kNewToolbarId);
    ASSERT_TRUE(name_toolbar(id, "SHADES"));
    ASSERT_TRUE(wait_until([&korvo] { return toolbar_titled(korvo, "shades") != NULL; })) << "New made the toolbar";
    const HWND bar = toolbar_titled(korvo, "shades");
    const HWND floating = ::GetAncestor(bar, GA_ROOT);
    ASSERT_NE(main, floating) << "the new toolbar floats";

    const HWND toolbars = find_descendant(sheet, kToolbarListId);
    const RECT shades_row = list_row_rect(toolbars, "shades");
    ASSERT_FALSE(::IsRectEmpty(&shades_row)) << list_rows(toolbars);
    click_at(POINT{shades_row.left + (shades_row.right - shades_row.left) * 2 / 3,
                   (shades_row.top + shades_row.bottom) / 2});
    const HWND labels = find_descendant(sheet, kTextLabelsId);
    ASSERT_TRUE(wait_until([labels] { return ::IsWindowEnabled(labels) != FALSE; }));
    click_control(sheet, kTextLabelsId);
    ASSERT_TRUE(wait_until([labels] { return ::SendMessage(labels, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
    ASSERT_TRUE(move_clear_of(sheet, floating)) << "the sheet moved aside of the toolbar it floats over";

    RECT bar_rect, sheet_rect;
    ::GetWindowRect(bar, &bar_rect);
    ::GetWindowRect(sheet, &sheet_rect);
    // The sheet's foot, Close and Help, half over korvo's window.
    const RECT foot = {sheet_rect.left + 8, sheet_rect.bottom - 40, sheet_rect.right - 8, sheet_rect.bottom - 8};
    ASSERT_EQ(floating, shown_at(centre_of(bar_rect)));
    ASSERT_EQ(sheet, shown_at(centre_of(foot)));
    const std::vector<DWORD> bar_before = settled_pixels(bar_rect);
    const std::vector<DWORD> foot_before = settled_pixels(foot);
    const auto expect_both_shown = [&](const char* when) {
        EXPECT_EQ(floating, shown_at(centre_of(bar_rect))) << when;
        EXPECT_EQ(sheet, shown_at(centre_of(foot))) << when;
        EXPECT_EQ(0u, differing_pixels(bar_rect, bar_before, settled_pixels(bar_rect)))
            << "the screen still shows the toolbar " << when;
        EXPECT_EQ(0u, differing_pixels(foot, foot_before, settled_pixels(foot)))
            << "the screen still shows the sheet " << when;
    };

    const HWND menu_bar = find_descendant(main, kMenuBarId);
    RECT file = {};
    ASSERT_TRUE(ask_korvo(id, menu_bar, TB_GETITEMRECT, 0, file));
    ::MapWindowPoints(menu_bar, NULL, reinterpret_cast<POINT*>(&file), 2);
    click_at(centre_of(file));
    const auto open_menu = [id, floating] {
        for (HWND window : top_windows(id))
        {
            const LONG style = ::GetWindowLong(window, GWL_STYLE);
            if (window != floating && ::IsWindowVisible(window) && (style & WS_POPUP) != 0 &&
                (style & WS_CAPTION) != WS_CAPTION)
                return window;
        }
        return HWND(NULL);
    };
    ASSERT_NE(nullptr, wait_for(open_menu)) << "File opened";
    EXPECT_TRUE(save_settled_screen(shot_named("owned_with_menu_open")));
    expect_both_shown("with File open");

    press_key(VK_ESCAPE);
    ASSERT_TRUE(wait_until([&open_menu] { return open_menu() == NULL; })) << "Escape closed File";
    expect_both_shown("once File closed");

    RECT close = {};
    ::GetWindowRect(::GetDlgItem(sheet, IDCANCEL), &close);
    click_at(centre_of(close));
    ASSERT_TRUE(wait_until([sheet] { return !::IsWindow(sheet); }));
    EXPECT_TRUE(save_settled_screen(shot_named("owned_after_sheet_closed")));
    EXPECT_EQ(floating, shown_at(centre_of(bar_rect))) << "the toolbar shows after the sheet closed";
    // Out of customise mode the toolbar lays itself out anew: what the
    // screen shows of it is compared with the toolbar lifted to the top.
    RECT floating_rect;
    ::GetWindowRect(floating, &floating_rect);
    const std::vector<DWORD> shown = settled_pixels(floating_rect);
    ::SetWindowPos(floating, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(0u, differing_pixels(floating_rect, settled_pixels(floating_rect), shown))
        << "the screen still shows the toolbar after the sheet closed";
    EXPECT_TRUE(korvo.close());
}

namespace
{
// korvo with two test plug-ins' windows as MDI tabs, fresh settings, in front.
bool start_with_two_tabs(KorvoProcess& korvo, const std::string& folder_name)
{
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    if (!korvo.start(kKorvoExe, make_plugin_folder(folder_name, {"korvo_test_com", "korvo_test_zim"})) ||
        korvo.wait_for_main_window() == NULL)
        return false;
    return bring_to_front(korvo.main_window());
}

// Each tab clicked in turn, as the display's own click: the window floating
// over korvo still shows after each, on screen as in the stacking order.
void expect_shown_through_tab_clicks(const KorvoProcess& korvo, const std::map<std::string, POINT>& tabs,
                                     HWND floating, const RECT& face, const std::string& what)
{
    const HWND main = korvo.main_window();
    ASSERT_TRUE(wait_until([floating, &face] { return shown_at(centre_of(face)) == floating; }))
        << what << " shows before the clicks";
    EXPECT_TRUE(save_settled_screen(shot_named(what + "_before_the_clicks")));
    const std::vector<DWORD> before = settled_pixels(face);
    RECT strip = {};
    ::GetWindowRect(mdi_tab_strip(korvo), &strip);
    for (const char* title : {"COM connection", "ZIM", "COM connection"})
    {
        const POINT tab = tabs.at(title);
        ASSERT_TRUE(display_click(POINT{strip.left + tab.x, strip.top + tab.y}));
        ASSERT_TRUE(wait_until([&korvo, title] { return korvo.active_child_title() == title; })) << title;
        // Time for a raise the click might bring, which no state shows coming.
        ::Sleep(800);
        EXPECT_TRUE(save_settled_screen(shot_named(what + "_after_" + title)));
        EXPECT_TRUE(lies_above(floating, main)) << what << " stays above korvo after a click on " << title;
        EXPECT_TRUE(shown_above_in(display_tree(), floating, main))
            << "the display shows " << what << " above korvo after a click on " << title;
        EXPECT_EQ(floating, shown_at(centre_of(face))) << "after a click on " << title;
        EXPECT_EQ(0u, differing_pixels(face, before, settled_pixels(face)))
            << "the screen still shows " << what << " after a click on " << title;
    }
}
} // namespace

// As a user found it: "Output" floated by its caption, a click on one MDI
// tab, then another, and the pane lay under korvo's window.
TEST(KorvoAlone, AFloatingOutputStaysAboveKorvoThroughTabClicks)
{
    const StoredLookKept look;
    KorvoProcess korvo;
    ASSERT_TRUE(start_with_two_tabs(korvo, "korvo-on-top-tabs-output"));
    const std::map<std::string, POINT> tabs = tab_points(korvo, mdi_tab_strip(korvo));
    ASSERT_EQ(2u, tabs.size()) << "a tab for each plug-in window";
    const HWND main = korvo.main_window();
    const HWND pane = find_descendant(main, kOutputPaneId);
    ASSERT_NE(nullptr, pane);
    RECT docked, client;
    ::GetWindowRect(pane, &docked);
    ::GetWindowRect(korvo.mdi_client(), &client);
    drag_with_mouse(POINT{docked.left + 150, docked.top + 8}, POINT{centre_of(client).x, client.top + 80});
    const HWND floating = wait_for([&korvo] { return output_frame(korvo); });
    ASSERT_NE(nullptr, floating) << "the pane floats";
    move_mouse(POINT{client.left + 20, client.bottom - 20});
    RECT face;
    ::GetWindowRect(pane, &face);
    ::InflateRect(&face, -4, -4);
    face.top += ::GetSystemMetrics(SM_CYSMCAPTION);
    expect_shown_through_tab_clicks(korvo, tabs, floating, face, "the floating Output");
    EXPECT_TRUE(korvo.close());
}

// As a user found it: a toolbar made in Customize floats over korvo, and
// after two MDI tab clicks it lay under korvo's window.
TEST(KorvoAlone, AFloatingToolbarStaysAboveKorvoThroughTabClicks)
{
    const StoredLookKept look;
    KorvoProcess korvo;
    ASSERT_TRUE(start_with_two_tabs(korvo, "korvo-on-top-tabs-toolbar"));
    const std::map<std::string, POINT> tabs = tab_points(korvo, mdi_tab_strip(korvo));
    ASSERT_EQ(2u, tabs.size()) << "a tab for each plug-in window";
    const HWND toolbar = make_floating_toolbar(korvo, "TABS");
    ASSERT_NE(nullptr, toolbar) << "a new toolbar floats, its sheet closed";
    const HWND floating = ::GetAncestor(toolbar, GA_ROOT);
    // The toolbar's own face, its frame's caption left out.
    RECT face;
    ::GetWindowRect(toolbar, &face);
    expect_shown_through_tab_clicks(korvo, tabs, floating, face, "the floating toolbar");
    EXPECT_TRUE(korvo.close());
}
