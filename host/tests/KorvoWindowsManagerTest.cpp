// The windows manager and the plug-in windows as MDI tabs.

#include "KorvoDriverSupport.h"

namespace
{
using namespace windriver;
using namespace korvo_driver;

// A korvo of its own, started for these tests and closed after them.
class KorvoWindowsManager : public KorvoWithPlugins
{
};

// The command is posted, not sent: a sent message returns only when its handler does, so a dialog
// that runs its own loop there would hold the test before it could press a button. The count of
// three has to match the plug-ins the fixture starts korvo with. The last wait keeps the dialog
// from still being open when another test uses the shared s_korvo.
TEST_F(KorvoWindowsManager, TheWindowsManagerListsThePluginWindows)
{
    ::PostMessage(s_korvo->main_window(), WM_COMMAND, kWindowsManagerCommand, 0);
    DWORD id = s_korvo->process_id();
    HWND manager = wait_for([id] { return find_dialog(id, "Windows"); });
    ASSERT_NE(nullptr, manager);
    HWND list = ::FindWindowExA(manager, NULL, "ListBox", NULL);
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(3, ::SendMessage(list, LB_GETCOUNT, 0, 0));
    expect_centred_on(s_korvo->main_window(), manager);
    press_button(manager, IDOK);
    EXPECT_TRUE(wait_until([manager] { return !::IsWindow(manager); }));
}

// Uses a process and a folder of its own, because the closed plug-in window and the events file it
// leaves would change what another test finds.
TEST(KorvoAlone, AChildClosedInTheWindowsManagerIsForgottenByItsHotKey)
{
    const std::string folder =
        make_plugin_folder("korvo-closed", {"korvo_test_com", "korvo_test_zim", "korvo_test_seed"});
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(kKorvoExe, folder));
    ASSERT_NE(nullptr, korvo.wait_for_main_window());
    ASSERT_TRUE(wait_until([&korvo] { return korvo.active_child_title() == "COM connection"; }));

