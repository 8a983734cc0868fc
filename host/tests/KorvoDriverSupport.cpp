/*
 * Gives the tests their hands and eyes on a korvo that runs as a separate process: they prepare
 * plug-in folders and settings, start it, then find its windows and work them with window messages
 * and real mouse and key input. Questions that fill a structure go through ask_korvo, while
 * colours and drop guides are judged from what stands on the screen. Because the pointer, keyboard
 * and foreground window belong to the whole desktop, the main window has to be in front and
 * uncovered before clicks or pixel reads mean anything. Actions are mostly followed by a wait for
 * their visible effect, and a lookup that finds nothing answers with NULL, an empty rectangle or
 * false. Rectangles and points are largely in screen coordinates, so the result of one helper can
 * be clicked by the next.
 */
#include "KorvoDriverSupport.h"

namespace korvo_driver
{
// The picture's path until main replaces it from the command line; shot_named derives further
// names from it.
std::string g_shot_path = "korvo.bmp";

// The child frame titles that start_with_shipped_plugins_in waits for; a title korvo doesn't show
// makes that start fail.
const std::vector<std::string> kShippedViews = {"COM connection", "Seedvaults", "TAILOR", "ZIM"};

// Static, so the folder and the running korvo outlive a single test object, which gtest makes anew
// for each test.
std::string KorvoWithPlugins::s_folder;
KorvoProcess* KorvoWithPlugins::s_korvo = nullptr;

// Takes plug-in names without ".dll" and copies from korvo-plugins beside the test program; the
// new folder's name is relative to the program folder too.
std::string make_plugin_folder(const std::string& name, const std::vector<std::string>& plugins)
{
    std::vector<std::string> files;
    for (const std::string& plugin : plugins)
        files.push_back(program_folder() + "korvo-plugins\\" + plugin + ".dll");
    return make_folder(program_folder() + name, files);
}

// Answers -1 both when the settings key is missing and when the value can't be read. A value
// longer than four bytes also gives -1, since the query then fails for want of room.
int stored_look()
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    HKEY key;
    if (::RegOpenKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return -1;
    LONG result = ::RegQueryValueEx(key, "ApplicationLook", NULL, NULL, reinterpret_cast<BYTE*>(&value), &size);
    ::RegCloseKey(key);
    return result == ERROR_SUCCESS ? static_cast<int>(value) : -1;
}

// Asks for neither type nor data, so success means just that the value exists under the current
// user's key, whatever it holds.
bool has_value(const std::string& key_path, const char* name)
{
    HKEY key;
    if (::RegOpenKeyEx(HKEY_CURRENT_USER, key_path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    LONG result = ::RegQueryValueEx(key, name, NULL, NULL, NULL, NULL);
    ::RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

// Wants the file name with its extension, in the case written here. An empty answer stands both
// for the quiet plug-in, which has no title, and for a library not in the table.
std::string title_of_plugin(const std::string& library)
{
    const std::map<std::string, std::string> titles = {{"korvo_test_com.dll", "COM connection"},
                                                       {"korvo_test_zim.dll", "ZIM"},
                                                       {"korvo_test_seed.dll", "Seedvaults"},
                                                       {"korvo_test_quiet.dll", ""}};
    auto found = titles.find(library);
    return found != titles.end() ? found->second : "";
}

// Keeps the order in which the file system hands out the names, without sorting. The folder must
// end in a backslash, because the pattern is simply appended to it.
std::vector<std::string> scan_order(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "*.dll").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    // FindFirstFileA has already filled in the first name, so it is stored before the next is
    // asked for.
    do
        names.push_back(found.cFileName);
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

// Zero-based place of the library in the scan order. One that isn't there gives the number of
// libraries, which is no valid index; the comparison minds upper and lower case.
std::size_t scan_index(const std::string& folder, const std::string& library)
{
    const std::vector<std::string> order = scan_order(folder);
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), library) - order.begin());
}

// Turns a zero-based index into Ctrl and a digit: index 0 becomes digit 1, hot key id 40961 and
// key '1'. The index must stay within 0 to 8, since from 9 on '0' + digit is no longer a digit
// key.
void press_hot_key(const KorvoProcess& korvo, std::size_t index)
{
    const int digit = static_cast<int>(index) + 1;
    // Posted as the system does: korvo takes its hot keys from its queue,
    // and no state of its own shows it has answered one.
    ::PostMessage(korvo.main_window(), WM_HOTKEY, static_cast<WPARAM>(40960 + digit), MAKELPARAM(MOD_CONTROL, '0' + digit));
    ::Sleep(400);
}

// Samples three caption pixels: two at 150 from the pane's left, 8 and 16 down, and one at 300
// from the left, 8 down. Comparing them shows a change of colour down or across the caption.
// Without a pane the points keep their initial values.
CaptionPoints output_caption(HWND main)
{
    CaptionPoints points;
    HWND pane = find_descendant(main, kOutputPaneId);
    if (pane == nullptr)
        return points;
    // The colours are read from the screen, so a window lying over korvo would be sampled in its
    // place; the full redraw then makes korvo paint its frames afresh.
    bring_to_front(main);
    ::RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    RECT rect;
    ::GetWindowRect(pane, &rect);
    // Called for its wait alone; the pixels it returns are dropped.
    settled_pixels(rect);
    HDC screen = ::GetDC(nullptr);
    points.top = ::GetPixel(screen, rect.left + 150, rect.top + 8);
    points.bottom = ::GetPixel(screen, rect.left + 150, rect.top + 16);
    points.right = ::GetPixel(screen, rect.left + 300, rect.top + 8);
    ::ReleaseDC(nullptr, screen);
    return points;
}

// True means that the form answered the message within ten seconds, not that the plug-in
// succeeded: the answer itself is not looked at.
bool plugin_speaks(const KorvoProcess& korvo, WPARAM how, LPARAM blocks)
{
    HWND form = ::GetDlgItem(korvo.child_titled("ZIM"), kFormId);
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutA(form, WM_TEST_PLUGIN_SPEAK, how, blocks, SMTO_NORMAL, 10000, &result) != 0;
}

void expect_centred_on(HWND owner, HWND dialog)
{
    RECT outer;
    RECT inner;
    ::GetWindowRect(owner, &outer);
    ::GetWindowRect(dialog, &inner);
    // The sum of two opposite edges is twice the centre, so a difference of 2 allows the centres
    // to lie one pixel apart. An owner from 0 to 800 and a dialog from 201 to 601 give 800 and
    // 802, which still passes.
    EXPECT_LE(std::abs((outer.left + outer.right) - (inner.left + inner.right)), 2) << text_of(dialog);
    EXPECT_LE(std::abs((outer.top + outer.bottom) - (inner.top + inner.bottom)), 2) << text_of(dialog);
}

// Reads the bar's buttons with their rectangles in screen coordinates. A button that can't be read
// is left out, so a place in the result need not be the button's index in the bar.
std::vector<BarItem> bar_items(DWORD process_id, HWND bar)
{
    std::vector<BarItem> items;
    const int count = static_cast<int>(::SendMessage(bar, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; i++)
    {
        TBBUTTON button = {};
        BarItem item;
        // Both messages write through a pointer, and an address of this process means nothing in
        // korvo's, hence ask_korvo instead of a plain SendMessage.
        if (!ask_korvo(process_id, bar, TB_GETBUTTON, static_cast<WPARAM>(i), button) ||
            !ask_korvo(process_id, bar, TB_GETITEMRECT, static_cast<WPARAM>(i), item.rect))
            continue;
        ::MapWindowPoints(bar, NULL, reinterpret_cast<POINT*>(&item.rect), 2);
        item.command = button.idCommand;
        item.state = button.fsState;
        items.push_back(item);
    }
    return items;
}

RECT bar_button_rect(DWORD process_id, HWND bar, int command)
{
    for (const BarItem& item : bar_items(process_id, bar))
        if (item.command == command)
            return item.rect;
    return RECT{};
}

std::string list_row_text(HWND list, int index)
{
    wchar_t row[256] = L"";
    // The buffer holds 255 characters and the closing null, so a longer row is given up as empty.
    // A bad index yields LB_ERR, which is -1 and passes this test; LB_GETTEXT then fails too and
    // the row stays empty.
    if (::SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0) >= 256)
        return "";
    ::SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(row));
    char narrow[256] = "";
    ::WideCharToMultiByte(CP_ACP, 0, row, -1, narrow, sizeof(narrow), NULL, NULL);
    return narrow;
}

