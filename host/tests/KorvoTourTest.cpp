// korvo as a user meets it: real mouse and keys against korvo with the four
// plug-ins it ships, from fresh settings. After every step the tour looks at
// what the user sees: the screen equals a full repaint of korvo's windows (no
// stale or white area), every window korvo shows lies above its main frame
// (as the system orders them and as the display shows them),
// no tooltip lies under the pointer or over an open menu, and korvo still
// runs. A step whose look fails names what differs and keeps its pictures
// ("<shot>_<step>_seen.bmp", "<shot>_<step>_repainted.bmp").

#include "KorvoDriverSupport.h"
#include "MessagePump.h"

#include <functional>
#include <sstream>

namespace
{
using namespace korvo_driver;

// ZIM's dump path field and its 备份 button.
const int kZimDumpPathId = 2002;
const int kZimDumpId = 2010;
// The pane caption's buttons, by the hit codes the pane answers.
const int kHitWindowPosition = 8;
const int kHitPin = 9;
// A blinking caret keeps the screen from settling: it is taken as it is
// after this long.
const DWORD kSettleLimit = 5000;

// The menu bar's titles run no command, so the bar cannot be asked for one
// by its text: a title is found by its place, File first, then Help.
const std::size_t kFileTitle = 0;
const std::size_t kHelpTitle = 1;

RECT menu_bar_title(DWORD process_id, HWND menu_bar, std::size_t place)
{
    const std::vector<BarItem> items = bar_items(process_id, menu_bar);
    return place < items.size() ? items[place].rect : RECT{};
}

// The menus korvo shows are its library's popups: untitled pop-up windows of
// its process holding bars of items, never the platform's menu window.
bool is_menu(HWND window, HWND main)
{
    if (window == main || !::IsWindowVisible(window) || (::GetWindowLong(window, GWL_STYLE) & WS_POPUP) == 0 ||
        !text_of(window).empty() || class_of(window) == "#32768")
        return false;
    return !popup_bars(window).empty();
}

std::vector<HWND> open_menus(const KorvoProcess& korvo)
{
    std::vector<HWND> menus;
    for (HWND window : top_windows(korvo.process_id()))
        if (is_menu(window, korvo.main_window()))
            menus.push_back(window);
    return menus;
}

HWND wait_for_menu(const KorvoProcess& korvo)
{
    return wait_for([&korvo] {
        const std::vector<HWND> menus = open_menus(korvo);
        return menus.empty() ? HWND(NULL) : menus.back();
    });
}

// The first item of an open menu's bars, on the screen.
RECT first_menu_item(DWORD process_id, HWND menu)
{
    for (HWND bar : popup_bars(menu))
    {
        const std::vector<BarItem> items = bar_items(process_id, bar);
        if (!items.empty())
            return items.front().rect;
    }
    return RECT{};
}

// Whether the open menu shows the command's item, and where.
bool menu_item(DWORD process_id, HWND menu, int command, RECT& rect)
{
    BYTE state = 0;
    return popup_item(process_id, menu, command, rect, state);
}

// Tooltips: the common control's, and the balloons the plug-ins' forms
// show, topmost pop-ups of their own that take no focus.
bool is_tooltip(HWND window)
{
    if (!::IsWindowVisible(window))
        return false;
    if (class_of(window) == "tooltips_class32")
        return true;
    const LONG style = ::GetWindowLong(window, GWL_STYLE);
    const LONG ex_style = ::GetWindowLong(window, GWL_EXSTYLE);
    return (ex_style & WS_EX_TOPMOST) != 0 && (ex_style & WS_EX_TOOLWINDOW) == 0 && (style & WS_POPUP) != 0 &&
           (style & WS_CAPTION) != WS_CAPTION && ::GetWindow(window, GW_CHILD) == NULL;
}

std::string rect_text(const RECT& rect)
{
    std::ostringstream text;
    text << "(" << rect.left << "," << rect.top << ")-(" << rect.right << "," << rect.bottom << ")";
    return text.str();
}

// A window as a user would name it: its text or class, and the plug-in
// window or top-level window it belongs to.
std::string describe(const KorvoProcess& korvo, HWND window)
{
    if (window == NULL)
        return "nothing";
    std::string name = text_of(window).empty() ? class_of(window) : "\"" + text_of(window) + "\"";
    for (HWND up = ::GetParent(window); up != NULL; up = ::GetParent(up))
    {
        if (::GetParent(up) == korvo.mdi_client())
            return name + " in " + text_of(up) + "'s view";
        if (up == korvo.main_window())
            return name + " of korvo's main frame";
    }
    const HWND root = ::GetAncestor(window, GA_ROOT);
    if (root != window)
        return name + " in " + describe(korvo, root);
    return name;
}

// Where the caret blinks, on the screen: empty when none shows.
RECT caret_of(const KorvoProcess& korvo)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    const DWORD thread = ::GetWindowThreadProcessId(korvo.main_window(), NULL);
    if (!::GetGUIThreadInfo(thread, &info) || info.hwndCaret == NULL)
        return RECT{};
    RECT caret = info.rcCaret;
    ::MapWindowPoints(info.hwndCaret, NULL, reinterpret_cast<POINT*>(&caret), 2);
    ::InflateRect(&caret, 2, 2);
    return caret;
}

