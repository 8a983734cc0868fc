// The shipped plug-ins' views as the user sees them, and the MDI tabs after a
// restart.

#include "KorvoDriverSupport.h"
#include "TextContrastCheck.h"

namespace
{
using namespace windriver;
using namespace korvo_driver;

// As a user tried it: the plug-in window looks the same when korvo starts
// again as at its first start, in the 2003 look and in the default one,
// whatever the menu bar and the layout restored.
TEST(KorvoAlone, ThePluginWindowLooksTheSameAfterARestart)
{
    const std::string folder = make_plugin_folder("korvo-child-restart", {"korvo_test_zim"});
    for (int look : {kLook2003, kLookVS2005})
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
        store_look(look);
        ChildView seen[2];
        for (int start = 0; start < 2; start++)
        {
            KorvoProcess korvo;
            ASSERT_TRUE(korvo.start(kKorvoExe, folder)) << look;
            ASSERT_NE(nullptr, korvo.wait_for_main_window()) << look;
            ASSERT_TRUE(wait_until([&korvo] { return korvo.active_child_title() == "ZIM"; })) << look;
            // Settled: two looks a moment apart agree.
            ASSERT_TRUE(wait_until([&korvo, &seen, start] {
                const ChildView before = view_of_child(korvo, "ZIM");
                ::Sleep(300);
                seen[start] = view_of_child(korvo, "ZIM");
                return seen[start].menu_bar_items > 0 && before.menu_bar_items == seen[start].menu_bar_items &&
                       ::EqualRect(&before.client, &seen[start].client) && before.maximised == seen[start].maximised;
            })) << look;
            if (start == 1)
            {
                ASSERT_TRUE(bring_to_front(korvo.main_window()));
                std::string shot = g_shot_path;
                shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_restarted_" + std::to_string(look));
                EXPECT_TRUE(save_settled_screen(shot));
            }
            EXPECT_TRUE(korvo.close()) << look;
        }
        if (look == kLook2003)
        {
            EXPECT_TRUE(seen[0].maximised) << "the plug-in window is maximised";
        }
        EXPECT_EQ(seen[0].maximised, seen[1].maximised) << look;
        EXPECT_EQ(seen[0].menu_bar_items, seen[1].menu_bar_items) << look;
        EXPECT_TRUE(::EqualRect(&seen[0].client, &seen[1].client))
            << look << ": first at " << seen[0].client.left << "," << seen[0].client.top << ", then at "
            << seen[1].client.left << "," << seen[1].client.top;
    }
    store_look(kLook2003);
}

// Each plug-in view, reached by a click on its tab from each of the other
// three, looks the same each time.
TEST(KorvoViews, EachPluginViewLooksTheSameWhicheverTabWasBefore)
{
    KorvoProcess korvo;
    ASSERT_TRUE(start_with_shipped_plugins(korvo, "korvo-views-tabs"));
    const HWND strip = mdi_tab_strip(korvo);
    ASSERT_NE(nullptr, strip) << "the MDI tabs show";
    const std::map<std::string, POINT> tabs = tab_points(korvo, strip);
    const std::vector<std::string> titles = {"COM connection", "Seedvaults", "TAILOR", "ZIM"};
    for (const std::string& to : titles)
    {
        std::vector<DWORD> first;
        std::string first_from;
        for (const std::string& from : titles)
        {
            if (to == from)
                continue;
            ASSERT_TRUE(click_tab(korvo, tabs, from)) << from;
            settled_pixels(active_view_on_screen(korvo));
            ASSERT_TRUE(click_tab(korvo, tabs, to)) << to;
            RECT view = {};
            const std::vector<DWORD> seen = seen_view(korvo, view);
            if (first_from.empty())
            {
                first = seen;
                first_from = from;
                continue;
            }
            const std::size_t differing = differing_pixels(view, first, seen);
            EXPECT_LE(differing, kCaretPixels) << to << " after " << from << " against after " << first_from;
            if (differing > kCaretPixels)
                save_screen(shot_named("tab_" + to + "_after_" + from.substr(0, 3)));
        }
    }
    EXPECT_TRUE(korvo.close());
}

// TAILOR's view as the user sees it now, against how it looks once ZIM's
// tab and its own were clicked: the same where the view is not covered.
std::size_t tailor_view_changes_on_return(const KorvoProcess& korvo, const std::map<std::string, POINT>& tabs,
                                          HWND cover, const std::string& picture)
{
    RECT view = {};
    const std::vector<DWORD> seen = seen_view(korvo, view);
    save_screen(shot_named(picture));
    if (!click_tab(korvo, tabs, "ZIM") || !click_tab(korvo, tabs, "TAILOR"))
        return seen.size();
    RECT covered = {};
    if (cover != NULL)
        ::GetWindowRect(cover, &covered);
    RECT again = {};
    const std::vector<DWORD> returned = seen_view(korvo, again);
    return ::EqualRect(&view, &again) ? differing_pixels(view, seen, returned, covered) : seen.size();
}