// Finds the first row with exactly this text and scrolls it to the top before asking for its
// place, so that the screen rectangle returned is one the mouse can reach. It is empty when no row
// matches, which callers use to poll a list still being filled.
RECT list_row_rect(HWND list, const std::string& text)
{
    RECT rect = {};
    const int count = static_cast<int>(::SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; i++)
    {
        if (list_row_text(list, i) != text)
            continue;
        ::SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(i), 0);
        ::SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&rect));
        ::MapWindowPoints(list, NULL, reinterpret_cast<POINT*>(&rect), 2);
        break;
    }
    return rect;
}

// Joins the rows as "A, B, C". The separator depends on the text gathered so far, so empty rows at
// the start leave no trace.
std::string list_rows(HWND list)
{
    std::string rows;
    const int count = static_cast<int>(::SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; i++)
        rows += (rows.empty() ? "" : ", ") + list_row_text(list, i);
    return rows;
}

POINT centre_of(const RECT& rect)
{
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

RECT window_rect(HWND window)
{
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    return rect;
}

// The pause between moving and pressing gives the window under the pointer time to take in the
// move. With held_ms at 0 the button is released at once.
void click_at(POINT point, DWORD held_ms)
{
    move_mouse(point);
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    if (held_ms > 0)
        ::Sleep(held_ms);
    send_mouse(MOUSEEVENTF_LEFTUP, point);
}

void right_click_at(POINT point)
{
    move_mouse(point);
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_RIGHTDOWN, point);
    send_mouse(MOUSEEVENTF_RIGHTUP, point);
}

