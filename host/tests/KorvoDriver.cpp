// Drives korvo.exe from outside, as a user and other programs would: starts
// it in a folder of test plug-ins, finds its main window by class, reads the
// child frames and the console, answers its message boxes, closes it and
// reads what the plug-ins and the system log recorded. --shot=<file.bmp>
// keeps a picture of the screen.

#include "KorvoProcess.h"
#include "KorvoTestPluginIds.h"
#include "ScreenPicture.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>
#include <commctrl.h>
#include <shlwapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace windriver;

const char kSettingsKey[] = "Software\\VrxP AppWizard-Generated Applications\\korvo\\Settings";
const int kSetFilterCommand = 32852;
const int kFilterTextId = 1042;
const int kAboutCommand = 57664;
const int kAboutTextId = 1043;
const int kAboutLinkId = 1041;
const int kWindowsManagerCommand = 32825;
const int kCustomizeCommand = 32770;
const int kExitCommand = 32843;
const int kWindowsListId = 16923;
const int kCloseWindowsId = 16922;
const int kActivateId = 16920;
const int kTileHorizontallyId = 16924;
const int kMinimizeId = 16925;
const int kCascadeId = 16926;
const int kTileVerticallyId = 16928;
const int kOutputPaneId = 32804;
const int kLookBase = 32826;
const int kLook2003 = 32828;
const int kLookVS2005 = 32830;
const int kMenuBarId = 0xE806;
const int kCategoriesId = 16601;
const int kCommandsId = 16602;

std::string g_shot_path = "korvo.bmp";

// A folder of test-bin holding copies of the named test plug-ins.
std::string make_plugin_folder(const std::string& name, const std::vector<std::string>& plugins)
{
    std::vector<std::string> files;
    for (const std::string& plugin : plugins)
        files.push_back(program_folder() + "korvo-plugins\\" + plugin + ".dll");
    return make_folder(program_folder() + name, files);
}

const char kKorvoExe[] = "..\\dist\\korvo.exe";

int stored_look()
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    HKEY key;
    if (::RegOpenKeyEx(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return -1;
    LONG result = ::RegQueryValueEx(key, "ApplicationLook", NULL, NULL, reinterpret_cast<BYTE*>(&value), &size);
    ::RegCloseKey(key);
    return result == ERROR_SUCCESS ? static_cast<int>(value) : -1;
}

bool has_value(const std::string& key_path, const char* name)
{
    HKEY key;
    if (::RegOpenKeyEx(HKEY_CURRENT_USER, key_path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    LONG result = ::RegQueryValueEx(key, name, NULL, NULL, NULL, NULL);
    ::RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

// The title each test plug-in gives, by its library's name; empty for the
// one without a window.
std::string title_of_plugin(const std::string& library)
{
    const std::map<std::string, std::string> titles = {{"korvo_test_com.dll", "COM connection"},
                                                       {"korvo_test_zim.dll", "ZIM"},
                                                       {"korvo_test_seed.dll", "Seedvaults"},
                                                       {"korvo_test_quiet.dll", ""}};
    auto found = titles.find(library);
    return found != titles.end() ? found->second : "";
}

// The libraries of the folder in the order korvo's scan meets them: the
// file system's.
std::vector<std::string> scan_order(const std::string& folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = ::FindFirstFileA((folder + "*.dll").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(found.cFileName);
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

std::size_t scan_index(const std::string& folder, const std::string& library)
{
    const std::vector<std::string> order = scan_order(folder);
    return static_cast<std::size_t>(std::find(order.begin(), order.end(), library) - order.begin());
}

// Ctrl+digit for the list index, as the system delivers a registered hot
// key, and time for korvo to answer it.
void press_hot_key(const KorvoProcess& korvo, std::size_t index)
{
    const int digit = static_cast<int>(index) + 1;
    ::PostMessage(korvo.main_window(), WM_HOTKEY, static_cast<WPARAM>(40960 + digit), MAKELPARAM(MOD_CONTROL, '0' + digit));
    ::Sleep(400);
}

class KorvoWithPlugins : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The whole saved state goes, the layout's subkeys too.
        ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
        s_folder = make_plugin_folder("korvo-run",
                                      {"korvo_test_com", "korvo_test_zim", "korvo_test_seed", "korvo_test_quiet"});
        s_korvo = new KorvoProcess;
        if (s_korvo->start(kKorvoExe, s_folder) && s_korvo->wait_for_main_window() != NULL)
        {
            // The start-up ends by activating the connection window.
            windriver::wait_until([] { return s_korvo->active_child_title() == "COM connection"; });
        }
    }

    static void TearDownTestSuite()
    {
        delete s_korvo;
        s_korvo = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(0u, s_korvo->process_id()) << "korvo.exe did not start";
        ASSERT_NE(nullptr, s_korvo->main_window()) << "no window of class " << KorvoProcess::kMainClass;
        ASSERT_NE(nullptr, s_korvo->mdi_client());
        m_console = s_korvo->console();
        ASSERT_NE(nullptr, m_console);
    }

    static std::string s_folder;
    static KorvoProcess* s_korvo;
    HWND m_console = NULL;
};

std::string KorvoWithPlugins::s_folder;
KorvoProcess* KorvoWithPlugins::s_korvo = nullptr;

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

// Three points of the "Output" pane's caption, on the screen: near its top
// and near its bottom at one place, and near its top further right, all
// clear of the caption's text and buttons.
struct CaptionPoints
{
    COLORREF top = CLR_INVALID;
    COLORREF bottom = CLR_INVALID;
    COLORREF right = CLR_INVALID;
};

CaptionPoints output_caption(HWND main)
{
    CaptionPoints points;
    HWND pane = find_descendant(main, kOutputPaneId);
    if (pane == nullptr)
        return points;
    ::SetForegroundWindow(main);
    ::RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    ::Sleep(500);
    RECT rect;
    ::GetWindowRect(pane, &rect);
    HDC screen = ::GetDC(nullptr);
    points.top = ::GetPixel(screen, rect.left + 150, rect.top + 8);
    points.bottom = ::GetPixel(screen, rect.left + 150, rect.top + 16);
    points.right = ::GetPixel(screen, rect.left + 300, rect.top + 8);
    ::ReleaseDC(nullptr, screen);
    return points;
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
        ::SetForegroundWindow(s_korvo->main_window());
        ::Sleep(600);
        std::string shot = g_shot_path;
        shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), std::string("_") + look.second);
        EXPECT_TRUE(save_screen(shot)) << look.second;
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

TEST_F(KorvoWithPlugins, CopyDataTextArrivesInTheConsole)
{
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    s_korvo->copy_data("ab\r\ncd");
    s_korvo->copy_data(std::string("e\0f", 3));
    s_korvo->copy_data("");
    s_korvo->copy_data("gh\b");
    EXPECT_EQ("ab\r\ncdefg", text_of(m_console));
}

// Has the ZIM test plug-in send console text (see KorvoTestPluginIds.h).
bool plugin_speaks(const KorvoProcess& korvo, WPARAM how, LPARAM blocks)
{
    HWND form = ::GetDlgItem(korvo.child_titled("ZIM"), 0xE900);
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutA(form, WM_TEST_PLUGIN_SPEAK, how, blocks, SMTO_NORMAL, 10000, &result) != 0;
}

TEST_F(KorvoWithPlugins, TextAndAClearReachTheConsoleInTheOrderSent)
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

TEST_F(KorvoWithPlugins, ConsoleTextIsTrimmedAtFourFifthsOfItsLimit)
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

TEST_F(KorvoWithPlugins, ABlockLargerThanTheConsoleKeepsItsNewestText)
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

TEST_F(KorvoWithPlugins, TheConsoleShowsControlCharactersByItsRules)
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

TEST_F(KorvoWithPlugins, TheFilterShowsOnlyLinesThatBeginWithIt)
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

TEST_F(KorvoWithPlugins, EnterAddsALineEndAndSendsTheKey)
{
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("prompt>"));
    ::PostMessage(m_console, WM_KEYDOWN, VK_RETURN, 0x001C0001);
    // The carriage return goes to the target, and there is no connector.
    EXPECT_EQ("Connector is .zZzZ", answer_message_box(s_korvo->process_id()));
    EXPECT_EQ("prompt>\r\n", text_of(m_console));
}

TEST_F(KorvoWithPlugins, CtrlASelectsAllAndSendsTheKey)
{
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("some text"));
    ::PostMessage(m_console, WM_CHAR, 1, 0);
    EXPECT_EQ("Connector is .zZzZ", answer_message_box(s_korvo->process_id()));
    DWORD selection = static_cast<DWORD>(::SendMessage(m_console, EM_GETSEL, 0, 0));
    EXPECT_EQ(0, LOWORD(selection));
    EXPECT_EQ(9, HIWORD(selection));
}

// A dialog opens centred on its owner.
void expect_centred_on(HWND owner, HWND dialog)
{
    RECT outer;
    RECT inner;
    ::GetWindowRect(owner, &outer);
    ::GetWindowRect(dialog, &inner);
    EXPECT_LE(std::abs((outer.left + outer.right) - (inner.left + inner.right)), 2) << text_of(dialog);
    EXPECT_LE(std::abs((outer.top + outer.bottom) - (inner.top + inner.bottom)), 2) << text_of(dialog);
}

TEST_F(KorvoWithPlugins, TheAboutBoxNamesTheProductAndVersion)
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
    ::Sleep(500);
    std::string about_shot = g_shot_path;
    about_shot.insert(about_shot.size() - (about_shot.size() >= 4 ? 4 : 0), "_about");
    EXPECT_TRUE(save_screen(about_shot));
    press_button(about, IDOK);
    EXPECT_TRUE(wait_until([about] { return !::IsWindow(about); }));
}

