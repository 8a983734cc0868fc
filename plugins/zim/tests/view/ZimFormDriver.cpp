// Drives korvo.exe with portlink.dll and zim.dll against the simulated
// set-top box on a COM port, as a user would: chooses files in the system's
// file dialogs, presses the form's buttons, and has the target reset through
// the simulator's command port. zim_view_check.sh serves the port and sets:
// KORVO_TEST_PORT (the COM port), KORVO_TEST_CONTROL (the simulator's TCP
// command port), KORVO_TEST_WORK (a folder for files, Windows form) and
// KORVO_TEST_WORK_UNIX (the same folder as the simulator sees it), and
// KORVO_TEST_RUN_FOLDER when korvo is to run from the run script's folder
// as it is (Windows form, ending with a backslash).
#include <winsock2.h>  // before windows.h
#include "KorvoProcess.h"
#include "ScreenPicture.h"
#include "WindowDriver.h"
#include "ZimResources.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace windriver;

constexpr int kFormId = 0xE900;
constexpr int kFileNameCombo = 0x47c;
constexpr int kFileNameEdit = 0x480;
constexpr DWORD kOperationLimit = 180000;
constexpr uint32_t kImageSize = 0x100000;
constexpr uint32_t kDumpSize = 0x80000;
constexpr int kPortsCombo = 3004;
// korvo's File > Exit.
constexpr WPARAM kExitCommand = 32843;

std::string g_shot = "zim.bmp";

std::string environment(const char* name)
{
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

void write_file(const std::string& path, const std::string& bytes)
{
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One line command to the simulator; its one-line answer.
std::string simulator(const std::string& command)
{
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<u_short>(std::atoi(environment("KORVO_TEST_CONTROL").c_str())));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string reply;
  if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    std::string line = command + "\n";
    send(s, line.data(), static_cast<int>(line.size()), 0);
    char piece[512];
    int got;
    while (reply.find('\n') == std::string::npos && (got = recv(s, piece, sizeof piece, 0)) > 0) {
      reply.append(piece, static_cast<std::size_t>(got));
    }
  }
  closesocket(s);
  return reply;
}

// The simulator's flash as it stands.
std::string target_flash(const std::string& name)
{
  simulator("save " + environment("KORVO_TEST_WORK_UNIX") + "/" + name);
  return read_file(environment("KORVO_TEST_WORK") + "\\" + name);
}

std::string pattern(std::size_t size, unsigned seed)
{
  std::string bytes(size, '\0');
  uint32_t value = seed * 2654435761u + 1;
  for (char& byte : bytes) {
    value = value * 1103515245u + 12345u;
    byte = static_cast<char>(value >> 16);
  }
  return bytes;
}

class ZimForm : public ::testing::Test {
protected:
  static void SetUpTestSuite()
  {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    s_folder = environment("KORVO_TEST_RUN_FOLDER");
    if (s_folder.empty()) {
      std::string dist = program_folder() + "..\\dist\\";
      // In the work folder: each share of the tests runs a korvo of its own.
      // tailor beside zim, as in a user's korvo: both start gzip.exe.
      s_folder = make_folder(environment("KORVO_TEST_WORK") + "\\korvo",
                             {dist + "korvo.exe", dist + "portlink.dll", dist + "zim.dll", dist + "tailor.dll",
                              dist + "gzip.exe", dist + "lzma.exe"});
      write_file(s_folder + "zimclient.bin", "upgrade client program");
      write_file(s_folder + "shell.img", "dump client program");
      // A settings file without the key would hide every group.
      write_file(s_folder + "korvo.ini", "[ZIM]\r\nFunction_list=dump_flash,zim_all,zim_block\r\n");
    }
    s_korvo = new KorvoProcess;
    if (s_korvo->start(s_folder + "korvo.exe", s_folder)) {
      s_korvo->wait_for_main_window();
    }
    open_port();
  }

  static void TearDownTestSuite()
  {
    if (s_korvo != nullptr) {
      s_korvo->close();
    }
    delete s_korvo;
    s_korvo = nullptr;
    WSACleanup();
  }