// Leaves the left button down: the caller must send the release, as drag_with_mouse and
// drag_onto_side_marker do, or the whole desktop stays in a drag.
void press_and_move(POINT from, POINT to)
{
    move_mouse(from);
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_LEFTDOWN, from);
    // Eight spaced moves, so that korvo sees a drag and not one jump. Multiplying before dividing
    // makes the last step land exactly on the target: from 100 to 130 the first step is 100 + 30 /
    // 8 = 103 and the eighth 130.
    for (int step = 1; step <= 8; step++)
    {
        send_mouse(MOUSEEVENTF_MOVE,
                   POINT{from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8});
        ::Sleep(60);
    }
}

void drag_with_mouse(POINT from, POINT to)
{
    press_and_move(from, to);
    ::Sleep(200);
    // A second move at the target, after a rest, lets the place under the pointer be taken up
    // before the release.
    send_mouse(MOUSEEVENTF_MOVE, to);
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_LEFTUP, to);
}

// Drags the window by its caption to the right of the other, unless it is there already. Height
// plays no part in the test, so a window lying above or below the other is moved as well.
bool move_clear_of(HWND window, HWND other)
{
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    RECT other_rect = {};
    ::GetWindowRect(other, &other_rect);
    if (rect.left > other_rect.right)
        return true;
    const POINT caption = {rect.left + 60, rect.top + 10};
    // The distance is chosen so that the left edge ends 16 pixels past the other's right edge:
    // with left at 200 and the other's right at 500 the move is 316, which gives 516.
    drag_with_mouse(caption, POINT{caption.x + other_rect.right + 16 - rect.left, caption.y});
    return wait_until([&] {
        RECT moved = {};
        ::GetWindowRect(window, &moved);
        return moved.left > other_rect.right;
    });
}

HWND customize_sheet(DWORD process_id)
{
    for (HWND window : top_windows(process_id))
        if (text_of(window) == "Customize" && ::IsWindowVisible(window))
            return window;
    return NULL;
}

HWND wait_for_customize_sheet(DWORD process_id)
{
    return wait_for([process_id] { return customize_sheet(process_id); });
}

// The command is posted, so this call goes on to wait for the sheet even if korvo's handling of it
// lasts as long as the sheet is open.
HWND open_customize_sheet(const KorvoProcess& korvo)
{
    ::PostMessage(korvo.main_window(), WM_COMMAND, kCustomizeCommand, 0);
    return wait_for_customize_sheet(korvo.process_id());
}

// Each pair is a key and whether it goes down. The list has to release what it presses, since a
// key left down stays down for the whole desktop.
void type_keys(std::initializer_list<std::pair<WORD, bool>> keys)
{
    for (const auto& key : keys)
    {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key.first;
        input.ki.dwFlags = key.second ? 0 : KEYEVENTF_KEYUP;
        ::SendInput(1, &input, sizeof(INPUT));
        ::Sleep(60);
    }
}

void press_key(WORD key)
{
    type_keys({{key, true}, {key, false}});
}

// Alt goes down first and comes up last, so that the key arrives while it is held.
void press_alt_with(WORD key)
{
    type_keys({{VK_MENU, true}, {key, true}, {key, false}, {VK_MENU, false}});
}

// Picks korvo's own popup menus out of its top-level windows by style: visible, popup and without
// a caption. The system's menu class, #32768, and tooltips are shut out by name.
HWND open_menu_of(DWORD process_id, HWND main_window)
{
    for (HWND window : top_windows(process_id))
    {
        const LONG style = ::GetWindowLong(window, GWL_STYLE);
        if (window != main_window && ::IsWindowVisible(window) && (style & WS_POPUP) != 0 &&
            (style & WS_CAPTION) != WS_CAPTION && class_of(window) != "#32768" && class_of(window) != TOOLTIPS_CLASSA)
            return window;
    }
    return NULL;
}