TEST_F(KorvoWithPlugins, TheWindowsManagerListsThePluginWindows)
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

TEST_F(KorvoWithPlugins, CustomizeOpensItsSheetBesideTheFrame)
{
    ::PostMessage(s_korvo->main_window(), WM_COMMAND, kCustomizeCommand, 0);
    DWORD id = s_korvo->process_id();
    HWND sheet = wait_for([id] {
        for (HWND window : top_windows(id))
        {
            if (text_of(window) == "Customize")
                return window;
        }
        return HWND(NULL);
    });
    ASSERT_NE(nullptr, sheet);
    // Modeless: the frame still takes input.
    EXPECT_TRUE(::IsWindowEnabled(s_korvo->main_window()));
    ::PostMessage(sheet, WM_CLOSE, 0, 0);
    EXPECT_TRUE(wait_until([sheet] { return !::IsWindow(sheet); }));
}

// A message whose answer korvo writes through a pointer: the record lives
// in korvo's memory for the call and is read back.
template <typename Record>
bool ask_korvo(DWORD process_id, HWND window, UINT message, WPARAM wParam, Record& answer)
{
    HANDLE process = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process_id);
    if (process == NULL)
        return false;
    void* remote = ::VirtualAllocEx(process, NULL, sizeof(Record), MEM_COMMIT, PAGE_READWRITE);
    bool done = false;
    if (remote != NULL)
    {
        done = ::SendMessage(window, message, wParam, reinterpret_cast<LPARAM>(remote)) != 0 &&
               ::ReadProcessMemory(process, remote, &answer, sizeof(Record), NULL);
        ::VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    ::CloseHandle(process);
    return done;
}

// The screen rectangle of the bar's button for a command; empty when the
// bar has no such button.
RECT bar_button_rect(DWORD process_id, HWND bar, int command)
{
    RECT rect = {};
    const int count = static_cast<int>(::SendMessage(bar, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; i++)
    {
        TBBUTTON button = {};
        if (!ask_korvo(process_id, bar, TB_GETBUTTON, static_cast<WPARAM>(i), button) || button.idCommand != command)
            continue;
        if (ask_korvo(process_id, bar, TB_GETITEMRECT, static_cast<WPARAM>(i), rect))
            ::MapWindowPoints(bar, NULL, reinterpret_cast<POINT*>(&rect), 2);
        break;
    }
    return rect;
}

// A row's text asked for in wide characters: the lists of korvo's sheet
// are wide windows, and a narrow question from another process gets their
// wide text unconverted.
std::string list_row_text(HWND list, int index)
{
    wchar_t row[256] = L"";
    if (::SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0) >= 256)
        return "";
    ::SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(row));
    char narrow[256] = "";
    ::WideCharToMultiByte(CP_ACP, 0, row, -1, narrow, sizeof(narrow), NULL, NULL);
    return narrow;
}

// The list row with the text, in screen coordinates; empty when none.
RECT list_row_rect(HWND list, const std::string& text)
{
    RECT rect = {};
    const int count = static_cast<int>(::SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; i++)
    {
        if (list_row_text(list, i) != text)
            continue;
        ::SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(i), 0);
        ::SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&rect));
        ::MapWindowPoints(list, NULL, reinterpret_cast<POINT*>(&rect), 2);
        break;
    }
    return rect;
}

std::string list_rows(HWND list)
{
    std::string rows;
    const int count = static_cast<int>(::SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; i++)
        rows += (rows.empty() ? "" : ", ") + list_row_text(list, i);
    return rows;
}

POINT centre_of(const RECT& rect)
{
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void click_at(POINT point)
{
    send_mouse(MOUSEEVENTF_MOVE, point);
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_LEFTDOWN, point);
    send_mouse(MOUSEEVENTF_LEFTUP, point);
}

// The left button pressed at one point and moved in steps to another,
// still held.
void press_and_move(POINT from, POINT to)
{
    send_mouse(MOUSEEVENTF_MOVE, from);
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_LEFTDOWN, from);
    for (int step = 1; step <= 8; step++)
    {
        send_mouse(MOUSEEVENTF_MOVE,
                   POINT{from.x + (to.x - from.x) * step / 8, from.y + (to.y - from.y) * step / 8});
        ::Sleep(60);
    }
}

// The left button pressed at one point, moved in steps and let go at
// another, where the pointer rests before the release.
void drag_with_mouse(POINT from, POINT to)
{
    press_and_move(from, to);
    ::Sleep(200);
    send_mouse(MOUSEEVENTF_MOVE, to);
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_LEFTUP, to);
}

// The customise sheet once it shows, or NULL after the limit.
HWND wait_for_customize_sheet(DWORD process_id)
{
    return wait_for([process_id] {
        for (HWND window : top_windows(process_id))
        {
            if (text_of(window) == "Customize" && ::IsWindowVisible(window))
                return window;
        }
        return HWND(NULL);
    });
}

HWND open_customize_sheet(const KorvoProcess& korvo)
{
    ::PostMessage(korvo.main_window(), WM_COMMAND, kCustomizeCommand, 0);
    return wait_for_customize_sheet(korvo.process_id());
}

// As a user would: the look commands are found under "Looks", one is dragged
// onto the menu bar, the sheet closed and the new button clicked.
TEST_F(KorvoWithPlugins, ALookDraggedFromTheCustomizeSheetOntoTheMenuBarSwitchesTheLook)
{
    const DWORD id = s_korvo->process_id();
    ::SendMessage(s_korvo->main_window(), WM_COMMAND, kLook2003, 0);
    ASSERT_EQ(kLook2003, stored_look());
    const HWND menu_bar = find_descendant(s_korvo->main_window(), kMenuBarId);
    ASSERT_NE(nullptr, menu_bar);
    ASSERT_EQ(-1, ::SendMessage(menu_bar, TB_GETBUTTONTEXTA, kLookVS2005, 0)) << "no look on the menu bar yet";
    ::SetForegroundWindow(s_korvo->main_window());

    const HWND sheet = open_customize_sheet(*s_korvo);
    ASSERT_NE(nullptr, sheet);
    const HWND categories = find_descendant(sheet, kCategoriesId);
    const HWND commands = find_descendant(sheet, kCommandsId);
    ASSERT_NE(nullptr, categories);
    ASSERT_NE(nullptr, commands);
    const RECT looks = list_row_rect(categories, "Looks");
    ASSERT_FALSE(::IsRectEmpty(&looks)) << "the looks have a category among " << list_rows(categories);
    click_at(centre_of(looks));
    RECT row = {};
    ASSERT_TRUE(wait_until([&] {
        row = list_row_rect(commands, "VS2005");
        return !::IsRectEmpty(&row);
    })) << "choosing Looks lists its commands";
    for (const char* look : {"Base", "XP", "2003", "Windows XP", "2007"})
    {
        const RECT other = list_row_rect(commands, look);
        EXPECT_FALSE(::IsRectEmpty(&other)) << look;
    }

    const int count = static_cast<int>(::SendMessage(menu_bar, TB_BUTTONCOUNT, 0, 0));
    ASSERT_GT(count, 0);
    RECT last = {};
    ASSERT_TRUE(ask_korvo(id, menu_bar, TB_GETITEMRECT, static_cast<WPARAM>(count - 1), last));
    ::MapWindowPoints(menu_bar, NULL, reinterpret_cast<POINT*>(&last), 2);
    drag_with_mouse(centre_of(row), POINT{last.right - 2, (last.top + last.bottom) / 2});
    ASSERT_TRUE(wait_until([menu_bar] { return ::SendMessage(menu_bar, TB_GETBUTTONTEXTA, kLookVS2005, 0) == 6; }))
        << "the menu bar holds the VS2005 command with its text";

    // A picture of korvo with the sheet open over it.
    ::Sleep(300);
    std::string sheet_shot = g_shot_path;
    sheet_shot.insert(sheet_shot.size() - (sheet_shot.size() >= 4 ? 4 : 0), "_customize");
    EXPECT_TRUE(save_screen(sheet_shot));

    RECT close = {};
    ::GetWindowRect(::GetDlgItem(sheet, IDCANCEL), &close);
    click_at(centre_of(close));
    ASSERT_TRUE(wait_until([sheet] { return !::IsWindow(sheet); }));
    EXPECT_EQ(kLook2003, stored_look()) << "dropping ran nothing";

    const RECT button = bar_button_rect(id, menu_bar, kLookVS2005);
    ASSERT_FALSE(::IsRectEmpty(&button));
    click_at(centre_of(button));
    EXPECT_TRUE(wait_until([] { return stored_look() == kLookVS2005; }));
    // The pointer leaves the bar, where it would hold the bar's hot button.
    RECT frame = {};
    ::GetWindowRect(s_korvo->main_window(), &frame);
    send_mouse(MOUSEEVENTF_MOVE, POINT{(frame.left + frame.right) / 2, frame.bottom - 20});
}

