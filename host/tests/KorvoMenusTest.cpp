// The menus by keyboard and mouse, the console's context menu, the show-all
// item.

#include "KorvoDriverSupport.h"

#include <functional>

namespace
{
using namespace windriver;
using namespace korvo_driver;

// A korvo of its own, started for these tests and closed after them.
class KorvoMenus : public KorvoWithPlugins
{
};

// Goes round the menu bar by keys alone: Alt+H opens Help, Left goes to File, Right unfolds File,
// and another Right returns to Help, where Down and Enter run the command. Each key is sent only
// after the popup the last one should bring has been seen. The dialog is closed at the end because
// the suite's tests share one korvo.
TEST_F(KorvoMenus, AltAndAMnemonicOpenTheMenuAndEnterRunsItsCommand)
{
    const HWND main_window = s_korvo->main_window();
    const DWORD id = s_korvo->process_id();
    ASSERT_TRUE(bring_to_front(main_window));
    type_keys({{VK_MENU, true}, {'H', true}, {'H', false}, {VK_MENU, false}});
    HWND help = wait_for([id, main_window] { return open_menu_of(id, main_window); });
    ASSERT_NE(nullptr, help) << "Alt+H opens Help";
    // Help's rectangle is copied while its window exists. Left destroys that window, and the
    // comparison with File's place further down still needs it.
    RECT help_rect;
    ::GetWindowRect(help, &help_rect);
    RECT frame_rect;
    ::GetWindowRect(main_window, &frame_rect);
    EXPECT_GT(help_rect.left, frame_rect.left) << "Help stands right of File";
    EXPECT_LT(help_rect.top, (frame_rect.top + frame_rect.bottom) / 2) << "under the menu bar";

    type_keys({{VK_LEFT, true}, {VK_LEFT, false}});
    // Help has to be gone before the next search, since open_menu_of could otherwise return the
    // Help popup again and it would be taken for File.
    EXPECT_TRUE(wait_until([help] { return !::IsWindow(help); })) << "Left leaves Help";
    HWND file = wait_for([id, main_window] { return open_menu_of(id, main_window); });
    ASSERT_NE(nullptr, file) << "and opens File";
    RECT file_rect;
    ::GetWindowRect(file, &file_rect);
    EXPECT_LT(file_rect.left, help_rect.left);
    std::string menu_shot = g_shot_path;
    // Puts the suffix before the last four characters, the extension: "run.bmp" has 7 characters,
    // so the insert goes at 3 and gives "run_menu.bmp". A path shorter than four characters gets
    // it at the end, so the position never drops below zero.
    menu_shot.insert(menu_shot.size() - (menu_shot.size() >= 4 ? 4 : 0), "_menu");
    EXPECT_TRUE(save_settled_screen(menu_shot));

    // File shows only its show-all item, which Right shows all of; the
    // next Right goes on to Help.
    type_keys({{VK_RIGHT, true}, {VK_RIGHT, false}});
    RECT exit = {};
    BYTE state = 0;
    // The same File handle is asked again and again, because the menu unfolds inside its own popup
    // and opens no new one. Only the finding of Exit counts here; its rectangle is not used.
    ASSERT_TRUE(wait_until([id, file, &exit, &state] { return popup_item(id, file, kExitCommand, exit, state); }))
        << "Right on the show-all item shows Exit";
    type_keys({{VK_RIGHT, true}, {VK_RIGHT, false}});
    // File may still be open at the first looks after the key. Its handle is turned into NULL so
    // that the wait goes on until a different popup shows.
    const HWND help_again = wait_for([id, main_window, file] {
        const HWND open = open_menu_of(id, main_window);
        return open != file ? open : HWND(NULL);
    });
    ASSERT_NE(nullptr, help_again) << "then Right goes on to Help";
    // Down puts the selection on the item that Enter is to run. The pause after it gives korvo
    // time to take the key before Enter comes.
    type_keys({{VK_DOWN, true}, {VK_DOWN, false}});
    ::Sleep(300);
    type_keys({{VK_RETURN, true}, {VK_RETURN, false}});
    HWND about = wait_for([id] { return find_dialog(id, "About korvo"); });
    ASSERT_NE(nullptr, about) << "Enter on About korvo... runs it";
    // Looked at once, without a wait: the menu has to be gone already when the dialog is there,
    // and a wait would let a menu that closes late pass.
    EXPECT_EQ(nullptr, open_menu_of(id, main_window)) << "the menu closed before the command ran";
    press_button(about, IDOK);
    EXPECT_TRUE(wait_until([about] { return !::IsWindow(about); }));
}

// A click on a menu item runs its command as Enter does: Help's About
// korvo... clicked opens its dialog after the menu closed.
TEST_F(KorvoMenus, AClickOnAMenuItemRunsItsCommand)
{
    const HWND main_window = s_korvo->main_window();
    const DWORD id = s_korvo->process_id();
    ASSERT_TRUE(bring_to_front(main_window));
    type_keys({{VK_MENU, true}, {'H', true}, {'H', false}, {VK_MENU, false}});
    const HWND help = wait_for([id, main_window] { return open_menu_of(id, main_window); });
    ASSERT_NE(nullptr, help) << "Alt+H opens Help";
    RECT about_item = {};
    BYTE state = 0;
    // The call that finds the item also fills in its rectangle, already in screen coordinates, so
    // the click below needs no mapping.
    ASSERT_TRUE(wait_until([id, help, &about_item, &state] {
        return popup_item(id, help, kAboutCommand, about_item, state);
    })) << "Help holds About korvo...";
    click_at(POINT{(about_item.left + about_item.right) / 2, (about_item.top + about_item.bottom) / 2});
    const HWND about = wait_for([id] { return find_dialog(id, "About korvo"); });
    ASSERT_NE(nullptr, about) << "the click runs About korvo...";
    EXPECT_EQ(nullptr, open_menu_of(id, main_window)) << "the menu closed before the command ran";
    press_button(about, IDOK);
    EXPECT_TRUE(wait_until([about] { return !::IsWindow(about); }));
}

// As a user types it, Alt held while F goes down and up, then let go: the
// File menu shows in front of korvo's window and stays open.
TEST_F(KorvoMenus, AltFShowsTheFileMenuInFrontAndKeepsItOpenWhenAltIsReleased)
{
    const HWND main_window = s_korvo->main_window();
    const DWORD id = s_korvo->process_id();
    ASSERT_TRUE(bring_to_front(main_window));
    // The WORD casts are needed: make_pair takes its types from its arguments, and pairs of int
    // and of char would give the braced list no common element type. Alt goes down first and comes
    // up last, so it is held through the whole stroke of F.
    for (const auto& key : {std::make_pair(WORD(VK_MENU), true), std::make_pair(WORD('F'), true),
                            std::make_pair(WORD('F'), false), std::make_pair(WORD(VK_MENU), false)})
    {
        type_keys({key});
        ::Sleep(150);
    }
    const HWND file = wait_for([id, main_window] { return open_menu_of(id, main_window); });
    ASSERT_NE(nullptr, file) << "Alt+F opens File";
    // Time for a close the released Alt might bring, which no state shows coming.
    ::Sleep(800);
    std::string shot = g_shot_path;
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_file_menu");
    EXPECT_TRUE(save_settled_screen(shot));
    // The handle found before the pause is tested, not a fresh search, so a File menu that closed
    // and came back as another window does not count as having stayed open.
    EXPECT_TRUE(::IsWindow(file) && ::IsWindowVisible(file)) << "File stays open after Alt is released";
    RECT file_rect;
    ::GetWindowRect(file, &file_rect);
    const POINT middle = {(file_rect.left + file_rect.right) / 2, (file_rect.top + file_rect.bottom) / 2};
    // This proves the order at one point only, the menu's middle. The z-order check after it
    // covers the two windows as a whole.
    EXPECT_EQ(file, shown_at(middle)) << "the menu is in front of korvo's window";
    EXPECT_TRUE(lies_above(file, main_window));
    // Leaves the shared korvo without an open menu for the next test.
    type_keys({{VK_ESCAPE, true}, {VK_ESCAPE, false}});
    type_keys({{VK_ESCAPE, true}, {VK_ESCAPE, false}});
    EXPECT_TRUE(wait_until([file] { return !::IsWindow(file); }));
}

TEST_F(KorvoMenus, TheConsolesContextMenuIsALibraryPopupWhoseClearEmptiesIt)
{
    // The console must hold text before the menu is used. If it were empty from the start, the
    // check after Clear would pass without Clear having done anything.
    s_korvo->copy_data("to be cleared\n");
    ASSERT_TRUE(wait_until([this] { return !text_of(m_console).empty(); }));
    const HWND main_window = s_korvo->main_window();
    const DWORD id = s_korvo->process_id();
    ASSERT_TRUE(bring_to_front(main_window));
    RECT console_rect;
    ::GetWindowRect(m_console, &console_rect);
    const POINT point = {(console_rect.left + console_rect.right) / 2, (console_rect.top + console_rect.bottom) / 2};
    send_mouse(MOUSEEVENTF_RIGHTDOWN, point);
    send_mouse(MOUSEEVENTF_RIGHTUP, point);
    HWND menu = wait_for([id, main_window] { return open_menu_of(id, main_window); });
    ASSERT_NE(nullptr, menu) << "a right click in the console opens the library's popup";
    RECT menu_rect;
    ::GetWindowRect(menu, &menu_rect);
    // The popup's top left corner belongs at the pointer, give or take two pixels: for a click at
    // x 500, a left edge from 498 to 502 passes.
    EXPECT_LE(std::abs(menu_rect.left - point.x), 2);
    EXPECT_LE(std::abs(menu_rect.top - point.y), 2);
    // Copy, Set Filter, Clear: End picks Clear.
    type_keys({{VK_END, true}, {VK_END, false}, {VK_RETURN, true}, {VK_RETURN, false}});
    EXPECT_TRUE(wait_until([this] { return text_of(m_console).empty(); })) << "Clear reached the console";
    EXPECT_TRUE(wait_until([menu] { return !::IsWindow(menu); }));
}

// A new user clicks File. A first run has counted no command yet and Exit
// is not one of the basic commands, so the menu shows only its show-all
// item; clicked, that item shows Exit, which ends korvo.
TEST(KorvoAlone, OnAFirstRunFileShowsOnlyItsShowAllItemWhichShowsExit)
{
    // The settings are deleted before korvo starts, so that it finds no record of commands from an
    // earlier run and File opens folded.
    const std::string folder = make_plugin_folder("korvo-first-run-menu", {"korvo_test_zim"});
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    KorvoProcess korvo;
    ASSERT_TRUE(start_in_front_in_2003(korvo, folder));
    const DWORD id = korvo.process_id();
    const HWND main_window = korvo.main_window();
    const HWND menu_bar = find_descendant(main_window, kMenuBarId);
    RECT title = {};
    // Button 0 is File. The rectangle comes back in the bar's client coordinates, and the mapping
    // moves both corners to the screen: with the bar's client area at (100, 130), a button of (0,
    // 0, 40, 22) becomes (100, 130, 140, 152), and the click goes to (120, 141).
    ASSERT_TRUE(ask_korvo(id, menu_bar, TB_GETITEMRECT, 0, title));
    ::MapWindowPoints(menu_bar, NULL, reinterpret_cast<POINT*>(&title), 2);
    click_at(centre_of(title));
    HWND file = wait_for([id, main_window] { return open_menu_of(id, main_window); });
    ASSERT_NE(nullptr, file) << "a click on File opens it";
    RECT exit = {};
    BYTE state = 0;
    EXPECT_FALSE(popup_item(id, file, kExitCommand, exit, state)) << "Exit is hidden";
    const std::vector<HWND> bars = popup_bars(file);
    ASSERT_EQ(1u, bars.size());
    const HWND items = bars.front();
    ASSERT_EQ(1, ::SendMessage(items, TB_BUTTONCOUNT, 0, 0)) << "the show-all item alone";
    RECT show_all = {};
    ASSERT_TRUE(ask_korvo(id, items, TB_GETITEMRECT, 0, show_all));
    ::MapWindowPoints(items, NULL, reinterpret_cast<POINT*>(&show_all), 2);
    click_at(centre_of(show_all));
    // Exit has a place only once File is unfolded, so the rectangle that the next click uses is
    // the one filled in by the look that succeeds.
    ASSERT_TRUE(wait_until([id, file, &exit, &state] { return popup_item(id, file, kExitCommand, exit, state); }))
        << "the show-all item shows Exit";
    click_at(centre_of(exit));
    EXPECT_TRUE(korvo.ends_within_limit()) << "Exit ends korvo";
}

// The pointer brought from one point to another as a hand moves it, in
// steps, and left there.
void move_in_steps(POINT from, POINT to)
{
    // Starts at step 1 because the pointer is already at the first point. Multiplying before
    // dividing keeps the steps even and makes the sixth land exactly on the target: from x 100 to
    // 200 the stops are 116, 133, 150, 166, 183 and 200.
    for (int step = 1; step <= 6; step++)
    {
        send_mouse(MOUSEEVENTF_MOVE, POINT{from.x + (to.x - from.x) * step / 6, from.y + (to.y - from.y) * step / 6});
        ::Sleep(40);
    }
}

// korvo's usage data reset as a user does it: Customize, Options, "Reset my
// usage data", Yes, and the sheet closed.
void reset_usage_data(const KorvoProcess& korvo)
{
    // An ASSERT that fails leaves only this function, which has to return void for that; the
    // calling test runs on with the failure recorded.
    const HWND sheet = open_customize_sheet(korvo);
    ASSERT_NE(nullptr, sheet);
    ASSERT_TRUE(click_sheet_tab(korvo.process_id(), sheet, 3)) << "the Options page";
    click_control(sheet, 16657);
    const std::string question = answer_message_box(korvo.process_id(), IDYES);
    // The text is checked so that a Yes given to some other message box does not pass for the
    // reset.
    EXPECT_NE(std::string::npos, question.find("delete the record of commands")) << question;
    click_control(sheet, IDCANCEL);
    // The sheet counts as closed whether its window is destroyed or only hidden.
    ASSERT_TRUE(wait_until([sheet] { return !::IsWindow(sheet) || !::IsWindowVisible(sheet); }));
}

// A tooltip of korvo's shows.
bool shown_tip_of(DWORD process_id)
{
    // Visibility is tested as well as the class, because a tooltip window can exist hidden while
    // no tip shows.
    for (HWND window : top_windows(process_id))
        if (class_of(window) == TOOLTIPS_CLASSA && ::IsWindowVisible(window))
            return true;
    return false;
}

// With fresh usage data File shows only its show-all item, and Exit comes
// under the pointer when File unfolds. However the user clicks the show-all
// item, korvo stays and File shows Exit.
TEST(KorvoAlone, AClickOnFilesShowAllItemUnfoldsFileAndRunsNothing)
{
    const std::string folder = make_plugin_folder("korvo-show-all-click", {"korvo_test_zim"});
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(kKorvoExe, folder));
    const HWND main_window = korvo.wait_for_main_window();
    ASSERT_NE(nullptr, main_window);
    ASSERT_TRUE(bring_to_front(main_window));
    // The usage data is reset once, before all the ways of clicking. Each pass then relies on File
    // being folded again when it is next opened, which the button count in the loop checks.
    reset_usage_data(korvo);
    const DWORD id = korvo.process_id();
    const HWND menu_bar = find_descendant(main_window, kMenuBarId);
    RECT title = {};
    ASSERT_TRUE(ask_korvo(id, menu_bar, TB_GETITEMRECT, 0, title));
    ::MapWindowPoints(menu_bar, NULL, reinterpret_cast<POINT*>(&title), 2);
    const auto open_file = [&] {
        click_at(centre_of(title));
        return wait_for([id, main_window] { return open_menu_of(id, main_window); });
    };
    const POINT file_title = centre_of(title);
    // Each entry pairs a text for the failure trace with a click, which is given the File popup
    // and the middle of the show-all item on the screen. std::function is needed because each
    // lambda has a type of its own.
    const struct
    {
        const char* way;
        std::function<void(HWND, POINT)> click;
    } ways[] = {
        {"a click once the pointer rested until File unfolded by itself",
         [&](HWND file, POINT show_all) {
             move_in_steps(file_title, show_all);
             RECT exit = {};
             BYTE state = 0;
             EXPECT_TRUE(wait_until([&] { return popup_item(id, file, kExitCommand, exit, state); }))
                 << "File unfolds with the pointer resting on its show-all item";
             // Exit may lie under this point by now, yet the click was aimed at the show-all item,
             // so it must not end korvo.
             send_mouse(MOUSEEVENTF_LEFTDOWN, show_all);
             send_mouse(MOUSEEVENTF_LEFTUP, show_all);
         }},
        {"a click as the pointer arrives",
         [&](HWND, POINT show_all) {
             // Nothing is waited for between the last step and the press, so the click comes
             // without the rest that the way above allows.
             move_in_steps(file_title, show_all);
             send_mouse(MOUSEEVENTF_LEFTDOWN, show_all);
             send_mouse(MOUSEEVENTF_LEFTUP, show_all);
         }},
        {"a quick double click", [](HWND, POINT show_all) { double_click_at(show_all); }},
        {"a press, a small move and the release",
         [](HWND, POINT show_all) {
             send_mouse(MOUSEEVENTF_MOVE, show_all);
             ::Sleep(100);
             send_mouse(MOUSEEVENTF_LEFTDOWN, show_all);
             ::Sleep(100);
             // The button comes up 3 pixels right of and 1 below the point where it went down, so
             // press and release differ in place.
             send_mouse(MOUSEEVENTF_MOVE, POINT{show_all.x + 3, show_all.y + 1});
             ::Sleep(100);
             send_mouse(MOUSEEVENTF_LEFTUP, POINT{show_all.x + 3, show_all.y + 1});
         }},
        {"the pointer resting until its tip showed, a press held until File unfolded under it, the release",
         [&](HWND file, POINT show_all) {
             send_mouse(MOUSEEVENTF_MOVE, show_all);
             EXPECT_TRUE(wait_until([id] { return shown_tip_of(id); })) << "the show-all item's tip shows";
             send_mouse(MOUSEEVENTF_LEFTDOWN, show_all);
             RECT exit = {};
             BYTE state = 0;
             EXPECT_TRUE(wait_until([&] { return popup_item(id, file, kExitCommand, exit, state); }))
                 << "File unfolds at the press";
             // Without this the way would prove little: the release tests something only if it
             // falls on Exit, which must not take it as a choice.
             EXPECT_TRUE(::PtInRect(&exit, show_all)) << "Exit came under the pointer";
             send_mouse(MOUSEEVENTF_LEFTUP, show_all);
         }},
        {"a slow press",
         [](HWND, POINT show_all) {
             send_mouse(MOUSEEVENTF_MOVE, show_all);
             ::Sleep(100);
             send_mouse(MOUSEEVENTF_LEFTDOWN, show_all);
             ::Sleep(1500);
             send_mouse(MOUSEEVENTF_LEFTUP, show_all);
         }},
    };
    for (const auto& way : ways)
    {
        SCOPED_TRACE(way.way);
        const HWND file = open_file();
        ASSERT_NE(nullptr, file) << "a click on File opens it";
        const std::vector<HWND> bars = popup_bars(file);
        ASSERT_EQ(1u, bars.size());
        ASSERT_EQ(1, ::SendMessage(bars.front(), TB_BUTTONCOUNT, 0, 0)) << "the show-all item alone";
        RECT show_all = {};
        ASSERT_TRUE(ask_korvo(id, bars.front(), TB_GETITEMRECT, 0, show_all));
        ::MapWindowPoints(bars.front(), NULL, reinterpret_cast<POINT*>(&show_all), 2);
        way.click(file, centre_of(show_all));
        RECT exit = {};
        BYTE state = 0;
        // Every way has to end with File unfolded, including those whose click does not look for
        // Exit itself.
        EXPECT_TRUE(wait_until([&] { return popup_item(id, file, kExitCommand, exit, state); }))
            << "File shows Exit";
        // A command chosen would close File and end korvo in this time.
        EXPECT_FALSE(wait_until([&] { return !::IsWindow(file) || !korvo.running(); }, 1500))
            << "File stays open and korvo runs";
        ASSERT_TRUE(korvo.running());
        // File is closed so that the next pass opens it anew. The wait keeps the next click on the
        // title from meeting a popup that is still closing.
        type_keys({{VK_ESCAPE, true}, {VK_ESCAPE, false}, {VK_ESCAPE, true}, {VK_ESCAPE, false}});
        ASSERT_TRUE(wait_until([file] { return !::IsWindow(file); }));
    }