// What the user sees against a full repaint of korvo's windows: each
// rectangle of differing pixels named by the window that shows there.
std::string stale_areas(const KorvoProcess& korvo, const std::string& step)
{
    const RECT screen = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    ::Sleep(300);
    // A loaded machine lets korvo paint late, past any quiet moment of the
    // screen: it is looked at once korvo's windows have nothing left to paint.
    wait_until(
        [&korvo] {
            for (HWND window : top_windows(korvo.process_id()))
                if (::IsWindowVisible(window) && !painted(window))
                    return false;
            return true;
        },
        kSettleLimit);
    const std::vector<DWORD> seen = settled_pixels(screen, kSettleLimit);
    const RECT caret_before = caret_of(korvo);
    for (HWND window : top_windows(korvo.process_id()))
        ::RedrawWindow(window, NULL, NULL,
                       RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const std::vector<DWORD> repainted = settled_pixels(screen, kSettleLimit);
    const RECT caret_after = caret_of(korvo);
    if (seen.size() != repainted.size())
        return "the screen changed size";
    const int width = screen.right;
    RECT box = {width, screen.bottom, -1, -1};
    std::size_t differing = 0;
    std::size_t white = 0;
    for (std::size_t i = 0; i < seen.size(); i++)
    {
        const POINT point = {static_cast<int>(i % static_cast<std::size_t>(width)),
                             static_cast<int>(i / static_cast<std::size_t>(width))};
        if (seen[i] == repainted[i] || ::PtInRect(&caret_before, point) || ::PtInRect(&caret_after, point))
            continue;
        differing++;
        if (seen[i] == 0xFFFFFF)
            white++;
        box.left = std::min(box.left, point.x);
        box.top = std::min(box.top, point.y);
        box.right = std::max(box.right, point.x + 1);
        box.bottom = std::max(box.bottom, point.y + 1);
    }
    if (differing == 0)
        return "";
    save_pixels(shot_named(step + "_seen"), screen, seen);
    save_pixels(shot_named(step + "_repainted"), screen, repainted);
    std::ostringstream text;
    text << differing << " pixels (" << white * 100 / differing << "% of them white) differ from a full repaint in "
         << rect_text(box) << ", where " << describe(korvo, ::WindowFromPoint(centre_of(box))) << " shows";
    return text.str();
}

// What a user would find wrong after a step; empty when nothing.
std::vector<std::string> faults_seen(const KorvoProcess& korvo, const std::string& step)
{
    if (!korvo.running())
        return {"korvo is no longer running"};
    std::vector<std::string> faults;
    const HWND main = korvo.main_window();
    // korvo puts its windows back above its frame when it next idles, which
    // comes late on a loaded machine. The display may show the frame over a
    // window the system lists above it: both orders count.
    std::string tree;
    wait_until(
        [&korvo, main, &tree] {
            tree = display_tree();
            for (HWND window : top_windows(korvo.process_id()))
            {
                const RECT rect = window_rect(window);
                if (window != main && !::IsRectEmpty(&rect) &&
                    (!lies_above(window, main) || !shown_above_in(tree, window, main)))
                    return false;
            }
            return true;
        },
        kSettleLimit);
    POINT pointer = {};
    ::GetCursorPos(&pointer);
    const std::vector<HWND> menus = open_menus(korvo);
    for (HWND window : top_windows(korvo.process_id()))
    {
        const RECT rect = window_rect(window);
        if (window == main || ::IsRectEmpty(&rect))
            continue;
        if (!lies_above(window, main))
            faults.push_back(describe(korvo, window) + " at " + rect_text(rect) + " lies below korvo's main frame");
        else if (!shown_above_in(tree, window, main))
            faults.push_back(describe(korvo, window) + " at " + rect_text(rect) +
                             " shows below korvo's main frame on the display");
        if (!is_tooltip(window))
            continue;
        if (::PtInRect(&rect, pointer))
            faults.push_back("a tooltip at " + rect_text(rect) + " lies under the pointer, over " +
                             describe(korvo, ::WindowFromPoint(pointer)));
        for (HWND menu : menus)
        {
            RECT menu_rect = window_rect(menu);
            RECT overlap = {};
            if (::IntersectRect(&overlap, &rect, &menu_rect))
                faults.push_back("a tooltip at " + rect_text(rect) + " lies over the open menu at " +
                                 rect_text(menu_rect));
        }
    }
    const std::string stale = stale_areas(korvo, step);
    if (!stale.empty())
        faults.push_back(stale);
    return faults;
}

std::string joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& text : texts)
        all += (all.empty() ? "" : "; ") + text;
    return all;
}

