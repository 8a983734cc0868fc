// korvo.exe with portlink.dll and the bus probe in its folder, against the
// simulated set-top box (portlink_korvo_check.sh serves the ports):
// KORVO_TEST_PORT is the served port, KORVO_TEST_MISSING_PORT a port that is
// listed but has no device, KORVO_TEST_SIM_LOG the simulator's log and
// KORVO_TEST_SIM_CONTROL the simulator's TCP control port. The tests run in
// their order, on one korvo, as a user's session would.
#include "CPortlink.h"
#include "ComConnector.h"
#include "KorvoProcess.h"
#include "PortlinkResources.h"
#include "ScreenPicture.h"
#include "SimulatorControl.h"
#include "SimulatorLog.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace windriver;

constexpr char kKorvoExe[] = "..\\dist\\korvo.exe";
constexpr char kProbeClass[] = "KORVO::BusProbe";
constexpr int kFormId = 0xE900;
constexpr int kHighSpeedWait = 10000;
// Poked at the start of target RAM and read back through "memcopy".
constexpr char kRamHex[] = "c0ffee00112233445566778899aabbcc";

std::string g_shot = "portlink-korvo.bmp";
// Told by the target and looked for in the daily log, which keeps earlier runs.
const std::string kMarker = "portlink in korvo " + std::to_string(GetTickCount());