TEST_F(KorvoWithPlugins, ATypedKeyWithoutAConnectorTellsTheUser)
{
    ::SendMessage(m_console, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    ::PostMessage(m_console, WM_CHAR, 'x', 0);
    EXPECT_EQ("Connector is .zZzZ", answer_message_box(s_korvo->process_id()));
    // Nothing is echoed locally.
    EXPECT_EQ("", text_of(m_console));
}

TEST_F(KorvoWithPlugins, ALookCommandIsStoredAsApplicationLook)
{
    ::SendMessage(s_korvo->main_window(), WM_COMMAND, 32828, 0);
    EXPECT_EQ(32828, stored_look());
}

TEST_F(KorvoWithPlugins, APictureOfKorvo)
{
    s_korvo->copy_data("korvo console\nline two\n");
    ::SetForegroundWindow(s_korvo->main_window());
    ::Sleep(800);
    EXPECT_TRUE(save_screen(g_shot_path));
}

// Keys as the user types them, to whichever window is in front.
void type_keys(std::initializer_list<std::pair<WORD, bool>> keys)
{
    std::vector<INPUT> inputs;
    for (const auto& key : keys)
    {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key.first;
        input.ki.dwFlags = key.second ? 0 : KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The menu korvo shows is its library's own popup (a pop-up window of its
// process without caption), never the platform's menu window.
HWND open_menu_of(DWORD process_id, HWND main_window)
{
    for (HWND window : top_windows(process_id))
    {
        const LONG style = ::GetWindowLong(window, GWL_STYLE);
        if (window != main_window && ::IsWindowVisible(window) && (style & WS_POPUP) != 0 &&
            (style & WS_CAPTION) != WS_CAPTION && class_of(window) != "#32768")
            return window;
    }
    return NULL;
}

// The item of the library popup's bars that runs the command: its screen
// rectangle and its button state. FALSE when no bar of the popup has it.
bool popup_item(DWORD process_id, HWND popup, int command, RECT& rect, BYTE& state)
{
    for (HWND bar = ::GetWindow(popup, GW_CHILD); bar != NULL; bar = ::GetWindow(bar, GW_HWNDNEXT))
    {
        const int count = static_cast<int>(::SendMessage(bar, TB_BUTTONCOUNT, 0, 0));
        for (int i = 0; i < count; i++)
        {
            TBBUTTON button = {};
            if (!ask_korvo(process_id, bar, TB_GETBUTTON, static_cast<WPARAM>(i), button) ||
                button.idCommand != command ||
                !ask_korvo(process_id, bar, TB_GETITEMRECT, static_cast<WPARAM>(i), rect))
                continue;
            ::MapWindowPoints(bar, NULL, reinterpret_cast<POINT*>(&rect), 2);
            state = button.fsState;
            return true;
        }
    }
    return false;
}

TEST_F(KorvoWithPlugins, AltAndAMnemonicOpenTheMenuAndEnterRunsItsCommand)
{
    const HWND main_window = s_korvo->main_window();
    const DWORD id = s_korvo->process_id();
    ::SetForegroundWindow(main_window);
    ::Sleep(300);
    type_keys({{VK_MENU, true}, {'H', true}, {'H', false}, {VK_MENU, false}});
    HWND help = wait_for([id, main_window] { return open_menu_of(id, main_window); });
    ASSERT_NE(nullptr, help) << "Alt+H opens Help";
    RECT help_rect;
    ::GetWindowRect(help, &help_rect);
    RECT frame_rect;
    ::GetWindowRect(main_window, &frame_rect);
    EXPECT_GT(help_rect.left, frame_rect.left) << "Help stands right of File";
    EXPECT_LT(help_rect.top, (frame_rect.top + frame_rect.bottom) / 2) << "under the menu bar";

    type_keys({{VK_LEFT, true}, {VK_LEFT, false}});
    EXPECT_TRUE(wait_until([help] { return !::IsWindow(help); })) << "Left leaves Help";
    HWND file = wait_for([id, main_window] { return open_menu_of(id, main_window); });
    ASSERT_NE(nullptr, file) << "and opens File";
    RECT file_rect;
    ::GetWindowRect(file, &file_rect);
    EXPECT_LT(file_rect.left, help_rect.left);
    ::Sleep(300);
    std::string menu_shot = g_shot_path;
    menu_shot.insert(menu_shot.size() - (menu_shot.size() >= 4 ? 4 : 0), "_menu");
    EXPECT_TRUE(save_screen(menu_shot));

    // File shows only its show-all item, which Right shows all of; the
    // next Right goes on to Help.
    type_keys({{VK_RIGHT, true}, {VK_RIGHT, false}});
    RECT exit = {};
    BYTE state = 0;
    ASSERT_TRUE(wait_until([id, file, &exit, &state] { return popup_item(id, file, kExitCommand, exit, state); }))
        << "Right on the show-all item shows Exit";
    type_keys({{VK_RIGHT, true}, {VK_RIGHT, false}});
    const HWND help_again = wait_for([id, main_window, file] {
        const HWND open = open_menu_of(id, main_window);
        return open != file ? open : HWND(NULL);
    });
    ASSERT_NE(nullptr, help_again) << "then Right goes on to Help";
    type_keys({{VK_DOWN, true}, {VK_DOWN, false}});
    ::Sleep(300);
    type_keys({{VK_RETURN, true}, {VK_RETURN, false}});
    HWND about = wait_for([id] { return find_dialog(id, "About korvo"); });
    ASSERT_NE(nullptr, about) << "Enter on About korvo... runs it";
    EXPECT_EQ(nullptr, open_menu_of(id, main_window)) << "the menu closed before the command ran";
    press_button(about, IDOK);
    EXPECT_TRUE(wait_until([about] { return !::IsWindow(about); }));
}

// A click on a menu item runs its command as Enter does: Help's About
// korvo... clicked opens its dialog after the menu closed.
TEST_F(KorvoWithPlugins, AClickOnAMenuItemRunsItsCommand)
{
    const HWND main_window = s_korvo->main_window();
    const DWORD id = s_korvo->process_id();
    ::SetForegroundWindow(main_window);
    ::Sleep(300);
    type_keys({{VK_MENU, true}, {'H', true}, {'H', false}, {VK_MENU, false}});
    const HWND help = wait_for([id, main_window] { return open_menu_of(id, main_window); });
    ASSERT_NE(nullptr, help) << "Alt+H opens Help";
    RECT about_item = {};
    BYTE state = 0;
    ASSERT_TRUE(wait_until([id, help, &about_item, &state] {
        return popup_item(id, help, kAboutCommand, about_item, state);
    })) << "Help holds About korvo...";
    click_at(POINT{(about_item.left + about_item.right) / 2, (about_item.top + about_item.bottom) / 2});
    const HWND about = wait_for([id] { return find_dialog(id, "About korvo"); });
    ASSERT_NE(nullptr, about) << "the click runs About korvo...";
    EXPECT_EQ(nullptr, open_menu_of(id, main_window)) << "the menu closed before the command ran";
    press_button(about, IDOK);
    EXPECT_TRUE(wait_until([about] { return !::IsWindow(about); }));
}

// Whether a top-level window lies above another in the z-order.
bool lies_above(HWND upper, HWND lower)
{
    for (HWND above = ::GetWindow(lower, GW_HWNDPREV); above != NULL; above = ::GetWindow(above, GW_HWNDPREV))
        if (above == upper)
            return true;
    return false;
}

// The window the point shows, as the user sees it: the top-level window
// WindowFromPoint finds there.
HWND shown_at(POINT point)
{
    const HWND window = ::WindowFromPoint(point);
    return window != NULL ? ::GetAncestor(window, GA_ROOT) : NULL;
}

// As a user types it, Alt held while F goes down and up, then let go: the
// File menu shows in front of korvo's window and stays open.
TEST_F(KorvoWithPlugins, AltFShowsTheFileMenuInFrontAndKeepsItOpenWhenAltIsReleased)
{
    const HWND main_window = s_korvo->main_window();
    const DWORD id = s_korvo->process_id();
    ::SetForegroundWindow(main_window);
    ::Sleep(300);
    for (const auto& key : {std::make_pair(WORD(VK_MENU), true), std::make_pair(WORD('F'), true),
                            std::make_pair(WORD('F'), false), std::make_pair(WORD(VK_MENU), false)})
    {
        type_keys({key});
        ::Sleep(150);
    }
    const HWND file = wait_for([id, main_window] { return open_menu_of(id, main_window); });
    ASSERT_NE(nullptr, file) << "Alt+F opens File";
    ::Sleep(800);
    std::string shot = g_shot_path;
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_file_menu");
    EXPECT_TRUE(save_screen(shot));
    EXPECT_TRUE(::IsWindow(file) && ::IsWindowVisible(file)) << "File stays open after Alt is released";
    RECT file_rect;
    ::GetWindowRect(file, &file_rect);
    const POINT middle = {(file_rect.left + file_rect.right) / 2, (file_rect.top + file_rect.bottom) / 2};
    EXPECT_EQ(file, shown_at(middle)) << "the menu is in front of korvo's window";
    EXPECT_TRUE(lies_above(file, main_window));
    type_keys({{VK_ESCAPE, true}, {VK_ESCAPE, false}});
    type_keys({{VK_ESCAPE, true}, {VK_ESCAPE, false}});
    EXPECT_TRUE(wait_until([file] { return !::IsWindow(file); }));
}

bool hot_key_is_free(int digit)
{
    if (!::RegisterHotKey(NULL, 1, MOD_CONTROL, '0' + digit))
        return false;
    ::UnregisterHotKey(NULL, 1);
    return true;
}

TEST_F(KorvoWithPlugins, TheConsolesContextMenuIsALibraryPopupWhoseClearEmptiesIt)
{
    s_korvo->copy_data("to be cleared\n");
    ASSERT_TRUE(wait_until([this] { return !text_of(m_console).empty(); }));
    const HWND main_window = s_korvo->main_window();
    const DWORD id = s_korvo->process_id();
    ::SetForegroundWindow(main_window);
    ::Sleep(300);
    RECT console_rect;
    ::GetWindowRect(m_console, &console_rect);
    const POINT point = {(console_rect.left + console_rect.right) / 2, (console_rect.top + console_rect.bottom) / 2};
    send_mouse(MOUSEEVENTF_RIGHTDOWN, point);
    send_mouse(MOUSEEVENTF_RIGHTUP, point);
    HWND menu = wait_for([id, main_window] { return open_menu_of(id, main_window); });
    ASSERT_NE(nullptr, menu) << "a right click in the console opens the library's popup";
    RECT menu_rect;
    ::GetWindowRect(menu, &menu_rect);
    EXPECT_LE(std::abs(menu_rect.left - point.x), 2);
    EXPECT_LE(std::abs(menu_rect.top - point.y), 2);
    // Copy, Set Filter, Clear: End picks Clear.
    type_keys({{VK_END, true}, {VK_END, false}, {VK_RETURN, true}, {VK_RETURN, false}});
    EXPECT_TRUE(wait_until([this] { return text_of(m_console).empty(); })) << "Clear reached the console";
    EXPECT_TRUE(wait_until([menu] { return !::IsWindow(menu); }));
}

// The frame that holds the "Output" pane while it floats, or NULL.
HWND output_frame(const KorvoProcess& korvo)
{
    for (HWND top : top_windows(korvo.process_id()))
        if (top != korvo.main_window() && ::IsWindowVisible(top) && find_descendant(top, kOutputPaneId) != NULL)
            return top;
    return NULL;
}

void double_click_at(POINT point)
{
    send_mouse(MOUSEEVENTF_MOVE, point);
    ::Sleep(100);
    for (int click = 0; click < 2; ++click)
    {
        send_mouse(MOUSEEVENTF_LEFTDOWN, point);
        send_mouse(MOUSEEVENTF_LEFTUP, point);
    }
}

// As a user found it: the "Output" pane dragged by its caption into the
// middle floats in a frame of its own, which stays above korvo's window
// while Ctrl+digit brings each plug-in's window up. A double click on the
// floating frame's caption docks the pane again where it was.
TEST_F(KorvoWithPlugins, AFloatingOutputPaneStaysAboveKorvoAfterCtrlDigit)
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
    ::Sleep(300);
    std::string shot = g_shot_path;
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_floating");
    EXPECT_TRUE(save_screen(shot));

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

// The visible topmost tool windows of korvo while a pane is dragged: the
// docking guide's markers.
std::vector<RECT> docking_markers(DWORD process_id)
{
    std::vector<RECT> markers;
    for (HWND window : top_windows(process_id))
    {
        const LONG ex_style = ::GetWindowLong(window, GWL_EXSTYLE);
        if (::IsWindowVisible(window) && (ex_style & WS_EX_TOPMOST) != 0 && (ex_style & WS_EX_TOOLWINDOW) != 0)
        {
            RECT rect;
            ::GetWindowRect(window, &rect);
            markers.push_back(rect);
        }
    }
    return markers;
}

// As a user would: the "Output" pane's caption dragged onto the guide's
// marker at the right edge docks the pane there, across the whole height
// beside the plug-in windows. "<shot>_output_right.bmp" shows it.
TEST_F(KorvoWithPlugins, TheOutputPaneDraggedOntoTheRightMarkerDocksAtTheRight)
{
    HWND main = s_korvo->main_window();
    HWND pane = find_descendant(main, kOutputPaneId);
    ASSERT_NE(nullptr, pane);
    RECT docked;
    ::GetWindowRect(pane, &docked);
    RECT client;
    ::GetWindowRect(s_korvo->mdi_client(), &client);
    ::SetForegroundWindow(main);
    const POINT grab = {docked.left + 150, docked.top + 8};
    const POINT middle = centre_of(client);
    press_and_move(grab, middle);
    std::vector<RECT> markers;
    ASSERT_TRUE(wait_until([&markers] {
        markers = docking_markers(s_korvo->process_id());
        return !markers.empty();
    })) << "the guide shows while the pane is dragged";
    const RECT right_marker = *std::max_element(
        markers.begin(), markers.end(), [](const RECT& a, const RECT& b) { return a.right < b.right; });
    const POINT on_marker = centre_of(right_marker);
    send_mouse(MOUSEEVENTF_MOVE, POINT{(middle.x + on_marker.x) / 2, on_marker.y});
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_MOVE, on_marker);
    ::Sleep(300);
    send_mouse(MOUSEEVENTF_LEFTUP, on_marker);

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

    ::Sleep(300);
    std::string shot = g_shot_path;
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_output_right");
    EXPECT_TRUE(save_screen(shot));
}

// A right click on the menu bar past its last button, as a user asks for
// the list of bars; the popup that opens, or NULL.
HWND open_bar_list(const KorvoProcess& korvo)
{
    const HWND main = korvo.main_window();
    const HWND menu_bar = find_descendant(main, kMenuBarId);
    const int count = static_cast<int>(::SendMessage(menu_bar, TB_BUTTONCOUNT, 0, 0));
    RECT last = {};
    if (menu_bar == NULL || count < 1 ||
        !ask_korvo(korvo.process_id(), menu_bar, TB_GETITEMRECT, static_cast<WPARAM>(count - 1), last))
        return NULL;
    ::MapWindowPoints(menu_bar, NULL, reinterpret_cast<POINT*>(&last), 2);
    RECT bar = {};
    ::GetWindowRect(menu_bar, &bar);
    const POINT point = {(last.right + bar.right) / 2, (last.top + last.bottom) / 2};
    ::SetForegroundWindow(main);
    send_mouse(MOUSEEVENTF_MOVE, point);
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_RIGHTDOWN, point);
    send_mouse(MOUSEEVENTF_RIGHTUP, point);
    const DWORD id = korvo.process_id();
    return wait_for([id, main] { return open_menu_of(id, main); });
}

long area_of(const RECT& rect)
{
    return static_cast<long>(rect.right - rect.left) * (rect.bottom - rect.top);
}

// As a user would: the list of bars that a right click on the menu bar
// offers holds "Output", ticked while the pane shows. Choosing it hides the
// pane and gives its room to the plug-in windows; choosing it again shows
// the pane where it was, at its size.
TEST_F(KorvoWithPlugins, TheBarListMenuHidesAndShowsTheOutputPane)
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
TEST_F(KorvoWithPlugins, OutputFloatedAndDockedAgainComesBackToItsPlaceAndSize)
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

TEST_F(KorvoWithPlugins, ClosingEndsPluginsBeforeComponentsBeforeLibraries)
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

TEST(KorvoAlone, WithoutPluginsItSaysSoAndEnds)
{
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(kKorvoExe, make_plugin_folder("korvo-empty", {})));
    EXPECT_EQ("Default component(connect.dll) was not installed", answer_message_box(korvo.process_id()));
    EXPECT_TRUE(korvo.ends_within_limit());
}

