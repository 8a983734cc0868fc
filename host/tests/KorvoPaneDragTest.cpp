// Drags korvo's "Output" pane by its caption with real input, as a user
// does, in the two ways korvo's looks dock: with the guide's markers (the
// pane floats at once and its frame follows the cursor) and with an outline
// (the pane stays docked until the release). Pictures of the screen are
// kept mid-drag and after the drop: "<shot>_drag_<way>_mid.bmp" and
// "<shot>_drag_<way>_dropped.bmp".

#include "KorvoProcess.h"
#include "ScreenPicture.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <string>
#include <vector>

namespace korvo_pane_drag
{
using namespace windriver;

const char kPaneSettingsKey[] = "Software\\VrxP AppWizard-Generated Applications\\korvo\\Settings";
const int kOutputPane = 32804;
const int kLookBaseCommand = 32826;
const int kLookVS2005Command = 32830;
const int kMenuBar = 0xE806;

std::string shot_named(const std::string& suffix)
{
    std::string shot = "korvo.bmp";
    shot.insert(shot.size() - 4, suffix);
    return shot;
}

// The visible topmost tool windows of korvo: the guide's markers.
bool markers_shown(DWORD process_id)
{
    for (HWND window : top_windows(process_id))
    {
        const LONG ex_style = ::GetWindowLong(window, GWL_EXSTYLE);
        if (::IsWindowVisible(window) && (ex_style & WS_EX_TOPMOST) != 0 && (ex_style & WS_EX_TOOLWINDOW) != 0)
            return true;
    }
    return false;
}

// The held pointer moved from one point to another in eight steps.
void move_in_steps(POINT from, POINT to)
{
    for (int step = 1; step <= 8; step++)
    {
        send_mouse(MOUSEEVENTF_MOVE, POINT{from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8});
        ::Sleep(60);
    }
}

// The window of the thread that holds the pointer, or none.
HWND pointer_holder(HWND window)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    return ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndCapture : NULL;
}

class KorvoPaneDrag : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ::SHDeleteKeyA(HKEY_CURRENT_USER, kPaneSettingsKey);
        std::vector<std::string> files;
        for (const char* plugin : {"korvo_test_com", "korvo_test_zim"})
            files.push_back(program_folder() + "korvo-plugins\\" + plugin + ".dll");
        const std::string folder = make_folder(program_folder() + "korvo-pane-drag", files);
        s_korvo = new KorvoProcess;
        if (s_korvo->start("..\\dist\\korvo.exe", folder))
            s_korvo->wait_for_main_window();
    }
    static void TearDownTestSuite()
    {
        delete s_korvo;
        s_korvo = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(nullptr, s_korvo->main_window()) << "korvo.exe did not start";
        main = s_korvo->main_window();
        pane = find_descendant(main, kOutputPane);
        ASSERT_NE(nullptr, pane);
    }

    // The look's command, and time for korvo to lay itself out again.
    void select_look(int command)
    {
        ::PostMessage(main, WM_COMMAND, static_cast<WPARAM>(command), 0);
        ASSERT_TRUE(wait_until([this] { return ::GetAncestor(pane, GA_ROOT) == main && ::IsWindowVisible(pane); }));
        ::Sleep(500);
    }
    bool floating() const { return ::GetAncestor(pane, GA_ROOT) != main && ::IsWindowVisible(::GetAncestor(pane, GA_ROOT)); }
    // The pointer held down on the pane's caption and moved in steps to the
    // middle of the plug-in windows' area, where the markers' diamond stands,
    // then on to a place clear of the markers, where it rests, still held.
    POINT press_and_drag_into_client()
    {
        RECT docked;
        ::GetWindowRect(pane, &docked);
        RECT client;
        ::GetWindowRect(s_korvo->mdi_client(), &client);
        const POINT from = {docked.left + 150, docked.top + 8};
        const POINT middle = {(client.left + client.right) / 2, (client.top + client.bottom) / 2};
        const POINT clear = {middle.x - 150, middle.y - 90};
        ::SetForegroundWindow(main);
        move_mouse(from);
        ::Sleep(100);
        send_mouse(MOUSEEVENTF_LEFTDOWN, from);
        for (int step = 1; step <= 8; step++)
        {
            send_mouse(MOUSEEVENTF_MOVE,
                       POINT{from.x + (middle.x - from.x) * step / 8, from.y + (middle.y - from.y) * step / 8});
            ::Sleep(60);
        }
        ::Sleep(300);
        for (int step = 1; step <= 4; step++)
        {
            send_mouse(MOUSEEVENTF_MOVE,
                       POINT{middle.x + (clear.x - middle.x) * step / 4, middle.y + (clear.y - middle.y) * step / 4});
            ::Sleep(60);
        }
        ::Sleep(300);
        return clear;
    }
    // The pane docked again by a double click on its floating frame's
    // caption, where the layout puts it.
    void dock_back()
    {
        HWND frame = ::GetAncestor(pane, GA_ROOT);
        RECT rect;
        ::GetWindowRect(frame, &rect);
        const POINT caption = {rect.left + 40, rect.top + ::GetSystemMetrics(SM_CYFRAME) + 6};
        move_mouse(caption);
        ::Sleep(100);
        for (int click = 0; click < 2; ++click)
        {
            send_mouse(MOUSEEVENTF_LEFTDOWN, caption);
            send_mouse(MOUSEEVENTF_LEFTUP, caption);
        }
        EXPECT_TRUE(wait_until([this] { return ::GetAncestor(pane, GA_ROOT) == main && ::IsWindowVisible(pane); }))
            << "docked again";
    }

    static KorvoProcess* s_korvo;
    HWND main = NULL;
    HWND pane = NULL;
};

