// korvo's start with its plug-ins: their windows, the first look, the pane
// caption, the plug-in hot keys.

#include "KorvoDriverSupport.h"

namespace
{
using namespace windriver;
using namespace korvo_driver;

TEST_F(KorvoWithPlugins, EveryWindowedPluginHasAChildFrameWithItsTitleAndForm)
{
    for (const char* title : {"COM connection", "ZIM", "Seedvaults"})
    {
        HWND child = s_korvo->child_titled(title);
        ASSERT_NE(nullptr, child) << title;
        HWND form = ::GetDlgItem(child, 0xE900);
        ASSERT_NE(nullptr, form) << title;
        EXPECT_EQ("A test plug-in's form", text_of(::GetDlgItem(form, 3901))) << title;
    }
    EXPECT_EQ(nullptr, s_korvo->child_titled("quiet"));
    EXPECT_EQ(0u, text_of(s_korvo->main_window()).find("KORVO_Tarsel"));
}

TEST_F(KorvoWithPlugins, TheConnectionWindowIsActiveAfterStartAndMaximised)
{
    EXPECT_EQ("COM connection", s_korvo->active_child_title());
    BOOL maximised = FALSE;
    ::SendMessage(s_korvo->mdi_client(), WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximised));
    EXPECT_TRUE(maximised);
}

TEST_F(KorvoWithPlugins, AFirstStartStoresTheDefaultLook)
{
    EXPECT_EQ(32830, stored_look());
}

// The default look draws the inactive pane caption flat in its own colour,
// darker than the face; the base look fills it with the inactive caption
// colour, and the 2003 look, which the default derives from, with a
// gradient.
TEST_F(KorvoWithPlugins, TheDefaultLookDrawsThePaneCaptionAfterStart)
{
    const CaptionPoints vs2005 = output_caption(s_korvo->main_window());
    ASSERT_NE(CLR_INVALID, vs2005.top);
    EXPECT_EQ(vs2005.top, vs2005.bottom) << "flat";
    EXPECT_EQ(vs2005.top, vs2005.right) << "flat";

    ::SendMessage(s_korvo->main_window(), WM_COMMAND, kLookBase, 0);
    const CaptionPoints base = output_caption(s_korvo->main_window());
    EXPECT_NE(vs2005.top, base.top);
    ::SendMessage(s_korvo->main_window(), WM_COMMAND, kLook2003, 0);
    const CaptionPoints look2003 = output_caption(s_korvo->main_window());
    EXPECT_NE(look2003.top, look2003.bottom) << "a gradient";

    ::SendMessage(s_korvo->main_window(), WM_COMMAND, kLookVS2005, 0);
    const CaptionPoints again = output_caption(s_korvo->main_window());
    EXPECT_EQ(vs2005.top, again.top);
    EXPECT_EQ(kLookVS2005, stored_look());
}

// "<shot>_<look>.bmp" per look command, korvo's default look last.
TEST_F(KorvoWithPlugins, PicturesOfKorvoInEachLook)
{
    const std::pair<int, const char*> looks[] = {{kLookBase, "base"}, {32827, "xp"},        {kLook2003, "2003"},
                                                 {32829, "winxp"},    {32831, "2007"},      {kLookVS2005, "vs2005"}};
    for (const auto& look : looks)
    {
        ::SendMessage(s_korvo->main_window(), WM_COMMAND, static_cast<WPARAM>(look.first), 0);
        ASSERT_TRUE(bring_to_front(s_korvo->main_window()));
        std::string shot = g_shot_path;
        shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), std::string("_") + look.second);
        EXPECT_TRUE(save_settled_screen(shot)) << look.second;
        EXPECT_EQ(look.first, stored_look());
    }
}

TEST_F(KorvoWithPlugins, CtrlDigitActivatesThePluginAtThatListIndex)
{
    // Ctrl+n reaches the record at index n-1 of the scan; the window-less
    // plug-in's key, the terminator's and those past the list change nothing.
    const std::vector<std::string> order = scan_order(s_folder);
    ASSERT_EQ(4u, order.size());
    for (std::size_t index = 0; index < 7; ++index)
    {
        const std::string title = index < order.size() ? title_of_plugin(order[index]) : "";
        // Another window is active first, so that reaching this one shows.
        const std::string other = title == "ZIM" ? "Seedvaults" : "ZIM";
        ::SendMessage(s_korvo->mdi_client(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(s_korvo->child_titled(other)),
                      0);
        ASSERT_EQ(other, s_korvo->active_child_title());
        const std::string expected = title.empty() ? other : title;
        press_hot_key(*s_korvo, index);
        EXPECT_EQ(expected, s_korvo->active_child_title()) << "Ctrl+" << index + 1 << " (" << title << ")";
    }
}

TEST(KorvoAlone, WithoutPluginsItSaysSoAndEnds)
{
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(kKorvoExe, make_plugin_folder("korvo-empty", {})));
    EXPECT_EQ("Default component(connect.dll) was not installed", answer_message_box(korvo.process_id()));
    EXPECT_TRUE(korvo.ends_within_limit());
}

TEST(KorvoAlone, APluginWhoseInitFailsIsNamedAndKorvoEnds)
{
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(kKorvoExe, make_plugin_folder("korvo-broken", {"korvo_test_broken"})));
    EXPECT_EQ("failed to load korvo_test_broken.dll", answer_message_box(korvo.process_id()));
    EXPECT_TRUE(korvo.ends_within_limit());
}

TEST(KorvoAlone, TheStoredLookIsKeptAtTheNextStart)
{
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(kKorvoExe, make_plugin_folder("korvo-look", {"korvo_test_zim"})));
    ASSERT_NE(nullptr, korvo.wait_for_main_window());
    EXPECT_EQ(32828, stored_look());
    EXPECT_TRUE(korvo.close());
}

} // namespace