// korvo started with the plug-ins of the folder, switched to the 2003 look
// and brought in front, ready for real input.
bool start_in_front_in_2003(KorvoProcess& korvo, const std::string& folder)
{
    if (!korvo.start(kKorvoExe, folder) || korvo.wait_for_main_window() == nullptr)
        return false;
    ::SendMessage(korvo.main_window(), WM_COMMAND, kLook2003, 0);
    ::SetForegroundWindow(korvo.main_window());
    ::Sleep(300);
    return true;
}

// The sheet's page whose tab has the index comes forward, clicked as a user does.
bool click_sheet_tab(DWORD process_id, HWND sheet, int index)
{
    const HWND tabs = ::FindWindowExA(sheet, NULL, "SysTabControl32", NULL);
    RECT tab = {};
    if (tabs == NULL || !ask_korvo(process_id, tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), tab))
        return false;
    ::MapWindowPoints(tabs, NULL, reinterpret_cast<POINT*>(&tab), 2);
    click_at(centre_of(tab));
    return wait_until([tabs, index] { return ::SendMessage(tabs, TCM_GETCURSEL, 0, 0) == index; });
}

void click_control(HWND dialog, int id)
{
    RECT rect = {};
    ::GetWindowRect(find_descendant(dialog, id), &rect);
    click_at(centre_of(rect));
}

// A toolbar of korvo titled so: docked in the frame or floating in its own
// small frame.
HWND toolbar_titled(const KorvoProcess& korvo, const std::string& title)
{
    if (HWND docked = find_descendant_titled(korvo.main_window(), title))
        return docked;
    for (HWND window : top_windows(korvo.process_id()))
    {
        if (text_of(window) == title && ::IsWindowVisible(window))
            if (HWND bar = find_descendant_titled(window, title))
                return bar;
    }
    return NULL;
}

