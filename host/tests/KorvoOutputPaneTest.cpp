// The Output pane floated, docked by the markers, hidden and shown, and kept
// inside a maximised korvo.

#include "KorvoDriverSupport.h"

namespace
{
using namespace windriver;
using namespace korvo_driver;

// A korvo of its own, started for these tests and closed after them.
class KorvoOutputPane : public KorvoWithPlugins
{
};

// Whether the console's last character lies inside its client area.
bool shows_its_end(HWND console)
{
    const LRESULT length = ::SendMessage(console, WM_GETTEXTLENGTH, 0, 0);
    if (length == 0)
        return false;
    const LRESULT position = ::SendMessage(console, EM_POSFROMCHAR, static_cast<WPARAM>(length - 1), 0);
    RECT area;
    ::GetClientRect(console, &area);
    const POINT last = {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    return position != -1 && ::PtInRect(&area, last);
}

// As a user found it: the "Output" pane dragged by its caption into the
// middle floats in a frame of its own, which stays above korvo's window
// while Ctrl+digit brings each plug-in's window up. A double click on the
// floating frame's caption docks the pane again where it was.
TEST_F(KorvoOutputPane, AFloatingOutputPaneStaysAboveKorvoAfterCtrlDigit)
{
    HWND main = s_korvo->main_window();
    HWND pane = find_descendant(main, kOutputPaneId);
    ASSERT_NE(nullptr, pane);
    RECT docked;
    ::GetWindowRect(pane, &docked);
    RECT client;
    ::GetWindowRect(s_korvo->mdi_client(), &client);
    ::SetForegroundWindow(main);
    drag_with_mouse(POINT{docked.left + 150, docked.top + 8}, POINT{centre_of(client).x, client.top + 80});
    ASSERT_TRUE(wait_until([pane, main] {
        HWND root = ::GetAncestor(pane, GA_ROOT);
        return root != main && ::IsWindowVisible(root);
    })) << "the pane floats";
    HWND frame = ::GetAncestor(pane, GA_ROOT);

    // "<shot>_floating.bmp": the floating frame with its caption and close
    // button over korvo.
    std::string shot = g_shot_path;
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_floating");
    EXPECT_TRUE(save_settled_screen(shot));

    for (std::size_t index = 0; index < 4; ++index)
    {
        press_hot_key(*s_korvo, index);
        EXPECT_TRUE(lies_above(frame, main)) << "after Ctrl+" << index + 1;
        RECT rect;
        ::GetWindowRect(frame, &rect);
        EXPECT_EQ(frame, ::GetAncestor(::WindowFromPoint(centre_of(rect)), GA_ROOT)) << "after Ctrl+" << index + 1;
    }

    RECT rect;
    ::GetWindowRect(frame, &rect);
    const POINT caption = {rect.left + 40, rect.top + ::GetSystemMetrics(SM_CYFRAME) + 6};
    double_click_at(caption);
    // The next test grabs the caption where the layout puts it.
    EXPECT_TRUE(wait_until([pane, main, &docked] {
        RECT now;
        ::GetWindowRect(pane, &now);
        return ::GetAncestor(pane, GA_ROOT) == main && ::IsWindowVisible(pane) && ::EqualRect(&now, &docked);
    })) << "docked again where it was";
}

// As a user would: the "Output" pane's caption dragged onto the guide's
// marker at the right edge docks the pane there, across the whole height
// beside the plug-in windows. "<shot>_output_right.bmp" shows it.
TEST_F(KorvoOutputPane, TheOutputPaneDraggedOntoTheRightMarkerDocksAtTheRight)
{
    HWND main = s_korvo->main_window();
    HWND pane = find_descendant(main, kOutputPaneId);
    ASSERT_NE(nullptr, pane);
    std::string lines;
    for (int line = 1; line <= 200; ++line)
        lines += "line " + std::to_string(line) + "\r\n";
    s_korvo->copy_data(lines + "last line");
    ASSERT_TRUE(wait_until([this] { return shows_its_end(m_console); })) << "the console shows its newest text";
    RECT docked;
    ::GetWindowRect(pane, &docked);
    RECT client;
    ::GetWindowRect(s_korvo->mdi_client(), &client);
    ::SetForegroundWindow(main);
    const POINT grab = {docked.left + 150, docked.top + 8};
    ASSERT_TRUE(drag_onto_side_marker(s_korvo->process_id(), grab, client, Edge::right))
        << "the guide shows its right marker while the pane is dragged";

    RECT main_client;
    ::GetClientRect(main, &main_client);
    ::MapWindowPoints(main, NULL, reinterpret_cast<POINT*>(&main_client), 2);
    RECT rect = {};
    EXPECT_TRUE(wait_until([pane, main, &rect, &main_client] {
        ::GetWindowRect(pane, &rect);
        return ::GetAncestor(pane, GA_ROOT) == main && ::IsWindowVisible(pane) && rect.right == main_client.right &&
               rect.bottom - rect.top > rect.right - rect.left;
    })) << "docked at the right: " << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
    RECT mdi = {};
    EXPECT_TRUE(wait_until([&mdi, &rect] {
        ::GetWindowRect(s_korvo->mdi_client(), &mdi);
        return mdi.right <= rect.left;
    })) << "the plug-in windows keep the rest: " << mdi.right << " " << rect.left;
    EXPECT_TRUE(shows_its_end(m_console)) << "the console still shows its newest text, from line "
                                          << ::SendMessage(m_console, EM_GETFIRSTVISIBLELINE, 0, 0);

    std::string shot = g_shot_path;
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_output_right");
    EXPECT_TRUE(save_settled_screen(shot));

    // Docked again at each other edge in turn, the console keeps its newest
    // text in sight whatever room it gets.
    for (Edge edge : {Edge::left, Edge::top, Edge::bottom})
    {
        RECT now;
        ::GetWindowRect(pane, &now);
        ::GetWindowRect(s_korvo->mdi_client(), &client);
        const POINT caption = {now.left + 30, now.top + 8};
        EXPECT_TRUE(drag_onto_side_marker(s_korvo->process_id(), caption, client, edge)) << static_cast<int>(edge);
        EXPECT_TRUE(wait_until([pane, main, &now] {
            RECT moved;
            ::GetWindowRect(pane, &moved);
            return ::GetAncestor(pane, GA_ROOT) == main && ::IsWindowVisible(pane) && !::EqualRect(&moved, &now);
        })) << static_cast<int>(edge);
        EXPECT_TRUE(shows_its_end(m_console)) << "edge " << static_cast<int>(edge) << " from line "
                                              << ::SendMessage(m_console, EM_GETFIRSTVISIBLELINE, 0, 0);
    }
}

// As a user would: the list of bars that a right click on the menu bar
// offers holds "Output", ticked while the pane shows. Choosing it hides the
// pane and gives its room to the plug-in windows; choosing it again shows
// the pane where it was, at its size.
TEST_F(KorvoOutputPane, TheBarListMenuHidesAndShowsTheOutputPane)
{
    HWND main = s_korvo->main_window();
    HWND pane = find_descendant(main, kOutputPaneId);
    ASSERT_NE(nullptr, pane);
    ASSERT_TRUE(::IsWindowVisible(pane));
    RECT shown = {};
    ::GetWindowRect(pane, &shown);
    RECT mdi_beside = {};
    ::GetWindowRect(s_korvo->mdi_client(), &mdi_beside);

    for (const bool visible : {true, false})
    {
        HWND menu = open_bar_list(*s_korvo);
        ASSERT_NE(nullptr, menu) << "a right click on the menu bar opens the list of bars";
        RECT item = {};
        BYTE state = 0;
        ASSERT_TRUE(popup_item(s_korvo->process_id(), menu, kOutputPaneId, item, state))
            << "the list offers Output";
        EXPECT_EQ(visible, (state & TBSTATE_CHECKED) != 0) << "ticked while the pane shows";
        click_at(centre_of(item));
        EXPECT_TRUE(wait_until([menu] { return !::IsWindow(menu) || !::IsWindowVisible(menu); }))
            << "the menu closes";
        ASSERT_TRUE(wait_until([pane, visible] { return (::IsWindowVisible(pane) != FALSE) != visible; }))
            << (visible ? "Output hides" : "Output shows again");
        if (visible)
        {
            EXPECT_TRUE(wait_until([&mdi_beside] {
                RECT mdi = {};
                ::GetWindowRect(s_korvo->mdi_client(), &mdi);
                return area_of(mdi) > area_of(mdi_beside);
            })) << "the plug-in windows take the hidden pane's room";
        }
    }

    RECT back = {};
    EXPECT_TRUE(wait_until([pane, &back, &shown] {
        ::GetWindowRect(pane, &back);
        return ::EqualRect(&back, &shown) != FALSE;
    })) << back.left << "," << back.top << " " << back.right << "," << back.bottom << " was " << shown.left << ","
        << shown.top << " " << shown.right << "," << shown.bottom;
    RECT mdi = {};
    EXPECT_TRUE(wait_until([&mdi, &mdi_beside] {
        ::GetWindowRect(s_korvo->mdi_client(), &mdi);
        return ::EqualRect(&mdi, &mdi_beside) != FALSE;
    })) << "the plug-in windows give the room back";
}

// As a user would: "Output" floated, by a double click on its caption or
// dragged by its caption into the plug-in windows, then docked again by a
// double click on its floating frame's caption, comes back at the place and
// size it had.
TEST_F(KorvoOutputPane, OutputFloatedAndDockedAgainComesBackToItsPlaceAndSize)
{
    HWND main = s_korvo->main_window();
    HWND pane = find_descendant(main, kOutputPaneId);
    ASSERT_NE(nullptr, pane);
    RECT docked = {};
    ::GetWindowRect(pane, &docked);
    RECT client = {};
    ::GetWindowRect(s_korvo->mdi_client(), &client);
    const POINT caption = {docked.left + 40, docked.top + 8};
    const std::pair<bool, const char*> ways[] = {{false, "double click"}, {true, "dragged"}};
    for (const auto& way : ways)
    {
        ::SetForegroundWindow(main);
        if (way.first)
            drag_with_mouse(caption, POINT{centre_of(client).x, client.top + 80});
        else
            double_click_at(caption);
        HWND frame = wait_for([] { return output_frame(*s_korvo); });
        ASSERT_NE(nullptr, frame) << way.second << ": the pane floats";
        RECT floating = {};
        ::GetWindowRect(frame, &floating);
        double_click_at(POINT{floating.left + 40, floating.top + ::GetSystemMetrics(SM_CYFRAME) + 6});
        RECT back = {};
        EXPECT_TRUE(wait_until([pane, main, &back, &docked] {
            ::GetWindowRect(pane, &back);
            return ::GetAncestor(pane, GA_ROOT) == main && ::IsWindowVisible(pane) && ::EqualRect(&back, &docked);
        })) << way.second << ": docked at " << back.left << "," << back.top << " " << back.right << ","
            << back.bottom << ", was " << docked.left << "," << docked.top << " " << docked.right << ","
            << docked.bottom;
        ASSERT_EQ(main, ::GetAncestor(pane, GA_ROOT)) << way.second << ": docked again";
    }
}

// As a user found it: korvo maximised with "Output" floating inside it comes
// back maximised after a restart, the pane floating where it was, shown
// above korvo. The pane floats by a double click on its caption and its
// frame is moved by its window position: the restart is what is tested.
TEST(KorvoAlone, AMaximisedKorvoComesBackMaximisedWithItsFloatingOutputInside)
{
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    const std::string folder = make_plugin_folder("korvo-layout", {"korvo_test_com"});
    RECT floated = {};
    {
        KorvoProcess korvo;
        ASSERT_TRUE(korvo.start(kKorvoExe, folder));
        HWND main = korvo.wait_for_main_window();
        ASSERT_NE(nullptr, main);
        ::PostMessage(main, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        ASSERT_TRUE(wait_until([main] { return ::IsZoomed(main) != FALSE; }));
        HWND pane = find_descendant(main, kOutputPaneId);
        ASSERT_NE(nullptr, pane);
        RECT pane_rect = {};
        ::GetWindowRect(pane, &pane_rect);
        ::PostMessage(pane, WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(pane_rect.left + 40, pane_rect.top + 8));
        HWND frame = wait_for([&korvo] { return output_frame(korvo); });
        ASSERT_NE(nullptr, frame) << "the pane floats";
        RECT main_rect;
        ::GetWindowRect(main, &main_rect);
        const POINT middle = centre_of(main_rect);
        ::SetWindowPos(frame, NULL, middle.x - 150, middle.y - 100, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_TRUE(wait_until([frame, &floated, &main_rect] {
            ::GetWindowRect(frame, &floated);
            return floated.right - floated.left == 300 && rect_inside(floated, main_rect);
        }));
        ASSERT_TRUE(korvo.close());
    }
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(kKorvoExe, folder));
    HWND main = korvo.wait_for_main_window();
    ASSERT_NE(nullptr, main);
    EXPECT_TRUE(wait_until([main] { return ::IsZoomed(main) != FALSE; })) << "maximised again";
    HWND frame = wait_for([&korvo] { return output_frame(korvo); });
    ASSERT_NE(nullptr, frame) << "the pane floats again";
    RECT restored = {};
    EXPECT_TRUE(wait_until([frame, &floated, &restored] {
        ::GetWindowRect(frame, &restored);
        return ::EqualRect(&floated, &restored) != FALSE;
    })) << restored.left << "," << restored.top << " " << restored.right << "," << restored.bottom << " was "
        << floated.left << "," << floated.top << " " << floated.right << "," << floated.bottom;
    RECT main_rect;
    ::GetWindowRect(main, &main_rect);
    EXPECT_TRUE(rect_inside(restored, main_rect)) << "the floating pane lies inside the frame";
    EXPECT_TRUE(wait_until([frame, main] { return lies_above(frame, main); })) << "and above it";
    EXPECT_EQ(frame, ::GetAncestor(::WindowFromPoint(centre_of(restored)), GA_ROOT)) << "the pane is what lies there";
    // "<shot>_restored_layout.bmp": maximised korvo with the floating pane.
    std::string shot = g_shot_path;
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_restored_layout");
    EXPECT_TRUE(save_settled_screen(shot));
    EXPECT_TRUE(korvo.close());
}

} // namespace