// Looks through the toolbars that are direct children of the popup. When the command isn't found,
// rect and state keep what the caller put in them.
bool popup_item(DWORD process_id, HWND popup, int command, RECT& rect, BYTE& state)
{
    for (HWND bar = ::GetWindow(popup, GW_CHILD); bar != NULL; bar = ::GetWindow(bar, GW_HWNDNEXT))
        for (const BarItem& item : bar_items(process_id, bar))
            if (item.command == command)
            {
                rect = item.rect;
                state = item.state;
                return true;
            }
    return false;
}

// Walks up the Z order from the lower window. The two must be siblings, such as two top-level
// windows; a window doesn't lie above itself.
bool lies_above(HWND upper, HWND lower)
{
    for (HWND above = ::GetWindow(lower, GW_HWNDPREV); above != NULL; above = ::GetWindow(above, GW_HWNDPREV))
        if (above == upper)
            return true;
    return false;
}

HWND shown_at(POINT point)
{
    const HWND window = ::WindowFromPoint(point);
    return window != NULL ? ::GetAncestor(window, GA_ROOT) : NULL;
}

// Tries to take Ctrl and the digit itself, which fails while another program holds it. It is given
// back at once, as korvo couldn't register it otherwise.
bool hot_key_is_free(int digit)
{
    if (!::RegisterHotKey(NULL, 1, MOD_CONTROL, '0' + digit))
        return false;
    ::UnregisterHotKey(NULL, 1);
    return true;
}

// Finds the floating frame that holds the output pane; NULL while the pane is docked in the main
// window or hidden.
HWND output_frame(const KorvoProcess& korvo)
{
    for (HWND top : top_windows(korvo.process_id()))
        if (top != korvo.main_window() && ::IsWindowVisible(top) && find_descendant(top, kOutputPaneId) != NULL)
            return top;
    return NULL;
}

void double_click_at(POINT point)
{
    move_mouse(point);
    ::Sleep(100);
    // No pause between the clicks, so that both fall within the system's double-click time.
    for (int click = 0; click < 2; ++click)
    {
        send_mouse(MOUSEEVENTF_LEFTDOWN, point);
        send_mouse(MOUSEEVENTF_LEFTUP, point);
    }
}

// Recognises the docking guide's windows by style: topmost tool windows whose class saves the bits
// beneath them. drop_preview tells its window apart by the lack of that same class style.
std::vector<RECT> docking_markers(DWORD process_id)
{
    std::vector<RECT> markers;
    for (HWND window : top_windows(process_id))
    {
        const LONG ex_style = ::GetWindowLong(window, GWL_EXSTYLE);
        const ULONG_PTR class_style = ::GetClassLongPtr(window, GCL_STYLE);
        if (::IsWindowVisible(window) && (ex_style & WS_EX_TOPMOST) != 0 && (ex_style & WS_EX_TOOLWINDOW) != 0 &&
            (class_style & CS_SAVEBITS) != 0)
        {
            RECT rect;
            ::GetWindowRect(window, &rect);
            markers.push_back(rect);
        }
    }
    return markers;
}

const char* edge_name(Edge edge)
{
    switch (edge)
    {
    case Edge::left:
        return "left";
    case Edge::top:
        return "top";
    case Edge::right:
        return "right";
    default:
        return "bottom";
    }
}

namespace
{
// How far the rectangle's centre lies inside the area from its edge, and
// the area's extent across that edge.
long depth_from(const RECT& area, const RECT& rect, Edge edge)
{
    // Grows from the edge inwards and is negative when the centre lies beyond the edge. In an area
    // from 0 to 1000 a centre at 950 is 50 deep from the right and 950 from the left.
    const POINT centre = centre_of(rect);
    switch (edge)
    {
    case Edge::left:
        return centre.x - area.left;
    case Edge::top:
        return centre.y - area.top;
    case Edge::right:
        return area.right - centre.x;
    default:
        return area.bottom - centre.y;
    }
}

long extent_across(const RECT& area, Edge edge)
{
    return edge == Edge::left || edge == Edge::right ? area.right - area.left : area.bottom - area.top;
}

// The drop preview: a topmost tool window with no children that keeps
// nothing of what lies under it; empty while none shows.
RECT drop_preview(DWORD process_id)
{
    for (HWND window : top_windows(process_id))
    {
        const LONG ex_style = ::GetWindowLong(window, GWL_EXSTYLE);
        if (::IsWindowVisible(window) && (ex_style & WS_EX_TOPMOST) != 0 && (ex_style & WS_EX_TOOLWINDOW) != 0 &&
            (::GetClassLongPtr(window, GCL_STYLE) & CS_SAVEBITS) == 0 && ::GetWindow(window, GW_CHILD) == NULL)
            return window_rect(window);
    }
    return RECT{};
}
} // namespace