// The "Toolbar Name" dialog answered with typed keys: the name replaces the
// chosen text, Enter gives OK.
bool name_toolbar(DWORD process_id, const char* upper_case_name)
{
    HWND dialog = wait_for([process_id] { return find_dialog(process_id, "Toolbar Name"); });
    if (dialog == NULL)
        return false;
    ::SetForegroundWindow(dialog);
    ::Sleep(200);
    for (const char* key = upper_case_name; *key != '\0'; key++)
        type_keys({{static_cast<WORD>(*key), true}, {static_cast<WORD>(*key), false}});
    ::Sleep(200);
    type_keys({{VK_RETURN, true}, {VK_RETURN, false}});
    return wait_until([dialog] { return !::IsWindow(dialog); });
}

const int kToolbarListId = 16611;
const int kNewToolbarId = 16615;
const int kRenameToolbarId = 16616;
const int kDeleteToolbarId = 16617;
const int kTextLabelsId = 16612;
const int kLook2007 = 32831;

// As a user would: a toolbar made, named and renamed on the Toolbars page,
// two looks dragged onto it from the Commands page; its VS2005 button
// switches the look; korvo started again shows it as it was left; Delete
// takes it away.
TEST(KorvoAlone, AToolbarMadeInTheCustomizeSheetHoldsLooksAndComesBackAfterARestart)
{
    const std::string folder = make_plugin_folder("korvo-user-toolbar", {"korvo_test_zim"});
    // A first start: no toolbar of an earlier run is restored.
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    KorvoProcess korvo;
    ASSERT_TRUE(start_in_front_in_2003(korvo, folder));
    const DWORD id = korvo.process_id();

    HWND sheet = open_customize_sheet(korvo);
    ASSERT_NE(nullptr, sheet);
    ASSERT_TRUE(click_sheet_tab(id, sheet, 1)) << "the Toolbars page";
    click_control(sheet, kNewToolbarId);
    ASSERT_TRUE(name_toolbar(id, "LOOKS"));
    ASSERT_TRUE(wait_until([&korvo] { return toolbar_titled(korvo, "looks") != NULL; })) << "New made the toolbar";
    const HWND toolbars = find_descendant(sheet, kToolbarListId);
    EXPECT_NE(std::string::npos, list_rows(toolbars).find("looks")) << list_rows(toolbars);

    click_control(sheet, kRenameToolbarId);
    ASSERT_TRUE(name_toolbar(id, "SHADES"));
    ASSERT_TRUE(wait_until([&korvo] { return toolbar_titled(korvo, "shades") != NULL; })) << "Rename renamed it";
    const HWND bar = toolbar_titled(korvo, "shades");
    EXPECT_EQ(nullptr, toolbar_titled(korvo, "looks"));
    EXPECT_NE(std::string::npos, list_rows(toolbars).find("shades")) << list_rows(toolbars);

    // The new toolbar floats in the middle of the screen, under the sheet:
    // the sheet is dragged aside by its caption.
    RECT sheet_rect = {};
    ::GetWindowRect(sheet, &sheet_rect);
    RECT bar_rect = {};
    ::GetWindowRect(bar, &bar_rect);
    const POINT caption = {sheet_rect.left + 60, sheet_rect.top + 10};
    const LONG shift = bar_rect.right + 16 - sheet_rect.left;
    drag_with_mouse(caption, POINT{caption.x + shift, caption.y});
    ASSERT_TRUE(wait_until([&] {
        RECT moved = {};
        ::GetWindowRect(sheet, &moved);
        return moved.left > bar_rect.right;
    })) << "the sheet moved aside";

    // A picture of each page korvo's sheet has.
    const HWND tabs = ::FindWindowExA(sheet, NULL, "SysTabControl32", NULL);
    ASSERT_EQ(4, ::SendMessage(tabs, TCM_GETITEMCOUNT, 0, 0)) << "Commands, Toolbars, Menu and Options";
    const char* const pages[] = {"commands", "toolbars", "menu", "options"};
    for (int page = 3; page >= 0; page--)
    {
        ASSERT_TRUE(click_sheet_tab(id, sheet, page)) << pages[page];
        ::Sleep(300);
        std::string page_shot = g_shot_path;
        page_shot.insert(page_shot.size() - (page_shot.size() >= 4 ? 4 : 0), std::string("_page_") + pages[page]);
        EXPECT_TRUE(save_screen(page_shot));
    }
    const HWND categories = find_descendant(sheet, kCategoriesId);
    const HWND commands = find_descendant(sheet, kCommandsId);
    click_at(centre_of(list_row_rect(categories, "Looks")));
    RECT row = {};
    ASSERT_TRUE(wait_until([&] {
        row = list_row_rect(commands, "VS2005");
        return !::IsRectEmpty(&row);
    }));
    for (const auto& look : {std::make_pair("VS2005", kLookVS2005), std::make_pair("2007", kLook2007)})
    {
        RECT target = {};
        ::GetWindowRect(bar, &target);
        row = list_row_rect(commands, look.first);
        drag_with_mouse(centre_of(row), centre_of(target));
        ASSERT_TRUE(wait_until([&] {
            const RECT button = bar_button_rect(id, bar, look.second);
            return !::IsRectEmpty(&button);
        })) << look.first << " dropped onto the new toolbar";
    }

    // Text labels on for the new toolbar and off again, from the Toolbars
    // page; the menu bar offers none.
    ASSERT_TRUE(click_sheet_tab(id, sheet, 1));
    const HWND labels = find_descendant(sheet, kTextLabelsId);
    ASSERT_TRUE(::IsWindowVisible(labels)) << "korvo's flag 0x02 shows the box";
    const RECT menu_row = list_row_rect(toolbars, "Menu Bar");
    ASSERT_FALSE(::IsRectEmpty(&menu_row)) << list_rows(toolbars);
    click_at(POINT{menu_row.left + (menu_row.right - menu_row.left) * 2 / 3, (menu_row.top + menu_row.bottom) / 2});
    EXPECT_TRUE(wait_until([labels] { return !::IsWindowEnabled(labels); }, 3000));
    const RECT shades_row = list_row_rect(toolbars, "shades");
    click_at(POINT{shades_row.left + (shades_row.right - shades_row.left) * 2 / 3,
                   (shades_row.top + shades_row.bottom) / 2});
    ASSERT_TRUE(wait_until([labels] { return ::IsWindowEnabled(labels) != FALSE; }));
    EXPECT_EQ(BST_UNCHECKED, ::SendMessage(labels, BM_GETCHECK, 0, 0));
    // korvo's commands have no images, so a label under an image changes
    // nothing the bar shows: the box is what tells.
    click_control(sheet, kTextLabelsId);
    EXPECT_TRUE(wait_until([labels] { return ::SendMessage(labels, BM_GETCHECK, 0, 0) == BST_CHECKED; }));
    // The labelled bar grew in under the sheet: it is dragged aside by its
    // caption for the picture.
    const HWND floating = ::GetAncestor(bar, GA_ROOT);
    RECT floating_rect = {};
    ::GetWindowRect(floating, &floating_rect);
    RECT sheet_now = {};
    ::GetWindowRect(sheet, &sheet_now);
    if (floating_rect.right > sheet_now.left)
    {
        const POINT grip = {floating_rect.left + 8, floating_rect.top + 6};
        drag_with_mouse(grip, POINT{grip.x - (floating_rect.right - sheet_now.left) - 16, grip.y});
        EXPECT_TRUE(wait_until([&] {
            RECT moved = {};
            ::GetWindowRect(floating, &moved);
            return moved.right < sheet_now.left;
        })) << "the labelled bar moved clear of the sheet";
    }
    ::Sleep(300);
    std::string labels_shot = g_shot_path;
    labels_shot.insert(labels_shot.size() - (labels_shot.size() >= 4 ? 4 : 0), "_text_labels");
    EXPECT_TRUE(save_screen(labels_shot));
    click_at(POINT{menu_row.left + (menu_row.right - menu_row.left) * 2 / 3, (menu_row.top + menu_row.bottom) / 2});
    EXPECT_TRUE(wait_until([labels] { return ::SendMessage(labels, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }))
        << "the box shows the selected bar";
    click_at(POINT{shades_row.left + (shades_row.right - shades_row.left) * 2 / 3,
                   (shades_row.top + shades_row.bottom) / 2});
    EXPECT_TRUE(wait_until([labels] { return ::SendMessage(labels, BM_GETCHECK, 0, 0) == BST_CHECKED; }))
        << "the new toolbar kept its labels";
    click_control(sheet, kTextLabelsId);
    EXPECT_TRUE(wait_until([labels] { return ::SendMessage(labels, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }));

    // While customising, a menu of the menu bar opens for editing under
    // the sheet: a picture of both.
    const HWND menu_bar = find_descendant(korvo.main_window(), kMenuBarId);
    RECT file = {};
    ASSERT_TRUE(ask_korvo(id, menu_bar, TB_GETITEMRECT, 0, file));
    ::MapWindowPoints(menu_bar, NULL, reinterpret_cast<POINT*>(&file), 2);
    click_at(centre_of(file));
    // The floating toolbar's small frame is a caption-less pop-up too.
    const HWND bar_frame = ::GetAncestor(bar, GA_ROOT);
    const auto open_menu = [id, bar_frame] {
        for (HWND window : top_windows(id))
        {
            const LONG style = ::GetWindowLong(window, GWL_STYLE);
            if (window != bar_frame && ::IsWindowVisible(window) && (style & WS_POPUP) != 0 &&
                (style & WS_CAPTION) != WS_CAPTION)
                return window;
        }
        return HWND(NULL);
    };
    EXPECT_NE(nullptr, wait_for(open_menu)) << "File opened";
    ::Sleep(300);
    std::string popup_shot = g_shot_path;
    popup_shot.insert(popup_shot.size() - (popup_shot.size() >= 4 ? 4 : 0), "_customize_popup");
    EXPECT_TRUE(save_screen(popup_shot));

    // A press outside the menu closes it and goes on to Close.
    RECT close = {};
    ::GetWindowRect(::GetDlgItem(sheet, IDCANCEL), &close);
    click_at(centre_of(close));
    EXPECT_TRUE(wait_until([&open_menu] { return open_menu() == NULL; }));
    ASSERT_TRUE(wait_until([sheet] { return !::IsWindow(sheet); }));
    ::Sleep(300);
    std::string shot = g_shot_path;
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_user_toolbar");
    EXPECT_TRUE(save_screen(shot));
    click_at(centre_of(bar_button_rect(id, bar, kLookVS2005)));
    EXPECT_TRUE(wait_until([] { return stored_look() == kLookVS2005; })) << "the toolbar's button runs the look";
    ASSERT_TRUE(korvo.close());

    KorvoProcess again;
    ASSERT_TRUE(again.start(kKorvoExe, folder));
    ASSERT_NE(nullptr, again.wait_for_main_window());
    const DWORD again_id = again.process_id();
    HWND kept = NULL;
    ASSERT_TRUE(wait_until([&] { return (kept = toolbar_titled(again, "shades")) != NULL; }))
        << "the toolbar is back after a restart";
    RECT kept_button = {};
    EXPECT_TRUE(wait_until([&] {
        kept_button = bar_button_rect(again_id, kept, kLookVS2005);
        return !::IsRectEmpty(&kept_button);
    })) << "with its looks";
    EXPECT_EQ(kLookVS2005, stored_look());

    ::SetForegroundWindow(again.main_window());
    ::Sleep(300);
    sheet = open_customize_sheet(again);
    ASSERT_NE(nullptr, sheet);
    ASSERT_TRUE(click_sheet_tab(again_id, sheet, 1));
    const HWND list = find_descendant(sheet, kToolbarListId);
    RECT shades = list_row_rect(list, "shades");
    ASSERT_FALSE(::IsRectEmpty(&shades)) << list_rows(list);
    // The row's text, clear of its check box.
    click_at(POINT{shades.left + (shades.right - shades.left) * 2 / 3, (shades.top + shades.bottom) / 2});
    ASSERT_TRUE(wait_until([sheet] { return ::IsWindowEnabled(find_descendant(sheet, kDeleteToolbarId)) != FALSE; }));
    click_control(sheet, kDeleteToolbarId);
    const std::string question = answer_message_box(again_id, IDYES);
    EXPECT_NE(std::string::npos, question.find("delete the toolbar 'shades'")) << question;
    EXPECT_TRUE(wait_until([&again] { return toolbar_titled(again, "shades") == NULL; })) << "Delete took it away";
    EXPECT_EQ(std::string::npos, list_rows(list).find("shades"));
    click_control(sheet, IDCANCEL);
    ASSERT_TRUE(wait_until([sheet] { return !::IsWindow(sheet); }));
    ::SendMessage(again.main_window(), WM_COMMAND, kLook2003, 0);
    EXPECT_TRUE(again.close());
}

// As a user would: a look dragged from the customise sheet onto the menu
// bar is still there, beside the same menus, when korvo starts again, and
// runs its command there.
// As a user does it: the look's command dragged from the customise sheet's
// "Looks" onto the end of the menu bar, and the sheet closed. True once the
// menu bar holds the command with its text.
bool drop_look_on_menu_bar(const KorvoProcess& korvo, const std::string& text, int command)
{
    const HWND menu_bar = find_descendant(korvo.main_window(), kMenuBarId);
    const int items = static_cast<int>(::SendMessage(menu_bar, TB_BUTTONCOUNT, 0, 0));
    const HWND sheet = open_customize_sheet(korvo);
    if (menu_bar == NULL || items < 1 || sheet == NULL)
        return false;
    const HWND categories = find_descendant(sheet, kCategoriesId);
    const HWND commands = find_descendant(sheet, kCommandsId);
    click_at(centre_of(list_row_rect(categories, "Looks")));
    RECT row = {};
    RECT last = {};
    if (!wait_until([&] {
            row = list_row_rect(commands, text);
            return !::IsRectEmpty(&row);
        }) ||
        !ask_korvo(korvo.process_id(), menu_bar, TB_GETITEMRECT, static_cast<WPARAM>(items - 1), last))
        return false;
    ::MapWindowPoints(menu_bar, NULL, reinterpret_cast<POINT*>(&last), 2);
    drag_with_mouse(centre_of(row), POINT{last.right - 2, (last.top + last.bottom) / 2});
    const LRESULT length = static_cast<LRESULT>(text.size());
    const bool dropped = wait_until(
        [menu_bar, command, length] { return ::SendMessage(menu_bar, TB_GETBUTTONTEXTA, command, 0) == length; });
    click_control(sheet, IDCANCEL);
    return wait_until([sheet] { return !::IsWindow(sheet); }) && dropped;
}

TEST(KorvoAlone, ALookDroppedOnTheMenuBarIsThereAfterARestart)
{
    const std::string folder = make_plugin_folder("korvo-menu-bar-state", {"korvo_test_zim"});
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    KorvoProcess korvo;
    ASSERT_TRUE(start_in_front_in_2003(korvo, folder));
    const HWND menu_bar = find_descendant(korvo.main_window(), kMenuBarId);
    ASSERT_NE(nullptr, menu_bar);
    const LRESULT items = ::SendMessage(menu_bar, TB_BUTTONCOUNT, 0, 0);
    ASSERT_GT(items, 0);
    ASSERT_EQ(-1, ::SendMessage(menu_bar, TB_GETBUTTONTEXTA, kLookVS2005, 0)) << "no look on the menu bar yet";

    ASSERT_TRUE(drop_look_on_menu_bar(korvo, "VS2005", kLookVS2005)) << "the menu bar holds the VS2005 command";
    ASSERT_TRUE(korvo.close());

    KorvoProcess again;
    ASSERT_TRUE(again.start(kKorvoExe, folder));
    ASSERT_NE(nullptr, again.wait_for_main_window());
    const DWORD again_id = again.process_id();
    const HWND kept = find_descendant(again.main_window(), kMenuBarId);
    ASSERT_NE(nullptr, kept);
    EXPECT_TRUE(wait_until([kept] { return ::SendMessage(kept, TB_GETBUTTONTEXTA, kLookVS2005, 0) == 6; }))
        << "the look is on the menu bar after the restart";
    EXPECT_EQ(items + 1, ::SendMessage(kept, TB_BUTTONCOUNT, 0, 0)) << "beside the same menus";
    ::SetForegroundWindow(again.main_window());
    ::Sleep(300);
    std::string shot = g_shot_path;
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_menu_bar_kept");
    EXPECT_TRUE(save_screen(shot));
    const RECT button = bar_button_rect(again_id, kept, kLookVS2005);
    ASSERT_FALSE(::IsRectEmpty(&button));
    click_at(centre_of(button));
    EXPECT_TRUE(wait_until([] { return stored_look() == kLookVS2005; })) << "the kept button runs its command";
    ::SendMessage(again.main_window(), WM_COMMAND, kLook2003, 0);
    EXPECT_TRUE(again.close());
}

// The popup's bars that hold items, in the popup's order.
std::vector<HWND> popup_bars(HWND popup)
{
    std::vector<HWND> bars;
    for (HWND bar = ::GetWindow(popup, GW_CHILD); bar != NULL; bar = ::GetWindow(bar, GW_HWNDNEXT))
        if (::SendMessage(bar, TB_BUTTONCOUNT, 0, 0) > 0)
            bars.push_back(bar);
    return bars;
}

// A new user clicks File. A first run has counted no command yet and Exit
// is not one of the basic commands, so the menu shows only its show-all
// item; clicked, that item shows Exit, which ends korvo.
TEST(KorvoAlone, OnAFirstRunFileShowsOnlyItsShowAllItemWhichShowsExit)
{
    const std::string folder = make_plugin_folder("korvo-first-run-menu", {"korvo_test_zim"});
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    KorvoProcess korvo;
    ASSERT_TRUE(start_in_front_in_2003(korvo, folder));
    const DWORD id = korvo.process_id();
    const HWND main_window = korvo.main_window();
    const HWND menu_bar = find_descendant(main_window, kMenuBarId);
    RECT title = {};
    ASSERT_TRUE(ask_korvo(id, menu_bar, TB_GETITEMRECT, 0, title));
    ::MapWindowPoints(menu_bar, NULL, reinterpret_cast<POINT*>(&title), 2);
    click_at(centre_of(title));
    HWND file = wait_for([id, main_window] { return open_menu_of(id, main_window); });
    ASSERT_NE(nullptr, file) << "a click on File opens it";
    RECT exit = {};
    BYTE state = 0;
    EXPECT_FALSE(popup_item(id, file, kExitCommand, exit, state)) << "Exit is hidden";
    const std::vector<HWND> bars = popup_bars(file);
    ASSERT_EQ(1u, bars.size());
    const HWND items = bars.front();
    ASSERT_EQ(1, ::SendMessage(items, TB_BUTTONCOUNT, 0, 0)) << "the show-all item alone";
    RECT show_all = {};
    ASSERT_TRUE(ask_korvo(id, items, TB_GETITEMRECT, 0, show_all));
    ::MapWindowPoints(items, NULL, reinterpret_cast<POINT*>(&show_all), 2);
    click_at(centre_of(show_all));
    ASSERT_TRUE(wait_until([id, file, &exit, &state] { return popup_item(id, file, kExitCommand, exit, state); }))
        << "the show-all item shows Exit";
    click_at(centre_of(exit));
    EXPECT_TRUE(korvo.ends_within_limit()) << "Exit ends korvo";
}

void store_look(int look)
{
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS,
              ::RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, NULL, 0, KEY_WRITE, NULL, &key, NULL));
    const DWORD value = static_cast<DWORD>(look);
    ::RegSetValueExA(key, "ApplicationLook", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    ::RegCloseKey(key);
}

// What a user sees of the plug-in window: whether it is maximised, the menu
// bar's items (a maximised child's icon and caption buttons are items
// too) and where its client area lies in the frame (lower under a tab
// strip).
struct ChildView
{
    BOOL maximised = FALSE;
    int menu_bar_items = 0;
    RECT client = {};
};

ChildView view_of_child(const KorvoProcess& korvo, const std::string& title)
{
    ChildView view;
    const HWND active = reinterpret_cast<HWND>(
        ::SendMessage(korvo.mdi_client(), WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&view.maximised)));
    const HWND child = korvo.child_titled(title);
    if (active != child || child == NULL)
        return ChildView();
    view.menu_bar_items =
        static_cast<int>(::SendMessage(find_descendant(korvo.main_window(), kMenuBarId), TB_BUTTONCOUNT, 0, 0));
    ::GetClientRect(child, &view.client);
    ::MapWindowPoints(child, korvo.main_window(), reinterpret_cast<POINT*>(&view.client), 2);
    return view;
}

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
                ::SetForegroundWindow(korvo.main_window());
                ::Sleep(300);
                std::string shot = g_shot_path;
                shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_restarted_" + std::to_string(look));
                EXPECT_TRUE(save_screen(shot));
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