  static void open_port()
  {
    std::string name = environment("KORVO_TEST_PORT");
    HWND form = nullptr;
    HWND ports = nullptr;
    // On a loaded machine the connection window and its port list come late.
    wait_until([&] {
      HWND child = s_korvo->child_titled("COM connection");
      form = child != nullptr ? GetDlgItem(child, kFormId) : nullptr;
      ports = form != nullptr ? GetDlgItem(form, kPortsCombo) : nullptr;
      return ports != nullptr && SendMessageA(ports, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                              reinterpret_cast<LPARAM>(name.c_str())) != CB_ERR;
    });
    if (ports == nullptr) {
      return;
    }
    LRESULT index = SendMessageA(ports, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name.c_str()));
    if (index == CB_ERR) {
      return;
    }
    SendMessageA(ports, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(form, WM_COMMAND, MAKEWPARAM(kPortsCombo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(ports));
    s_port_open = wait_until([&] { return text_of(GetDlgItem(form, 3001)) == "Close"; });
  }

  void SetUp() override
  {
    ASSERT_NE(nullptr, s_korvo->main_window()) << "korvo.exe did not start";
    ASSERT_TRUE(s_port_open) << environment("KORVO_TEST_PORT") << " did not open";
    child_ = s_korvo->child_titled("ZIM");
    ASSERT_NE(nullptr, child_);
    SendMessageA(s_korvo->mdi_client(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child_), 0);
    form_ = GetDlgItem(child_, kFormId);
    ASSERT_NE(nullptr, form_);
  }

  DWORD pid() const { return s_korvo->process_id(); }
  HWND item(int id) const { return GetDlgItem(form_, id); }
  bool enabled(int id) const { return IsWindowEnabled(item(id)) != FALSE; }

  // The image's compressed copy that the engine sends from.
  static bool compressed_image_left()
  {
    return GetFileAttributesA((s_folder + "flashtmp.gz").c_str()) != INVALID_FILE_ATTRIBUTES;
  }

  // Answers the system's file dialog with a path.
  bool choose_file(const std::string& title, const std::string& path)
  {
    HWND dialog = wait_for([&] { return find_dialog(pid(), title); });
    if (dialog == nullptr) {
      return false;
    }
    int id = find_descendant(dialog, kFileNameCombo) != nullptr ? kFileNameCombo : kFileNameEdit;
    set_edit_text(dialog, id, path);
    press_button(dialog, IDOK);
    if (!wait_until([&] { return !IsWindow(dialog); })) {
      return false;
    }
    // The form reads the chosen file once the dialog has gone; a message
    // sent now is answered when it has.
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(form_, WM_NULL, 0, 0, SMTO_NORMAL, kWaitLimit, &answer) != 0;
  }

  // The target resets; its start byte begins the operation the form opened.
  void reset_target() { EXPECT_EQ(0u, simulator("reset").find("ok")); }

  // Connects, has the target reset and opens the block dialog (to upgrade
  // or read back) once the target's table is there.
  HWND open_blocks(bool read)
  {
    press_button(form_, IDC_CONNECT);
    if (!wait_until([&] { return text_of(item(IDC_CONNECT)) == "Disconnect"; })) {
      return nullptr;
    }
    reset_target();
    if (!wait_until([&] { return enabled(IDC_UPGRADE_BLOCK); }, kOperationLimit)) {
      return nullptr;
    }
    // The status line follows the buttons by a message or two.
    const char* const block_status = "Get Slave block info,please select upgrade block operation";
    EXPECT_TRUE(wait_until([&] { return text_of(item(IDC_BLOCK_STATUS)) == block_status; }))
        << text_of(item(IDC_BLOCK_STATUS));
    // The read-back button stays hidden in the form: it is pressed as its
    // click would arrive.
    press_button(form_, read ? IDC_READ_BLOCK : IDC_UPGRADE_BLOCK);
    return wait_for([&] { return find_dialog(pid(), "Block information"); });
  }

  // Nothing went wrong on the way, such as a client program that is missing.
  // The engine prints its last lines from its own thread, after the form has
  // enabled its buttons again: the console may show them a moment later.
  static bool console_shows(const std::string& text, DWORD limit_ms = kWaitLimit)
  {
    return wait_until([&] { return s_korvo->console_text().find(text) != std::string::npos; }, limit_ms);
  }

  // Types into the console key by key, each once the box has echoed the
  // one before: a key that comes while the connector still sends is dropped.
  static void type_into_console(const std::string& keys)
  {
    HWND console = s_korvo->console();
    for (char key : keys) {
      std::size_t before = s_korvo->console_text().size();
      PostMessageA(console, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(key)), 0);
      wait_until([&] { return s_korvo->console_text().size() > before; });
    }
  }

  void expect_no_message_box() const
  {
    HWND box = find_message_box(pid());
    EXPECT_EQ(nullptr, box) << message_box_text(box);
    if (box != nullptr) {
      answer_message_box(pid());
    }
  }

  std::string work(const std::string& name) const { return environment("KORVO_TEST_WORK") + "\\" + name; }

  static std::string s_folder;
  static KorvoProcess* s_korvo;
  static bool s_port_open;
  HWND child_ = nullptr;
  HWND form_ = nullptr;
};

std::string ZimForm::s_folder;
KorvoProcess* ZimForm::s_korvo = nullptr;
bool ZimForm::s_port_open = false;