// Picks the marker nearest the edge among those in the outer quarter of the area. With an area
// 1000 wide and markers centred at 30 and 460, the limit for the left edge is 250, so the one at
// 30 is taken and the one near the middle can't be mistaken for it. Empty when none qualifies.
RECT side_marker_at(DWORD process_id, const RECT& area, Edge edge)
{
    RECT found = {};
    for (const RECT& marker : docking_markers(process_id))
        if (depth_from(area, marker, edge) < extent_across(area, edge) / 4 &&
            (::IsRectEmpty(&found) || depth_from(area, marker, edge) < depth_from(area, found, edge)))
            found = marker;
    return found;
}

// Tears a pane out at grab, carries it to the area's middle so that the guide shows, then drops it
// on the marker at the edge. True means that the marker was found and the button released there;
// whether the pane docked is for the caller to check. Both ways out release the button.
bool drag_onto_side_marker(DWORD process_id, POINT grab, const RECT& area, Edge edge)
{
    const POINT middle = centre_of(area);
    press_and_move(grab, middle);
    // The pane torn out floats and lets its frame's drag begin at the move
    // after next: a hand that holds still a moment later gives none, so the
    // pointer stirs by a pixel now and then, as a hand does, until the
    // guide shows.
    RECT marker = {};
    int looks = 0;
    if (!wait_until([&] {
            marker = side_marker_at(process_id, area, edge);
            // The eighth look sends middle.x + 1 and the sixteenth middle.x again, so the pointer
            // moves each time without drifting away.
            if (::IsRectEmpty(&marker) && ++looks % 8 == 0)
                send_mouse(MOUSEEVENTF_MOVE, POINT{middle.x + looks / 8 % 2, middle.y});
            return !::IsRectEmpty(&marker);
        }))
    {
        send_mouse(MOUSEEVENTF_LEFTUP, middle);
        return false;
    }
    const POINT on_marker = centre_of(marker);
    // A stop halfway, so that the pointer travels to the marker instead of jumping.
    send_mouse(MOUSEEVENTF_MOVE, POINT{(middle.x + on_marker.x) / 2, (middle.y + on_marker.y) / 2});
    send_mouse(MOUSEEVENTF_MOVE, on_marker);
    // korvo has seen the pointer on the marker once its preview shows the
    // place along that edge; a drop without one is judged by the caller.
    wait_until([&] {
        const RECT preview = drop_preview(process_id);
        // A preview along the wanted edge has its centre in the nearer half. In an area 900 wide
        // one filling the left third has its centre at 150, under the limit of 450, while one
        // filling the whole area has it at 450 and doesn't pass.
        return !::IsRectEmpty(&preview) && depth_from(area, preview, edge) < extent_across(area, edge) / 2;
    });
    send_mouse(MOUSEEVENTF_LEFTUP, on_marker);
    return true;
}

// Right-clicks the empty stretch of the menu bar after its last item and returns the popup that
// opens. With the last item ending at 300 and the bar at 800 the click falls at 550, clear of the
// items.
HWND open_bar_list(const KorvoProcess& korvo)
{
    const HWND main = korvo.main_window();
    const HWND menu_bar = find_descendant(main, kMenuBarId);
    const int count = static_cast<int>(::SendMessage(menu_bar, TB_BUTTONCOUNT, 0, 0));
    RECT last = {};
    if (menu_bar == NULL || count < 1 ||
        !ask_korvo(korvo.process_id(), menu_bar, TB_GETITEMRECT, static_cast<WPARAM>(count - 1), last))
        return NULL;
    ::MapWindowPoints(menu_bar, NULL, reinterpret_cast<POINT*>(&last), 2);
    RECT bar = {};
    ::GetWindowRect(menu_bar, &bar);
    const POINT point = {(last.right + bar.right) / 2, (last.top + last.bottom) / 2};
    ::SetForegroundWindow(main);
    right_click_at(point);
    const DWORD id = korvo.process_id();
    return wait_for([id, main] { return open_menu_of(id, main); });
}

long area_of(const RECT& rect)
{
    return static_cast<long>(rect.right - rect.left) * (rect.bottom - rect.top);
}