TEST(KorvoAlone, APluginWhoseInitFailsIsNamedAndKorvoEnds)
{
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(kKorvoExe, make_plugin_folder("korvo-broken", {"korvo_test_broken"})));
    EXPECT_EQ("failed to load korvo_test_broken.dll", answer_message_box(korvo.process_id()));
    EXPECT_TRUE(korvo.ends_within_limit());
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

TEST(KorvoAlone, TheStoredLookIsKeptAtTheNextStart)
{
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(kKorvoExe, make_plugin_folder("korvo-look", {"korvo_test_zim"})));
    ASSERT_NE(nullptr, korvo.wait_for_main_window());
    EXPECT_EQ(32828, stored_look());
    EXPECT_TRUE(korvo.close());
}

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
    LRESULT zim = ::SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("ZIM"));
    ASSERT_NE(LB_ERR, zim);
    ::SendMessage(list, LB_SETSEL, FALSE, -1);
    ::SendMessage(list, LB_SETSEL, TRUE, zim);
    ::SendMessage(manager, WM_COMMAND, MAKEWPARAM(kWindowsListId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    press_button(manager, kCloseWindowsId);
    EXPECT_TRUE(wait_until([&korvo] { return korvo.child_titled("ZIM") == NULL; }));
    press_button(manager, IDOK);
    ASSERT_TRUE(wait_until([manager] { return !::IsWindow(manager); }));
    EXPECT_EQ("dll_init\ndll_deinit\n", read_file(folder + "ZIM.events"));

    // The closed window's key does nothing; the others still work.
    const std::string active = korvo.active_child_title();
    press_hot_key(korvo, scan_index(folder, "korvo_test_zim.dll"));
    ASSERT_TRUE(::IsWindow(korvo.main_window())) << "korvo ended on the closed window's hot key";
    EXPECT_EQ(active, korvo.active_child_title());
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
    for (LRESULT i = 0; i < count; i++)
        titles.push_back(text_of(reinterpret_cast<HWND>(::SendMessage(list, LB_GETITEMDATA, i, 0))));
    return titles;
}

TEST(KorvoAlone, TheWindowsManagerListsKorvosFourPluginWindows)
{
    std::vector<std::string> plugins;
    for (const char* name : {"portlink", "zim", "tailor", "seedvaults"})
        plugins.push_back(program_folder() + "..\\dist\\" + name + ".dll");
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(kKorvoExe, make_folder(program_folder() + "korvo-four", plugins)));
    ASSERT_NE(nullptr, korvo.wait_for_main_window());
    const std::vector<std::string> titles = {"COM connection", "Seedvaults", "TAILOR", "ZIM"};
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
    ::SetForegroundWindow(manager);
    ::Sleep(500);
    std::string shot = g_shot_path;
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_windows");
    EXPECT_TRUE(save_screen(shot));

    // Activate on another window brings it forward and ends the dialog.
    const std::string other = korvo.active_child_title() == "ZIM" ? "TAILOR" : "ZIM";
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
    RECT client;
    ::GetClientRect(korvo.mdi_client(), &client);
    ::MapWindowPoints(korvo.mdi_client(), NULL, reinterpret_cast<LPPOINT>(&client), 2);
    for (const std::string& title : titles)
    {
        RECT child;
        const HWND window = korvo.child_titled(title);
        ::GetClientRect(window, &child);
        ::MapWindowPoints(window, NULL, reinterpret_cast<LPPOINT>(&child), 2);
        EXPECT_TRUE(::EqualRect(&client, &child)) << title;
    }
    ::SetForegroundWindow(korvo.main_window());
    ::Sleep(500);
    std::string shot = g_shot_path;
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_four_tabs");
    EXPECT_TRUE(save_screen(shot));
    EXPECT_TRUE(korvo.close());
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

bool rect_inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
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
    ::Sleep(500);
    std::string shot = g_shot_path;
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_restored_layout");
    EXPECT_TRUE(save_screen(shot));
    EXPECT_TRUE(korvo.close());
}
// korvo with the four plug-ins it ships, started from fresh settings: the
// default look shows their windows as MDI tabs.
bool start_with_shipped_plugins(KorvoProcess& korvo, const std::string& folder_name)
{
    std::vector<std::string> plugins;
    for (const char* name : {"portlink", "zim", "tailor", "seedvaults"})
        plugins.push_back(program_folder() + "..\\dist\\" + name + ".dll");
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    if (!korvo.start(kKorvoExe, make_folder(program_folder() + folder_name, plugins)) ||
        korvo.wait_for_main_window() == NULL)
        return false;
    const bool opened = wait_until([&korvo] {
        for (const char* title : {"COM connection", "Seedvaults", "TAILOR", "ZIM"})
            if (korvo.child_titled(title) == NULL)
                return false;
        return korvo.active_child_title() == "COM connection";
    });
    ::SetForegroundWindow(korvo.main_window());
    ::Sleep(300);
    return opened;
}

