// What korvo's window-test driver shares across its suites: korvo's ids
// and settings key, starting korvo in a folder of plug-ins, finding its
// windows, input as a user gives it, and the fixture of the tests that
// share one korvo with the test plug-ins.

#ifndef KORVO_DRIVER_SUPPORT_H
#define KORVO_DRIVER_SUPPORT_H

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

namespace korvo_driver
{
using namespace windriver;

// Where a test's picture goes: "--shot=<file.bmp>" on the command line.
extern std::string g_shot_path;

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
const int kLookXP = 32827;
const int kLook2003 = 32828;
const int kLookWinXP = 32829;
const int kLookVS2005 = 32830;
const int kMenuBarId = 0xE806;
// The form a plug-in's child frame holds.
const int kFormId = 0xE900;
const int kCategoriesId = 16601;
const int kCommandsId = 16602;

// A folder of test-bin holding copies of the named test plug-ins.
std::string make_plugin_folder(const std::string& name, const std::vector<std::string>& plugins);

const char kKorvoExe[] = "..\\dist\\korvo.exe";

int stored_look();

bool has_value(const std::string& key_path, const char* name);

// The title each test plug-in gives, by its library's name; empty for the
// one without a window.
std::string title_of_plugin(const std::string& library);

// The libraries of the folder in the order korvo's scan meets them: the
// file system's.
std::vector<std::string> scan_order(const std::string& folder);

std::size_t scan_index(const std::string& folder, const std::string& library);

// Ctrl+digit for the list index, as the system delivers a registered hot
// key, and time for korvo to answer it.
void press_hot_key(const KorvoProcess& korvo, std::size_t index);

// Three points of the "Output" pane's caption, on the screen: near its top
// and near its bottom at one place, and near its top further right, all
// clear of the caption's text and buttons.
struct CaptionPoints
{
    COLORREF top = CLR_INVALID;
    COLORREF bottom = CLR_INVALID;
    COLORREF right = CLR_INVALID;
};

CaptionPoints output_caption(HWND main);

// Has the ZIM test plug-in send console text (see KorvoTestPluginIds.h).
bool plugin_speaks(const KorvoProcess& korvo, WPARAM how, LPARAM blocks);

// A dialog opens centred on its owner.
void expect_centred_on(HWND owner, HWND dialog);

// The screen rectangle of the bar's button for a command; empty when the
// bar has no such button.
RECT bar_button_rect(DWORD process_id, HWND bar, int command);

// A row's text asked for in wide characters: the lists of korvo's sheet
// are wide windows, and a narrow question from another process gets their
// wide text unconverted.
std::string list_row_text(HWND list, int index);

// The list row with the text, in screen coordinates; empty when none.
RECT list_row_rect(HWND list, const std::string& text);

std::string list_rows(HWND list);

POINT centre_of(const RECT& rect);

RECT window_rect(HWND window);

// A click as a user gives it: the pointer comes to rest on the point, then
// the left button goes down, is held for the time given, and up.
void click_at(POINT point, DWORD held_ms = 0);

void right_click_at(POINT point);

// The left button pressed at one point and moved in steps to another,
// still held.
void press_and_move(POINT from, POINT to);

// The left button pressed at one point, moved in steps and let go at
// another, where the pointer rests before the release.
void drag_with_mouse(POINT from, POINT to);

// A captioned window dragged by its caption to the right until it lies
// clear of the other window's right edge. False when it did not move there.
bool move_clear_of(HWND window, HWND other);

// The customise sheet while it shows, else NULL.
HWND customize_sheet(DWORD process_id);

// The customise sheet once it shows, or NULL after the limit.
HWND wait_for_customize_sheet(DWORD process_id);

HWND open_customize_sheet(const KorvoProcess& korvo);

// Keys as the user types them, to whichever window is in front, a moment
// apart as fingers give them.
void type_keys(std::initializer_list<std::pair<WORD, bool>> keys);

void press_key(WORD key);

// Alt held while the key goes down and up.
void press_alt_with(WORD key);

// The menu korvo shows is its library's own popup (a pop-up window of its
// process without caption), never the platform's menu window nor a
// tooltip.
HWND open_menu_of(DWORD process_id, HWND main_window);

// Every item of a bar of korvo: its command, its screen rectangle and its
// button state.
struct BarItem
{
    int command = 0;
    RECT rect = {};
    BYTE state = 0;
};

std::vector<BarItem> bar_items(DWORD process_id, HWND bar);

// The item of the library popup's bars that runs the command: its screen
// rectangle and its button state. FALSE when no bar of the popup has it.
bool popup_item(DWORD process_id, HWND popup, int command, RECT& rect, BYTE& state);

// Whether a top-level window lies above another in the z-order.
bool lies_above(HWND upper, HWND lower);

// The window the point shows, as the user sees it: the top-level window
// WindowFromPoint finds there.
HWND shown_at(POINT point);

bool hot_key_is_free(int digit);

// The frame that holds the "Output" pane while it floats, or NULL.
HWND output_frame(const KorvoProcess& korvo);

void double_click_at(POINT point);

// The docking guide's markers while a pane is dragged: korvo's visible
// topmost tool windows that keep what lies under them. The drop preview,
// also a topmost tool window and as large as the place it shows, does not.
std::vector<RECT> docking_markers(DWORD process_id);

enum class Edge
{
    left,
    top,
    right,
    bottom
};
const char* edge_name(Edge edge);

// The guide's side marker at that edge of the docking area (screen
// coordinates), or an empty rectangle while none shows there: the guide
// shows its side markers one after another, and its diamond over the
// window under the pointer is no side marker.
RECT side_marker_at(DWORD process_id, const RECT& area, Edge edge);

// A press on grab, dragged to the middle of the docking area, onto the
// guide's side marker at the edge once it shows, and released there once
// korvo shows where the drop goes. False when no marker showed there.
bool drag_onto_side_marker(DWORD process_id, POINT grab, const RECT& area, Edge edge);

// A right click on the menu bar past its last button, as a user asks for
// the list of bars; the popup that opens, or NULL.
HWND open_bar_list(const KorvoProcess& korvo);

long area_of(const RECT& rect);

// korvo started with the plug-ins of the folder, switched to the 2003 look
// and brought in front, ready for real input.
bool start_in_front_in_2003(KorvoProcess& korvo, const std::string& folder);

// The sheet's page whose tab has the index comes forward, clicked as a user does.
bool click_sheet_tab(DWORD process_id, HWND sheet, int index);

void click_control(HWND dialog, int id);

// A toolbar of korvo titled so: docked in the frame or floating in its own
// small frame.
HWND toolbar_titled(const KorvoProcess& korvo, const std::string& title);

// The "Toolbar Name" dialog answered with typed keys: the name replaces the
// chosen text, Enter gives OK.
bool name_toolbar(DWORD process_id, const char* upper_case_name);

const int kToolbarListId = 16611;
const int kNewToolbarId = 16615;
const int kRenameToolbarId = 16616;
const int kDeleteToolbarId = 16617;
const int kTextLabelsId = 16612;
const int kLook2007 = 32831;

// As a user would: a look dragged from the customise sheet onto the menu
// bar is still there, beside the same menus, when korvo starts again, and
// runs its command there.
// As a user does it: the look's command dragged from the customise sheet's
// "Looks" onto the end of the menu bar, and the sheet closed. True once the
// menu bar holds the command with its text.
bool drop_look_on_menu_bar(const KorvoProcess& korvo, const std::string& text, int command);

// The popup's bars that hold items, in the popup's order.
std::vector<HWND> popup_bars(HWND popup);

void store_look(int look);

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

ChildView view_of_child(const KorvoProcess& korvo, const std::string& title);

bool rect_inside(const RECT& inner, const RECT& outer);

// The titles of the windows of the plug-ins korvo ships.
extern const std::vector<std::string> kShippedViews;

// A folder of test-bin holding copies of the four plug-ins korvo ships and
// the settings file shipped with them.
std::string make_shipped_plugin_folder(const std::string& name);

// korvo started in a folder of the plug-ins it ships, once each of their
// windows is open and the connection's in front.
bool start_with_shipped_plugins_in(KorvoProcess& korvo, const std::string& folder);

// korvo with the four plug-ins it ships, started from fresh settings: the
// default look shows their windows as MDI tabs.
bool start_with_shipped_plugins(KorvoProcess& korvo, const std::string& folder_name);

// The part of the active plug-in's view the user sees, on the screen.
RECT active_view_on_screen(const KorvoProcess& korvo);

// What the screen shows in the rectangle once two looks a moment apart agree.
std::vector<DWORD> settled_pixels(const RECT& rect, DWORD limit_ms = kWaitLimit);

// The pixels that differ between two looks at the same rectangle, leaving
// out those inside the excluded rectangle (screen coordinates).
std::size_t differing_pixels(const RECT& rect, const std::vector<DWORD>& one, const std::vector<DWORD>& other,
                             const RECT& excluded = RECT{});

// A view that paints all of itself looks the same however it came to the
// front: nothing of the window shown there before shows through it. Only
// an edit's caret may blink in between.
const std::size_t kCaretPixels = 64;

// The MDI tab strip: the visible window beside the plug-in windows that
// holds them and its row of tabs above them; NULL while no tabs show.
HWND mdi_tab_strip(const KorvoProcess& korvo);

// Where each plug-in window's tab lies in the strip: the strip is clicked along its
// left part, as a user runs the eye along it, and each window a click
// activates is noted at the middle of the run of points that activated it.
std::map<std::string, POINT> tab_points(const KorvoProcess& korvo, HWND strip);

// The tab's window comes to the front by a click on its tab.
bool click_tab(const KorvoProcess& korvo, const std::map<std::string, POINT>& tabs, const std::string& title);

// The active view as the user sees it once it has settled.
std::vector<DWORD> seen_view(const KorvoProcess& korvo, RECT& view);

std::string shot_named(const std::string& name);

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
        // Some questions read the record they are given.
        ::WriteProcessMemory(process, remote, &answer, sizeof(Record), NULL);
        done = ::SendMessage(window, message, wParam, reinterpret_cast<LPARAM>(remote)) != 0 &&
               ::ReadProcessMemory(process, remote, &answer, sizeof(Record), NULL);
        ::VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    ::CloseHandle(process);
    return done;
}

// korvo with the four test plug-ins, started from fresh settings for a
// suite's tests, which share it, and ended after them: a suite derived from
// it gets a korvo of its own.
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
        ASSERT_NE(0u, s_korvo->process_id()) << "korvo.exe did not start: error " << s_korvo->start_error();
        ASSERT_NE(nullptr, s_korvo->main_window()) << "no window of class " << KorvoProcess::kMainClass;
        ASSERT_NE(nullptr, s_korvo->mdi_client());
        m_console = s_korvo->console();
        ASSERT_NE(nullptr, m_console);
    }

    static std::string s_folder;
    static KorvoProcess* s_korvo;
    HWND m_console = NULL;
};

} // namespace korvo_driver

#endif
