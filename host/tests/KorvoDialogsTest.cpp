// The About box and korvo's message boxes.

#include "KorvoDriverSupport.h"

namespace
{
using namespace windriver;
using namespace korvo_driver;

// A korvo of its own, started for these tests and closed after them.
class KorvoDialogs : public KorvoWithPlugins
{
};

TEST_F(KorvoDialogs, TheAboutBoxNamesTheProductAndVersion)
{
    ::PostMessage(s_korvo->main_window(), WM_COMMAND, kAboutCommand, 0);
    DWORD id = s_korvo->process_id();
    HWND about = wait_for([id] { return find_dialog(id, "About korvo"); });
    ASSERT_NE(nullptr, about);
    EXPECT_EQ("KORVO_Tarsel  V4.70", text_of(::GetDlgItem(about, kAboutTextId)));
    EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(about, kAboutLinkId)));
    EXPECT_EQ(BS_OWNERDRAW, ::GetWindowLongA(::GetDlgItem(about, kAboutLinkId), GWL_STYLE) & BS_TYPEMASK)
        << "the library's link button draws the link";
    expect_centred_on(s_korvo->main_window(), about);
    // A picture of the box beside korvo's own: "<shot>_about.bmp".
    std::string about_shot = g_shot_path;
    about_shot.insert(about_shot.size() - (about_shot.size() >= 4 ? 4 : 0), "_about");
    EXPECT_TRUE(save_settled_screen(about_shot));
    press_button(about, IDOK);
    EXPECT_TRUE(wait_until([about] { return !::IsWindow(about); }));
}

// korvo's window away from the middle of the screen: a message box opens
// centred on it, not on the screen.
TEST(KorvoAlone, AMessageBoxOpensCentredOnKorvo)
{
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(kKorvoExe, make_plugin_folder("korvo-box", {"korvo_test_zim"})));
    ASSERT_NE(nullptr, korvo.wait_for_main_window());
    ::ShowWindow(korvo.main_window(), SW_RESTORE);
    ::SetWindowPos(korvo.main_window(), NULL, 10, 10, 640, 480, SWP_NOZORDER);
    ::PostMessage(korvo.console(), WM_CHAR, 'x', 0);
    const DWORD id = korvo.process_id();
    HWND box = wait_for([id] { return find_message_box(id); });
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("Connector is .zZzZ", message_box_text(box));
    expect_centred_on(korvo.main_window(), box);
    answer_message_box(id);
    EXPECT_TRUE(korvo.close());
    ::SHDeleteKeyA(HKEY_CURRENT_USER, (std::string(kSettingsKey) + "\\WindowPlacement").c_str());
}

} // namespace