// The part of the active plug-in's view the user sees, on the screen.
RECT active_view_on_screen(const KorvoProcess& korvo)
{
    const HWND child = reinterpret_cast<HWND>(::SendMessage(korvo.mdi_client(), WM_MDIGETACTIVE, 0, 0));
    RECT view = {};
    RECT client = {};
    const HWND form = ::GetDlgItem(child, 0xE900);
    if (form == NULL)
        return view;
    ::GetClientRect(form, &view);
    ::MapWindowPoints(form, NULL, reinterpret_cast<POINT*>(&view), 2);
    ::GetClientRect(korvo.mdi_client(), &client);
    ::MapWindowPoints(korvo.mdi_client(), NULL, reinterpret_cast<POINT*>(&client), 2);
    ::IntersectRect(&view, &view, &client);
    return view;
}

// What the screen shows in the rectangle once two looks a moment apart agree.
std::vector<DWORD> settled_pixels(const RECT& rect)
{
    std::vector<DWORD> seen = screen_pixels(rect);
    wait_until([&rect, &seen] {
        ::Sleep(250);
        std::vector<DWORD> again = screen_pixels(rect);
        const bool same = again == seen;
        seen = std::move(again);
        return same;
    });
    return seen;
}

// The pixels that differ between two looks at the same rectangle, leaving
// out those inside the excluded rectangle (screen coordinates).
std::size_t differing_pixels(const RECT& rect, const std::vector<DWORD>& one, const std::vector<DWORD>& other,
                             const RECT& excluded = RECT{})
{
    if (one.size() != other.size())
        return std::max(one.size(), other.size());
    const int width = rect.right - rect.left;
    std::size_t count = 0;
    for (std::size_t i = 0; i < one.size(); i++)
    {
        const POINT point = {rect.left + static_cast<int>(i % static_cast<std::size_t>(width)),
                             rect.top + static_cast<int>(i / static_cast<std::size_t>(width))};
        if (one[i] != other[i] && !::PtInRect(&excluded, point))
            count++;
    }
    return count;
}