std::string environment(const char* name)
{
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string without_returns(std::string text)
{
  std::string kept;
  for (char c : text) {
    if (c != '\r') {
      kept += c;
    }
  }
  return kept;
}

std::vector<std::string> lines_of(const std::string& text)
{
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  return lines;
}

std::string today_log_name()
{
  SYSTEMTIME now;
  GetLocalTime(&now);
  char name[32];
  std::snprintf(name, sizeof name, "SLog_%04u%02u%02u.txt", now.wYear, now.wMonth, now.wDay);
  return name;
}

class PortlinkKorvoTest : public ::testing::Test {
protected:
  static void SetUpTestSuite()
  {
    folder_ = make_folder(program_folder() + "portlink-korvo",
                          {program_folder() + "..\\dist\\portlink.dll",
                           program_folder() + "korvo-plugins\\portlink_bus_probe.dll"});
    korvo_ = new KorvoProcess;
    if (korvo_->start(kKorvoExe, folder_)) {
      korvo_->wait_for_main_window();
    }
    simulator_ = new SimulatorControl(std::atoi(environment("KORVO_TEST_SIM_CONTROL").c_str()));
  }

  static void TearDownTestSuite()
  {
    delete korvo_;
    korvo_ = nullptr;
    delete simulator_;
    simulator_ = nullptr;
  }

  void SetUp() override
  {
    ASSERT_NE(nullptr, korvo_->main_window()) << "korvo.exe did not start";
    form_ = wait_for([] { return GetDlgItem(korvo_->child_titled("COM connection"), kFormId); });
    ASSERT_NE(nullptr, form_) << "no connection window";
    probe_ = FindWindowA(kProbeClass, nullptr);
    ASSERT_NE(nullptr, probe_) << "the bus probe is not loaded";
  }

  HWND control(int id) const { return GetDlgItem(form_, id); }

  std::vector<std::string> combo_items(int id) const
  {
    std::vector<std::string> items;
    HWND combo = control(id);
    int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      // Wide: Wine hands a combo's item to another process as it is stored.
      wchar_t text[256] = L"";
      SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
      items.push_back(std::string(text, text + wcslen(text)));
    }
    return items;
  }

  std::vector<std::string> listed_ports() const { return combo_items(IDC_PORTS); }

  std::string combo_selection(int id) const
  {
    std::vector<std::string> items = combo_items(id);
    std::size_t selected = static_cast<std::size_t>(SendMessageA(control(id), CB_GETCURSEL, 0, 0));
    return selected < items.size() ? items[selected] : "";
  }

  int port_index(const std::string& name) const
  {
    std::vector<std::string> names = listed_ports();
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i].find(name) != std::string::npos) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

  // As a user's choice in the list: posted, since a failure shows a
  // message box before the view returns.
  void choose_port(int index) const
  {
    SendMessageA(control(IDC_PORTS), CB_SETCURSEL, index, 0);
    PostMessageA(form_, WM_COMMAND, MAKEWPARAM(IDC_PORTS, CBN_SELCHANGE), reinterpret_cast<LPARAM>(control(IDC_PORTS)));
  }

  void click_open_close() const { press_button(form_, IDC_OPEN_CLOSE); }

  bool button_reads(const std::string& text) const
  {
    return wait_until([&] { return text_of(control(IDC_OPEN_CLOSE)) == text; });
  }

  // The console drops a key typed while the connector still sends the one
  // before: each key waits for the connector, as a typist's pace would.
  // A carriage return is the Enter key, pressed as a user would.
  void type(const std::string& keys) const
  {
    for (char key : keys) {
      wait_until([this] { return probe("busy") == 0; });
      if (key == '\r') {
        // Posted, as the key arrives; its line end shows it was taken.
        std::size_t line_ends = line_end_count();
        PostMessageA(korvo_->console(), WM_KEYDOWN, VK_RETURN, 0x001C0001);
        wait_until([&] { return line_end_count() > line_ends; });
        continue;
      }
      DWORD_PTR result = 0;
      SendMessageTimeoutA(korvo_->console(), WM_CHAR, static_cast<unsigned char>(key), 1, SMTO_NORMAL, 5000, &result);
    }
  }

  // A command line as a user enters it: Enter only once the target's echo
  // of the line shows, since Enter's line end is shown at once.
  void type_line(const std::string& line) const
  {
    type(line);
    wait_until([&] {
      std::string text = without_returns(korvo_->console_text());
      return text.size() >= line.size() && text.compare(text.size() - line.size(), line.size(), line) == 0;
    });
    type("\r");
  }

  std::size_t line_end_count() const
  {
    std::string text = korvo_->console_text();
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  }

  bool console_shows(const std::string& text) const
  {
    return wait_until([&] { return without_returns(korvo_->console_text()).find(text) != std::string::npos; });
  }

  // The probe's answer to a command; -2 when korvo did not answer in time.
  int probe(const std::string& command, UINT limit = 5000) const
  {
    COPYDATASTRUCT data = {0, static_cast<DWORD>(command.size()), const_cast<char*>(command.data())};
    DWORD_PTR result = 0;
    if (SendMessageTimeoutA(probe_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, limit, &result) ==
        0) {
      return -2;
    }
    return static_cast<int>(result);
  }

  std::vector<std::string> probe_events() const { return lines_of(read_file(folder_ + "bus-probe.events")); }

  // Waits for an event line of the probe that begins with the prefix.
  std::string probe_event(const std::string& prefix, std::size_t after = 0) const
  {
    std::string found;
    wait_until([&] {
      std::vector<std::string> events = probe_events();
      for (std::size_t i = after; i < events.size(); ++i) {
        if (events[i].compare(0, prefix.size(), prefix) == 0) {
          found = events[i];
          return true;
        }
      }
      return false;
    });
    return found;
  }

  bool korvo_answers() const
  {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(korvo_->main_window(), WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result) != 0;
  }

  static std::string folder_;
  static KorvoProcess* korvo_;
  static SimulatorControl* simulator_;
  HWND form_ = NULL;
  HWND probe_ = NULL;
};

std::string PortlinkKorvoTest::folder_;
KorvoProcess* PortlinkKorvoTest::korvo_ = nullptr;
SimulatorControl* PortlinkKorvoTest::simulator_ = nullptr;

TEST_F(PortlinkKorvoTest, BothPortsAreListedAndAPortWithoutDeviceFailsToOpen)
{
  ASSERT_GE(port_index(environment("KORVO_TEST_PORT")), 0)
      << testing::PrintToString(listed_ports()) << " in " << text_of(GetParent(form_));
  int missing = port_index(environment("KORVO_TEST_MISSING_PORT"));
  ASSERT_GE(missing, 0);
  choose_port(missing);
  EXPECT_EQ(kOpenPortFailedText, answer_message_box(korvo_->process_id()));
  EXPECT_EQ(kOpenText, text_of(control(IDC_OPEN_CLOSE)));
  EXPECT_TRUE(IsWindowEnabled(control(IDC_PORTS)));
}