KorvoProcess* KorvoPaneDrag::s_korvo = nullptr;

// The look korvo starts with docks by markers: past the drag distance the
// pane floats at once and its frame is dragged on while the markers show;
// it follows the pointer and stays where the button goes up.
TEST_F(KorvoPaneDrag, WithTheMarkersThePaneFloatsAtOnceAndItsFrameIsDragged)
{
    const POINT held = press_and_drag_into_client();
    const bool floated = wait_until([this] { return floating(); });
    HWND frame = ::GetAncestor(pane, GA_ROOT);
    RECT mid = {};
    ::GetWindowRect(frame, &mid);
    RECT pane_mid = {};
    ::GetWindowRect(pane, &pane_mid);
    const bool markers = wait_until([] { return markers_shown(s_korvo->process_id()); });
    EXPECT_TRUE(save_screen(shot_named("_drag_markers_mid")));
    const POINT further = {held.x + 60, held.y + 40};
    send_mouse(MOUSEEVENTF_MOVE, POINT{held.x + 30, held.y + 20});
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_MOVE, further);
    ::Sleep(300);
    send_mouse(MOUSEEVENTF_LEFTUP, further);
    ::Sleep(500);

    EXPECT_TRUE(floated) << "floating while the button is down";
    // Off the diamond, where the frame stood still, the frame's caption
    // (above the pane) is under the pointer: it followed the pointer from
    // where the pane floated, however far the pointer went while it did.
    EXPECT_TRUE(held.x >= mid.left && held.x < mid.right && held.y >= mid.top && held.y < pane_mid.top)
        << "the caption (" << mid.left << ", " << mid.top << ")-(" << mid.right << ", " << pane_mid.top
        << ") under the pointer at (" << held.x << ", " << held.y << ")";
    RECT client = {};
    ::GetWindowRect(s_korvo->mdi_client(), &client);
    RECT inside = {};
    EXPECT_TRUE(::IntersectRect(&inside, &mid, &client) && ::EqualRect(&inside, &mid))
        << "the frame is dragged over the plug-in windows";
    EXPECT_TRUE(markers) << "the markers show while the frame is dragged";
    ASSERT_TRUE(floating()) << "dropped over the plug-in windows, it floats";
    RECT dropped = {};
    ::GetWindowRect(::GetAncestor(pane, GA_ROOT), &dropped);
    EXPECT_EQ(mid.left + (further.x - held.x), dropped.left) << "the frame followed the pointer";
    EXPECT_EQ(mid.top + (further.y - held.y), dropped.top);
    EXPECT_FALSE(markers_shown(s_korvo->process_id())) << "the markers go with the drag";
    EXPECT_TRUE(save_screen(shot_named("_drag_markers_dropped")));
    dock_back();
}

