// What lies on top of korvo as a user clicks in it: the windows it owns
// stay above its main frame. Real input from outside; each test starts a
// korvo of its own.

#include "KorvoProcess.h"
#include "ScreenPicture.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>
#include <shlwapi.h>

#include <string>
#include <vector>

// Named apart: the driver's sources are compiled together in batches.
namespace korvo_on_top
{
using namespace windriver;

const char kSettingsKey[] = "Software\\VrxP AppWizard-Generated Applications\\korvo\\Settings";
const int kCustomizeCommand = 32770;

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

} // namespace korvo_on_top