// As a user found it with TAILOR in front: "Output" dragged by its caption
// into the view floats there; its frame dragged further down uncovers the
// view; dropped on the guide's left marker it docks at the left and narrows
// the view. Each time the view paints all of itself: it looks as it does
// once brought to the front again.
TEST(KorvoViews, TheTailorViewPaintsItsWholeAreaAsTheOutputPaneMoves)
{
    KorvoProcess korvo;
    ASSERT_TRUE(start_with_shipped_plugins(korvo, "korvo-views-output"));
    const HWND strip = mdi_tab_strip(korvo);
    ASSERT_NE(nullptr, strip);
    const std::map<std::string, POINT> tabs = tab_points(korvo, strip);
    ASSERT_TRUE(click_tab(korvo, tabs, "TAILOR"));
    const HWND main = korvo.main_window();
    const HWND pane = find_descendant(main, kOutputPaneId);
    ASSERT_NE(nullptr, pane);
    RECT docked = {};
    ::GetWindowRect(pane, &docked);
    RECT view = {};
    seen_view(korvo, view);

    drag_with_mouse(POINT{docked.left + 150, docked.top + 8}, centre_of(view));
    HWND frame = wait_for([&korvo] { return output_frame(korvo); });
    ASSERT_NE(nullptr, frame) << "the pane floats";
    EXPECT_LE(tailor_view_changes_on_return(korvo, tabs, frame, "output_floated"), kCaretPixels)
        << "the view grown under the pane";

    RECT floating = {};
    ::GetWindowRect(frame, &floating);
    const POINT caption = {floating.left + 40, floating.top + ::GetSystemMetrics(SM_CYFRAME) + 6};
    drag_with_mouse(caption, POINT{caption.x, caption.y + 250});
    EXPECT_TRUE(wait_until([frame, &floating] {
        RECT moved = {};
        ::GetWindowRect(frame, &moved);
        return moved.top > floating.top + 100;
    })) << "the floating frame moved down";
    EXPECT_LE(tailor_view_changes_on_return(korvo, tabs, frame, "output_moved"), kCaretPixels)
        << "the view the frame uncovered";

    ::GetWindowRect(frame, &floating);
    const POINT grab = {floating.left + 40, floating.top + ::GetSystemMetrics(SM_CYFRAME) + 6};
    ASSERT_TRUE(drag_onto_side_marker(korvo.process_id(), grab, window_rect(korvo.mdi_client()), Edge::left))
        << "the guide shows its left marker while the frame is dragged";
    RECT rect = {};
    RECT mdi = {};
    ASSERT_TRUE(wait_until([&korvo, pane, main, &rect, &mdi] {
        ::GetWindowRect(pane, &rect);
        ::GetWindowRect(korvo.mdi_client(), &mdi);
        return ::GetAncestor(pane, GA_ROOT) == main && ::IsWindowVisible(pane) && rect.right <= mdi.left;
    })) << "docked at the left: the pane " << (::GetAncestor(pane, GA_ROOT) == main ? "in the main frame" : "floating")
        << " at " << rect.left << ","
        << rect.top << "-" << rect.right << "," << rect.bottom << ", the MDI area from " << mdi.left;
    EXPECT_LE(tailor_view_changes_on_return(korvo, tabs, NULL, "output_left"), kCaretPixels)
        << "the view narrowed by the pane";
    EXPECT_TRUE(korvo.close());
}

