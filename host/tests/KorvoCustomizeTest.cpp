// The customise sheet: looks dragged onto bars, toolbars made and renamed,
// the commands listed.

#include "KorvoDriverSupport.h"

namespace
{
using namespace windriver;
using namespace korvo_driver;

// A korvo of its own, started for these tests and closed after them.
class KorvoCustomize : public KorvoWithPlugins
{
};

TEST_F(KorvoCustomize, CustomizeOpensItsSheetBesideTheFrame)
{
    ::PostMessage(s_korvo->main_window(), WM_COMMAND, kCustomizeCommand, 0);
    DWORD id = s_korvo->process_id();
    HWND sheet = wait_for([id] {
        for (HWND window : top_windows(id))
        {
            if (text_of(window) == "Customize")
                return window;
        }
        return HWND(NULL);
    });
    ASSERT_NE(nullptr, sheet);
    // Modeless: the frame still takes input.
    EXPECT_TRUE(::IsWindowEnabled(s_korvo->main_window()));
    ::PostMessage(sheet, WM_CLOSE, 0, 0);
    EXPECT_TRUE(wait_until([sheet] { return !::IsWindow(sheet); }));
}

// As a user would: the look commands are found under "Looks", one is dragged
// onto the menu bar, the sheet closed and the new button clicked.
TEST_F(KorvoCustomize, ALookDraggedFromTheCustomizeSheetOntoTheMenuBarSwitchesTheLook)
{
    const DWORD id = s_korvo->process_id();
    ::SendMessage(s_korvo->main_window(), WM_COMMAND, kLook2003, 0);
    ASSERT_EQ(kLook2003, stored_look());
    const HWND menu_bar = find_descendant(s_korvo->main_window(), kMenuBarId);
    ASSERT_NE(nullptr, menu_bar);
    ASSERT_EQ(-1, ::SendMessage(menu_bar, TB_GETBUTTONTEXTA, kLookVS2005, 0)) << "no look on the menu bar yet";
    ::SetForegroundWindow(s_korvo->main_window());

    const HWND sheet = open_customize_sheet(*s_korvo);
    ASSERT_NE(nullptr, sheet);
    const HWND categories = find_descendant(sheet, kCategoriesId);
    const HWND commands = find_descendant(sheet, kCommandsId);
    ASSERT_NE(nullptr, categories);
    ASSERT_NE(nullptr, commands);
    const RECT looks = list_row_rect(categories, "Looks");
    ASSERT_FALSE(::IsRectEmpty(&looks)) << "the looks have a category among " << list_rows(categories);
    click_at(centre_of(looks));
    RECT row = {};
    ASSERT_TRUE(wait_until([&] {
        row = list_row_rect(commands, "VS2005");
        return !::IsRectEmpty(&row);
    })) << "choosing Looks lists its commands";
    for (const char* look : {"Base", "XP", "2003", "Windows XP", "2007"})
    {
        const RECT other = list_row_rect(commands, look);
        EXPECT_FALSE(::IsRectEmpty(&other)) << look;
    }

    const int count = static_cast<int>(::SendMessage(menu_bar, TB_BUTTONCOUNT, 0, 0));
    ASSERT_GT(count, 0);
    RECT last = {};
    ASSERT_TRUE(ask_korvo(id, menu_bar, TB_GETITEMRECT, static_cast<WPARAM>(count - 1), last));
    ::MapWindowPoints(menu_bar, NULL, reinterpret_cast<POINT*>(&last), 2);
    drag_with_mouse(centre_of(row), POINT{last.right - 2, (last.top + last.bottom) / 2});
    ASSERT_TRUE(wait_until([menu_bar] { return ::SendMessage(menu_bar, TB_GETBUTTONTEXTA, kLookVS2005, 0) == 6; }))
        << "the menu bar holds the VS2005 command with its text";

    // A picture of korvo with the sheet open over it.
    std::string sheet_shot = g_shot_path;
    sheet_shot.insert(sheet_shot.size() - (sheet_shot.size() >= 4 ? 4 : 0), "_customize");
    EXPECT_TRUE(save_settled_screen(sheet_shot));

    RECT close = {};
    ::GetWindowRect(::GetDlgItem(sheet, IDCANCEL), &close);
    click_at(centre_of(close));
    ASSERT_TRUE(wait_until([sheet] { return !::IsWindow(sheet); }));
    EXPECT_EQ(kLook2003, stored_look()) << "dropping ran nothing";

    const RECT button = bar_button_rect(id, menu_bar, kLookVS2005);
    ASSERT_FALSE(::IsRectEmpty(&button));
    click_at(centre_of(button));
    EXPECT_TRUE(wait_until([] { return stored_look() == kLookVS2005; }));
    // The pointer leaves the bar, where it would hold the bar's hot button.
    RECT frame = {};
    ::GetWindowRect(s_korvo->main_window(), &frame);
    send_mouse(MOUSEEVENTF_MOVE, POINT{(frame.left + frame.right) / 2, frame.bottom - 20});
}

TEST_F(KorvoCustomize, ALookCommandIsStoredAsApplicationLook)
{
    ::SendMessage(s_korvo->main_window(), WM_COMMAND, 32828, 0);
    EXPECT_EQ(32828, stored_look());
}

TEST_F(KorvoCustomize, APictureOfKorvo)
{
    s_korvo->copy_data("korvo console\nline two\n");
    ASSERT_TRUE(bring_to_front(s_korvo->main_window()));
    EXPECT_TRUE(save_settled_screen(g_shot_path));
}

// As a user would: a toolbar made, named and renamed on the Toolbars page,
// two looks dragged onto it from the Commands page; its VS2005 button
// switches the look; korvo started again shows it as it was left; Delete
// takes it away.
TEST(KorvoAlone, AToolbarMadeInTheCustomizeSheetHoldsLooksAndComesBackAfterARestart)
{
    const std::string folder = make_plugin_folder("korvo-user-toolbar", {"korvo_test_zim"});
    // A first start: no toolbar of an earlier run is restored.
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    KorvoProcess korvo;
    ASSERT_TRUE(start_in_front_in_2003(korvo, folder));
    const DWORD id = korvo.process_id();

    HWND sheet = open_customize_sheet(korvo);
    ASSERT_NE(nullptr, sheet);
    ASSERT_TRUE(click_sheet_tab(id, sheet, 1)) << "the Toolbars page";
    click_control(sheet, kNewToolbarId);
    ASSERT_TRUE(name_toolbar(id, "LOOKS"));
    ASSERT_TRUE(wait_until([&korvo] { return toolbar_titled(korvo, "looks") != NULL; })) << "New made the toolbar";
    const HWND toolbars = find_descendant(sheet, kToolbarListId);
    EXPECT_NE(std::string::npos, list_rows(toolbars).find("looks")) << list_rows(toolbars);

    click_control(sheet, kRenameToolbarId);
    ASSERT_TRUE(name_toolbar(id, "SHADES"));
    ASSERT_TRUE(wait_until([&korvo] { return toolbar_titled(korvo, "shades") != NULL; })) << "Rename renamed it";
    const HWND bar = toolbar_titled(korvo, "shades");
    EXPECT_EQ(nullptr, toolbar_titled(korvo, "looks"));
    EXPECT_NE(std::string::npos, list_rows(toolbars).find("shades")) << list_rows(toolbars);

    // The new toolbar floats in the middle of the screen, under the sheet:
    // the sheet is dragged aside by its caption.
    ASSERT_TRUE(move_clear_of(sheet, bar)) << "the sheet moved aside";

    // A picture of each page korvo's sheet has.
    const HWND tabs = ::FindWindowExA(sheet, NULL, "SysTabControl32", NULL);
    ASSERT_EQ(4, ::SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0)) << "Commands, Toolbars, Menu and Options";
    const char* const pages[] = {"commands", "toolbars", "menu", "options"};
    for (int page = 3; page >= 0; page--)
    {
        ASSERT_TRUE(click_sheet_tab(id, sheet, page)) << pages[page];
        std::string page_shot = g_shot_path;
        page_shot.insert(page_shot.size() - (page_shot.size() >= 4 ? 4 : 0), std::string("_page_") + pages[page]);
        EXPECT_TRUE(save_settled_screen(page_shot));
    }
    const HWND categories = find_descendant(sheet, kCategoriesId);
    const HWND commands = find_descendant(sheet, kCommandsId);
    click_at(centre_of(list_row_rect(categories, "Looks")));
    RECT row = {};
    ASSERT_TRUE(wait_until([&] {
        row = list_row_rect(commands, "VS2005");
        return !::IsRectEmpty(&row);
    }));
    for (const auto& look : {std::make_pair("VS2005", kLookVS2005), std::make_pair("2007", kLook2007)})
    {
        RECT target = {};
        ::GetWindowRect(bar, &target);
        row = list_row_rect(commands, look.first);
        drag_with_mouse(centre_of(row), centre_of(target));
        ASSERT_TRUE(wait_until([&] {
            const RECT button = bar_button_rect(id, bar, look.second);
            return !::IsRectEmpty(&button);
        })) << look.first << " dropped onto the new toolbar";
    }