// The base look docks by outline: while the pointer moves the pane stays
// docked and an outline shows where it would go; at the release it floats
// there.
TEST_F(KorvoPaneDrag, WithTheOutlineThePaneFloatsAtTheRelease)
{
    select_look(kLookBaseCommand);
    const POINT held = press_and_drag_into_client();
    const bool still_docked = !floating();
    EXPECT_TRUE(save_screen(shot_named("_drag_outline_mid")));
    send_mouse(MOUSEEVENTF_MOVE, held);
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_LEFTUP, held);

    EXPECT_TRUE(still_docked) << "docked until the release";
    ASSERT_TRUE(wait_until([this] { return floating(); })) << "floats at the release";
    RECT dropped = {};
    ::GetWindowRect(::GetAncestor(pane, GA_ROOT), &dropped);
    EXPECT_TRUE(::PtInRect(&dropped, held)) << "where the outline was, under the pointer";
    EXPECT_TRUE(save_settled_screen(shot_named("_drag_outline_dropped")));
    dock_back();
}
// The menu bar, a toolbar, dragged by its gripper off korvo's top dock in
// the look korvo starts with, which moves bars at once:
// past the tear-off distance it floats and its frame follows the pointer;
// held over the top dock again it docks there and the drag goes on in the
// dock, the frame it left hidden until the release, which leaves no frame.
TEST_F(KorvoPaneDrag, TheMenuBarDraggedOffItsDockFloatsAndDockedAgainDragsOnInTheDock)
{
    select_look(kLookVS2005Command);
    const HWND bar = find_descendant(main, kMenuBar);
    ASSERT_NE(nullptr, bar);
    const HWND dock = ::GetParent(bar);
    RECT docked = {};
    ::GetWindowRect(bar, &docked);
    const POINT grip = {docked.left + 3, (docked.top + docked.bottom) / 2};
    RECT client = {};
    ::GetWindowRect(s_korvo->mdi_client(), &client);
    const POINT away = {grip.x + 200, client.top + 120};
    ::SetForegroundWindow(main);
    move_mouse(grip);
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_LEFTDOWN, grip);
    move_in_steps(grip, away);
    const bool torn_off =
        wait_until([&] { return ::GetParent(bar) != dock && ::IsWindowVisible(::GetAncestor(bar, GA_ROOT)); });
    const HWND frame = ::GetAncestor(bar, GA_ROOT);
    // The frame catches up with the moves that came while it was made.
    const bool under_pointer = wait_until([&] {
        RECT rect = {};
        return ::GetWindowRect(frame, &rect) && ::PtInRect(&rect, away);
    });
    EXPECT_TRUE(save_screen(shot_named("_drag_toolbar_mid")));

    // Back up to the top edge of the frame's client area, where the emptied
    // top dock lies and the pointer rests until the bar docks.
    const POINT back = {grip.x + 40, docked.top - 3};
    move_in_steps(away, back);
    // A resting hand moves the pointer by a pixel now and then.
    int nudge = 0;
    const bool docked_again = wait_until([&] {
        send_mouse(MOUSEEVENTF_MOVE, POINT{back.x + (++nudge % 2), back.y});
        ::Sleep(100);
        return ::GetParent(bar) == dock;
    });
    const bool frame_hidden = wait_until([&] { return !::IsWindowVisible(frame); }) && ::IsWindow(frame);
    // The drag goes on inside the dock: the bar holds the pointer.
    const HWND holder = pointer_holder(bar);
    send_mouse(MOUSEEVENTF_MOVE, POINT{back.x + 20, back.y});
    ::Sleep(200);
    send_mouse(MOUSEEVENTF_LEFTUP, POINT{back.x + 20, back.y});
    ::Sleep(300);

    EXPECT_TRUE(torn_off) << "floats past the tear-off distance";
    EXPECT_TRUE(under_pointer) << "its frame under the pointer";
    ASSERT_TRUE(docked_again) << "docked again over the top dock";
    EXPECT_TRUE(frame_hidden) << "the frame it left stays hidden while the drag goes on";
    EXPECT_EQ(bar, holder) << "the docked bar is dragged on";
    EXPECT_TRUE(wait_until([&] { return !::IsWindow(frame); })) << "the release ends the drag and the frame with it";
    EXPECT_EQ(NULL, pointer_holder(bar));
    EXPECT_EQ(main, ::GetAncestor(bar, GA_ROOT));
    EXPECT_TRUE(save_settled_screen(shot_named("_drag_toolbar_docked")));
}
} // namespace korvo_pane_drag