// A view that paints all of itself looks the same however it came to the
// front: nothing of the window shown there before shows through it. Only
// an edit's caret may blink in between.
const std::size_t kCaretPixels = 64;

// The MDI tab strip: the visible window beside the plug-in windows that
// holds them and its row of tabs above them; NULL while no tabs show.
HWND mdi_tab_strip(const KorvoProcess& korvo)
{
    RECT client = {};
    ::GetWindowRect(korvo.mdi_client(), &client);
    for (HWND window = ::GetWindow(korvo.main_window(), GW_CHILD); window != NULL;
         window = ::GetWindow(window, GW_HWNDNEXT))
    {
        RECT rect = {};
        ::GetWindowRect(window, &rect);
        if (window != korvo.mdi_client() && ::IsWindowVisible(window) && rect.left <= client.left &&
            rect.right >= client.right && rect.top < client.top && rect.bottom >= client.bottom)
            return window;
    }
    return NULL;
}

// Where each plug-in window's tab lies in the strip: the strip is clicked along its
// left part, as a user runs the eye along it, and each window a click
// activates is noted at the middle of the run of points that activated it.
std::map<std::string, POINT> tab_points(const KorvoProcess& korvo, HWND strip)
{
    RECT rect = {};
    ::GetWindowRect(strip, &rect);
    RECT client = {};
    ::GetWindowRect(korvo.mdi_client(), &client);
    const int y = (rect.top + client.top) / 2;
    std::map<std::string, std::pair<int, int>> runs;
    for (int x = rect.left + 4; x < rect.left + (rect.right - rect.left) * 3 / 5; x += 8)
    {
        click_at(POINT{x, y});
        ::Sleep(150);
        const std::string title = korvo.active_child_title();
        auto found = runs.find(title);
        if (found == runs.end())
            runs[title] = {x, x};
        else
            found->second.second = x;
    }
    // A click past the last tab changes nothing, so a run ends where the
    // next one starts, or anywhere after its tab: a point a little past
    // its start is on the tab.
    std::map<std::string, POINT> points;
    for (const auto& run : runs)
        points[run.first] =
            POINT{std::min(run.second.first + 12, (run.second.first + run.second.second) / 2) - rect.left,
                  y - rect.top};
    return points;
}

// The tab's window comes to the front by a click on its tab.
bool click_tab(const KorvoProcess& korvo, const std::map<std::string, POINT>& tabs, const std::string& title)
{
    const auto tab = tabs.find(title);
    RECT strip = {};
    if (tab == tabs.end() || !::GetWindowRect(mdi_tab_strip(korvo), &strip))
        return false;
    click_at(POINT{strip.left + tab->second.x, strip.top + tab->second.y});
    return wait_until([&korvo, &title] { return korvo.active_child_title() == title; });
}

// The active view as the user sees it once it has settled.
std::vector<DWORD> seen_view(const KorvoProcess& korvo, RECT& view)
{
    view = active_view_on_screen(korvo);
    return settled_pixels(view);
}

std::string shot_named(const std::string& name)
{
    std::string shot = g_shot_path;
    shot.insert(shot.size() - (shot.size() >= 4 ? 4 : 0), "_" + name);
    return shot;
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
    seen_view(korvo, view);
    const POINT middle = centre_of(view);
    press_and_move(grab, middle);
    std::vector<RECT> markers;
    ASSERT_TRUE(wait_until([&markers, &korvo] {
        markers = docking_markers(korvo.process_id());
        return !markers.empty();
    })) << "the guide shows while the frame is dragged";
    const RECT left_marker = *std::min_element(markers.begin(), markers.end(),
                                               [](const RECT& a, const RECT& b) { return a.left < b.left; });
    const POINT on_marker = centre_of(left_marker);
    send_mouse(MOUSEEVENTF_MOVE, POINT{(middle.x + on_marker.x) / 2, on_marker.y});
    ::Sleep(100);
    send_mouse(MOUSEEVENTF_MOVE, on_marker);
    ::Sleep(300);
    send_mouse(MOUSEEVENTF_LEFTUP, on_marker);
    ASSERT_TRUE(wait_until([&korvo, pane, main] {
        RECT rect = {};
        RECT mdi = {};
        ::GetWindowRect(pane, &rect);
        ::GetWindowRect(korvo.mdi_client(), &mdi);
        return ::GetAncestor(pane, GA_ROOT) == main && ::IsWindowVisible(pane) && rect.right <= mdi.left;
    })) << "docked at the left";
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
        ::SetForegroundWindow(korvo.main_window());
        ::Sleep(300);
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
    ::SetForegroundWindow(korvo.main_window());
    ::Sleep(300);
    EXPECT_TRUE(save_screen(shot_named("tabs_after_restart")));
    EXPECT_TRUE(korvo.close());
}

// The customise sheet opened from the bar list's "Customize..." ends a
// margin below its Close button, and "<shot>_customize_sheet.bmp" shows it.
TEST(KorvoViews, TheCustomizeSheetEndsAMarginBelowItsCloseButton)
{
    const std::string folder = make_plugin_folder("korvo-customize-sheet", {"korvo_test_zim"});
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    KorvoProcess korvo;
    ASSERT_TRUE(start_in_front_in_2003(korvo, folder));
    const HWND menu = open_bar_list(korvo);
    ASSERT_NE(nullptr, menu);
    RECT item = {};
    BYTE state = 0;
    ASSERT_TRUE(popup_item(korvo.process_id(), menu, kCustomizeCommand, item, state));
    click_at(centre_of(item));
    const HWND sheet = wait_for_customize_sheet(korvo.process_id());
    ASSERT_NE(nullptr, sheet);
    ::Sleep(500);
    RECT client = {};
    ::GetClientRect(sheet, &client);
    ::MapWindowPoints(sheet, NULL, reinterpret_cast<POINT*>(&client), 2);
    RECT close = {};
    ::GetWindowRect(::GetDlgItem(sheet, IDCANCEL), &close);
    RECT tabs = {};
    ::GetWindowRect(::FindWindowExA(sheet, NULL, "SysTabControl32", NULL), &tabs);
    EXPECT_EQ(close.right + 8, client.right);
    EXPECT_LE(client.bottom - close.bottom, close.top - tabs.bottom) << "no wider band below Close than above it";
    EXPECT_GE(client.bottom - close.bottom, 4) << "Close clear of the edge";
    EXPECT_TRUE(save_screen(shot_named("customize_sheet")));
    click_control(sheet, IDCANCEL);
    EXPECT_TRUE(wait_until([sheet] { return !::IsWindow(sheet); }));
    EXPECT_TRUE(korvo.close());
}


// korvo's sheet offers context help: the caption's help button (korvo's
// flag 0x20) and a Help button drawn as an image.
TEST(KorvoAlone, TheCustomizeSheetOffersContextHelp)
{
    const std::string folder = make_plugin_folder("korvo-customize-help", {"korvo_test_zim"});
    KorvoProcess korvo;
    ASSERT_TRUE(start_in_front_in_2003(korvo, folder));
    const HWND sheet = open_customize_sheet(korvo);
    ASSERT_NE(nullptr, sheet);
    EXPECT_NE(0, ::GetWindowLong(sheet, GWL_EXSTYLE) & WS_EX_CONTEXTHELP);
    const HWND help = ::GetDlgItem(sheet, IDHELP);
    ASSERT_TRUE(::IsWindowVisible(help));
    EXPECT_EQ("", text_of(help)) << "an image instead of the text";
    click_control(sheet, IDCANCEL);
    ASSERT_TRUE(wait_until([sheet] { return !::IsWindow(sheet); }));
    EXPECT_TRUE(korvo.close());
}

// All Commands holds every menu command once, so it names each by its menu
// path: "FileExit", where the File category shows "Exit".
TEST(KorvoAlone, AllCommandsListsTheCommandsByTheirPathNames)
{
    const std::string folder = make_plugin_folder("korvo-all-commands", {"korvo_test_zim"});
    ::SHDeleteKeyA(HKEY_CURRENT_USER, kSettingsKey);
    KorvoProcess korvo;
    ASSERT_TRUE(start_in_front_in_2003(korvo, folder));
    const HWND sheet = open_customize_sheet(korvo);
    ASSERT_NE(nullptr, sheet);
    const HWND categories = find_descendant(sheet, kCategoriesId);
    const HWND commands = find_descendant(sheet, kCommandsId);
    const RECT all = list_row_rect(categories, "All Commands");
    ASSERT_FALSE(::IsRectEmpty(&all)) << list_rows(categories);
    click_at(centre_of(all));
    // The list may be read while it is still being filled.
    RECT exit = {};
    EXPECT_TRUE(wait_until([&] {
        exit = list_row_rect(commands, "FileExit");
        return !::IsRectEmpty(&exit) && list_rows(commands).find("VS2005") != std::string::npos;
    })) << list_rows(commands);
    const RECT plain_exit = list_row_rect(commands, "Exit");
    EXPECT_TRUE(::IsRectEmpty(&plain_exit)) << list_rows(commands);
    click_control(sheet, IDCANCEL);
    ASSERT_TRUE(wait_until([sheet] { return !::IsWindow(sheet); }));
    EXPECT_TRUE(korvo.close());
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    g_shot_path = shot_path(argc, argv, g_shot_path);
    return RUN_ALL_TESTS();
}