// As a user found it: from fresh settings each start chooses a look from a
// button dropped on the menu bar and ends as the close box ends it. The
// next start, in that look, shows the plug-in windows as MDI tabs again.
TEST(KorvoRestarts, TheMDITabsComeBackAfterARestartInEveryLook)
{
    const std::string folder = make_plugin_folder("korvo-tabs-restart", {"korvo_test_com", "korvo_test_zim"});
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    const std::pair<const char*, int> looks[] = {{"2007", kLook2007}, {"2003", kLook2003}, {"Base", kLookBase}};
    std::string started_in = "VS2005";
    for (const auto& look : looks)
    {
        KorvoProcess korvo;
        ASSERT_TRUE(korvo.start(kKorvoExe, folder));
        ASSERT_NE(nullptr, korvo.wait_for_main_window());
        ASSERT_TRUE(wait_until([&korvo] { return korvo.active_child_title() == "COM connection"; }));
        EXPECT_NE(nullptr, wait_for([&korvo] { return mdi_tab_strip(korvo); })) << "tabs in " << started_in;
        ASSERT_TRUE(bring_to_front(korvo.main_window()));
        ASSERT_TRUE(drop_look_on_menu_bar(korvo, look.first, look.second)) << look.first;
        const RECT button = bar_button_rect(korvo.process_id(), find_descendant(korvo.main_window(), kMenuBarId),
                                            look.second);
        click_at(centre_of(button));
        ASSERT_TRUE(wait_until([&look] { return stored_look() == look.second; })) << look.first;
        EXPECT_NE(nullptr, mdi_tab_strip(korvo)) << "tabs once " << look.first << " is chosen";
        ASSERT_TRUE(korvo.close()) << look.first;
        started_in = look.first;
    }
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(kKorvoExe, folder));
    ASSERT_NE(nullptr, korvo.wait_for_main_window());
    ASSERT_TRUE(wait_until([&korvo] { return korvo.active_child_title() == "COM connection"; }));
    EXPECT_NE(nullptr, wait_for([&korvo] { return mdi_tab_strip(korvo); })) << "tabs in " << started_in;
    ASSERT_TRUE(bring_to_front(korvo.main_window()));
    EXPECT_TRUE(save_settled_screen(shot_named("tabs_after_restart")));
    EXPECT_TRUE(korvo.close());
}

// The texts korvo drew since it was last asked, as its test build writes
// them to the file named when it started.
bool texts_korvo_drew(const KorvoProcess& korvo, const std::string& path, std::vector<CWrittenText>& texts)
{
    ::DeleteFileA(path.c_str());
    const DWORD thread = ::GetWindowThreadProcessId(korvo.main_window(), NULL);
    if (!::PostThreadMessage(thread, ::RegisterWindowMessage(CTextRecordFile::kWriteMessage), 0, 0))
        return false;
    return wait_until([&path, &texts] {
        texts.clear();
        return CTextRecordFile::Read(path.c_str(), texts) != FALSE;
    });
}

// As a user reads them: every text korvo draws on its frame, the views of
// the plug-ins it ships, each brought forward by its tab, and the windows
// dialog stands out from what lies under it, in every look.
TEST(KorvoViewTexts, EveryTextReadsInEveryLook)
{
    const std::string texts_file = program_folder() + "korvo-views-texts.txt";
    ::SetEnvironmentVariableA(CTextRecordFile::kVariable, texts_file.c_str());
    KorvoProcess korvo;
    const bool started = start_with_shipped_plugins(korvo, "korvo-views-texts");
    ::SetEnvironmentVariableA(CTextRecordFile::kVariable, NULL);
    ASSERT_TRUE(started);
    const std::pair<const char*, int> looks[] = {{"base", kLookBase},         {"XP", kLookXP},
                                                 {"2003", kLook2003},         {"Windows XP", kLookWinXP},
                                                 {"VS2005", kLookVS2005},     {"2007", kLook2007}};
    for (const auto& look : looks)
    {
        ::SendMessage(korvo.main_window(), WM_COMMAND, look.second, 0);
        const HWND strip = mdi_tab_strip(korvo);
        ASSERT_NE(nullptr, strip) << look.first;
        const std::map<std::string, POINT> tabs = tab_points(korvo, strip);
        for (const char* title : {"COM connection", "Seedvaults", "TAILOR", "ZIM"})
        {
            ASSERT_TRUE(click_tab(korvo, tabs, title)) << look.first << ": " << title;
            settled_pixels(active_view_on_screen(korvo));
        }
        ::PostMessage(korvo.main_window(), WM_COMMAND, kWindowsManagerCommand, 0);
        const DWORD id = korvo.process_id();
        const HWND manager = wait_for([id] { return find_dialog(id, "Windows"); });
        ASSERT_NE(nullptr, manager) << look.first;
        RECT dialog = {};
        ::GetWindowRect(manager, &dialog);
        settled_pixels(dialog);
        save_screen(shot_named(std::string("texts_") + look.first));
        std::vector<CWrittenText> texts;
        ASSERT_TRUE(texts_korvo_drew(korvo, texts_file, texts)) << look.first;
        press_button(manager, IDOK);
        EXPECT_TRUE(wait_until([manager] { return !::IsWindow(manager); })) << look.first;
        for (const char* text : {"&File", "Output", "COM connection", "Seedvaults", "TAILOR", "ZIM"})
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                    [text](const CWrittenText& drawn) { return drawn.text == text; }))
                << "\"" << text << "\" drawn in the " << look.first << " look";
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const CWrittenText& drawn) {
            return std::string(drawn.window).rfind("CListBox", 0) == 0;
        })) << "the windows dialog's list drawn in the " << look.first << " look";
        TextContrastCheck(look.first).ExpectReadable(texts);
    }
    EXPECT_TRUE(korvo.close());
}

} // namespace