TEST_F(ZimForm, FormShowsItsChineseCaptionsAndAllGroups)
{
  EXPECT_EQ("\xC9\xFD\xBC\xB6\xC9\xE8\xD6\xC3", text_of(item(IDC_UPGRADE_GROUP)));  // upgrade settings, code page 936
  EXPECT_EQ("\xC1\xAC\xBD\xD3", text_of(item(IDC_CONNECT)));                         // connect
  for (int id : {IDC_UPGRADE_GROUP, IDC_DUMP_GROUP, IDC_BLOCK_GROUP, IDC_START, IDC_DUMP, IDC_CONNECT}) {
    EXPECT_TRUE(IsWindowVisible(item(id))) << id;
  }
  EXPECT_FALSE(enabled(IDC_UPGRADE_BLOCK));
  EXPECT_FALSE(IsWindowVisible(item(IDC_READ_BLOCK)));
  EXPECT_EQ(7, SendMessageA(item(IDC_DUMP_SIZE), CB_GETCOUNT, 0, 0));
  EXPECT_EQ("512K", text_of(item(IDC_DUMP_SIZE)));
  // The picture once the newly activated form has painted.
  RedrawWindow(s_korvo->main_window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  EXPECT_TRUE(save_settled_screen(g_shot));
}

TEST_F(ZimForm, StartWithoutAnImageAsksForOne)
{
  press_button(form_, IDC_START);
  EXPECT_EQ("Please Select a file to upgrade before start!", answer_message_box(pid()));
  EXPECT_TRUE(enabled(IDC_DUMP));
}

// An image that gives no bytes is refused at Start with the system's own
// message, before the user is asked to reset the target.
TEST_F(ZimForm, StartRefusesAnEmptyOrUnreadableImageBeforeTheReset)
{
  enum class Spoil { none, removed, held, typed_over };
  struct Case {
    const char* name;
    std::string bytes;
    Spoil spoil;
    const char* message;
  };
  const Case cases[] = {
      {"empty", "", Spoil::none, "Failed to read selected file!"},
      {"removed after it was chosen", "image", Spoil::removed, "Failed to open selected file!"},
      {"held by another program", "image", Spoil::held, "Failed to open selected file!"},
      {"typed over with a path that does not exist", "image", Spoil::typed_over, "Failed to open selected file!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string path = work("refused-image.bin");
    write_file(path, c.bytes);
    press_button(form_, IDC_BROWSE_IMAGE);
    ASSERT_TRUE(choose_file("Open", path));
    HANDLE held = INVALID_HANDLE_VALUE;
    if (c.spoil == Spoil::removed) {
      ASSERT_TRUE(DeleteFileA(path.c_str()));
    } else if (c.spoil == Spoil::held) {
      held = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
      ASSERT_NE(INVALID_HANDLE_VALUE, held);
    } else if (c.spoil == Spoil::typed_over) {
      set_edit_text(form_, IDC_IMAGE_PATH, work("no-such-image.bin"));
    }
    press_button(form_, IDC_START);
    EXPECT_EQ(c.message, answer_message_box(pid()));
    if (held != INVALID_HANDLE_VALUE) {
      CloseHandle(held);
    }
    EXPECT_TRUE(enabled(IDC_START)) << "the upgrade was opened";
    EXPECT_NE("Please reset the slave STB!", text_of(item(IDC_UPGRADE_STATUS)));
    if (!enabled(IDC_START)) {
      press_button(form_, IDC_EXIT);
      ASSERT_TRUE(wait_until([&] { return enabled(IDC_START); }));
    }
  }
}

// The image is the file the path box names when Start is pressed, though
// browsing chose another.
TEST_F(ZimForm, StartTakesThePathTypedIntoThePathBox)
{
  write_file(work("browsed-empty.bin"), "");
  write_file(work("typed-image.bin"), pattern(0x1000, 3));
  press_button(form_, IDC_BROWSE_IMAGE);
  ASSERT_TRUE(choose_file("Open", work("browsed-empty.bin")));
  set_edit_text(form_, IDC_IMAGE_PATH, work("typed-image.bin"));
  press_button(form_, IDC_START);
  EXPECT_TRUE(wait_until([&] { return text_of(item(IDC_UPGRADE_STATUS)) == "Please reset the slave STB!"; }))
      << text_of(item(IDC_UPGRADE_STATUS));
  expect_no_message_box();
  EXPECT_FALSE(enabled(IDC_START));
  press_button(form_, IDC_EXIT);
  EXPECT_TRUE(wait_until([&] { return enabled(IDC_START); }));
}

// Every operation waits for the target's reset, which a closed port never
// brings: each is refused at once and opens nothing.
TEST_F(ZimForm, OperationsAreRefusedWhileThePortIsClosed)
{
  write_file(work("closed-image.bin"), "image");
  press_button(form_, IDC_BROWSE_IMAGE);
  ASSERT_TRUE(choose_file("Open", work("closed-image.bin")));
  press_button(form_, IDC_BROWSE_DUMP);
  ASSERT_TRUE(choose_file("Save As", work("closed-dump.bin")));
  HWND portlink = GetDlgItem(s_korvo->child_titled("COM connection"), kFormId);
  press_button(portlink, 3001);
  ASSERT_TRUE(wait_until([&] { return text_of(GetDlgItem(portlink, 3001)) == "Open"; }));
  const std::string connect = text_of(item(IDC_CONNECT));
  for (int button : {IDC_START, IDC_DUMP, IDC_CONNECT}) {
    SCOPED_TRACE(button);
    press_button(form_, button);
    EXPECT_EQ("Please open the COM port before start!", answer_message_box(pid()));
    EXPECT_TRUE(enabled(IDC_START) && enabled(IDC_DUMP) && enabled(IDC_CONNECT)) << "an operation was opened";
    EXPECT_EQ(connect, text_of(item(IDC_CONNECT))) << "the block connection was opened";
  }
  press_button(portlink, 3001);
  ASSERT_TRUE(wait_until([&] { return text_of(GetDlgItem(portlink, 3001)) == "Close"; }));
}

TEST_F(ZimForm, DumpOf512KEqualsTheTargetsFlash)
{
  std::string dump = work("dump.bin");
  DeleteFileA(dump.c_str());
  press_button(form_, IDC_BROWSE_DUMP);
  ASSERT_TRUE(choose_file("Save As", dump));
  EXPECT_EQ(dump, text_of(item(IDC_DUMP_PATH)));
  press_button(form_, IDC_DUMP);
  ASSERT_TRUE(wait_until([&] { return !enabled(IDC_DUMP); }));
  reset_target();
  ASSERT_TRUE(wait_until([&] { return enabled(IDC_DUMP); }, kOperationLimit)) << s_korvo->console_text();
  std::string flash = target_flash("flash-after-dump.bin");
  std::string dumped = read_file(dump);
  ASSERT_EQ(kDumpSize, dumped.size()) << s_korvo->console_text();
  EXPECT_TRUE(dumped == flash.substr(0, kDumpSize));
  EXPECT_TRUE(console_shows("dumping completes successfully!")) << s_korvo->console_text();
  expect_no_message_box();
}

// The dump goes to the file the path box names when Dump is pressed, though
// browsing chose another; a typed path that cannot be written is refused
// before the user is asked to reset the target.
TEST_F(ZimForm, DumpTakesThePathTypedIntoThePathBox)
{
  std::string browsed = work("browsed-dump.bin");
  std::string typed = work("typed-dump.bin");
  DeleteFileA(browsed.c_str());
  DeleteFileA(typed.c_str());
  press_button(form_, IDC_BROWSE_DUMP);
  ASSERT_TRUE(choose_file("Save As", browsed));
  set_edit_text(form_, IDC_DUMP_PATH, work("no-such-folder\\dump.bin"));
  press_button(form_, IDC_DUMP);
  EXPECT_EQ("Failed to open selected file!", answer_message_box(pid()));
  ASSERT_TRUE(enabled(IDC_DUMP)) << "the dump was opened";

  set_edit_text(form_, IDC_DUMP_PATH, typed);
  press_button(form_, IDC_DUMP);
  ASSERT_TRUE(wait_until([&] { return !enabled(IDC_DUMP); }));
  reset_target();
  ASSERT_TRUE(wait_until([&] { return enabled(IDC_DUMP); }, kOperationLimit)) << s_korvo->console_text();
  EXPECT_TRUE(read_file(typed) == target_flash("flash-after-typed-dump.bin").substr(0, kDumpSize));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(browsed.c_str())) << "the browsed file was written";
  expect_no_message_box();
}

TEST_F(ZimForm, WholeImageUpgradeOf1MBBecomesTheTargetsFlash)
{
  std::string image = target_flash("flash-before-whole.bin");
  ASSERT_EQ(kImageSize, image.size());
  std::string changed = pattern(0x10000, 7);
  image.replace(0x40000, changed.size(), changed);
  std::string path = work("image.bin");
  write_file(path, image);

  press_button(form_, IDC_BROWSE_IMAGE);
  ASSERT_TRUE(choose_file("Open", path));
  EXPECT_EQ(path, text_of(item(IDC_IMAGE_PATH)));
  press_button(form_, IDC_START);
  ASSERT_TRUE(wait_until([&] { return !enabled(IDC_START) && !enabled(IDC_DUMP) && !enabled(IDC_CONNECT); }))
      << "Start disables Dump and Connect while the upgrade runs";
  reset_target();
  ASSERT_TRUE(wait_until([&] { return enabled(IDC_START); }, kOperationLimit)) << s_korvo->console_text();
  EXPECT_TRUE(target_flash("flash-after-whole.bin") == image) << s_korvo->console_text();
  EXPECT_TRUE(console_shows("Burning flash OK!")) << s_korvo->console_text();
  expect_no_message_box();
  EXPECT_FALSE(compressed_image_left());
}

// The box's own image carries its spreadsheet script packed: after zim has
// packed and sent an image in the same korvo, tailor still unpacks and parses
// that script. Past the script the workbook needs the spreadsheet program,
// which this session may lack.
TEST_F(ZimForm, TailorUnpacksTheImagesScriptAfterAnUpgrade)
{
  std::string image = target_flash("flash-before-tailor.bin");
  ASSERT_EQ(kImageSize, image.size());
  std::string path = work("tailor-image.bin");
  write_file(path, image);
  press_button(form_, IDC_BROWSE_IMAGE);
  ASSERT_TRUE(choose_file("Open", path));
  press_button(form_, IDC_START);
  ASSERT_TRUE(wait_until([&] { return !enabled(IDC_START); }));
  reset_target();
  ASSERT_TRUE(wait_until([&] { return enabled(IDC_START); }, kOperationLimit)) << s_korvo->console_text();
  ASSERT_TRUE(console_shows("Burning flash OK!")) << s_korvo->console_text();

  constexpr int kTailorImagePath = 2020;
  constexpr int kTailorAnalyse = 2018;
  constexpr int kTailorStart = 2044;
  constexpr int kTailorNameOfThirdBlock = 10000 + 2 * 10 + 3;
  HWND tailor = s_korvo->child_titled("TAILOR");
  ASSERT_NE(nullptr, tailor);
  SendMessageA(s_korvo->mdi_client(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(tailor), 0);
  HWND view = GetParent(find_descendant(tailor, kTailorImagePath));
  ASSERT_NE(nullptr, view);
  set_edit_text(view, kTailorImagePath, path);
  press_button(view, kTailorAnalyse);
  ASSERT_TRUE(wait_until([&] { return GetDlgItem(view, kTailorNameOfThirdBlock) != nullptr; }));
  ASSERT_EQ("toolcfg", text_of(GetDlgItem(view, kTailorNameOfThirdBlock)));
  press_button(view, kTailorStart);
  HWND next = wait_for([&] {
    HWND dialog = find_top_window(pid(), "#32770", "New Format");
    return dialog != nullptr ? dialog : find_message_box(pid());
  }, kOperationLimit);
  ASSERT_NE(nullptr, next);
  if (text_of(next) == "New Format") {
    press_button(next, IDCANCEL);
  } else {
    EXPECT_EQ("Couldn't start Excel and get Application object.", answer_message_box(pid()));
    EXPECT_EQ("Wrong binary file, can not create xls!", answer_message_box(pid()));
  }
}

TEST_F(ZimForm, TwoBlocksUpgradedFromTheBlockDialogThenReadBack)
{
  const std::string first = pattern(2000, 11);
  const std::string second = pattern(3000, 12);
  write_file(work("block-a.bin"), first);
  write_file(work("block-b.bin"), second);

  HWND blocks = open_blocks(false);
  ASSERT_NE(nullptr, blocks) << s_korvo->console_text();
  EXPECT_EQ("ZimBlock", text_of(GetDlgItem(blocks, IDC_BLOCK_GO)));
  ASSERT_NE(nullptr, GetDlgItem(blocks, 20102)) << "fewer than three blocks";
  std::string label = text_of(GetDlgItem(blocks, 20101));
  EXPECT_EQ(')', label.back());
  EXPECT_EQ('(', label[label.size() - 4]);
  press_button(blocks, 20301);
  ASSERT_TRUE(choose_file("Open", work("block-a.bin")));
  press_button(blocks, 20302);
  ASSERT_TRUE(choose_file("Open", work("block-b.bin")));
  EXPECT_EQ(work("block-b.bin"), text_of(GetDlgItem(blocks, 20202)));
  press_button(blocks, IDC_BLOCK_GO);
  // The engine ends block work through the Connect/Disconnect toggle.
  ASSERT_TRUE(wait_until([&] { return !IsWindow(blocks) && text_of(item(IDC_CONNECT)) == "Connect"; }, kOperationLimit))
      << s_korvo->console_text();
  EXPECT_TRUE(console_shows("Burning flash OK!")) << s_korvo->console_text();

  write_file(work("back-a.bin"), "");
  write_file(work("back-b.bin"), "");
  blocks = open_blocks(true);
  ASSERT_NE(nullptr, blocks) << s_korvo->console_text();
  EXPECT_EQ("ReadBlock", text_of(GetDlgItem(blocks, IDC_BLOCK_GO)));
  press_button(blocks, 20301);
  ASSERT_TRUE(choose_file("Open", work("back-a.bin")));
  press_button(blocks, 20302);
  ASSERT_TRUE(choose_file("Open", work("back-b.bin")));
  press_button(blocks, IDC_BLOCK_GO);
  ASSERT_TRUE(wait_until([&] { return !IsWindow(blocks) && text_of(item(IDC_CONNECT)) == "Connect"; }, kOperationLimit))
      << s_korvo->console_text();
  EXPECT_TRUE(read_file(work("back-a.bin")) == first);
  EXPECT_TRUE(read_file(work("back-b.bin")) == second);
}

TEST_F(ZimForm, BackClosesTheBlockDialogAndDisconnectEndsTheConnection)
{
  HWND blocks = open_blocks(false);
  ASSERT_NE(nullptr, blocks) << s_korvo->console_text();
  // Nothing chosen: the first button hands nothing over.
  press_button(blocks, IDC_BLOCK_GO);
  Sleep(300);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(blocks, IDC_BLOCK_BACK)));
  press_button(blocks, IDC_BLOCK_BACK);
  EXPECT_TRUE(wait_until([&] { return !IsWindow(blocks); }));
  EXPECT_EQ("Disconnect", text_of(item(IDC_CONNECT)));
  press_button(form_, IDC_CONNECT);
  EXPECT_TRUE(wait_until([&] { return text_of(item(IDC_CONNECT)) == "Connect"; }));
  EXPECT_TRUE(enabled(IDC_DUMP));
  EXPECT_TRUE(enabled(IDC_START));
  EXPECT_FALSE(enabled(IDC_UPGRADE_BLOCK));
}