TEST_F(PortlinkKorvoTest, APortHeldByAnotherProgramFailsToOpen)
{
  std::string device = "\\\\.\\" + environment("KORVO_TEST_PORT");
  HANDLE held = CreateFileA(device.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(INVALID_HANDLE_VALUE, held);
  choose_port(port_index(environment("KORVO_TEST_PORT")));
  // Either the open fails with its message, or the port opens: a message
  // that a loaded machine shows late would otherwise stay up, modal, over
  // every later test.
  std::string shown;
  ASSERT_TRUE(wait_until([&] {
    shown = answer_message_box(korvo_->process_id(), IDOK, 100);
    return shown != "<no message box>" || text_of(control(IDC_OPEN_CLOSE)) == kCloseText;
  }));
  if (shown == "<no message box>") {
    // Wine does not keep a second opener out; nothing to see then.
    CloseHandle(held);
    click_open_close();
    ASSERT_TRUE(button_reads(kOpenText));
    GTEST_SKIP() << "this Wine lets two programs open one serial port";
  }
  CloseHandle(held);
  EXPECT_EQ(kOpenPortFailedText, shown);
  EXPECT_EQ(kOpenText, text_of(control(IDC_OPEN_CLOSE)));
}

// By hand, as a user does it: the list dropped and the port clicked in it.
// Choosing opens the port, so the button then reads "Close", and one click
// on it closes the port.
TEST_F(PortlinkKorvoTest, APortChosenWithTheMouseOpensAndOneClickClosesIt)
{
  int served = port_index(environment("KORVO_TEST_PORT"));
  ASSERT_GE(served, 0);
  ASSERT_TRUE(button_reads(kOpenText));
  HWND ports = control(IDC_PORTS);
  RECT box;
  GetClientRect(ports, &box);
  // A click that only brought korvo to the front drops nothing: a user
  // clicks the arrow again.
  auto dropped_list = [this] { return find_top_window(korvo_->process_id(), "ComboLBox"); };
  HWND list = nullptr;
  for (int attempt = 0; attempt < 2 && list == nullptr; ++attempt) {
    ASSERT_TRUE(click(ports, {box.right - 6, box.bottom / 2}));
    list = wait_for(dropped_list, 3000);
  }
  ASSERT_NE(nullptr, list) << "the list did not drop";
  RECT item;
  ASSERT_NE(LB_ERR, SendMessageA(list, LB_GETITEMRECT, served, reinterpret_cast<LPARAM>(&item)));
  const POINT on_item = {item.left + 8, (item.top + item.bottom) / 2};
  // The dropped list's highlight follows the pointer, and a release left
  // over from the drop lands above the list: rest on the port until the
  // highlight has stayed there, as a user's eye would, then click.
  POINT on_screen = on_item;
  ClientToScreen(list, &on_screen);
  send_mouse(0, on_screen);
  int steady = 0;
  ASSERT_TRUE(wait_until([&] {
    steady = SendMessageA(list, LB_GETCURSEL, 0, 0) == served ? steady + 1 : 0;
    return steady >= 3;
  }));
  ASSERT_TRUE(click(list, on_item));
  ASSERT_TRUE(button_reads(kCloseText)) << answer_message_box(korvo_->process_id(), IDOK, 100);
  EXPECT_EQ(served, static_cast<int>(SendMessageA(ports, CB_GETCURSEL, 0, 0)));
  EXPECT_FALSE(IsWindowEnabled(ports));

  HWND open_close = control(IDC_OPEN_CLOSE);
  GetClientRect(open_close, &box);
  ASSERT_TRUE(click(open_close, {box.right / 2, box.bottom / 2}));
  EXPECT_TRUE(button_reads(kOpenText));
  EXPECT_TRUE(IsWindowEnabled(ports));
}

TEST_F(PortlinkKorvoTest, ThePortOpensAt115200)
{
  choose_port(port_index(environment("KORVO_TEST_PORT")));
  ASSERT_TRUE(button_reads(kCloseText)) << answer_message_box(korvo_->process_id(), IDOK, 100);
  EXPECT_EQ("115200", combo_selection(IDC_BAUDS));
  EXPECT_FALSE(IsWindowEnabled(control(IDC_PORTS)));
  EXPECT_FALSE(IsWindowEnabled(control(IDC_BAUDS)));
  EXPECT_EQ("ok 115200", simulator_->command("line-rate"));
}

TEST_F(PortlinkKorvoTest, OpeningThePortAgainWhileItIsOpenFailsAndKeepsItOpen)
{
  // The lists are disabled while the port is open; another program can
  // still send the choice.
  PostMessageA(form_, WM_COMMAND, MAKEWPARAM(IDC_BAUDS, CBN_SELCHANGE), reinterpret_cast<LPARAM>(control(IDC_BAUDS)));
  EXPECT_EQ(kOpenPortFailedText, answer_message_box(korvo_->process_id()));
  EXPECT_EQ(kCloseText, text_of(control(IDC_OPEN_CLOSE)));
  EXPECT_TRUE(korvo_answers());
}

// A second korvo started beside the first is refused the port the first
// holds open, as Windows refuses it: two korvos on one line would split the
// box's bytes between them.
TEST_F(PortlinkKorvoTest, ASecondKorvoIsRefusedThePortTheFirstHolds)
{
  ASSERT_EQ(kCloseText, text_of(control(IDC_OPEN_CLOSE)));
  KorvoProcess second;
  ASSERT_TRUE(second.start(kKorvoExe, make_folder(program_folder() + "portlink-korvo-second",
                                                  {program_folder() + "..\\dist\\portlink.dll"})));
  ASSERT_NE(nullptr, second.wait_for_main_window());
  HWND form = wait_for([&] { return GetDlgItem(second.child_titled("COM connection"), kFormId); });
  ASSERT_NE(nullptr, form);
  HWND ports = GetDlgItem(form, IDC_PORTS);
  SendMessageA(ports, CB_SETCURSEL, port_index(environment("KORVO_TEST_PORT")), 0);
  PostMessageA(form, WM_COMMAND, MAKEWPARAM(IDC_PORTS, CBN_SELCHANGE), reinterpret_cast<LPARAM>(ports));
  EXPECT_EQ(kOpenPortFailedText, answer_message_box(second.process_id()));
  EXPECT_EQ(kOpenText, text_of(GetDlgItem(form, IDC_OPEN_CLOSE)));
  EXPECT_TRUE(second.close());
  EXPECT_EQ(kCloseText, text_of(control(IDC_OPEN_CLOSE))) << "the first keeps the port";
}

TEST_F(PortlinkKorvoTest, TypedKeysReachTheTargetOneByteEachAndAreNotEchoedLocally)
{
  ASSERT_EQ("ok", simulator_->command("keys-echo off"));
  std::size_t events_before = probe_events().size();
  std::string received_before = SimulatorLog::received();
  const std::string keys = "zq7";
  type(keys);
  ASSERT_TRUE(wait_until([&] { return SimulatorLog::received() == received_before + keys; }))
      << SimulatorLog::received().substr(received_before.size());
  // Each key is a send of its own, one byte long: its final progress is 1.
  // The last one's progress may reach the probe just after its byte left.
  wait_until([&] { return probe_events().size() >= events_before + keys.size(); });
  std::vector<std::string> events = probe_events();
  EXPECT_EQ((std::vector<std::string>{"18 4 1", "18 4 1", "18 4 1"}),
            std::vector<std::string>(events.begin() + events_before, events.end()));
  Sleep(500);
  EXPECT_EQ(std::string::npos, korvo_->console_text().find(keys));

  ASSERT_EQ("ok", simulator_->command("keys-echo on"));
  type("\r");
  EXPECT_TRUE(console_shows("unknown command: zq7"));
}

TEST_F(PortlinkKorvoTest, TheTargetsOutputAndItsEchoAppearInTheConsole)
{
  ASSERT_EQ("ok", simulator_->command("say " + kMarker));
  EXPECT_TRUE(console_shows(kMarker));
  // Enter's line end is shown at once, and the target's echo of Enter ends
  // the line once more, as a box's shell does.
  type_line("echo typed in korvo");
  EXPECT_TRUE(console_shows("echo typed in korvo\n\ntyped in korvo\nstb> ")) << korvo_->console_text();
}

TEST_F(PortlinkKorvoTest, TheHandshakeSendsThePayloadAfterTheAcknowledge)
{
  const std::string payload = "handshake in korvo";
  std::size_t after = probe_events().size();
  ASSERT_EQ(1, probe("send 1 " + payload));
  EXPECT_EQ("18 4 " + std::to_string(payload.size()), probe_event("18 4 " + std::to_string(payload.size()), after));
  EXPECT_TRUE(wait_until([&] {
    return SimulatorLog::contains("handshake type 1 for " + std::to_string(payload.size()) + " bytes") &&
           SimulatorLog::contains("handshake type 1 payload: 68616e647368616b6520696e206b6f72766f");
  }));
}

TEST_F(PortlinkKorvoTest, AFramedRequestGetsItsReplyOnTheBus)
{
  std::size_t after = probe_events().size();
  ASSERT_EQ(1, probe("send 4 ping-4"));
  EXPECT_EQ("4 6 70696e672d34", probe_event("4 ", after));
  EXPECT_TRUE(SimulatorLog::contains("request type 4, 6 payload bytes"));
}

TEST_F(PortlinkKorvoTest, TheHighSpeedSwitchSendsItsPacketAndChangesTheRate)
{
  ASSERT_EQ(1, probe("high-speed 1", kHighSpeedWait));
  EXPECT_TRUE(wait_until([] { return SimulatorLog::contains("high-speed switch: divisor 16"); }));
  EXPECT_TRUE(SimulatorLog::contains("rx 04 00 00 00 00 00 00 41 10 00 00 00"));
  EXPECT_EQ("ok 230400", simulator_->command("line-rate"));

  ASSERT_EQ(1, probe("high-speed 0", kHighSpeedWait));
  EXPECT_EQ("ok 115200", simulator_->command("line-rate"));
  type_line("echo back at 115200");
  EXPECT_TRUE(console_shows("\nback at 115200\n"));
}

TEST_F(PortlinkKorvoTest, AMemoryReadThroughMemcopyComesBackChecked)
{
  ASSERT_EQ("ok", simulator_->command(std::string("poke 0x80000000 ") + kRamHex));
  std::size_t after = probe_events().size();
  ASSERT_EQ(1, probe("read 80000000 16"));
  EXPECT_EQ(std::string("23 16 ") + kRamHex, probe_event("23 ", after));
}

TEST_F(PortlinkKorvoTest, EachOsStateQueryIsFormattedInTheConsole)
{
  struct Query {
    int type;
    std::vector<std::string> shown;
  };
  const Query queries[] = {
      {7,
       {"ap_id  name    used    full    in    out   depth   msg_pool_cur", "\n0      idle      1 ",
        "\n6      upgrade      1 ", "msgq info of ap 0", "msgq info of ap 6", "common msg addr: 0x80011000",
        "attached buffer info:",
        "ref addr: 0x80013000, atom size: 64, depth: 16, in: 3, out: 1, start addr: 0x80014000"}},
      {8, {"ticks  S/R  msgq_id   cur_task_prio  qleft  qin_i  qout_i  b_in  b_out  is_brd  is_ext"}},
      {9, {"struct size: 18\ntask num: 7\n", "name[idle] status[RDY](0)", "name[upgra] status[DLY](2)"}},
      {10, {"system up ", "  upgrade  prio 30"}},
      {11, {"stack[0]: start[0x80300000], size[2048], used[", "stack[6]: start[0x8030f800], size[8192]"}},
      {12, {"bss_start: 0x80020000\nbss_end: 0x80048000\nheap_start: 0x80048000\nheap_size: 0x200000",
            "sys_partition info: total alloc[", "alloc[0]: start[0x80248000], size[0x800]"}},
  };
  for (const Query& query : queries) {
    SendMessageA(korvo_->console(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    std::size_t after = probe_events().size();
    ASSERT_EQ(1, probe("os " + std::to_string(query.type) + " 0")) << query.type;
    EXPECT_NE("", probe_event("21 ", after)) << query.type;
    for (const std::string& text : query.shown) {
      EXPECT_TRUE(console_shows(text)) << query.type << ": " << text << "\n" << korvo_->console_text();
    }
  }
  type_line("echo os state shown");
  ASSERT_TRUE(console_shows("\nos state shown\n"));
  EXPECT_TRUE(save_screen(g_shot));
}

TEST_F(PortlinkKorvoTest, ASilentTargetLeavesTheReadOpenAndKorvoAnswering)
{
  ASSERT_EQ("ok", simulator_->command("fault reply-silent"));
  std::size_t after = probe_events().size();
  ASSERT_EQ(1, probe("read 80000000 16"));
  Sleep(1500);
  std::vector<std::string> events = probe_events();
  for (std::size_t i = after; i < events.size(); ++i) {
    EXPECT_NE(0u, events[i].compare(0, 3, "23 ")) << events[i];
  }
  EXPECT_TRUE(korvo_answers());
  // memcopy waits for its reply, and says so by refusing another read.
  EXPECT_EQ(0, probe("read 80000000 16"));
  type_line("echo still typing");
  EXPECT_TRUE(console_shows("\nstill typing\n"));
  ASSERT_EQ(1, probe("reset"));

  after = probe_events().size();
  ASSERT_EQ(1, probe("read 80000000 16"));
  EXPECT_EQ(std::string("23 16 ") + kRamHex, probe_event("23 ", after));
}

TEST_F(PortlinkKorvoTest, GarbageAndAWrongCheckValueLeaveTheLinkWorking)
{
  ASSERT_EQ("ok", simulator_->command("garbage 3000"));
  Sleep(500);
  EXPECT_TRUE(korvo_answers());
  ASSERT_EQ("ok", simulator_->command("fault reply-crc"));
  std::size_t after = probe_events().size();
  ASSERT_EQ(1, probe("read 80000000 16"));
  EXPECT_EQ("22 0", probe_event("22 ", after));
  after = probe_events().size();
  ASSERT_EQ(1, probe("read 80000000 16"));
  EXPECT_EQ(std::string("23 16 ") + kRamHex, probe_event("23 ", after));
}

TEST_F(PortlinkKorvoTest, ATargetThatHangsUpMidReplyIsReportedOnTheNextKey)
{
  ASSERT_EQ("ok", simulator_->command("fault reply-cut"));
  ASSERT_EQ(1, probe("read 80000000 16"));
  ASSERT_TRUE(wait_until([] { return SimulatorLog::contains("the target hangs up the line"); }));
  Sleep(500);
  EXPECT_TRUE(korvo_answers());
  type("x");
  EXPECT_EQ(kSendDataFailText, answer_message_box(korvo_->process_id()));
  EXPECT_TRUE(korvo_answers());
  EXPECT_EQ(1, probe("reset"));
}

TEST_F(PortlinkKorvoTest, CloseReleasesThePortAndTheDailyLogHoldsTheTargetsOutput)
{
  click_open_close();
  ASSERT_TRUE(button_reads(kOpenText));
  EXPECT_TRUE(IsWindowEnabled(control(IDC_PORTS)));
  EXPECT_TRUE(IsWindowEnabled(control(IDC_BAUDS)));
  // The log is flushed when korvo ends.
  ASSERT_TRUE(korvo_->close());
  std::string log = read_file(program_folder() + "..\\dist\\" + today_log_name());
  EXPECT_NE(std::string::npos, log.find(kMarker));
  EXPECT_NE(std::string::npos, log.find("typed in korvo\r\r\n"));
  EXPECT_NE(std::string::npos, log.find("ap_id  name    used"));
}

}  // namespace

int main(int argc, char** argv)
{
  ::testing::InitGoogleTest(&argc, argv);
  g_shot = shot_path(argc, argv, g_shot);
  return RUN_ALL_TESTS();
}