// korvo with the plug-ins it ships, started from fresh settings in a folder
// of its own, walked step by step.
class Tour
{
public:
    explicit Tour(const std::string& name) : m_name(name)
    {
        m_folder = make_shipped_plugin_folder("korvo-tour-" + name);
        ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    }

    bool start() { return start_with_shipped_plugins_in(m_korvo, m_folder); }

    KorvoProcess& korvo() { return m_korvo; }

    // The step done, then looked at. A korvo that ended is started again,
    // so that the steps after it are still walked.
    void step(const std::string& what, const std::function<void()>& act)
    {
        m_steps++;
        char number[8];
        std::snprintf(number, sizeof(number), "%02d", m_steps);
        const std::string name = m_name + "_" + number;
        const int checks_failed = failed_checks();
        act();
        // What the screen showed as the step's own check failed, before
        // the look repaints it.
        if (failed_checks() > checks_failed)
            save_screen(shot_named(name + "_failed"));
        const std::vector<std::string> faults = faults_seen(m_korvo, name);
        EXPECT_TRUE(faults.empty()) << "step " << name << ", " << what << ": " << joined(faults);
        if (!faults.empty())
            save_screen(shot_named(name));
        if (!m_korvo.running())
        {
            m_korvo.ends_within_limit();
            EXPECT_TRUE(start()) << "korvo started again after step " << name;
        }
    }