// A whole-image upgrade with one fault armed at the target: each ends, with
// the flash either the new image or untouched, never reported burnt when it
// was not. A failed handshake or burn drops the engine back to idle and
// leaves the form's operation for the user's Exit.
struct FaultCase {
  const char* fault;
  const char* console;     // what the console shows of it
  const char* question;    // a message box asked on the way, answered Retry
  const char* failure;     // a message box that ends the upgrade
  bool burnt;
};

class ZimFormFaults : public ZimForm, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(ZimFormFaults, WholeImageUpgradeEndsWithTheFaultsOutcome)
{
  const FaultCase& fault = GetParam();
  std::string before = target_flash("flash-before-fault.bin");
  ASSERT_EQ(kImageSize, before.size());
  std::string image = before;
  std::string changed = pattern(0x8000, static_cast<unsigned>(std::string(fault.fault).size()));
  image.replace(0x20000, changed.size(), changed);
  write_file(work("fault-image.bin"), image);
  press_button(form_, IDC_BROWSE_IMAGE);
  ASSERT_TRUE(choose_file("Open", work("fault-image.bin")));
  ASSERT_EQ(0u, simulator(std::string("fault ") + fault.fault).find("ok"));
  press_button(form_, IDC_START);
  ASSERT_TRUE(wait_until([&] { return !enabled(IDC_START); }));
  reset_target();
  if (fault.question != nullptr) {
    EXPECT_EQ(fault.question, answer_message_box(pid(), IDRETRY, kOperationLimit));
  }
  if (fault.failure != nullptr) {
    EXPECT_EQ(fault.failure, answer_message_box(pid(), IDOK, kOperationLimit));
  }
  if (!fault.burnt) {
    // The engine has dropped the operation; the user ends it.
    ASSERT_TRUE(console_shows(fault.console, kOperationLimit)) << s_korvo->console_text();
    press_button(form_, IDC_EXIT);
  }
  ASSERT_TRUE(wait_until([&] { return enabled(IDC_START); }, kOperationLimit)) << s_korvo->console_text();
  std::string console = s_korvo->console_text();
  EXPECT_NE(std::string::npos, console.find(fault.console)) << console;
  EXPECT_EQ(fault.burnt, console.find("Burning flash OK!") != std::string::npos) << console;
  EXPECT_TRUE(target_flash("flash-after-fault.bin") == (fault.burnt ? image : before));
}

