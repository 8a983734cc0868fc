// The About box as a user meets it: korvo's picture, the product text, OK
// and the link to the program's folder, in that order, so that Enter
// presses OK.

#include "KorvoDriverSupport.h"

namespace
{
using namespace windriver;
using namespace korvo_driver;

// The body of the set-top box that korvo's picture shows.
const DWORD kPictureBody = 0x1F4E8C;

// GetWindow starts at the top of the Z order, which for a dialog's controls is also their tab
// order, so the indexes used below stand for tab positions. A dialog without children gives an
// empty vector.
std::vector<HWND> children_in_order(HWND dialog)
{
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// GetFocus sees only the calling thread's own input queue, so the focus of another process is read
// through its window's thread. NULL means either that the query failed or that nothing there has
// the focus.
HWND focus_of(HWND window)
{
    GUITHREADINFO info = {};
    // GetGUIThreadInfo fails unless the size is set first.
    info.cbSize = sizeof(info);
    if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(window, NULL), &info))
        return NULL;
    return info.hwndFocus;
}

// A single pixel of exactly this colour is enough.
bool shows_colour(const RECT& rect, DWORD colour)
{
    for (DWORD pixel : screen_pixels(rect))
    {
        if (pixel == colour)
            return true;
    }
    return false;
}

TEST(KorvoAlone, TheAboutBoxShowsItsPictureAndEnterPressesOK)
{
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(kKorvoExe, make_plugin_folder("korvo-about", {"korvo_test_zim"})));
    ASSERT_NE(nullptr, korvo.wait_for_main_window());
    ::PostMessage(korvo.main_window(), WM_COMMAND, kAboutCommand, 0);
    const DWORD id = korvo.process_id();
    HWND about = wait_for([id] { return find_dialog(id, "About korvo"); });
    ASSERT_NE(nullptr, about);

    const std::vector<HWND> children = children_in_order(about);
    // Fatal, because the indexes 0 to 3 below need all four children.
    ASSERT_EQ(4u, children.size());
    HWND picture = children[0];
    EXPECT_EQ("Static", class_of(picture));
    EXPECT_EQ(SS_ICON, ::GetWindowLongA(picture, GWL_STYLE) & SS_TYPEMASK) << "the picture comes first";
    EXPECT_NE(0, ::SendMessageA(picture, STM_GETICON, 0, 0)) << "the picture holds korvo's icon";
    EXPECT_EQ(::GetDlgItem(about, kAboutTextId), children[1]) << "then the text";
    EXPECT_EQ(::GetDlgItem(about, IDOK), children[2]) << "then OK";
    EXPECT_EQ(::GetDlgItem(about, kAboutLinkId), children[3]) << "then the link";
    EXPECT_EQ(BS_DEFPUSHBUTTON, ::GetWindowLongA(children[2], GWL_STYLE) & BS_TYPEMASK);
    EXPECT_EQ(children[2], focus_of(about)) << "OK has the focus as the box opens";

    RECT shown;
    ::GetWindowRect(picture, &shown);
    // Polled, since the box can exist before its picture has been painted.
    EXPECT_TRUE(wait_until([&shown] { return shows_colour(shown, kPictureBody); })) << "no picture on the screen";
    EXPECT_TRUE(save_screen(shot_named("about_box")));

    ::SetForegroundWindow(about);
    // Typed keys go to the foreground window, so the box must be in front before Enter is sent.
    ASSERT_TRUE(wait_until([about] { return ::GetForegroundWindow() == about; }));
    type_keys({{VK_RETURN, true}, {VK_RETURN, false}});
    EXPECT_TRUE(wait_until([about] { return !::IsWindow(about); })) << "Enter did not press OK";
    // The check above is not fatal: if Enter failed, the box is closed by its button so that korvo
    // can still be shut down.
    if (::IsWindow(about))
        press_button(about, IDOK);
    EXPECT_TRUE(korvo.close());
}

} // namespace