    // Text labels on for the new toolbar and off again, from the Toolbars
    // page; the menu bar offers none.
    ASSERT_TRUE(click_sheet_tab(id, sheet, 1));
    const HWND labels = find_descendant(sheet, kTextLabelsId);
    ASSERT_TRUE(::IsWindowVisible(labels)) << "korvo's flag 0x02 shows the box";
    const RECT menu_row = list_row_rect(toolbars, "Menu Bar");
    ASSERT_FALSE(::IsRectEmpty(&menu_row)) << list_rows(toolbars);
    click_at(POINT{menu_row.left + (menu_row.right - menu_row.left) * 2 / 3, (menu_row.top + menu_row.bottom) / 2});
    EXPECT_TRUE(wait_until([labels] { return !::IsWindowEnabled(labels); }, 3000));
    const RECT shades_row = list_row_rect(toolbars, "shades");
    click_at(POINT{shades_row.left + (shades_row.right - shades_row.left) * 2 / 3,
                   (shades_row.top + shades_row.bottom) / 2});
    ASSERT_TRUE(wait_until([labels] { return ::IsWindowEnabled(labels) != FALSE; }));
    EXPECT_EQ(BST_UNCHECKED, ::SendMessage(labels, BM_GETCHECK, 0, 0));
    // korvo's commands have no images, so a label under an image changes
    // nothing the bar shows: the box is what tells.
    click_control(sheet, kTextLabelsId);
    EXPECT_TRUE(wait_until([labels] { return ::SendMessage(labels, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
    // The labelled bar grew in under the sheet: it is dragged aside by its
    // caption for the picture.
    const HWND floating = ::GetAncestor(bar, GA_ROOT);
    RECT floating_rect = {};
    ::GetWindowRect(floating, &floating_rect);
    RECT sheet_now = {};
    ::GetWindowRect(sheet, &sheet_now);
    if (floating_rect.right > sheet_now.left)
    {
        const POINT grip = {floating_rect.left + 8, floating_rect.top + 6};
        drag_with_mouse(grip, POINT{grip.x - (floating_rect.right - sheet_now.left) - 16, grip.y});
        EXPECT_TRUE(wait_until([&] {
            RECT moved = {};
            ::GetWindowRect(floating, &moved);
            return moved.right < sheet_now.left;
        })) << "the labelled bar moved clear of the sheet";
    }
    std::string labels_shot = g_shot_path;
    labels_shot.insert(labels_shot.size() - (labels_shot.size() >= 4 ? 4 : 0), "_text_labels");
    EXPECT_TRUE(save_settled_screen(labels_shot));
    click_at(POINT{menu_row.left + (menu_row.right - menu_row.left) * 2 / 3, (menu_row.top + menu_row.bottom) / 2});
    EXPECT_TRUE(wait_until([labels] { return ::SendMessage(labels, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }))
        << "the box shows the selected bar";
    click_at(POINT{shades_row.left + (shades_row.right - shades_row.left) * 2 / 3,
                   (shades_row.top + shades_row.bottom) / 2});
    EXPECT_TRUE(wait_until([labels] { return ::SendMessage(labels, BM_GETCHECK, 0, 0) == BST_CHECKED; }))
        << "the new toolbar kept its labels";
    click_control(sheet, kTextLabelsId);
    EXPECT_TRUE(wait_until([labels] { return ::SendMessage(labels, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }));

    // While customising, a menu of the menu bar opens for editing under
    // the sheet: a picture of both.
    const HWND menu_bar = find_descendant(korvo.main_window(), kMenuBarId);
    RECT file = {};
    ASSERT_TRUE(ask_korvo(id, menu_bar, TB_GETITEMRECT, 0, file));
    ::MapWindowPoints(menu_bar, NULL, reinterpret_cast<POINT*>(&file), 2);
    click_at(centre_of(file));
    // The floating toolbar's small frame is a caption-less pop-up too.
    const HWND bar_frame = ::GetAncestor(bar, GA_ROOT);
    const auto open_menu = [id, bar_frame] {
        for (HWND window : top_windows(id))
        {
            const LONG style = ::GetWindowLong(window, GWL_STYLE);
            if (window != bar_frame && ::IsWindowVisible(window) && (style & WS_POPUP) != 0 &&
                (style & WS_CAPTION) != WS_CAPTION)
                return window;
        }
        return HWND(NULL);
    };
    EXPECT_NE(nullptr, wait_for(open_menu)) << "File opened";
    std::string popup_shot = g_shot_path;
    popup_shot.insert(popup_shot.size() - (popup_shot.size() >= 4 ? 4 : 0), "_customize_popup");
    EXPECT_TRUE(save_settled_screen(popup_shot));

    // A press outside the menu closes it and goes on to Close.
    RECT close = {};
    ::GetWindowRect(::GetDlgItem(sheet, IDCANCEL), &close);
    click_at(centre_of(close));
    EXPECT_TRUE(wait_until([&open_menu] { return open_menu() == NULL; }));
    ASSERT_TRUE(wait_until([sheet] { return !::IsWindow(sheet); }));
    std::string shot = g_shot_path;
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_user_toolbar");
    EXPECT_TRUE(save_settled_screen(shot));
    click_at(centre_of(bar_button_rect(id, bar, kLookVS2005)));
    EXPECT_TRUE(wait_until([] { return stored_look() == kLookVS2005; })) << "the toolbar's button runs the look";
    RECT closed_at = {};
    ::GetWindowRect(bar_frame, &closed_at);
    ASSERT_TRUE(korvo.close());

    KorvoProcess again;
    ASSERT_TRUE(again.start(kKorvoExe, folder));
    ASSERT_NE(nullptr, again.wait_for_main_window());
    const DWORD again_id = again.process_id();
    HWND kept = NULL;
    ASSERT_TRUE(wait_until([&] { return (kept = toolbar_titled(again, "shades")) != NULL; }))
        << "the toolbar is back after a restart";
    RECT kept_button = {};
    EXPECT_TRUE(wait_until([&] {
        kept_button = bar_button_rect(again_id, kept, kLookVS2005);
        return !::IsRectEmpty(&kept_button);
    })) << "with its looks";
    EXPECT_EQ(kLookVS2005, stored_look());
    // It floats again in a frame of the place and size it was closed with.
    RECT kept_frame = {};
    EXPECT_TRUE(wait_until([&] {
        ::GetWindowRect(::GetAncestor(kept, GA_ROOT), &kept_frame);
        return ::EqualRect(&kept_frame, &closed_at) != FALSE;
    })) << kept_frame.left << "," << kept_frame.top << " " << kept_frame.right - kept_frame.left << "x"
        << kept_frame.bottom - kept_frame.top << " against " << closed_at.left << "," << closed_at.top << " "
        << closed_at.right - closed_at.left << "x" << closed_at.bottom - closed_at.top;
    std::string restarted_shot = g_shot_path;
    restarted_shot.insert(restarted_shot.size() - (restarted_shot.size() >= 4 ? 4 : 0), "_user_toolbar_restarted");
    EXPECT_TRUE(save_settled_screen(restarted_shot));

    ASSERT_TRUE(bring_to_front(again.main_window()));
    sheet = open_customize_sheet(again);
    ASSERT_NE(nullptr, sheet);
    ASSERT_TRUE(click_sheet_tab(again_id, sheet, 1));
    const HWND list = find_descendant(sheet, kToolbarListId);
    RECT shades = list_row_rect(list, "shades");
    ASSERT_FALSE(::IsRectEmpty(&shades)) << list_rows(list);
    // The row's text, clear of its check box.
    click_at(POINT{shades.left + (shades.right - shades.left) * 2 / 3, (shades.top + shades.bottom) / 2});
    ASSERT_TRUE(wait_until([sheet] { return ::IsWindowEnabled(find_descendant(sheet, kDeleteToolbarId)) != FALSE; }));
    click_control(sheet, kDeleteToolbarId);
    const std::string question = answer_message_box(again_id, IDYES);
    EXPECT_NE(std::string::npos, question.find("delete the toolbar 'shades'")) << question;
    EXPECT_TRUE(wait_until([&again] { return toolbar_titled(again, "shades") == NULL; })) << "Delete took it away";
    EXPECT_EQ(std::string::npos, list_rows(list).find("shades"));
    click_control(sheet, IDCANCEL);
    ASSERT_TRUE(wait_until([sheet] { return !::IsWindow(sheet); }));
    ::SendMessage(again.main_window(), WM_COMMAND, kLook2003, 0);
    EXPECT_TRUE(again.close());
}

// A korvo started afresh in the folder gets the VS2005 look dropped on its
// menu bar and is closed; items is what the menu bar held before.
void drop_look_on_a_fresh_menu_bar(const std::string& folder, LRESULT& items)
{
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    KorvoProcess korvo;
    ASSERT_TRUE(start_in_front_in_2003(korvo, folder));
    const HWND menu_bar = find_descendant(korvo.main_window(), kMenuBarId);
    ASSERT_NE(nullptr, menu_bar);
    items = ::SendMessage(menu_bar, TB_BUTTONCOUNT, 0, 0);
    ASSERT_GT(items, 0);
    ASSERT_EQ(-1, ::SendMessage(menu_bar, TB_GETBUTTONTEXTA, kLookVS2005, 0)) << "no look on the menu bar yet";
    ASSERT_TRUE(drop_look_on_menu_bar(korvo, "VS2005", kLookVS2005)) << "the menu bar holds the VS2005 command";
    ASSERT_TRUE(korvo.close());
}

TEST(KorvoAlone, ALookDroppedOnTheMenuBarIsThereAfterARestart)
{
    const std::string folder = make_plugin_folder("korvo-menu-bar-state", {"korvo_test_zim"});
    LRESULT items = 0;
    ASSERT_NO_FATAL_FAILURE(drop_look_on_a_fresh_menu_bar(folder, items));

    KorvoProcess again;
    ASSERT_TRUE(again.start(kKorvoExe, folder));
    ASSERT_NE(nullptr, again.wait_for_main_window());
    const DWORD again_id = again.process_id();
    const HWND kept = find_descendant(again.main_window(), kMenuBarId);
    ASSERT_NE(nullptr, kept);
    EXPECT_TRUE(wait_until([kept] { return ::SendMessage(kept, TB_GETBUTTONTEXTA, kLookVS2005, 0) == 6; }))
        << "the look is on the menu bar after the restart";
    EXPECT_EQ(items + 1, ::SendMessage(kept, TB_BUTTONCOUNT, 0, 0)) << "beside the same menus";
    ASSERT_TRUE(bring_to_front(again.main_window()));
    std::string shot = g_shot_path;
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_menu_bar_kept");
    EXPECT_TRUE(save_settled_screen(shot));
    const RECT button = bar_button_rect(again_id, kept, kLookVS2005);
    ASSERT_FALSE(::IsRectEmpty(&button));
    click_at(centre_of(button));
    EXPECT_TRUE(wait_until([] { return stored_look() == kLookVS2005; })) << "the kept button runs its command";
    ::SendMessage(again.main_window(), WM_COMMAND, kLook2003, 0);
    EXPECT_TRUE(again.close());
}

// Makes the menu bar's saved state look as a korvo with another menu
// resource saved it: the About item of the menus it was saved with had
// another command.
bool age_saved_menu(const std::string& bar_key)
{
    const std::string key = std::string(kSettingsKey) + "\\" + bar_key;
    std::vector<BYTE> items(8192);
    DWORD size = static_cast<DWORD>(items.size());
    if (::SHGetValueA(HKEY_CURRENT_USER, key.c_str(), "OriginalItems", NULL, items.data(), &size) != ERROR_SUCCESS)
        return false;
    items.resize(size);
    const std::string about = "\x0f&About korvo...";
    const auto at = std::search(items.begin(), items.end(), about.begin(), about.end());
    // The command is the first of the twelve bytes before the text.
    const std::ptrdiff_t command = (at - items.begin()) - 12;
    if (at == items.end() || command < 0)
        return false;
    items[static_cast<std::size_t>(command)] = 0x7F;
    items[static_cast<std::size_t>(command) + 1] = 0x7F;
    return ::SHSetValueA(HKEY_CURRENT_USER, key.c_str(), "OriginalItems", REG_BINARY, items.data(), size) ==
           ERROR_SUCCESS;
}

// A menu bar customised under menus that have changed since gives way to
// the menus as they are now.
TEST(KorvoAlone, AMenuBarSavedWithOtherMenusShowsTheMenusAsTheyAreNow)
{
    const std::string folder = make_plugin_folder("korvo-menu-bar-aged", {"korvo_test_zim"});
    LRESULT items = 0;
    ASSERT_NO_FATAL_FAILURE(drop_look_on_a_fresh_menu_bar(folder, items));
    ASSERT_TRUE(age_saved_menu("VrxToolBar-593980")) << "the frame's own menus are saved with their originals";
    ASSERT_TRUE(age_saved_menu("VrxToolBar-5939881")) << "and the plug-in windows' menus";

    KorvoProcess again;
    ASSERT_TRUE(again.start(kKorvoExe, folder));
    ASSERT_NE(nullptr, again.wait_for_main_window());
    const HWND renewed = find_descendant(again.main_window(), kMenuBarId);
    ASSERT_NE(nullptr, renewed);
    EXPECT_TRUE(wait_until([renewed, items] { return ::SendMessage(renewed, TB_BUTTONCOUNT, 0, 0) == items; }))
        << ::SendMessage(renewed, TB_BUTTONCOUNT, 0, 0) << " items";
    EXPECT_EQ(-1, ::SendMessage(renewed, TB_GETBUTTONTEXTA, kLookVS2005, 0)) << "the look went with the old menus";
    ::SendMessage(again.main_window(), WM_COMMAND, kLook2003, 0);
    EXPECT_TRUE(again.close());
}

// The customise sheet opened from the bar list's "Customize..." ends a
// margin below its Close button, and "<shot>_customize_sheet.bmp" shows it.
TEST(KorvoViews, TheCustomizeSheetEndsAMarginBelowItsCloseButton)
{
    const std::string folder = make_plugin_folder("korvo-customize-sheet", {"korvo_test_zim"});
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    KorvoProcess korvo;
    ASSERT_TRUE(start_in_front_in_2003(korvo, folder));
    const HWND menu = open_bar_list(korvo);
    ASSERT_NE(nullptr, menu);
    RECT item = {};
    BYTE state = 0;
    ASSERT_TRUE(popup_item(korvo.process_id(), menu, kCustomizeCommand, item, state));
    click_at(centre_of(item));
    const HWND sheet = wait_for_customize_sheet(korvo.process_id());
    ASSERT_NE(nullptr, sheet);
    ::Sleep(500);
    RECT client = {};
    ::GetClientRect(sheet, &client);
    ::MapWindowPoints(sheet, NULL, reinterpret_cast<POINT*>(&client), 2);
    RECT close = {};
    ::GetWindowRect(::GetDlgItem(sheet, IDCANCEL), &close);
    RECT tabs = {};
    ::GetWindowRect(::FindWindowExA(sheet, NULL, "SysTabControl32", NULL), &tabs);
    EXPECT_EQ(close.right + 8, client.right);
    EXPECT_LE(client.bottom - close.bottom, close.top - tabs.bottom) << "no wider band below Close than above it";
    EXPECT_GE(client.bottom - close.bottom, 4) << "Close clear of the edge";
    EXPECT_TRUE(save_screen(shot_named("customize_sheet")));
    click_control(sheet, IDCANCEL);
    EXPECT_TRUE(wait_until([sheet] { return !::IsWindow(sheet); }));
    EXPECT_TRUE(korvo.close());
}

// korvo's sheet offers context help: the caption's help button (korvo's
// flag 0x20) and a Help button drawn as an image.
TEST(KorvoAlone, TheCustomizeSheetOffersContextHelp)
{
    const std::string folder = make_plugin_folder("korvo-customize-help", {"korvo_test_zim"});
    KorvoProcess korvo;
    ASSERT_TRUE(start_in_front_in_2003(korvo, folder));
    const HWND sheet = open_customize_sheet(korvo);
    ASSERT_NE(nullptr, sheet);
    EXPECT_NE(0, ::GetWindowLong(sheet, GWL_EXSTYLE) & WS_EX_CONTEXTHELP);
    const HWND help = ::GetDlgItem(sheet, IDHELP);
    ASSERT_TRUE(::IsWindowVisible(help));
    EXPECT_EQ("", text_of(help)) << "an image instead of the text";
    click_control(sheet, IDCANCEL);
    ASSERT_TRUE(wait_until([sheet] { return !::IsWindow(sheet); }));
    EXPECT_TRUE(korvo.close());
}

// All Commands holds every menu command once, so it names each by its menu
// path: "FileExit", where the File category shows "Exit".
TEST(KorvoAlone, AllCommandsListsTheCommandsByTheirPathNames)
{
    const std::string folder = make_plugin_folder("korvo-all-commands", {"korvo_test_zim"});
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    KorvoProcess korvo;
    ASSERT_TRUE(start_in_front_in_2003(korvo, folder));
    const HWND sheet = open_customize_sheet(korvo);
    ASSERT_NE(nullptr, sheet);
    const HWND categories = find_descendant(sheet, kCategoriesId);
    const HWND commands = find_descendant(sheet, kCommandsId);
    const RECT all = list_row_rect(categories, "All Commands");
    ASSERT_FALSE(::IsRectEmpty(&all)) << list_rows(categories);
    click_at(centre_of(all));
    // The list may be read while it is still being filled.
    RECT exit = {};
    EXPECT_TRUE(wait_until([&] {
        exit = list_row_rect(commands, "FileExit");
        return !::IsRectEmpty(&exit) && list_rows(commands).find("VS2005") != std::string::npos;
    })) << list_rows(commands);
    const RECT plain_exit = list_row_rect(commands, "Exit");
    EXPECT_TRUE(::IsRectEmpty(&plain_exit)) << list_rows(commands);
    click_control(sheet, IDCANCEL);
    ASSERT_TRUE(wait_until([sheet] { return !::IsWindow(sheet); }));
    EXPECT_TRUE(korvo.close());
}

} // namespace