INSTANTIATE_TEST_SUITE_P(
    Target, ZimFormFaults,
    ::testing::Values(FaultCase{"packet-error", "Slave error, retransfer...!", nullptr, nullptr, true},
                      FaultCase{"packet-silent", "Burning flash OK!", "Connection error! retry or not?", nullptr, true},
                      FaultCase{"command-error", "Slave report Error!", nullptr,
                                "Handshake failed!Please check port and reset the STB!", false},
                      FaultCase{"no-end-byte", "Burning flash OK!", nullptr, nullptr, true},
                      FaultCase{"burn-error", "burning flash error!", nullptr, nullptr, false}));

// A settings file that lists no group leaves the view empty: it says why.
// portlink writes its own section alone into a settings file that is
// missing, so a missing file comes to the second case.
TEST(ZimSettings, AViewWithNoGroupListedSaysWhy)
{
  struct Case {
    const char* what;
    const char* settings;
  };
  const Case cases[] = {
      {"garbage", "\x01\xfe garbage\r\nno section here\r\n"},
      {"another plug-in's section only", "[COM connection]\r\nHighspeed_control_enable=1\r\n"},
      {"an empty list", "[ZIM]\r\nFunction_list=\r\n"},
  };
  const std::string dist = program_folder() + "..\\dist\\";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string folder = make_folder(environment("KORVO_TEST_WORK") + "\\no-function",
                                     {dist + "korvo.exe", dist + "portlink.dll", dist + "zim.dll"});
    write_file(folder + "korvo.ini", c.settings);
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(folder + "korvo.exe", folder));
    ASSERT_NE(nullptr, korvo.wait_for_main_window());
    HWND child = korvo.child_titled("ZIM");
    ASSERT_NE(nullptr, child);
    SendMessageA(korvo.mdi_client(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
    HWND form = GetDlgItem(child, kFormId);
    ASSERT_NE(nullptr, form);
    for (int id : {IDC_UPGRADE_GROUP, IDC_START, IDC_DUMP_GROUP, IDC_DUMP, IDC_BLOCK_GROUP, IDC_CONNECT}) {
      EXPECT_FALSE(IsWindowVisible(GetDlgItem(form, id))) << id;
    }
    HWND why = GetDlgItem(form, IDC_NO_FUNCTION);
    EXPECT_TRUE(IsWindowVisible(why));
    EXPECT_EQ("The settings file .\\korvo.ini lists no ZIM function: add Function_list=dump_flash,zim_all,zim_block "
              "to its [ZIM] section and start korvo again.",
              text_of(why));
    RedrawWindow(korvo.main_window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_TRUE(save_settled_screen(g_shot.substr(0, g_shot.rfind('.')) + "-no-function.bmp"));
    EXPECT_TRUE(korvo.close());
  }
}

// As a user starts korvo in a folder without korvo.ini: portlink, loaded
// first, makes the file, and the ZIM view still shows every group, then
// and at the next start, while portlink keeps its permission.
TEST(ZimSettings, AStartWithoutASettingsFileShowsEveryGroup)
{
  const std::string dist = program_folder() + "..\\dist\\";
  std::string folder = make_folder(environment("KORVO_TEST_WORK") + "\\no-settings",
                                   {dist + "korvo.exe", dist + "portlink.dll", dist + "zim.dll"});
  const std::string settings = folder + "korvo.ini";
  DeleteFileA(settings.c_str());
  for (const char* start : {"first start", "second start"}) {
    SCOPED_TRACE(start);
    KorvoProcess korvo;
    ASSERT_TRUE(korvo.start(folder + "korvo.exe", folder));
    ASSERT_NE(nullptr, korvo.wait_for_main_window());
    HWND child = korvo.child_titled("ZIM");
    ASSERT_NE(nullptr, child);
    SendMessageA(korvo.mdi_client(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
    HWND form = GetDlgItem(child, kFormId);
    ASSERT_NE(nullptr, form);
    for (int id : {IDC_UPGRADE_GROUP, IDC_START, IDC_DUMP_GROUP, IDC_DUMP, IDC_BLOCK_GROUP, IDC_CONNECT}) {
      EXPECT_TRUE(IsWindowVisible(GetDlgItem(form, id))) << id;
    }
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(form, IDC_NO_FUNCTION)));
    RedrawWindow(korvo.main_window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_TRUE(save_settled_screen(g_shot.substr(0, g_shot.rfind('.')) + "-no-settings.bmp"));
    EXPECT_TRUE(korvo.close());
    EXPECT_EQ(1u, GetPrivateProfileIntA("COM connection", "Highspeed_control_enable", 0, settings.c_str()))
        << "portlink's permission, as it makes the file";
  }
}

TEST_F(ZimForm, DumpPieceWithAWrongCheckValueIsReadAgain)
{
  std::string dump = work("crc-dump.bin");
  DeleteFileA(dump.c_str());
  press_button(form_, IDC_BROWSE_DUMP);
  ASSERT_TRUE(choose_file("Save As", dump));
  ASSERT_EQ(0u, simulator("fault reply-crc").find("ok"));
  press_button(form_, IDC_DUMP);
  ASSERT_TRUE(wait_until([&] { return !enabled(IDC_DUMP); }));
  reset_target();
  ASSERT_TRUE(wait_until([&] { return enabled(IDC_DUMP); }, kOperationLimit)) << s_korvo->console_text();
  EXPECT_TRUE(read_file(dump) == target_flash("flash-after-crc.bin").substr(0, kDumpSize));
}

// The target falls silent in the middle of the data: the user retries once,
// resets the box, which runs its application again, and gives up. The
// upgrade ends as failed, and nothing of it is left on the line for the box's
// console: the next command typed there runs.
TEST_F(ZimForm, TargetSilentMidTransferEndsTheUpgradeUnburnt)
{
  std::string before = target_flash("flash-before-silent.bin");
  write_file(work("silent-image.bin"), pattern(kImageSize, 99));
  press_button(form_, IDC_BROWSE_IMAGE);
  ASSERT_TRUE(choose_file("Open", work("silent-image.bin")));
  ASSERT_EQ(0u, simulator("fault packet-silent 2").find("ok"));
  press_button(form_, IDC_START);
  ASSERT_TRUE(wait_until([&] { return !enabled(IDC_START); }));
  reset_target();
  EXPECT_EQ("Connection error! retry or not?", answer_message_box(pid(), IDRETRY, kOperationLimit));
  ASSERT_NE(nullptr, wait_for([&] { return find_message_box(pid()); }, kOperationLimit));
  reset_target();
  ASSERT_TRUE(wait_until([] { return simulator("state").find("mode=console") != std::string::npos; },
                         kOperationLimit));
  EXPECT_EQ("Connection error! retry or not?", answer_message_box(pid(), IDCANCEL));
  ASSERT_TRUE(wait_until([&] { return enabled(IDC_START); }, kOperationLimit)) << s_korvo->console_text();
  EXPECT_TRUE(console_shows("Upgrade fail, Please start again!")) << s_korvo->console_text();
  EXPECT_EQ(std::string::npos, s_korvo->console_text().find("Burning flash OK!"));
  type_into_console("version\r");
  EXPECT_TRUE(console_shows("stbsim target application 1.0")) << s_korvo->console_text();
  EXPECT_EQ(std::string::npos, s_korvo->console_text().find("unknown command")) << s_korvo->console_text();
  EXPECT_TRUE(target_flash("flash-after-silent.bin") == before);
}

// The port is closed while the image goes out: the upgrade ends, nothing is
// burnt, and the port opens again for what follows.
TEST_F(ZimForm, PortClosedMidTransferEndsTheUpgradeUnburnt)
{
  // At the line's real rate the image takes long enough to go out that the
  // close lands in the middle of it, however slow the machine.
  struct PacedLine {
    PacedLine() { EXPECT_EQ(0u, simulator("pace 115200").find("ok")); }
    ~PacedLine() { simulator("pace off"); }
  } paced;
  std::string before = target_flash("flash-before-close.bin");
  write_file(work("close-image.bin"), pattern(kImageSize, 98));
  press_button(form_, IDC_BROWSE_IMAGE);
  ASSERT_TRUE(choose_file("Open", work("close-image.bin")));
  press_button(form_, IDC_START);
  ASSERT_TRUE(wait_until([&] { return !enabled(IDC_START); }));
  reset_target();
  ASSERT_TRUE(wait_until([&] { return text_of(item(IDC_UPGRADE_STATUS)).find("Transferring: 10") == 0; },
                         kOperationLimit))
      << s_korvo->console_text();
  HWND portlink = GetDlgItem(s_korvo->child_titled("COM connection"), kFormId);
  press_button(portlink, 3001);
  ASSERT_TRUE(wait_until([&] { return text_of(GetDlgItem(portlink, 3001)) == "Open"; }));
  // A close that lands while a packet goes out makes the connector report
  // the failed send; one that lands while zim waits for the packet's answer
  // has zim ask whether to retry. Every box that comes is dismissed until
  // the upgrade has ended.
  std::string boxes;
  ASSERT_TRUE(wait_until(
      [&] {
        if (find_message_box(pid()) != nullptr) {
          boxes += answer_message_box(pid(), IDCANCEL, 1000) + "|";
        }
        return enabled(IDC_START);
      },
      kOperationLimit))
      << boxes << s_korvo->console_text();
  EXPECT_TRUE(boxes.find("Send Data Fail!") != std::string::npos ||
              boxes.find("Connection error! retry or not?") != std::string::npos)
      << boxes;
  EXPECT_EQ(std::string::npos, s_korvo->console_text().find("Burning flash OK!"));
  EXPECT_FALSE(compressed_image_left());
  press_button(portlink, 3001);
  EXPECT_TRUE(wait_until([&] { return text_of(GetDlgItem(portlink, 3001)) == "Close"; }));
  EXPECT_TRUE(target_flash("flash-after-close.bin") == before);
}

}  // namespace

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  g_shot = shot_path(argc, argv, g_shot);
  return RUN_ALL_TESTS();
}

