// Runs against the simulated set-top box on a real COM port (a pty under
// Wine), started by serial_link_check.sh: KORVO_TEST_PORT names the port,
// KORVO_TEST_RAM_HEX the bytes the script put at the start of target RAM.
#include "BusEventRecorder.h"
#include "ComConnector.h"
#include "ComponentNames.h"
#include "ComponentSystem.h"
#include "Crc32.h"
#include "ErrorManager.h"
#include "HeldRateSwitch.h"
#include "SerialPort.h"
#include "TransportFrame.h"
#include "TransportProtocol.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr uint32_t kTargetRamBase = 0x80000000;
// The bytes of check value that follow the memory in a reply, counted in the length asked for.
constexpr uint32_t kCheckSize = 4;

std::string environment(const char* name)
{
  // getenv gives a null pointer for an unset variable, and a std::string must not be built from
  // one.
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string from_hex(const std::string& hex)
{
  std::string bytes;
  // Takes two digits at a time and drops an odd last one: "A1B" gives the single byte 0xA1. A pair
  // with no hex digit, such as "zz", makes std::stoi throw.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return bytes;
}

// The result is a place in this device's own list, freshly enumerated, and is the number open()
// takes, so each device is asked before it is opened. Callers must rule out -1 first: cast to
// uint8_t it would become 255.
int index_of(SerialDevice& port, const std::string& name)
{
  port.enumerate();
  for (std::size_t i = 0; i < port.ports().size(); ++i) {
    if (port.ports()[i].name == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

std::string read_until(SerialPort& port, const std::string& wanted)
{
  std::string received;
  // An answer may come in pieces, so the reads are joined before the search. After 50 reads
  // without a match, about 5 seconds, whatever came is returned and the caller has to look again.
  for (int attempt = 0; attempt < 50 && received.find(wanted) == std::string::npos; ++attempt) {
    uint8_t buffer[256];
    uint32_t got = port.read(buffer, sizeof buffer, 100);
    received.append(reinterpret_cast<const char*>(buffer), got);
  }
  return received;
}

TEST(SerialPortOnALine, EnumeratesOpensAndTalks)
{
  SerialPort port;
  int index = index_of(port, environment("KORVO_TEST_PORT"));
  ASSERT_GE(index, 0) << "the port is not listed";
  ASSERT_TRUE(port.open(static_cast<uint8_t>(index)));
  EXPECT_FALSE(port.high_speed_usable());
  const std::string typed = "echo line check\r";
  EXPECT_EQ(typed.size(), port.write(reinterpret_cast<const uint8_t*>(typed.data()),
                                     static_cast<uint32_t>(typed.size()), 1000));
  // The wanted text begins with a line break, so the echo of the typed command, where a space
  // stands before "line check", cannot pass for the answer.
  EXPECT_NE(std::string::npos, read_until(port, "\r\nline check\r\n").find("\r\nline check\r\n"));
  port.close();
}

bool file_exists(const std::string& path)
{
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// serial_link_check.sh ends the simulator once KORVO_TEST_LINE_OPENED
// exists, starts it again and then makes KORVO_TEST_LINE_BACK, as a box is
// switched off and on: the port, open and read all the while, takes the
// line again by itself and talks on it.
TEST(SerialPortWhoseFarEndRestarts, TakesTheLineAgainOnceItIsBack)
{
  SerialPort port;
  int index = index_of(port, environment("KORVO_TEST_PORT"));
  ASSERT_GE(index, 0) << "the port is not listed";
  ASSERT_TRUE(port.open(static_cast<uint8_t>(index)));
  // An empty file is enough, as its existence is the signal. It is made only after open() has
  // succeeded, so the line is lost under an open port.
  std::FILE* opened = std::fopen(environment("KORVO_TEST_LINE_OPENED").c_str(), "w");
  ASSERT_NE(nullptr, opened);
  std::fclose(opened);
  uint8_t buffer[256];
  // The reads go on during the outage because the port is to notice the loss and take the line
  // again while being read. What they bring is thrown away.
  for (int attempt = 0; attempt < 600 && !file_exists(environment("KORVO_TEST_LINE_BACK")); ++attempt) {
    port.read(buffer, sizeof buffer, 100);
  }
  ASSERT_TRUE(file_exists(environment("KORVO_TEST_LINE_BACK"))) << "the simulator did not come back";
  const std::string typed = "echo back again\r";
  std::string received;
  // The command is sent again on every attempt, since one written while the line is still coming
  // back may be lost. The answers are gathered over all attempts, so a late one still counts.
  for (int attempt = 0; attempt < 60 && received.find("\r\nback again\r\n") == std::string::npos; ++attempt) {
    port.write(reinterpret_cast<const uint8_t*>(typed.data()), static_cast<uint32_t>(typed.size()), 100);
    for (int turn = 0; turn < 5; ++turn) {
      uint32_t got = port.read(buffer, sizeof buffer, 100);
      received.append(reinterpret_cast<const char*>(buffer), got);
    }
  }
  EXPECT_NE(std::string::npos, received.find("\r\nback again\r\n")) << received;
  port.close();
}

// A switch to the high rate under way when the simulator ends: the reading
// thread lets the lost device go, but not the handle the switch is using.
TEST(SerialPortWhoseFarEndRestarts, ARateSwitchUnderWayKeepsItsHandleOpen)
{
  SerialPort port;
  int index = index_of(port, environment("KORVO_TEST_PORT"));
  ASSERT_GE(index, 0) << "the port is not listed";
  ASSERT_TRUE(port.open(static_cast<uint8_t>(index)));
  // Declared after the port, so it is destroyed first and the import entries are back in place
  // when the port goes.
  HeldRateSwitch held;
  ASSERT_TRUE(held.ready()) << "the port's calls could not be led through the holder";
  // The arming is done inside the new thread because it takes the caller's id. The reads below
  // stay on the test's own thread and are not held.
  std::thread switcher([&] {
    held.hold_this_thread();
    port.set_baud(true);
  });
  // From here to the join the checks are EXPECT and not ASSERT: a return with the thread still
  // joinable would end the whole program through std::terminate.
  EXPECT_TRUE(held.wait_for_switch(10000)) << "the switch did not come to the handle";
  std::FILE* opened = std::fopen(environment("KORVO_TEST_LINE_OPENED").c_str(), "w");
  EXPECT_NE(nullptr, opened);
  if (opened != nullptr) {
    std::fclose(opened);
  }
  uint8_t buffer[256];
  // These reads are what meets the failed device. They go on past the failure, since the handle
  // may be closed only after the held switch has waited its time and finished with it.
  for (int attempt = 0; attempt < 600 && !held.handle_closed(); ++attempt) {
    port.read(buffer, sizeof buffer, 100);
  }
  switcher.join();
  // The two checks belong together: the handle must be closed in the end, but not while the switch
  // was held on it. Either alone would pass for a port that never closes it or closes it too
  // early.
  EXPECT_TRUE(held.handle_closed()) << "the lost device was not let go";
  EXPECT_FALSE(held.used_after_close()) << "the switch went on with a closed handle";
  port.close();
}

// Two programs on one line would split the target's bytes: the second
// opener is refused as Windows refuses it, until the first closes.
TEST(SerialPortOnALine, ASecondOpenerIsRefusedUntilTheFirstCloses)
{
  SerialPort first;
  SerialPort second;
  int index = index_of(first, environment("KORVO_TEST_PORT"));
  ASSERT_GE(index, 0);
  ASSERT_EQ(index, index_of(second, environment("KORVO_TEST_PORT")));
  ASSERT_TRUE(first.open(static_cast<uint8_t>(index)));
  // Cleared first, so that the error read below must come from the refused open and not from an
  // earlier call.
  SetLastError(ERROR_SUCCESS);
  EXPECT_FALSE(second.open(static_cast<uint8_t>(index)));
  EXPECT_EQ(static_cast<DWORD>(ERROR_ACCESS_DENIED), GetLastError());
  first.close();
  EXPECT_TRUE(second.open(static_cast<uint8_t>(index)));
  second.close();
}

TEST(SerialPortOnALine, CancelBreaksAWaitingReadEvenWhenItCameFirst)
{
  SerialPort port;
  int index = index_of(port, environment("KORVO_TEST_PORT"));
  ASSERT_GE(index, 0);
  ASSERT_TRUE(port.open(static_cast<uint8_t>(index)));
  // Starts at 1, so that the 0 expected after the join can only have come from the read.
  uint32_t got = 1;
  std::thread reader([&] {
    uint8_t buffer[16];
    got = port.read(buffer, sizeof buffer, kNoTimeLimit);
  });
  // Gives the reader time to be waiting inside read() before the cancel comes.
  Sleep(200);
  port.cancel();
  reader.join();
  EXPECT_EQ(0u, got);

  // No read is waiting now, so the cancel has to be kept for the next one. If it were lost, the
  // read below, which has no time limit, would not return on a quiet line.
  port.cancel();
  uint8_t buffer[16];
  EXPECT_EQ(0u, port.read(buffer, sizeof buffer, kNoTimeLimit));
  port.close();
}

TEST(SerialPortOnALine, AReadTakesEverythingThatHasCome)
{
  SerialPort port;
  int index = index_of(port, environment("KORVO_TEST_PORT"));
  ASSERT_GE(index, 0);
  ASSERT_TRUE(port.open(static_cast<uint8_t>(index)));
  const std::string typed = "flood 3000\r";
  port.write(reinterpret_cast<const uint8_t*>(typed.data()), static_cast<uint32_t>(typed.size()), 1000);
  std::vector<uint8_t> buffer(0x10000);
  // One byte is read first to know that the output has begun. The pause then lets the rest pile
  // up, so that a single read has to bring all of it, down to the prompt.
  uint32_t first = port.read(buffer.data(), 1, 2000);
  ASSERT_EQ(1u, first);
  Sleep(1000);
  uint32_t got = port.read(buffer.data() + 1, static_cast<uint32_t>(buffer.size() - 1), 1000);
  std::string received(buffer.begin(), buffer.begin() + 1 + got);
  EXPECT_NE(std::string::npos, received.find("flood done\r\nstb> ")) << got << " bytes in the second read";
  // Nothing may be left behind: this read has to run out its 100 ms empty-handed.
  EXPECT_EQ(0u, port.read(buffer.data(), static_cast<uint32_t>(buffer.size()), 100));
  port.close();
}

// Joins a connector, the transport protocol and a recorder of bus events in one ComponentSystem.
// The components are made with new and given the system's address; the fixture deletes none of
// them itself and leaves their end to system.deinit().
class ConnectorOnALine : public ::testing::Test {
protected:
  ConnectorOnALine()
  {
    new ErrorManager(&system);
    transport = new TransportProtocol(&system);
    recorder = new BusEventRecorder(kOutputName, &system);
    connector = new ComConnector(kConnectorName, &system);
  }

  ~ConnectorOnALine() override { system.deinit(); }

  int32_t request(int32_t type, const std::string& payload)
  {
    // The message points into payload and no copy is made here, so a temporary string passed in
    // lasts only until the request returns.
    BusMessage message{type, static_cast<int32_t>(payload.size()), const_cast<char*>(payload.data())};
    return connector->request(&message);
  }

  // For requests without data: len is then the argument itself, such as 1 or 0 to turn the high
  // speed on or off.
  int32_t request(int32_t type, int32_t len)
  {
    BusMessage message{type, len, nullptr};
    return connector->request(&message);
  }

  // A request record: address (or parameter) and length in the target's order.
  static std::string record(uint32_t first, uint32_t second)
  {
    // Two words of 4 bytes each, the first at offset 0 and the second at offset 4.
    std::string bytes(8, '\0');
    write_target_u32(reinterpret_cast<uint8_t*>(&bytes[0]), first, true);
    write_target_u32(reinterpret_cast<uint8_t*>(&bytes[4]), second, true);
    return bytes;
  }

  bool wait_for_reply_end(int32_t type)
  {
    // Looks through all the events handed to it on each try, so an end recorded before this call
    // is found too.
    return recorder->wait_until([type](const std::vector<BusEventRecorder::Event>& events) {
      for (const BusEventRecorder::Event& event : events) {
        if (event.type == type && event.len == static_cast<int32_t>(kReplyEnd)) {
          return true;
        }
      }
      return false;
    });
  }

  // A failed ASSERT leaves only this helper and not the test that called it, so the tests wrap the
  // call in ASSERT_NO_FATAL_FAILURE.
  void open()
  {
    int index = index_of(connector->port(), environment("KORVO_TEST_PORT"));
    ASSERT_GE(index, 0);
    ASSERT_TRUE(connector->open(static_cast<uint8_t>(index)));
  }

  ComponentSystem system;
  TransportProtocol* transport;
  BusEventRecorder* recorder;
  ComConnector* connector;
};

TEST_F(ConnectorOnALine, TypedKeysReachTheTargetAndItsOutputTheBus)
{
  ASSERT_NO_FATAL_FAILURE(open());
  EXPECT_EQ(1, request(BUS_QUERY_OPEN, 0));
  ASSERT_EQ(1, request(BUS_SEND_RAW, std::string("echo through the connector\r")));
  // Waits for the prompt behind the answer as well, so the command has finished before the busy
  // query below.
  EXPECT_TRUE(recorder->wait_until([](const std::vector<BusEventRecorder::Event>& events) {
    return BusEventRecorder::bytes_of(events, BUS_TEXT).find("\r\nthrough the connector\r\nstb> ") != std::string::npos;
  })) << BusEventRecorder::bytes_of(recorder->events(), BUS_TEXT);
  EXPECT_EQ(0, request(BUS_QUERY_BUSY, 0));
}

TEST_F(ConnectorOnALine, MemoryReadComesBackWithItsCheckValue)
{
  const std::string ram = from_hex(environment("KORVO_TEST_RAM_HEX"));
  ASSERT_FALSE(ram.empty());
  ASSERT_NO_FATAL_FAILURE(open());
  // The length asked for covers the memory and its check value: for 16 bytes of RAM it would be
  // 20.
  const uint32_t length = static_cast<uint32_t>(ram.size()) + kCheckSize;
  ASSERT_EQ(1, request(BUS_MEMORY_READ, record(kTargetRamBase, length)));
  // Waits for at least the full length, as the payload may arrive in several events. The exact
  // comparison below then catches any surplus.
  ASSERT_TRUE(recorder->wait_until([length](const std::vector<BusEventRecorder::Event>& events) {
    return BusEventRecorder::bytes_of(events, BUS_MEMORY_READ).size() >= length;
  }));
  const std::string reply = recorder->bytes_of(BUS_MEMORY_READ);
  ASSERT_EQ(length, reply.size());
  EXPECT_EQ(ram, reply.substr(0, ram.size()));
  uint32_t table[256];
  crc32_build_table(table);
  // The sum starts from 0xFFFFFFFF, covers the RAM bytes alone and is compared as returned, with
  // no inversion added here.
  uint32_t check = crc32_update(table, 0xFFFFFFFF, ram.data(), ram.size());
  EXPECT_EQ(check, read_target_u32(reinterpret_cast<const uint8_t*>(reply.data()) + ram.size(), true));
  EXPECT_EQ(TRANSPORT_IDLE, transport->expected_type());
}

TEST_F(ConnectorOnALine, OsStateTextArrivesInFramesUntilItsEnd)
{
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_EQ(1, request(BUS_OS_TEXT, record(0, 0)));
  // The length of this reply is not known beforehand, so only its end frame tells that it is
  // complete. On failure the events are listed as type/length pairs, which shows how far it got.
  ASSERT_TRUE(wait_for_reply_end(BUS_OS_TEXT)) << [this] {
    std::string list;
    for (const BusEventRecorder::Event& event : recorder->events()) {
      list += std::to_string(event.type) + "/" + std::to_string(event.len) + " ";
    }
    return list;
  }();
  EXPECT_FALSE(recorder->bytes_of(BUS_OS_TEXT).empty());
  EXPECT_EQ(TRANSPORT_IDLE, transport->expected_type());
}

TEST_F(ConnectorOnALine, HandshakeSendsThePayloadAfterTheTargetsAcknowledge)
{
  ASSERT_NO_FATAL_FAILURE(open());
  const std::string payload = "handshake payload";
  ASSERT_EQ(1, request(BUS_SEND_AFTER_HANDSHAKE_1, payload));
  // An accepted request is not taken as proof that the payload went out: the test waits until the
  // reported progress reaches its 17 bytes.
  ASSERT_TRUE(recorder->wait_for_progress(static_cast<uint32_t>(payload.size())));
  EXPECT_EQ(0, request(BUS_QUERY_BUSY, 0));
}

TEST_F(ConnectorOnALine, HighSpeedSwitchAndBack)
{
  ASSERT_NO_FATAL_FAILURE(open());
  EXPECT_EQ(0, request(BUS_QUERY_HIGH_SPEED, 0));
  EXPECT_EQ(1, request(BUS_SET_HIGH_SPEED, 1));
  EXPECT_EQ(1, request(BUS_SET_HIGH_SPEED, 0));
  // Still talking at the normal rate.
  ASSERT_EQ(1, request(BUS_SEND_RAW, std::string("echo back to normal\r")));
  // The text comes back readable only if both ends have left the high rate.
  EXPECT_TRUE(recorder->wait_until([](const std::vector<BusEventRecorder::Event>& events) {
    return BusEventRecorder::bytes_of(events, BUS_TEXT).find("\r\nback to normal\r\n") != std::string::npos;
  }));
  connector->close();
  // The connector still answers requests after close(), now with 0 for an open port.
  EXPECT_EQ(0, request(BUS_QUERY_OPEN, 0));
}

}  // namespace