    bool close() { return m_korvo.close(); }

private:
    static int failed_checks()
    {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    std::string m_name;
    std::string m_folder;
    KorvoProcess m_korvo;
    int m_steps = 0;
};

HWND menu_bar_of(const KorvoProcess& korvo)
{
    return find_descendant(korvo.main_window(), kMenuBarId);
}

// Where the pointer rests between steps: on the main frame's caption, clear
// of bars, tabs, views and the hidden panes' tabs.
POINT resting_point(const KorvoProcess& korvo)
{
    const RECT frame = window_rect(korvo.main_window());
    return POINT{(frame.left + frame.right) / 2, frame.top + ::GetSystemMetrics(SM_CYFRAME) + 6};
}

HWND output_pane(const KorvoProcess& korvo)
{
    HWND pane = find_descendant(korvo.main_window(), kOutputPaneId);
    for (HWND top : top_windows(korvo.process_id()))
        if (pane == NULL)
            pane = find_descendant(top, kOutputPaneId);
    return pane;
}

// A point on the pane's caption clear of its text and buttons.
POINT caption_grab(HWND pane)
{
    const RECT rect = window_rect(pane);
    return POINT{rect.left + std::min(60L, (rect.right - rect.left) / 4), rect.top + 8};
}

// The caption button of the pane with the hit code, found as the pane
// answers for each point of its caption's row.
RECT caption_button(HWND pane, int hit)
{
    const RECT rect = window_rect(pane);
    RECT button = {rect.right, rect.top + 8, rect.left, rect.top + 9};
    for (int x = rect.left; x < rect.right; x++)
        if (::SendMessage(pane, WM_NCHITTEST, 0, MAKELPARAM(x, rect.top + 8)) == hit)
        {
            button.left = std::min(button.left, static_cast<LONG>(x));
            button.right = std::max(button.right, static_cast<LONG>(x + 1));
        }
    return button.left < button.right ? button : RECT{};
}

// Whether the pane is docked along that edge of the plug-in windows.
bool docked_at(const KorvoProcess& korvo, HWND pane, Edge edge)
{
    if (::GetAncestor(pane, GA_ROOT) != korvo.main_window() || !::IsWindowVisible(pane))
        return false;
    const RECT rect = window_rect(pane);
    const RECT mdi = window_rect(korvo.mdi_client());
    switch (edge)
    {
    case Edge::left:
        return rect.right <= mdi.left;
    case Edge::top:
        return rect.bottom <= mdi.top;
    case Edge::right:
        return rect.left >= mdi.right;
    default:
        return rect.top >= mdi.bottom;
    }
}

// The menu bar as it looks with no menu open and the pointer away from it.
std::vector<DWORD> menu_bar_at_rest(const KorvoProcess& korvo)
{
    move_mouse(resting_point(korvo));
    return settled_pixels(window_rect(menu_bar_of(korvo)), kSettleLimit);
}

HWND shown_tip(DWORD process_id)
{
    for (HWND window : top_windows(process_id))
        if (is_tooltip(window))
            return window;
    return NULL;
}

bool tip_shown(DWORD process_id)
{
    return shown_tip(process_id) != NULL;
}

// The pointer rests on a button until its tip shows, then clicks it where
// it rests and stays there while the button's menu is open.
void open_menu_by_its_button(const KorvoProcess& korvo, POINT button)
{
    move_mouse(button);
    const DWORD id = korvo.process_id();
    EXPECT_TRUE(wait_until([id] { return tip_shown(id); }, 5000)) << "the button's tip shows";
    send_mouse(MOUSEEVENTF_LEFTDOWN, button);
    send_mouse(MOUSEEVENTF_LEFTUP, button);
    EXPECT_NE(nullptr, wait_for_menu(korvo)) << "the button opens its menu";
    ::Sleep(1500);
}

// The MDI tab strip's list button: the middle one of its three buttons
// (scroll, list, close).
HWND tab_list_button(const KorvoProcess& korvo)
{
    std::vector<std::pair<LONG, HWND>> buttons;
    for (HWND child = ::GetWindow(mdi_tab_strip(korvo), GW_CHILD); child != NULL;
         child = ::GetWindow(child, GW_HWNDNEXT))
        if (::IsWindowVisible(child) && class_of(child) == "Button")
            buttons.emplace_back(window_rect(child).left, child);
    std::sort(buttons.begin(), buttons.end());
    return buttons.size() == 3 ? buttons[1].second : NULL;
}

// The menus, by mouse and by keys, from fresh usage data: File shows only
// its show-all item at first.
TEST(KorvoTour, Menus)
{
    Tour tour("menus");
    ASSERT_TRUE(tour.start());
    KorvoProcess& korvo = tour.korvo();
    const std::map<std::string, POINT> tabs = tab_points(korvo, mdi_tab_strip(korvo));
    ASSERT_EQ(kShippedViews.size(), tabs.size()) << "a tab for each plug-in window";
    tour.step("korvo started", [&] { move_mouse(resting_point(korvo)); });
    std::vector<DWORD> rest = menu_bar_at_rest(korvo);

    tour.step("File clicked", [&] {
        const RECT file = menu_bar_title(korvo.process_id(), menu_bar_of(korvo), kFileTitle);
        ASSERT_FALSE(::IsRectEmpty(&file)) << "the menu bar shows File";
        click_at(centre_of(file));
        EXPECT_NE(nullptr, wait_for_menu(korvo)) << "File opens";
    });
    tour.step("File's show-all item clicked", [&] {
        const HWND file = wait_for_menu(korvo);
        ASSERT_NE(nullptr, file);
        const POINT show_all = centre_of(first_menu_item(korvo.process_id(), file));
        move_mouse(show_all);
        ::Sleep(100);
        send_mouse(MOUSEEVENTF_LEFTDOWN, show_all);
        RECT exit = {};
        EXPECT_TRUE(wait_until([&] { return menu_item(korvo.process_id(), file, kExitCommand, exit); }))
            << "the press on the show-all item shows Exit";
        send_mouse(MOUSEEVENTF_LEFTUP, show_all);
        ::Sleep(1000);
    });
    tour.step("File closed by Esc", [&] {
        press_key(VK_ESCAPE);
        EXPECT_TRUE(wait_until([&] { return open_menus(korvo).empty(); }));
    });
    tour.step("a tab clicked after File was closed", [&] {
        ASSERT_TRUE(click_tab(korvo, tabs, "ZIM"));
        const std::vector<DWORD> now = menu_bar_at_rest(korvo);
        EXPECT_EQ(rest, now) << "the menu bar shows no item highlighted with no menu open";
        if (rest != now)
            save_screen(shot_named("menus_bar_highlighted"));
    });
    rest = menu_bar_at_rest(korvo);
    tour.step("Help clicked", [&] {
        const RECT help_title = menu_bar_title(korvo.process_id(), menu_bar_of(korvo), kHelpTitle);
        ASSERT_FALSE(::IsRectEmpty(&help_title)) << "the menu bar shows Help";
        click_at(centre_of(help_title));
        const HWND help = wait_for_menu(korvo);
        ASSERT_NE(nullptr, help) << "Help opens";
        move_mouse(centre_of(first_menu_item(korvo.process_id(), help)));
    });
    tour.step("Help closed by a click on the view", [&] {
        click_at(centre_of(window_rect(korvo.mdi_client())));
        EXPECT_TRUE(wait_until([&] { return open_menus(korvo).empty(); }));
    });
    tour.step("Alt+F", [&] {
        press_alt_with('F');
        EXPECT_NE(nullptr, wait_for_menu(korvo)) << "Alt+F opens File";
    });
    tour.step("Down and Enter on File's show-all item, unless File shows all already", [&] {
        const HWND file = wait_for_menu(korvo);
        ASSERT_NE(nullptr, file);
        RECT exit = {};
        // Once unfolded by the mouse, the menu may show all of itself: Enter
        // would then run Exit.
        if (!menu_item(korvo.process_id(), file, kExitCommand, exit))
        {
            press_key(VK_DOWN);
            press_key(VK_RETURN);
        }
        EXPECT_TRUE(wait_until([&] { return korvo.running() && menu_item(korvo.process_id(), file, kExitCommand, exit); }))
            << "File shows Exit";
    });
    tour.step("Right goes on to Help", [&] {
        press_key(VK_RIGHT);
        ::Sleep(300);
        EXPECT_NE(nullptr, wait_for_menu(korvo));
    });
    tour.step("Esc twice closes the menus", [&] {
        press_key(VK_ESCAPE);
        press_key(VK_ESCAPE);
        EXPECT_TRUE(wait_until([&] { return open_menus(korvo).empty(); }));
        const std::vector<DWORD> now = menu_bar_at_rest(korvo);
        EXPECT_EQ(rest, now) << "the menu bar shows no item highlighted with no menu open";
    });
    tour.step("the bar list by a right click on the menu bar", [&] {
        const RECT bar = window_rect(menu_bar_of(korvo));
        right_click_at(POINT{bar.right - 40, (bar.top + bar.bottom) / 2});
        const HWND list = wait_for_menu(korvo);
        ASSERT_NE(nullptr, list) << "the list of bars opens";
        move_mouse(centre_of(first_menu_item(korvo.process_id(), list)));
    });
    tour.step("the bar list closed by Esc", [&] {
        press_key(VK_ESCAPE);
        EXPECT_TRUE(wait_until([&] { return open_menus(korvo).empty(); }));
        move_mouse(resting_point(korvo));
    });
    tour.step("Output's Window Position button pointed at until its tip shows, then clicked", [&] {
        const RECT button = caption_button(output_pane(korvo), kHitWindowPosition);
        ASSERT_FALSE(::IsRectEmpty(&button)) << "the pane's caption has its Window Position button";
        open_menu_by_its_button(korvo, centre_of(button));
    });
    tour.step("Window Position menu closed by Esc", [&] {
        press_key(VK_ESCAPE);
        EXPECT_TRUE(wait_until([&] { return open_menus(korvo).empty(); }));
        move_mouse(resting_point(korvo));
    });
    tour.step("the tab strip's Active Files button pointed at until its tip shows, then clicked", [&] {
        const HWND list = tab_list_button(korvo);
        ASSERT_NE(nullptr, list) << "the tab strip has its list button";
        open_menu_by_its_button(korvo, centre_of(window_rect(list)));
    });
    tour.step("Active Files closed by Esc", [&] {
        press_key(VK_ESCAPE);
        EXPECT_TRUE(wait_until([&] { return open_menus(korvo).empty(); }));
        move_mouse(resting_point(korvo));
    });
    tour.step("the console's menu by a right click", [&] {
        right_click_at(centre_of(window_rect(korvo.console())));
        const HWND menu = wait_for_menu(korvo);
        ASSERT_NE(nullptr, menu) << "the console's menu opens";
        move_mouse(centre_of(first_menu_item(korvo.process_id(), menu)));
    });
    tour.step("the console's menu closed by Esc", [&] {
        press_key(VK_ESCAPE);
        EXPECT_TRUE(wait_until([&] { return open_menus(korvo).empty(); }));
    });
    EXPECT_TRUE(tour.close());
}

// The "Output" pane to every edge by the docking guide, each time with
// another plug-in window in front, back to the bottom, floated, plug-in
// windows chosen by their tabs while it floats, docked again by a double
// click, hidden by its pin and shown again; then each plug-in window by its
// tab.
TEST(KorvoTour, Panes)
{
    Tour tour("panes");
    ASSERT_TRUE(tour.start());
    KorvoProcess& korvo = tour.korvo();
    const std::map<std::string, POINT> tabs = tab_points(korvo, mdi_tab_strip(korvo));
    ASSERT_EQ(kShippedViews.size(), tabs.size()) << "a tab for each plug-in window";
    const std::pair<Edge, const char*> moves[] = {{Edge::left, "ZIM"},
                                                  {Edge::top, "Seedvaults"},
                                                  {Edge::right, "TAILOR"},
                                                  {Edge::bottom, "COM connection"}};
    for (const auto& move : moves)
    {
        tour.step(std::string(move.second) + "'s tab clicked", [&] { ASSERT_TRUE(click_tab(korvo, tabs, move.second)); });
        tour.step(std::string("Output docked at the ") + edge_name(move.first) + " by the guide with " + move.second +
                      " in front",
                  [&] {
                      const HWND pane = output_pane(korvo);
                      ASSERT_TRUE(drag_onto_side_marker(korvo.process_id(), caption_grab(pane),
                                                                    window_rect(korvo.mdi_client()), move.first))
                          << "the guide shows its marker at the " << edge_name(move.first);
                      EXPECT_TRUE(wait_until([&] { return docked_at(korvo, pane, move.first); }))
                          << "docked at the " << edge_name(move.first) << "; the pane is "
                          << (::GetAncestor(pane, GA_ROOT) == korvo.main_window() ? "in the main frame" : "floating")
                          << " at " << rect_text(window_rect(pane));
                      move_mouse(resting_point(korvo));
                  });
    }
    tour.step("Output floated by its caption", [&] {
        const RECT client = window_rect(korvo.mdi_client());
        drag_with_mouse(caption_grab(output_pane(korvo)), POINT{centre_of(client).x, client.top + 80});
        EXPECT_NE(nullptr, wait_for([&] { return output_frame(korvo); })) << "the pane floats";
        move_mouse(resting_point(korvo));
    });
    for (const char* view : {"TAILOR", "COM connection"})
        tour.step(std::string(view) + "'s tab clicked with Output floating",
                  [&] { ASSERT_TRUE(click_tab(korvo, tabs, view)); });
    tour.step("the floating frame docked again by a double click on its caption", [&] {
        const HWND frame = output_frame(korvo);
        ASSERT_NE(nullptr, frame);
        const RECT rect = window_rect(frame);
        double_click_at(POINT{rect.left + 40, rect.top + ::GetSystemMetrics(SM_CYFRAME) + 6});
        EXPECT_TRUE(wait_until([&] { return output_frame(korvo) == NULL; })) << "docked again";
        move_mouse(resting_point(korvo));
    });
    tour.step("Output hidden at the edge by its pin", [&] {
        const HWND pane = output_pane(korvo);
        const RECT pin = caption_button(pane, kHitPin);
        ASSERT_FALSE(::IsRectEmpty(&pin)) << "the pane's caption has its pin";
        click_at(centre_of(pin));
        move_mouse(resting_point(korvo));
        EXPECT_TRUE(wait_until([&] { return !::IsWindowVisible(pane); })) << "the pane slides away";
    });
    tour.step("the hidden Output shown by pointing at its tab", [&] {
        const RECT mdi = window_rect(korvo.mdi_client());
        const RECT frame = window_rect(korvo.main_window());
        // The auto-hide tab lies in the band below the plug-in windows.
        move_mouse(POINT{mdi.left + 30, (mdi.bottom + frame.bottom) / 2 - 4});
        EXPECT_TRUE(wait_until([&] { return ::IsWindowVisible(output_pane(korvo)) != FALSE; })) << "it slides in";
        ::Sleep(500);
    });
    tour.step("Output docked again by its pin", [&] {
        const HWND pane = output_pane(korvo);
        const RECT pin = caption_button(pane, kHitPin);
        ASSERT_FALSE(::IsRectEmpty(&pin));
        click_at(centre_of(pin));
        move_mouse(resting_point(korvo));
        EXPECT_TRUE(wait_until([&] { return docked_at(korvo, pane, Edge::bottom); })) << "docked at the bottom";
    });
    for (const std::string& view : kShippedViews)
        tour.step(view + "'s tab clicked", [&] { ASSERT_TRUE(click_tab(korvo, tabs, view)); });
    tour.step("Ctrl+Tab", [&] {
        type_keys({{VK_CONTROL, true}, {VK_TAB, true}, {VK_TAB, false}, {VK_CONTROL, false}});
        ::Sleep(300);
    });
    tour.step("ZIM's dump path pointed at above 备份 until its tip shows over 备份, then 备份 clicked under the tip", [&] {
        ASSERT_TRUE(click_tab(korvo, tabs, "ZIM"));
        const HWND zim = korvo.child_titled("ZIM");
        const HWND path = find_descendant(zim, kZimDumpPathId);
        ASSERT_TRUE(::IsWindowVisible(path)) << "ZIM shows its dump group";
        const RECT dump = window_rect(find_descendant(zim, kZimDumpId));
        move_mouse(POINT{centre_of(dump).x, centre_of(window_rect(path)).y});
        const DWORD id = korvo.process_id();
        const HWND tip = wait_for([id] { return shown_tip(id); }, 5000);
        ASSERT_NE(nullptr, tip) << "the path field's tip shows";
        RECT under_tip = {};
        const RECT tip_rect = window_rect(tip);
        ASSERT_TRUE(::IntersectRect(&under_tip, &tip_rect, &dump)) << "the tip lies over 备份";
        click_at(centre_of(under_tip));
        // With no file chosen 备份 asks for one: the click reached it.
        EXPECT_EQ("Please Select a file to store the dump data!", answer_message_box(id));
        move_mouse(resting_point(korvo));
    });
    EXPECT_TRUE(tour.close());
}

// The customise sheet, a toolbar made in it, plug-in windows chosen by their
// tabs while it floats, a look dropped on the menu bar and chosen, and korvo
// closed by its close box and started again.
TEST(KorvoTour, CustomiseLookAndRestart)
{
    Tour tour("customise");
    ASSERT_TRUE(tour.start());
    KorvoProcess& korvo = tour.korvo();
    const DWORD id = korvo.process_id();
    const std::map<std::string, POINT> tabs = tab_points(korvo, mdi_tab_strip(korvo));
    tour.step("Customize... chosen from the bar list", [&] {
        const RECT bar = window_rect(menu_bar_of(korvo));
        right_click_at(POINT{bar.right - 40, (bar.top + bar.bottom) / 2});
        const HWND list = wait_for_menu(korvo);
        ASSERT_NE(nullptr, list);
        RECT item = {};
        ASSERT_TRUE(menu_item(id, list, kCustomizeCommand, item));
        click_at(centre_of(item));
        EXPECT_NE(nullptr, wait_for_customize_sheet(id)) << "the sheet opens";
        move_mouse(resting_point(korvo));
    });
    tour.step("a click on korvo's view with the sheet open", [&] {
        const RECT mdi = window_rect(korvo.mdi_client());
        click_at(POINT{mdi.right - 40, mdi.bottom - 40});
        ::Sleep(300);
    });
    tour.step("a new toolbar made on the Toolbars page", [&] {
        const HWND sheet = customize_sheet(id);
        ASSERT_NE(nullptr, sheet);
        ASSERT_TRUE(click_sheet_tab(id, sheet, 1)) << "the Toolbars page";
        click_at(centre_of(window_rect(find_descendant(sheet, kNewToolbarId))));
        const HWND dialog = wait_for([id] { return find_dialog(id, "Toolbar Name"); });
        ASSERT_NE(nullptr, dialog);
        ::Sleep(200);
        for (char key : std::string("TOUR"))
            press_key(static_cast<WORD>(key));
        press_key(VK_RETURN);
        EXPECT_TRUE(wait_until([dialog] { return !::IsWindow(dialog); }));
        move_mouse(resting_point(korvo));
    });
    tour.step("a click on korvo's view with the new toolbar floating", [&] {
        const RECT mdi = window_rect(korvo.mdi_client());
        click_at(POINT{mdi.right - 40, mdi.bottom - 40});
        ::Sleep(300);
    });
    tour.step("the 2003 look dragged from the Commands page onto the menu bar", [&] {
        const HWND sheet = customize_sheet(id);
        ASSERT_NE(nullptr, sheet);
        ASSERT_TRUE(click_sheet_tab(id, sheet, 0)) << "the Commands page";
        const HWND categories = find_descendant(sheet, kCategoriesId);
        const HWND commands = find_descendant(sheet, kCommandsId);
        click_at(centre_of(list_row_rect(categories, "Looks")));
        RECT row = {};
        ASSERT_TRUE(wait_until([&] {
            row = list_row_rect(commands, "2003");
            return !::IsRectEmpty(&row);
        }));
        const HWND menu_bar = menu_bar_of(korvo);
        const std::vector<BarItem> items = bar_items(id, menu_bar);
        ASSERT_FALSE(items.empty());
        const RECT last = items.back().rect;
        drag_with_mouse(centre_of(row), POINT{last.right - 2, (last.top + last.bottom) / 2});
        EXPECT_TRUE(wait_until([&] { return ::SendMessage(menu_bar, TB_GETBUTTONTEXTA, kLook2003, 0) == 4; }))
            << "the menu bar holds the 2003 look";
        move_mouse(resting_point(korvo));
    });
    tour.step("My menu's preview opened on the Menu page and the 2003 look dragged into it", [&] {
        const HWND sheet = customize_sheet(id);
        ASSERT_NE(nullptr, sheet);
        const int kContextMenusId = 16622;
        HWND contexts = NULL;
        for (int page = 2; page < 5 && contexts == NULL; page++)
            if (click_sheet_tab(id, sheet, page) && ::IsWindowVisible(find_descendant(sheet, kContextMenusId)))
                contexts = find_descendant(sheet, kContextMenusId);
        ASSERT_NE(nullptr, contexts) << "the Menu page";
        click_at(centre_of(window_rect(contexts)));
        ::Sleep(300);
        press_key(VK_DOWN);
        press_key(VK_RETURN);
        const HWND preview = wait_for([id] {
            for (HWND window : top_windows(id))
                if (text_of(window) == "My menu" && ::IsWindowVisible(window))
                    return window;
            return HWND(NULL);
        });
        ASSERT_NE(nullptr, preview) << "the preview, titled with the menu's name";
        // Pictures for a person to look at: the preview as it opened, and
        // after the drop beside the sheet.
        settled_pixels(window_rect(preview));
        save_screen(shot_named("customise_menu_preview_opened"));
        ASSERT_TRUE(click_sheet_tab(id, sheet, 0)) << "the Commands page";
        EXPECT_TRUE(::IsWindowVisible(preview)) << "the preview stays open";
        const HWND commands = find_descendant(sheet, kCommandsId);
        RECT row = {};
        ASSERT_TRUE(wait_until([&] {
            row = list_row_rect(commands, "2003");
            return !::IsRectEmpty(&row);
        }));
        drag_with_mouse(centre_of(row), centre_of(window_rect(preview)));
        RECT item = {};
        BYTE state = 0;
        EXPECT_TRUE(wait_until([&] { return popup_item(id, preview, kLook2003, item, state); }))
            << "the preview holds the 2003 look";
        move_mouse(resting_point(korvo));
        settled_pixels(window_rect(preview));
        save_screen(shot_named("customise_menu_preview_dropped"));
    });
    tour.step("the sheet closed", [&] {
        const HWND sheet = customize_sheet(id);
        ASSERT_NE(nullptr, sheet);
        click_at(centre_of(window_rect(::GetDlgItem(sheet, IDCANCEL))));
        EXPECT_TRUE(wait_until([&] { return customize_sheet(id) == NULL; }));
        move_mouse(resting_point(korvo));
    });
    for (const char* view : {"TAILOR", "COM connection"})
        tour.step(std::string(view) + "'s tab clicked with the new toolbar floating",
                  [&] { ASSERT_TRUE(click_tab(korvo, tabs, view)); });
    tour.step("the 2003 look chosen on the menu bar", [&] {
        const RECT look = bar_button_rect(id, menu_bar_of(korvo), kLook2003);
        ASSERT_FALSE(::IsRectEmpty(&look)) << "the menu bar holds the 2003 look";
        click_at(centre_of(look));
        move_mouse(resting_point(korvo));
        ::Sleep(500);
    });
    tour.step("korvo closed by its close box and started again", [&] {
        const HWND made = toolbar_titled(korvo, "tour");
        ASSERT_NE(nullptr, made) << "the new toolbar";
        const RECT floating_at = window_rect(::GetAncestor(made, GA_ROOT));
        const RECT frame = window_rect(korvo.main_window());
        const int caption = ::GetSystemMetrics(SM_CYCAPTION);
        click_at(POINT{frame.right - ::GetSystemMetrics(SM_CXFRAME) - caption / 2 - 2,
                       frame.top + ::GetSystemMetrics(SM_CYFRAME) + caption / 2});
        EXPECT_TRUE(korvo.ends_within_limit()) << "the close box ends korvo";
        EXPECT_TRUE(tour.start());
        // The new toolbar floats again where it floated.
        EXPECT_TRUE(wait_until([&] {
            const HWND kept = toolbar_titled(korvo, "tour");
            if (kept == NULL)
                return false;
            const RECT at = window_rect(::GetAncestor(kept, GA_ROOT));
            return ::EqualRect(&at, &floating_at) != FALSE;
        })) << "the new toolbar floats where it was";
        move_mouse(resting_point(korvo));
    });
    EXPECT_TRUE(tour.close());
}
} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    g_shot_path = shot_path(argc, argv, g_shot_path);
    return RUN_ALL_TESTS();
}
