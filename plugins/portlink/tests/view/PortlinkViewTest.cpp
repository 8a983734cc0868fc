// portlink.dll in a host of its own, against the simulated set-top box on a
// COM port (portlink_view_check.sh serves it): KORVO_TEST_PORT names the
// port, KORVO_TEST_SIM_LOG the simulator's log, KORVO_TEST_SHOT the
// picture.
// Each suite needs a process of its own: the plug-in makes one view.
#include "CPortlink.h"
#include "MessagePump.h"
#include "ConnectionSettings.h"
#include "PortlinkResources.h"
#include "ScreenPicture.h"
#include "ViewHost.h"
#include "BusMessage.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <fstream>
#include <future>
#include <memory>
#include <sstream>

namespace {

constexpr char kBaudDialogTitle[] = "User Baudrate seting";
constexpr char kRangeMessage[] = "Please enter a whole number from 9600 to 2048000.";
constexpr int kHighSpeedControls[] = {IDC_HIGH_BAUD_LABEL, IDC_HIGH_BAUDS, IDC_USER_BAUD, IDC_HIGH_SPEED_CHECK};

// An unset variable gives an empty string, because a std::string must not be built from a null
// pointer.
std::string environment(const char* name)
{
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The bytes the simulator logged as received ("rx 68 65 ..." lines).
std::string received_by_target()
{
  // The file is opened again on each call, so a caller that polls sees the lines added since its
  // last look.
  std::ifstream log(environment("KORVO_TEST_SIM_LOG"));
  std::string line;
  std::string bytes;
  while (std::getline(log, line)) {
    std::istringstream words(line);
    std::string time;
    std::string direction;
    words >> time >> direction;
    std::string hex;
    // The direction is tested first, so lines of another direction add nothing. Reading stops at
    // the first word that is not two characters long.
    while (direction == "rx" && words >> hex && hex.size() == 2) {
      bytes += static_cast<char>(std::stoi(hex, nullptr, 16));
    }
  }
  return bytes;
}

// Waits for a message box over the dialog, presses its OK button and
// returns its text; "" when none appears.
std::string press_ok_on_box_over(HWND dialog)
{
  // Each round sleeps 10 ms, so the search gives up after about 20 seconds.
  for (int poll = 0; poll < 2000; ++poll) {
    for (HWND box = FindWindowExA(NULL, NULL, "#32770", NULL); box != NULL;
         box = FindWindowExA(NULL, box, "#32770", NULL)) {
      // Every standard dialog has the class "#32770", also those of other programs. The owner
      // tells the wanted message box from them and from the dialog itself.
      if (box != dialog && IsWindowVisible(box) && GetWindow(box, GW_OWNER) == dialog) {
        // The text has to be read before OK is posted, since the box and its controls are
        // destroyed by the answer.
        std::string text = ViewHost::text_of(GetDlgItem(box, 0xFFFF));
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        // Returning only once the box is gone lets the caller go on with the dialog beneath it.
        // This wait uses up the same count of polls as the search.
        while (IsWindow(box) && poll++ < 2000) {
          Sleep(10);
        }
        return text;
      }
    }
    Sleep(10);
  }
  return "";
}

// The host is static and serves all tests of a suite, so what one test changes is still there for
// the next. The tests that choose a port therefore close it again before they end.
class PortlinkView : public ::testing::Test {
protected:
  static void SetUpTestSuite()
  {
    // With an empty text the host writes no settings file, which is the starting point that the
    // test of the created file needs.
    host_ = std::make_unique<ViewHost>("");
    started_ = host_->start();
  }
  // The derived fixture inherits this function, so the one static host is destroyed after either
  // suite.
  static void TearDownTestSuite() { host_.reset(); }

  void SetUp() override
  {
    // This check must come first: after a failed start the host may have no child window, and
    // control() reaches the view through that child. A failed assertion here also keeps the test
    // body from running.
    ASSERT_TRUE(started_) << "the host could not start portlink.dll";
    ASSERT_TRUE(windriver::pump_until([] { return !ViewHost::combo_items(host_->control(IDC_PORTS)).empty(); }))
        << "the initial update listed no port";
  }

  // Gives the index that choose() expects: the first list item with the port's name anywhere in
  // it, or -1 when there is none.
  static int test_port_index()
  {
    std::vector<std::string> items = ViewHost::combo_items(host_->control(IDC_PORTS));
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].find(environment("KORVO_TEST_PORT")) != std::string::npos) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

  static std::unique_ptr<ViewHost> host_;
  static bool started_;
};

std::unique_ptr<ViewHost> PortlinkView::host_;
bool PortlinkView::started_ = false;

TEST_F(PortlinkView, TheInitialUpdateListsThePortAndTheRates)
{
  EXPECT_GE(test_port_index(), 0) << environment("KORVO_TEST_PORT") << " is not listed";
  std::vector<std::string> bauds = ViewHost::combo_items(host_->control(IDC_BAUDS));
  EXPECT_EQ(ConnectionSettings::baud_texts(), bauds);
  EXPECT_EQ("115200", ViewHost::combo_selection(host_->control(IDC_BAUDS)));
  EXPECT_EQ(kOpenText, ViewHost::text_of(host_->control(IDC_OPEN_CLOSE)));
  // A plain child: no border (the scroll view may add its bars afterwards).
  LONG style = GetWindowLong(host_->view(), GWL_STYLE);
  // The mask keeps only the bits in question, so equality demands that the child and visible bits
  // are set and that the border and caption bits are clear.
  EXPECT_EQ(static_cast<LONG>(WS_CHILD | WS_VISIBLE), style & (WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CAPTION));
  EXPECT_NE(0, GetWindowLong(host_->view(), GWL_EXSTYLE) & WS_EX_STATICEDGE);
  EXPECT_EQ(0, GetWindowLong(host_->view(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

TEST_F(PortlinkView, AMissingSettingsFileIsCreatedWithHighSpeedAllowed)
{
  std::string settings = host_->settings_text();
  EXPECT_NE(std::string::npos, settings.find("[COM connection]")) << settings;
  EXPECT_NE(std::string::npos, settings.find("Highspeed_control_enable=1")) << settings;
}

TEST_F(PortlinkView, ASecondInitCreatesNothing)
{
  HWND view = host_->view();
  // The second call has to report success like the first, and the unchanged window handle shows
  // that the view was not replaced.
  EXPECT_EQ(1, host_->call_init_again());
  EXPECT_EQ(view, host_->view());
}

TEST_F(PortlinkView, OpenConnectsTypedBytesReachTheTargetAndCloseDisconnects)
{
  int index = test_port_index();
  ASSERT_GE(index, 0);
  host_->choose(IDC_PORTS, index);
  // Choosing the port opens it.
  ASSERT_EQ(1, host_->ask_connector(BUS_QUERY_OPEN));
  EXPECT_EQ(kCloseText, ViewHost::text_of(host_->control(IDC_OPEN_CLOSE)));
  EXPECT_FALSE(IsWindowEnabled(host_->control(IDC_PORTS)));
  EXPECT_FALSE(IsWindowEnabled(host_->control(IDC_BAUDS)));

  // Text recorded while the port was opening is dropped, so the search below can match only what
  // came afterwards.
  host_->recorder().clear();
  const std::string typed = "echo portlink view\r";
  for (char byte : typed) {
    ASSERT_TRUE(host_->type_byte(byte));
  }
  // The line break before the words matters: in the echo of the typed command a space stands
  // there, so only the target's answer on a line of its own matches.
  EXPECT_TRUE(windriver::pump_until([] {
    return host_->recorder().bytes_of(BUS_TEXT).find("\r\nportlink view\r\n") != std::string::npos;
  })) << host_->recorder().bytes_of(BUS_TEXT);
  EXPECT_TRUE(windriver::pump_until([&] { return received_by_target().find(typed) != std::string::npos; }))
      << received_by_target();

  // Waiting messages, repaints among them, are handled before the picture is taken.
  windriver::pump();
  EXPECT_TRUE(windriver::save_screen(environment("KORVO_TEST_SHOT")));

  host_->click(IDC_OPEN_CLOSE);
  EXPECT_EQ(0, host_->ask_connector(BUS_QUERY_OPEN));
  EXPECT_EQ(kOpenText, ViewHost::text_of(host_->control(IDC_OPEN_CLOSE)));
  EXPECT_TRUE(IsWindowEnabled(host_->control(IDC_PORTS)));
  EXPECT_TRUE(IsWindowEnabled(host_->control(IDC_BAUDS)));
}

TEST_F(PortlinkView, ChoosingABaudOpensThePortAtThatRate)
{
  int index = test_port_index();
  ASSERT_GE(index, 0);
  host_->choose(IDC_PORTS, index);
  // Choosing the port has opened it, so this click closes it. The rate is then chosen with a port
  // selected but not open, and the choice alone must open it.
  host_->click(IDC_OPEN_CLOSE);
  ASSERT_EQ(0, host_->ask_connector(BUS_QUERY_OPEN));

  // The index counts from 0, and the selection check below pins this entry to "57600".
  host_->choose(IDC_BAUDS, 11);
  EXPECT_EQ(1, host_->ask_connector(BUS_QUERY_OPEN));
  EXPECT_EQ("57600", ViewHost::combo_selection(host_->control(IDC_BAUDS)));
  host_->click(IDC_OPEN_CLOSE);
  EXPECT_EQ(0, host_->ask_connector(BUS_QUERY_OPEN));
}

TEST_F(PortlinkView, TheBaudDialogRefusesARateOutOfRangeAndAddsANewOne)
{
  struct Outcome {
    std::string initial;
    std::string message;
    bool stayed_open;
  };
  // The click further down does not return while the modal dialog is up, so a second thread has to
  // be running beforehand to answer it. It passes its findings back in an Outcome, and the test's
  // own thread checks them.
  std::future<Outcome> answered = std::async(std::launch::async, [] {
    Outcome outcome{"", "", false};
    // A modal dialog exists before it shows: a choice posted to it then
    // can be handled while it is still hidden.
    HWND dialog = NULL;
    for (int poll = 0; poll < 2000 && (dialog == NULL || !IsWindowVisible(dialog)); ++poll) {
      dialog = FindWindowA("#32770", kBaudDialogTitle);
      Sleep(10);
    }
    if (dialog == NULL) {
      return outcome;
    }
    outcome.initial = ViewHost::text_of(GetDlgItem(dialog, IDC_BAUDRATE_VALUE));
    SetDlgItemTextA(dialog, IDC_BAUDRATE_VALUE, "5000");
    // Posted, not sent: a sent message would hold this thread until the message box closes, and
    // this thread is the one that closes it. 5000 lies below the minimum of 9600, so the box is
    // expected.
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    outcome.message = press_ok_on_box_over(dialog);
    outcome.stayed_open = IsWindowVisible(dialog) != FALSE;
    // 256000 lies between 9600 and 2048000, so this second OK is expected to close the dialog and
    // let the click return.
    SetDlgItemTextA(dialog, IDC_BAUDRATE_VALUE, "256000");
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    return outcome;
  });
  // Its button shows only for USB and PCI adapters; the command is the same.
  host_->click(IDC_USER_BAUD);
  // This wait belongs after the click: earlier it would block the very thread that has to run the
  // dialog.
  Outcome outcome = answered.get();
  EXPECT_EQ("230400", outcome.initial);
  EXPECT_EQ(kRangeMessage, outcome.message);
  EXPECT_TRUE(outcome.stayed_open);
  EXPECT_EQ("256000", ViewHost::combo_selection(host_->control(IDC_HIGH_BAUDS)));
}

TEST_F(PortlinkView, HighSpeedControlsStayHiddenForAPortThatIsNotUsbOrPci)
{
  for (int id : kHighSpeedControls) {
    EXPECT_FALSE(IsWindowVisible(host_->control(id))) << id;
  }
}

// A settings file that forbids the high-speed controls.
class PortlinkViewHighSpeedOff : public PortlinkView {
protected:
  // Hides the base fixture's function of the same name, so this suite's host starts with a
  // settings file already in place.
  static void SetUpTestSuite()
  {
    host_ = std::make_unique<ViewHost>("[COM connection]\r\nHighspeed_control_enable=0\r\n");
    started_ = host_->start();
  }
};

TEST_F(PortlinkViewHighSpeedOff, TheControlsStayHiddenAndTheKeyIsKept)
{
  for (int id : kHighSpeedControls) {
    EXPECT_FALSE(IsWindowVisible(host_->control(id))) << id;
  }
  // The plug-in must leave the 0 alone and not put back the 1 that it writes into a new file.
  EXPECT_NE(std::string::npos, host_->settings_text().find("Highspeed_control_enable=0"));
}

}  // namespace