bool start_in_front_in_2003(KorvoProcess& korvo, const std::string& folder)
{
    if (!korvo.start(kKorvoExe, folder) || korvo.wait_for_main_window() == nullptr)
        return false;
    ::SendMessage(korvo.main_window(), WM_COMMAND, kLook2003, 0);
    return bring_to_front(korvo.main_window());
}

// The index counts from zero and the tab control must be a direct child of the sheet. Success is
// read from the control's selection, not assumed from the click.
bool click_sheet_tab(DWORD process_id, HWND sheet, int index)
{
    const HWND tabs = ::FindWindowExA(sheet, NULL, "SysTabControl32", NULL);
    RECT tab = {};
    if (tabs == NULL || !ask_korvo(process_id, tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), tab))
        return false;
    ::MapWindowPoints(tabs, NULL, reinterpret_cast<POINT*>(&tab), 2);
    click_at(centre_of(tab));
    return wait_until([tabs, index] { return ::SendMessage(tabs, TCM_GETCURSEL, 0, 0) == index; });
}

// A real click at the control's place on the screen, so the dialog must not be covered there.
void click_control(HWND dialog, int id)
{
    RECT rect = {};
    ::GetWindowRect(find_descendant(dialog, id), &rect);
    click_at(centre_of(rect));
}

// Looks for a docked bar first, then for a floating one inside a visible frame with the same
// title. Either way the bar itself is returned, not its frame.
HWND toolbar_titled(const KorvoProcess& korvo, const std::string& title)
{
    if (HWND docked = find_descendant_titled(korvo.main_window(), title))
        return docked;
    for (HWND window : top_windows(korvo.process_id()))
    {
        if (text_of(window) == title && ::IsWindowVisible(window))
            if (HWND bar = find_descendant_titled(window, title))
                return bar;
    }
    return NULL;
}

// Waits for the name dialog, types the name, confirms with Enter and succeeds once the dialog is
// gone.
bool name_toolbar(DWORD process_id, const char* upper_case_name)
{
    HWND dialog = wait_for([process_id] { return find_dialog(process_id, "Toolbar Name"); });
    if (dialog == NULL)
        return false;
    const HWND edit = ::FindWindowExA(dialog, NULL, "Edit", NULL);
    if (edit == NULL || !bring_to_front(dialog))
        return false;
    // Capital letters and digits have the same codes as their keys. A small letter would press
    // something else: 'a' is 0x61, the code of 1 on the number pad.
    for (const char* key = upper_case_name; *key != '\0'; key++)
        press_key(static_cast<WORD>(*key));
    // The keys come without Shift: the name arrives in small letters.
    if (!wait_until([edit, upper_case_name] { return ::lstrcmpiA(text_of(edit).c_str(), upper_case_name) == 0; }))
        return false;
    press_key(VK_RETURN);
    return wait_until([dialog] { return !::IsWindow(dialog); });
}

// Opens the customize sheet, picks the "Looks" category, drags the command with this text onto the
// menu bar and closes the sheet. True needs both the new button on the bar and the sheet gone.
bool drop_look_on_menu_bar(const KorvoProcess& korvo, const std::string& text, int command)
{
    const HWND menu_bar = find_descendant(korvo.main_window(), kMenuBarId);
    const int items = static_cast<int>(::SendMessage(menu_bar, TB_BUTTONCOUNT, 0, 0));
    const HWND sheet = open_customize_sheet(korvo);
    if (menu_bar == NULL || items < 1 || sheet == NULL)
        return false;
    const HWND categories = find_descendant(sheet, kCategoriesId);
    const HWND commands = find_descendant(sheet, kCommandsId);
    click_at(centre_of(list_row_rect(categories, "Looks")));
    RECT row = {};
    RECT last = {};
    // The command list is filled after the click on the category, so the row is asked for until it
    // has a place.
    if (!wait_until([&] {
            row = list_row_rect(commands, text);
            return !::IsRectEmpty(&row);
        }) ||
        !ask_korvo(korvo.process_id(), menu_bar, TB_GETITEMRECT, static_cast<WPARAM>(items - 1), last))
        return false;
    ::MapWindowPoints(menu_bar, NULL, reinterpret_cast<POINT*>(&last), 2);
    // Two pixels inside the last item's right edge, so the drop still falls on the bar's items.
    drag_with_mouse(centre_of(row), POINT{last.right - 2, (last.top + last.bottom) / 2});
    const LRESULT length = static_cast<LRESULT>(text.size());
    // With no buffer the message returns just the text's length, so no address crosses to korvo. A
    // command not on the bar gives -1, which no text length equals.
    const bool dropped = wait_until(
        [menu_bar, command, length] { return ::SendMessage(menu_bar, TB_GETBUTTONTEXTA, command, 0) == length; });
    // The sheet is closed even when the drop failed, so it doesn't stay open for what follows.
    click_control(sheet, IDCANCEL);
    return wait_until([sheet] { return !::IsWindow(sheet); }) && dropped;
}