    ::PostMessage(korvo.main_window(), WM_COMMAND, kWindowsManagerCommand, 0);
    DWORD id = korvo.process_id();
    HWND manager = wait_for([id] { return find_dialog(id, "Windows"); });
    ASSERT_NE(nullptr, manager);
    HWND list = ::GetDlgItem(manager, kWindowsListId);
    // The start index -1 searches the list from its top. Setting a selection by message raises no
    // LBN_SELCHANGE, so the test sends that notification itself after clearing all items and
    // selecting ZIM; without it the dialog would not hear of the new selection.
    LRESULT zim = ::SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("ZIM"));
    ASSERT_NE(LB_ERR, zim);
    ::SendMessage(list, LB_SETSEL, FALSE, -1);
    ::SendMessage(list, LB_SETSEL, TRUE, zim);
    ::SendMessage(manager, WM_COMMAND, MAKEWPARAM(kWindowsListId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    // Closing a listed window leaves the dialog open, so OK is still needed to end it.
    press_button(manager, kCloseWindowsId);
    EXPECT_TRUE(wait_until([&korvo] { return korvo.child_titled("ZIM") == NULL; }));
    press_button(manager, IDOK);
    ASSERT_TRUE(wait_until([manager] { return !::IsWindow(manager); }));
    // Read while korvo still runs, so the dll_deinit comes from closing the window and not from
    // the program's end. The exact text also fails on a second init or deinit.
    EXPECT_EQ("dll_init\ndll_deinit\n", read_file(folder + "ZIM.events"));

    // The closed window's key does nothing; the others still work.
    const std::string active = korvo.active_child_title();
    // The index is looked up from the folder and the library name, neither of which the close
    // changes.
    press_hot_key(korvo, scan_index(folder, "korvo_test_zim.dll"));
    ASSERT_TRUE(::IsWindow(korvo.main_window())) << "korvo ended on the closed window's hot key";
    EXPECT_EQ(active, korvo.active_child_title());
    // Picks the remaining window that is not in front, so that a changed title proves the key
    // worked. With "COM connection" active it presses the key of korvo_test_seed.dll and expects
    // "Seedvaults".
    const std::string other = active == "Seedvaults" ? "COM connection" : "Seedvaults";
    const std::string other_library = other == "Seedvaults" ? "korvo_test_seed.dll" : "korvo_test_com.dll";
    press_hot_key(korvo, scan_index(folder, other_library));
    EXPECT_EQ(other, korvo.active_child_title());
    EXPECT_TRUE(korvo.close());
}
// The titles the "Windows" dialog lists, in its order.
std::vector<std::string> listed_titles(HWND manager)
{
    HWND list = ::GetDlgItem(manager, kWindowsListId);
    std::vector<std::string> titles;
    const LRESULT count = ::SendMessage(list, LB_GETCOUNT, 0, 0);
    // Each item's data holds the window handle of the child it stands for. The titles are
    // therefore read from the windows themselves, and an empty list gives an empty vector.
    for (LRESULT i = 0; i < count; i++)
        titles.push_back(text_of(reinterpret_cast<HWND>(::SendMessage(list, LB_GETITEMDATA, i, 0))));
    return titles;
}

TEST(KorvoAlone, TheWindowsManagerListsKorvosFourPluginWindows)
{
    std::vector<std::string> plugins;
    // These are the built plug-ins in the dist folder next to the program's own, so they have to
    // be there before the test runs.
    for (const char* name : {"portlink", "zim", "tailor", "seedvaults"})
        plugins.push_back(program_folder() + "..\\dist\\" + name + ".dll");
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(kKorvoExe, make_folder(program_folder() + "korvo-four", plugins)));
    ASSERT_NE(nullptr, korvo.wait_for_main_window());
    // Serves both as the set to wait for and as the expected order of the list, so it has to stay
    // sorted.
    const std::vector<std::string> titles = {"COM connection", "Seedvaults", "TAILOR", "ZIM"};
    // All four windows must exist before the dialog opens, or its list could be taken too early.
    ASSERT_TRUE(wait_until([&korvo, &titles] {
        return std::all_of(titles.begin(), titles.end(),
                           [&korvo](const std::string& title) { return korvo.child_titled(title) != NULL; });
    }));

    ::PostMessage(korvo.main_window(), WM_COMMAND, kWindowsManagerCommand, 0);
    const DWORD id = korvo.process_id();
    HWND manager = wait_for([id] { return find_dialog(id, "Windows"); });
    ASSERT_NE(nullptr, manager);
    EXPECT_EQ(titles, listed_titles(manager)) << "sorted by title";
    // korvo's children have no system menu: nothing to arrange.
    for (int arranging : {kCascadeId, kTileHorizontallyId, kTileVerticallyId, kMinimizeId})
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(manager, arranging))) << arranging;
    HWND list = ::GetDlgItem(manager, kWindowsListId);
    EXPECT_EQ(1, ::SendMessage(list, LB_GETSELCOUNT, 0, 0)) << "the active window is selected";
    ASSERT_TRUE(bring_to_front(manager));
    std::string shot = g_shot_path;
    // Puts the suffix before a four-character extension: "korvo.bmp" has 9 characters, so it goes
    // in at 5 and gives "korvo_windows.bmp". A name shorter than four characters gets it at the
    // end.
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_windows");
    EXPECT_TRUE(save_settled_screen(shot));

    // Activate on another window brings it forward and ends the dialog.
    const std::string other = korvo.active_child_title() == "ZIM" ? "TAILOR" : "ZIM";
    // The target is a window that is not active yet, so bringing it forward shows as a change of
    // title.
    const LRESULT index =
        ::SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(other.c_str()));
    ASSERT_NE(LB_ERR, index);
    ::SendMessage(list, LB_SETSEL, FALSE, -1);
    ::SendMessage(list, LB_SETSEL, TRUE, index);
    ::SendMessage(manager, WM_COMMAND, MAKEWPARAM(kWindowsListId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    press_button(manager, kActivateId);
    EXPECT_TRUE(wait_until([manager] { return !::IsWindow(manager); }));
    EXPECT_TRUE(wait_until([&korvo, &other] { return korvo.active_child_title() == other; }));
    EXPECT_TRUE(korvo.close());
}

// korvo's own look shows its four plug-in windows as MDI tabs, each
// covering the client area under the strip.
TEST(KorvoAlone, KorvosFourPluginWindowsAsMDITabs)
{
    std::vector<std::string> plugins;
    for (const char* name : {"portlink", "zim", "tailor", "seedvaults"})
        plugins.push_back(program_folder() + "..\\dist\\" + name + ".dll");
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(kKorvoExe, make_folder(program_folder() + "korvo-four-tabs", plugins)));
    ASSERT_NE(nullptr, korvo.wait_for_main_window());
    const std::vector<std::string> titles = {"COM connection", "Seedvaults", "TAILOR", "ZIM"};
    ASSERT_TRUE(wait_until([&korvo, &titles] {
        return std::all_of(titles.begin(), titles.end(),
                           [&korvo](const std::string& title) { return korvo.child_titled(title) != NULL; });
    }));
    ::SendMessage(korvo.main_window(), WM_COMMAND, kLookVS2005, 0);
    // Each client rectangle is relative to its own window. Mapping its two corners to the screen
    // makes the MDI area and the children comparable.
    RECT client;
    ::GetClientRect(korvo.mdi_client(), &client);
    ::MapWindowPoints(korvo.mdi_client(), NULL, reinterpret_cast<LPPOINT>(&client), 2);
    // The windows behind the active one are measured too: each has to fill the area, not just the
    // one in front.
    for (const std::string& title : titles)
    {
        RECT child;
        const HWND window = korvo.child_titled(title);
        ::GetClientRect(window, &child);
        ::MapWindowPoints(window, NULL, reinterpret_cast<LPPOINT>(&child), 2);
        EXPECT_TRUE(::EqualRect(&client, &child)) << title;
    }
    ASSERT_TRUE(bring_to_front(korvo.main_window()));
    std::string shot = g_shot_path;
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_four_tabs");
    EXPECT_TRUE(save_settled_screen(shot));
    EXPECT_TRUE(korvo.close());
}

} // namespace
