// Closing korvo: the order plug-ins, components and libraries end in, also
// during a console flood.

#include "KorvoDriverSupport.h"

namespace
{
using namespace windriver;
using namespace korvo_driver;

// A korvo of its own, started for these tests and closed after them.
class KorvoClosing : public KorvoWithPlugins
{
};

TEST_F(KorvoClosing, ClosingEndsPluginsBeforeComponentsBeforeLibraries)
{
    for (int digit = 1; digit <= 9; ++digit)
        EXPECT_FALSE(hot_key_is_free(digit)) << "Ctrl+" << digit << " while korvo runs";
    ASSERT_TRUE(s_korvo->close());
    for (int digit = 1; digit <= 9; ++digit)
        EXPECT_TRUE(hot_key_is_free(digit)) << "Ctrl+" << digit << " after korvo";
    // The user-interface state was saved as korvo closed.
    EXPECT_TRUE(has_value(std::string(kSettingsKey) + "\\WindowPlacement", "MainWindowRect"));
    const std::string lifetime = "dll_init\ndll_deinit\ncomponent deleted\nlibrary freed\n";
    for (const char* title : {"COM connection", "ZIM", "Seedvaults"})
        EXPECT_EQ(lifetime, read_file(s_folder + title + ".events")) << title;
    EXPECT_EQ("library freed\n", read_file(s_folder + "quiet.events"));
    // The system log is written in text mode.
    std::string log = read_file(s_folder + "korvo_sys.log");
    log.erase(std::remove(log.begin(), log.end(), '\r'), log.end());
    EXPECT_EQ(0u, log.find("sys initializing\n"));
    EXPECT_NE(std::string::npos, log.find("component <output> registered\n"));
    EXPECT_NE(std::string::npos, log.find("sys deiniting:\n"));
}

TEST(KorvoAlone, ExitDuringAConsoleFloodEndsKorvoAsItsCloseBoxDoes)
{
    const std::string folder = make_plugin_folder("korvo-exit", {"korvo_test_com", "korvo_test_zim"});
    const std::string placement = std::string(kSettingsKey) + "\\WindowPlacement";
    ::SHDeleteKeyA(HKEY_CURRENT_USER, placement.c_str());
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(kKorvoExe, folder));
    ASSERT_NE(nullptr, korvo.wait_for_main_window());
    ASSERT_TRUE(wait_until([&korvo] { return korvo.child_titled("ZIM") != NULL; }));
    // A worker thread sends far more text than the console ring holds, so
    // it waits for room as korvo is asked to end.
    ASSERT_TRUE(plugin_speaks(korvo, 2, 0));
    ASSERT_TRUE(wait_until([&korvo] { return korvo.console_text().find("flooding the console") != std::string::npos; }));
    ::Sleep(500);
    ::PostMessage(korvo.main_window(), WM_COMMAND, kExitCommand, 0);
    ASSERT_TRUE(korvo.ends_within_limit()) << "korvo did not end after File > Exit";
    EXPECT_TRUE(has_value(placement, "MainWindowRect"));
    const std::string lifetime = "dll_init\ndll_deinit\ncomponent deleted\nlibrary freed\n";
    for (const char* title : {"COM connection", "ZIM"})
        EXPECT_EQ(lifetime, read_file(folder + title + ".events")) << title;
}

} // namespace