// Leaves out children that report no buttons, such as empty bars; the rest come in Z order,
// topmost first.
std::vector<HWND> popup_bars(HWND popup)
{
    std::vector<HWND> bars;
    for (HWND bar = ::GetWindow(popup, GW_CHILD); bar != NULL; bar = ::GetWindow(bar, GW_HWNDNEXT))
        if (::SendMessage(bar, TB_BUTTONCOUNT, 0, 0) > 0)
            bars.push_back(bar);
    return bars;
}

// Writes the value that stored_look reads, creating the key if need be, so it belongs before
// korvo's start. The assertion leaves only this function when it fails; the caller runs on unless
// it checks for that.
void store_look(int look)
{
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS,
              ::RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, NULL, 0, KEY_WRITE, NULL, &key, NULL));
    const DWORD value = static_cast<DWORD>(look);
    ::RegSetValueExA(key, "ApplicationLook", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    ::RegCloseKey(key);
}

// Describes the child only if it is the active one; otherwise the view keeps its initial values.
// The client rectangle is in the main window's client coordinates, not the screen's.
ChildView view_of_child(const KorvoProcess& korvo, const std::string& title)
{
    ChildView view;
    const HWND active = reinterpret_cast<HWND>(
        ::SendMessage(korvo.mdi_client(), WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&view.maximised)));
    const HWND child = korvo.child_titled(title);
    // The test for NULL matters: with no active child and no child of that title both handles are
    // NULL and would count as equal.
    if (active != child || child == NULL)
        return ChildView();
    view.menu_bar_items =
        static_cast<int>(::SendMessage(find_descendant(korvo.main_window(), kMenuBarId), TB_BUTTONCOUNT, 0, 0));
    ::GetClientRect(child, &view.client);
    ::MapWindowPoints(child, korvo.main_window(), reinterpret_cast<POINT*>(&view.client), 2);
    return view;
}

// Shared edges count as inside, so a rectangle lies inside itself.
bool rect_inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string make_shipped_plugin_folder(const std::string& name)
{
    std::vector<std::string> plugins;
    for (const char* plugin : {"portlink", "zim", "tailor", "seedvaults"})
        plugins.push_back(program_folder() + "..\\dist\\" + plugin + ".dll");
    // The settings the shipped folder carries turn on every plug-in function.
    plugins.push_back(program_folder() + "..\\dist\\korvo.ini");
    return make_folder(program_folder() + name, plugins);
}

// Leaves the stored settings alone, so a test can start korvo again in the same folder and see
// what the last run kept. It is ready once the shipped views are open and "COM connection" is the
// active one.
bool start_with_shipped_plugins_in(KorvoProcess& korvo, const std::string& folder)
{
    if (!korvo.start(kKorvoExe, folder) || korvo.wait_for_main_window() == NULL)
        return false;
    const bool opened = wait_until([&korvo] {
        for (const std::string& title : kShippedViews)
            if (korvo.child_titled(title) == NULL)
                return false;
        return korvo.active_child_title() == "COM connection";
    });
    return opened && bring_to_front(korvo.main_window());
}

// The settings key goes, with its subkeys, before korvo starts, so that nothing kept by an earlier
// run shapes this one.
bool start_with_shipped_plugins(KorvoProcess& korvo, const std::string& folder_name)
{
    const std::string folder = make_shipped_plugin_folder(folder_name);
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    return start_with_shipped_plugins_in(korvo, folder);
}

// Cuts the active form's client area down to the part inside the MDI client, as the rest isn't on
// the screen. Empty when there is no active child or it has no form.
RECT active_view_on_screen(const KorvoProcess& korvo)
{
    const HWND child = reinterpret_cast<HWND>(::SendMessage(korvo.mdi_client(), WM_MDIGETACTIVE, 0, 0));
    RECT view = {};
    RECT client = {};
    const HWND form = ::GetDlgItem(child, kFormId);
    if (form == NULL)
        return view;
    ::GetClientRect(form, &view);
    ::MapWindowPoints(form, NULL, reinterpret_cast<POINT*>(&view), 2);
    ::GetClientRect(korvo.mdi_client(), &client);
    ::MapWindowPoints(korvo.mdi_client(), NULL, reinterpret_cast<POINT*>(&client), 2);
    ::IntersectRect(&view, &view, &client);
    return view;
}