    // The pointer brought onto the show-all item in one move and left
    // there: File unfolds by itself. The first click there was aimed at the
    // show-all item; the second chooses Exit, which came under the pointer.
    const HWND file = open_file();
    ASSERT_NE(nullptr, file);
    RECT show_all = {};
    ASSERT_TRUE(ask_korvo(id, popup_bars(file).front(), TB_GETITEMRECT, 0, show_all));
    ::MapWindowPoints(popup_bars(file).front(), NULL, reinterpret_cast<POINT*>(&show_all), 2);
    const POINT resting = centre_of(show_all);
    // One jump with no steps and no button, so only the resting pointer can unfold File.
    send_mouse(MOUSEEVENTF_MOVE, resting);
    RECT exit = {};
    BYTE state = 0;
    ASSERT_TRUE(wait_until([&] { return popup_item(id, file, kExitCommand, exit, state); }))
        << "File unfolds by itself under the resting pointer";
    // Both clicks below go to this same point, so the second can choose Exit only if Exit lies
    // there.
    ASSERT_TRUE(::PtInRect(&exit, resting)) << "Exit came under the pointer";
    send_mouse(MOUSEEVENTF_LEFTDOWN, resting);
    send_mouse(MOUSEEVENTF_LEFTUP, resting);
    EXPECT_FALSE(wait_until([&] { return !korvo.running(); }, 1500)) << "the first click there runs nothing";
    ASSERT_TRUE(korvo.running());
    ::Sleep(::GetDoubleClickTime() + 100);
    // The pause before this press is longer than the system's double-click time, 600 ms where that
    // is 500, so the two clicks are not joined into a double click. This part stands last because
    // it ends korvo, which the ways above need running.
    send_mouse(MOUSEEVENTF_LEFTDOWN, resting);
    send_mouse(MOUSEEVENTF_LEFTUP, resting);
    EXPECT_TRUE(korvo.ends_within_limit()) << "the second click there chooses Exit, which ends korvo";
}

} // namespace
