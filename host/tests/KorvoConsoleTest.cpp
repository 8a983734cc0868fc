// The console: text from the plug-ins, trimming, control characters, the
// filter, keys typed and the daily log.

#include "KorvoDriverSupport.h"

namespace
{
using namespace windriver;
using namespace korvo_driver;

// A korvo of its own, started for these tests and closed after them.
class KorvoConsole : public KorvoWithPlugins
{
};

TEST_F(KorvoConsole, CopyDataTextArrivesInTheConsole)
{
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    s_korvo->copy_data("ab\r\ncd");
    s_korvo->copy_data(std::string("e\0f", 3));
    s_korvo->copy_data("");
    s_korvo->copy_data("gh\b");
    EXPECT_EQ("ab\r\ncdefg", text_of(m_console));
}

TEST_F(KorvoConsole, TextAndAClearReachTheConsoleInTheOrderSent)
{
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    // A worker thread's text, then a clear and text from the user-interface
    // thread: the clear removes the worker's text.
    ASSERT_TRUE(plugin_speaks(*s_korvo, 0, 0));
    ::Sleep(500);
    EXPECT_EQ("after the clear\r\n", text_of(m_console));

    // More text from the user-interface thread than the ring holds arrives
    // whole, its newest block last.
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    ASSERT_TRUE(plugin_speaks(*s_korvo, 1, 3));
    ASSERT_TRUE(wait_until([this] {
        const std::string text = text_of(m_console);
        return text.size() >= 9 && text.compare(text.size() - 9, 9, "block 2\r\n") == 0;
    })) << text_of(m_console).size();
    const std::string text = text_of(m_console);
    EXPECT_EQ(std::string::npos, text.find("block 0")) << "the console keeps its newest text only";
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
}

TEST_F(KorvoConsole, ConsoleTextIsTrimmedAtFourFifthsOfItsLimit)
{
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    // Lines of 98 characters and a line end: 100 characters each shown.
    std::string line(98, 'x');
    line += '\n';
    std::string block;
    for (int i = 0; i < 100; ++i)
        block += line;
    for (int i = 0; i < 23; ++i)
        s_korvo->copy_data(block);
    EXPECT_EQ(230000u, text_of(m_console).size());
    s_korvo->copy_data("first of the last block\n" + block);
    std::string text = text_of(m_console);
    ASSERT_EQ(180025u, text.size());
    // The oldest 60,000 characters went; the newest block is whole.
    EXPECT_EQ("first of the last block\r\n", text.substr(text.size() - 10025, 25));
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
}

TEST_F(KorvoConsole, ABlockLargerThanTheConsoleKeepsItsNewestText)
{
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    // 4,000 numbered lines of 100 characters shown: 400,000 in one block,
    // more than the console's limit of 300,000.
    std::string block;
    for (int i = 0; i < 4000; ++i)
    {
        char number[8];
        std::snprintf(number, sizeof(number), "%07d", i);
        block += number + std::string(91, 'y') + "\n";
    }
    s_korvo->copy_data(block);
    std::string text = text_of(m_console);
    // Fifths of the limit go until the text is below four fifths of it.
    ASSERT_EQ(220000u, text.size());
    EXPECT_EQ("0001800", text.substr(0, 7));
    EXPECT_EQ("0003999", text.substr(text.size() - 100, 7));
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
}

struct ConsoleCase
{
    const char* what;
    std::vector<std::string> blocks;
    std::string shown;
};

TEST_F(KorvoConsole, TheConsoleShowsControlCharactersByItsRules)
{
    const ConsoleCase cases[] = {
        {"a line feed ends the line, a carriage return is dropped", {"ab\r\ncd", "e\rf"}, "ab\r\ncdef"},
        {"a backspace in a later block deletes the last character", {"abc", "\b"}, "ab"},
        {"a backspace after a line end deletes its line feed", {"ab\n", "\b"}, "ab\r"},
        {"a bell sounds and adds nothing", {"x\ay"}, "xy"},
        // High bytes in pairs: a lone one is no character in a double-byte code page.
        {"other control characters and high bytes stay", {"\x01\x1b[0m\xc4\xe3"}, "\x01\x1b[0m\xc4\xe3"},
        {"a NUL byte does not cut the text", {std::string("p\0q", 3)}, "pq"},
    };
    for (const ConsoleCase& c : cases)
    {
        ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
        for (const std::string& block : c.blocks)
            s_korvo->copy_data(block);
        EXPECT_EQ(c.shown, text_of(m_console)) << c.what;
    }
}

// Opens Set Filter from the console's menu, types the text and closes the
// dialog with the button.
void set_filter(KorvoProcess& korvo, HWND console, const std::string& text, int button = IDOK)
{
    ::PostMessage(console, WM_COMMAND, kSetFilterCommand, 0);
    DWORD id = korvo.process_id();
    HWND dialog = wait_for([id] { return find_dialog(id, "Set Filter"); });
    ASSERT_NE(nullptr, dialog);
    set_edit_text(dialog, kFilterTextId, text);
    press_button(dialog, button);
    ASSERT_TRUE(wait_until([dialog] { return !::IsWindow(dialog); }));
}

TEST_F(KorvoConsole, TheFilterShowsOnlyLinesThatBeginWithIt)
{
    ASSERT_NO_FATAL_FAILURE(set_filter(*s_korvo, m_console, "OK"));
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    s_korvo->copy_data("OK one\r\nNO two\r\nnot OK\r\nOK three");
    // A line that arrives in pieces is judged as one line.
    s_korvo->copy_data(" goes on\r\nO");
    s_korvo->copy_data("K four\r\nN");
    s_korvo->copy_data("O five\r\n");
    EXPECT_EQ("OK one\r\nOK three goes on\r\nOK four\r\n", text_of(m_console));

    // Cancel keeps the filter; an empty text turns it off.
    ASSERT_NO_FATAL_FAILURE(set_filter(*s_korvo, m_console, "NO", IDCANCEL));
    s_korvo->copy_data("NO six\r\n");
    EXPECT_EQ("OK one\r\nOK three goes on\r\nOK four\r\n", text_of(m_console));
    ASSERT_NO_FATAL_FAILURE(set_filter(*s_korvo, m_console, ""));
    s_korvo->copy_data("NO seven\r\n");
    EXPECT_EQ("OK one\r\nOK three goes on\r\nOK four\r\nNO seven\r\n", text_of(m_console));
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
}

// As a user met it: the box's prompt is shown when the filter is set, and
// the command typed at it then echoes: the prompt's line goes on as it
// began and is not joined to the next line the box sends.
TEST_F(KorvoConsole, AFilterSetAtThePromptJudgesFromTheNextLine)
{
    ASSERT_NO_FATAL_FAILURE(set_filter(*s_korvo, m_console, ""));
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    s_korvo->copy_data("1.0\r\nstb> ");
    ASSERT_NO_FATAL_FAILURE(set_filter(*s_korvo, m_console, "stb"));
    for (char echoed : std::string("version"))
        s_korvo->copy_data(std::string(1, echoed));
    s_korvo->copy_data("\r\nstbsim target application 1.0\r\nstb> ");
    EXPECT_EQ("1.0\r\nstb> version\r\nstbsim target application 1.0\r\nstb> ", text_of(m_console));
    ASSERT_NO_FATAL_FAILURE(set_filter(*s_korvo, m_console, ""));
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
}

TEST_F(KorvoConsole, EnterAddsALineEndAndSendsTheKey)
{
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("prompt>"));
    ::PostMessage(m_console, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    // The carriage return goes to the target, and there is no connector.
    EXPECT_EQ("Connector is .zZzZ", answer_message_box(s_korvo->process_id()));
    EXPECT_EQ("prompt>\r\n", text_of(m_console));
}

// Under a filter Enter still adds its line end: the filter judges only the
// target's lines.
TEST_F(KorvoConsole, EnterUnderAFilterStillAddsALineEnd)
{
    ASSERT_NO_FATAL_FAILURE(set_filter(*s_korvo, m_console, "OK"));
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    s_korvo->copy_data("OK one\r\nstb> help");
    ::PostMessage(m_console, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    EXPECT_EQ("Connector is .zZzZ", answer_message_box(s_korvo->process_id()));
    s_korvo->copy_data("\r\nOK two\r\n");
    EXPECT_EQ("OK one\r\n\r\nOK two\r\n", text_of(m_console));
    ASSERT_NO_FATAL_FAILURE(set_filter(*s_korvo, m_console, ""));
    s_korvo->copy_data("stb> ");
    EXPECT_EQ("OK one\r\n\r\nOK two\r\nstb> ", text_of(m_console));
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
}

TEST_F(KorvoConsole, CtrlASelectsAllAndSendsTheKey)
{
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("some text"));
    ::PostMessage(m_console, WM_CHAR, 1, 0);
    EXPECT_EQ("Connector is .zZzZ", answer_message_box(s_korvo->process_id()));
    DWORD selection = static_cast<DWORD>(::SendMessage(m_console, EM_GETSEL, 0, 0));
    EXPECT_EQ(0, LOWORD(selection));
    EXPECT_EQ(9, HIWORD(selection));
}

TEST_F(KorvoConsole, ATypedKeyWithoutAConnectorTellsTheUser)
{
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    ::PostMessage(m_console, WM_CHAR, 'x', 0);
    EXPECT_EQ("Connector is .zZzZ", answer_message_box(s_korvo->process_id()));
    // Nothing is echoed locally.
    EXPECT_EQ("", text_of(m_console));
}

// The daily log holds what the box sent and nothing else: Enter shows a
// line end in the console but writes none to the log. The log is a text
// file, so each received line feed is stored after a carriage return of its
// own.
TEST(KorvoAlone, TheDailyLogHoldsOnlyTheReceivedBytes)
{
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(kKorvoExe, make_plugin_folder("korvo-log", {"korvo_test_zim"})));
    ASSERT_NE(nullptr, korvo.wait_for_main_window());
    SYSTEMTIME today;
    ::GetLocalTime(&today);
    // Other runs append to the same day's log: this run's command is its own.
    const std::string command = "echo " + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(::GetTickCount());
    ::SendMessage(korvo.console(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    korvo.copy_data(command);
    ::PostMessage(korvo.console(), WM_KEYDOWN, VK_RETURN, 0x001C0001);
    EXPECT_EQ("Connector is .zZzZ", answer_message_box(korvo.process_id()));
    const std::string reply = command.substr(5);
    korvo.copy_data("\r" + reply + "\r\nstb> ");
    EXPECT_EQ(command + "\r\n" + reply + "\r\nstb> ", korvo.console_text());
    ASSERT_TRUE(korvo.close());

    char name[32];
    std::snprintf(name, sizeof name, "SLog_%04u%02u%02u.txt", today.wYear, today.wMonth, today.wDay);
    const std::string log = read_file(program_folder() + "..\\dist\\" + name);
    const std::size_t start = log.rfind(command);
    ASSERT_NE(std::string::npos, start) << name;
    const std::string logged = command + "\r" + reply + "\r\r\nstb> ";
    EXPECT_EQ(logged, log.substr(start, logged.size()));
}

} // namespace