std::vector<DWORD> settled_pixels(const RECT& rect, DWORD limit_ms)
{
    // korvo paints in its own process: nothing to pump here meanwhile.
    return screen_once_settled(rect, [] { ::Sleep(250); }, limit_ms);
}

// Counts the pixels that differ between two pictures of the same rectangle, leaving out those in
// the excluded one. Pictures of unequal size count as wholly different.
std::size_t differing_pixels(const RECT& rect, const std::vector<DWORD>& one, const std::vector<DWORD>& other,
                             const RECT& excluded)
{
    if (one.size() != other.size())
        return std::max(one.size(), other.size());
    const int width = rect.right - rect.left;
    std::size_t count = 0;
    for (std::size_t i = 0; i < one.size(); i++)
    {
        // The pixels run row by row from the top left: with a width of 100, index 250 is 50 from
        // the left and 2 down.
        const POINT point = {rect.left + static_cast<int>(i % static_cast<std::size_t>(width)),
                             rect.top + static_cast<int>(i / static_cast<std::size_t>(width))};
        if (one[i] != other[i] && !::PtInRect(&excluded, point))
            count++;
    }
    return count;
}

// Knows the strip by its place: a visible sibling that encloses the MDI client on the left, right
// and bottom and reaches above it, where the tabs are. NULL when no window does so.
HWND mdi_tab_strip(const KorvoProcess& korvo)
{
    RECT client = {};
    ::GetWindowRect(korvo.mdi_client(), &client);
    for (HWND window = ::GetWindow(korvo.main_window(), GW_CHILD); window != NULL;
         window = ::GetWindow(window, GW_HWNDNEXT))
    {
        RECT rect = {};
        ::GetWindowRect(window, &rect);
        if (window != korvo.mdi_client() && ::IsWindowVisible(window) && rect.left <= client.left &&
            rect.right >= client.right && rect.top < client.top && rect.bottom >= client.bottom)
            return window;
    }
    return NULL;
}

// Finds the tabs by trying: it clicks along the strip and notes which child becomes active. This
// changes the active child, and the last one clicked stays so. Children with the same title share
// one entry.
std::map<std::string, POINT> tab_points(const KorvoProcess& korvo, HWND strip)
{
    RECT rect = {};
    ::GetWindowRect(strip, &rect);
    RECT client = {};
    ::GetWindowRect(korvo.mdi_client(), &client);
    const int y = (rect.top + client.top) / 2;
    std::map<std::string, std::pair<int, int>> runs;
    // Steps of 8 pixels over the left three fifths of the strip; a tab lying wholly beyond that
    // isn't found.
    for (int x = rect.left + 4; x < rect.left + (rect.right - rect.left) * 3 / 5; x += 8)
    {
        click_at(POINT{x, y});
        ::Sleep(150);
        const std::string title = korvo.active_child_title();
        auto found = runs.find(title);
        if (found == runs.end())
            runs[title] = {x, x};
        else
            found->second.second = x;
    }
    // A click past the last tab changes nothing, so a run ends where the
    // next one starts, or anywhere after its tab: a point a little past
    // its start is on the tab.
    std::map<std::string, POINT> points;
    for (const auto& run : runs)
        points[run.first] =
            POINT{std::min(run.second.first + 12, (run.second.first + run.second.second) / 2) - rect.left,
                  y - rect.top};
    return points;
}

// Looks the strip up again at each call, as tab_points gives places relative to it. With no strip,
// GetWindowRect fails and the answer is false.
bool click_tab(const KorvoProcess& korvo, const std::map<std::string, POINT>& tabs, const std::string& title)
{
    const auto tab = tabs.find(title);
    RECT strip = {};
    if (tab == tabs.end() || !::GetWindowRect(mdi_tab_strip(korvo), &strip))
        return false;
    click_at(POINT{strip.left + tab->second.x, strip.top + tab->second.y});
    return wait_until([&korvo, &title] { return korvo.active_child_title() == title; });
}

// Hands back the rectangle along with its pixels, since differing_pixels needs it to place them.
std::vector<DWORD> seen_view(const KorvoProcess& korvo, RECT& view)
{
    view = active_view_on_screen(korvo);
    return settled_pixels(view);
}

// Puts the name before a four-character extension: "korvo.bmp" and "menu" give "korvo_menu.bmp". A
// path shorter than four characters gets it at the end.
std::string shot_named(const std::string& name)
{
    std::string shot = g_shot_path;
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_" + name);
    return shot;
}

} // namespace korvo_driver