// As a user met it: the target's answer fails the handshake while the user
// clicks korvo's window; the worker's box must show above korvo, and Exit
// chosen while it waits ends korvo whole.
TEST_F(ZimForm, TheHandshakeFailedBoxStaysInSightAndExitStillEndsKorvo)
{
  write_file(work("handshake-image.bin"), pattern(kImageSize, 5));
  press_button(form_, IDC_BROWSE_IMAGE);
  ASSERT_TRUE(choose_file("Open", work("handshake-image.bin")));
  ASSERT_EQ(0u, simulator("fault command-error").find("ok"));
  press_button(form_, IDC_START);
  ASSERT_TRUE(wait_until([&] { return !enabled(IDC_START); }));
  reset_target();
  const HWND main = s_korvo->main_window();
  RECT main_rect;
  GetWindowRect(main, &main_rect);
  const POINT caption = {(main_rect.left + main_rect.right) / 2, main_rect.top + 10};
  // Clicks in korvo, too far apart to pair, while zim waits for the target
  // and as the box comes.
  HWND box = NULL;
  const DWORD start = GetTickCount();
  while (box == NULL && GetTickCount() - start < kOperationLimit) {
    ASSERT_TRUE(display_click(caption));
    wait_until([&] { return (box = find_message_box(pid())) != NULL; }, GetDoubleClickTime() + 200);
  }
  ASSERT_NE(nullptr, box);
  EXPECT_EQ("Handshake failed!Please check port and reset the STB!", message_box_text(box));
  // The box's text as the screen shows it in front: only there is it seen
  // when the display stacks the windows otherwise than the system lists
  // them, as Wine's does after a click, and a window manager may.
  const HWND text = GetDlgItem(box, 0xFFFF);
  ASSERT_NE(nullptr, text);
  RECT text_rect;
  GetWindowRect(text, &text_rect);
  // The user clicks the box to read it, then korvo.
  const POINT on_text = {(text_rect.left + text_rect.right) / 2, (text_rect.top + text_rect.bottom) / 2};
  ASSERT_TRUE(display_click(on_text));
  ASSERT_TRUE(wait_until([&] { return GetForegroundWindow() == box; }));
  const std::vector<DWORD> text_in_front = screen_once_settled(text_rect, [] { Sleep(250); }, kWaitLimit);
  ASSERT_TRUE(display_click(caption));
  // Time for a raise of korvo's window the click might bring, which no
  // state shows coming.
  Sleep(800);
  EXPECT_TRUE(save_settled_screen(g_shot.substr(0, g_shot.rfind('.')) + "-box-after-click.bmp"));
  RECT box_rect;
  GetWindowRect(box, &box_rect);
  const POINT middle = {(box_rect.left + box_rect.right) / 2, (box_rect.top + box_rect.bottom) / 2};
  EXPECT_EQ(box, GetAncestor(WindowFromPoint(middle), GA_ROOT)) << "the box shows above korvo";
  EXPECT_TRUE(text_in_front == screen_once_settled(text_rect, [] { Sleep(250); }, kWaitLimit))
      << "the screen still shows the box's text";

  PostMessage(main, WM_COMMAND, kExitCommand, 0);
  EXPECT_TRUE(wait_until([&] { return !s_korvo->running(); }, kOperationLimit)) << "Exit ends korvo with the box open";
}
