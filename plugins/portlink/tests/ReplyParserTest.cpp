/*
 * Feeds chunks of bytes to the reply parser and compares the events it reports, order included,
 * with a written list; the TransportFrame tests check the frames built for sending. expect() arms
 * the state for one reply type, and without it all input is text. A header takes 9 bytes: '#',
 * four of type and four of length. What must outlast a chunk is kept in TransportState, so a
 * header or payload may be split between parse calls. When an exchange ends, an event of length
 * 0xFFFF is reported and the state is idle again.
 */
#include "BusMessage.h"
#include "ReplyHeaderBytes.h"
#include "ReplyParser.h"
#include "TransportFrame.h"
#include <gtest/gtest.h>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Event {
  int32_t type;
  int32_t length;
  std::string bytes;  // for byte counts only; empty for markers and end lengths

  bool operator==(const Event& other) const
  {
    return type == other.type && length == other.length && bytes == other.bytes;
  }
};

std::ostream& operator<<(std::ostream& out, const Event& event)
{
  return out << "{" << event.type << ", " << event.length << ", \"" << event.bytes << "\"}";
}

class RecordingListener : public ReplyListener {
public:
  void reply_event(int32_t type, int32_t length, const uint8_t* data) override
  {
    std::string bytes;
    // A length above the chunk size is a marker such as 0xFFFE or 0xFFFF and not a count, so
    // copying that many bytes would read past the data.
    if (length > 0 && length <= static_cast<int32_t>(kTransportChunkSize)) {
      bytes.assign(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    }
    events.push_back({type, length, bytes});
  }

  std::vector<Event> events;
};


class ReplyParserTest : public ::testing::Test {
protected:
  void receive(const std::string& chunk, bool little_endian = true)
  {
    // A new parser is made for each chunk, so a test of split input passes only if everything
    // needed is carried over in state.
    ReplyParser(state, little_endian, listener)
        .parse(reinterpret_cast<const uint8_t*>(chunk.data()), static_cast<uint32_t>(chunk.size()));
  }

  TransportState state;
  RecordingListener listener;
};

TEST_F(ReplyParserTest, WhileIdleEverythingIsText)
{
  // The '#' would begin a header if a reply were expected. Here it stays inside the one text
  // event.
  receive("ab#cdefghi");
  EXPECT_EQ((std::vector<Event>{{BUS_TEXT, 10, "ab#cdefghi"}}), listener.events);
}

TEST_F(ReplyParserTest, IdleInputLongerThanAChunkComesInChunks)
{
  const std::string input(kTransportChunkSize + 5, 'x');
  receive(input);
  ASSERT_EQ(2u, listener.events.size());
  EXPECT_EQ(static_cast<int32_t>(kTransportChunkSize), listener.events[0].length);
  EXPECT_EQ(5, listener.events[1].length);
}

TEST_F(ReplyParserTest, OsStateReplyBetweenTextCountsItsPayloadTwice)
{
  ReplyParser::expect(state, BUS_OS_TASK_STATUS);
  receive("ab" + replyHeader(9, 4) + "WXYZ" + "cd");
  // The 4 payload bytes complete the frame, and an event of length 0 closes it after the text
  // behind it. The state stays armed, as more frames of this type may follow until an end frame
  // comes.
  EXPECT_EQ((std::vector<Event>{{BUS_TEXT, 2, "ab"}, {9, 4, "WXYZ"}, {BUS_TEXT, 2, "cd"}, {9, 0, ""}}),
            listener.events);
  EXPECT_EQ(BUS_OS_TASK_STATUS, state.expected_type);
}

TEST_F(ReplyParserTest, BigEndianTargetHeader)
{
  ReplyParser::expect(state, BUS_OS_TASK_STATUS);
  receive(replyHeader(9, 4, false) + "WXYZ", false);
  EXPECT_EQ((std::vector<Event>{{9, 4, "WXYZ"}, {9, 0, ""}}), listener.events);
}

TEST_F(ReplyParserTest, MemoryReadPayloadSplitOverTwoChunks)
{
  ReplyParser::expect(state, BUS_MEMORY_READ);
  // The header announces 10 bytes and 6 come, so 4 are still owed and the parser stays in its
  // payload state. The next chunk pays them with "6789", and "zz" is left over as text.
  receive(replyHeader(3, 10) + "012345");
  EXPECT_EQ((std::vector<Event>{{3, 6, "012345"}}), listener.events);
  EXPECT_EQ(ReplyParser::kPayload, state.parser_state);

  listener.events.clear();
  receive("6789" + std::string("zz"));
  // The text is reported ahead of the payload although it came after it in the chunk.
  EXPECT_EQ((std::vector<Event>{{BUS_TEXT, 2, "zz"}, {3, 4, "6789"}, {3, 0xFFFF, ""}}), listener.events);
  EXPECT_EQ(TRANSPORT_IDLE, state.expected_type);
  EXPECT_EQ(ReplyParser::kText, state.parser_state);
}

TEST_F(ReplyParserTest, HeaderSplitOverTwoChunks)
{
  ReplyParser::expect(state, BUS_REQUEST_4);
  const std::string frame = replyHeader(4, 3) + "abc";
  // The cut falls inside the header: '#' and three of the four type bytes. Nothing may be reported
  // yet, not even as text.
  receive(frame.substr(0, 4));
  EXPECT_TRUE(listener.events.empty());
  receive(frame.substr(4));
  EXPECT_EQ((std::vector<Event>{{4, 3, "abc"}, {4, 0xFFFF, ""}}), listener.events);
  EXPECT_EQ(TRANSPORT_IDLE, state.expected_type);
}

TEST_F(ReplyParserTest, OneFrameReplyShorterThanAskedStillEndsTheExchange)
{
  ReplyParser::expect(state, BUS_MEMORY_READ);
  receive(replyHeader(3, 2) + "ab" + replyHeader(3, 2) + "cd");
  // The first frame ends the exchange with its 2 bytes, so the second is no longer a reply: its 9
  // header bytes and "cd" come out as 11 bytes of text.
  EXPECT_EQ((std::vector<Event>{{BUS_TEXT, 11, replyHeader(3, 2) + "cd"}, {3, 2, "ab"}, {3, 0xFFFF, ""}}),
            listener.events);
  EXPECT_EQ(TRANSPORT_IDLE, state.expected_type);
}

TEST_F(ReplyParserTest, SubBlockMarkerIsReportedAtOnce)
{
  ReplyParser::expect(state, BUS_OS_APPS);
  // 0xFFFE is not a count of bytes to wait for: the next header follows directly and must be read
  // as a header.
  receive(replyHeader(7, 0xFFFE) + replyHeader(7, 2) + "qq");
  EXPECT_EQ((std::vector<Event>{{7, 0xFFFE, ""}, {7, 2, "qq"}, {7, 0, ""}}), listener.events);
  EXPECT_EQ(BUS_OS_APPS, state.expected_type);
}

TEST_F(ReplyParserTest, HeaderOfAnotherTypeIsShownAsReceived)
{
  struct Case {
    bool little_endian;
  };
  for (Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.little_endian ? "little-endian" : "big-endian");
    listener.events.clear();
    ReplyParser::expect(state, BUS_OS_MSG_TRACE);
    // Type 9 is not the awaited one, so its 9 header bytes go out as text just as they came. Both
    // byte orders are tried, since a header written anew in one fixed order would differ in the
    // other. The state stays armed.
    const std::string stray = replyHeader(9, 2, c.little_endian);
    receive(stray + "pq", c.little_endian);
    EXPECT_EQ((std::vector<Event>{{BUS_TEXT, 9, stray}, {BUS_TEXT, 2, "pq"}}), listener.events);
    EXPECT_EQ(BUS_OS_MSG_TRACE, state.expected_type);
  }
}

// Either end length is reported as the one end of the exchange: a 0 would be
// taken for an empty piece.
TEST_F(ReplyParserTest, EndFrameEndsTheExchangeAndWhatFollowsIsText)
{
  struct Case {
    uint32_t end_length;
  };
  for (Case c : {Case{kReplyEnd}, Case{kReplyEndEmpty}}) {
    SCOPED_TRACE(c.end_length);
    listener.events.clear();
    ReplyParser::expect(state, BUS_OS_STACKS);
    receive("x" + replyHeader(11, c.end_length) + "stb> ");
    // The end comes last in the list, although "stb> " followed it on the line.
    EXPECT_EQ((std::vector<Event>{{BUS_TEXT, 1, "x"},
                                  {BUS_TEXT, 5, "stb> "},
                                  {11, static_cast<int32_t>(kReplyEnd), ""}}),
              listener.events);
    EXPECT_EQ(TRANSPORT_IDLE, state.expected_type);
  }
}

TEST_F(ReplyParserTest, SecondRequest5PayloadInAChunkIsCountedOnFromTheFirst)
{
  ReplyParser::expect(state, BUS_REQUEST_5);
  receive(replyHeader(5, 2) + "AB" + replyHeader(5, 2) + "CD");
  // The second event counts 4: the 2 bytes of the first payload and its own 2. "CD" lies at offset
  // 2 behind two zero bytes, and "AB" is not repeated.
  EXPECT_EQ((std::vector<Event>{{5, 2, "AB"}, {5, 4, std::string("\0\0CD", 4)}}), listener.events);
  EXPECT_EQ(BUS_REQUEST_5, state.expected_type);
}

TEST_F(ReplyParserTest, ExpectAndReset)
{
  state.remaining = 5;
  state.parser_state = ReplyParser::kPayload;
  ReplyParser::expect(state, BUS_OS_TEXT);
  EXPECT_EQ(BUS_OS_TEXT, state.expected_type);
  EXPECT_EQ(ReplyParser::kText, state.parser_state);
  // Arming leaves the count of remaining bytes alone; only the reset below sets it to 0.
  EXPECT_EQ(5, state.remaining);

  ReplyParser::reset(state);
  EXPECT_EQ(TRANSPORT_IDLE, state.expected_type);
  EXPECT_EQ(ReplyParser::kText, state.parser_state);
  EXPECT_EQ(0, state.remaining);
}

// The connector's worker parses while the user-interface thread or zim's
// worker arms and resets the parser for their requests. Headers of another
// type keep the parser in the middle of a header nearly all the time; a reset
// landing there must not let the next header byte go past the header.
TEST(ReplyParserThreads, ResetsFromAnotherThreadKeepHeaderBytesInTheHeader)
{
  TransportState state;
  std::string chunk;
  // Only whole headers are added, so every chunk starts and ends on a header boundary. Their type
  // is not the BUS_MEMORY_READ the other thread arms, so no payload is ever due.
  while (chunk.size() + kTransportHeaderSize <= kTransportChunkSize) {
    chunk += replyHeader(BUS_OS_TEXT, 2);
  }
  std::atomic<bool> parsing{true};
  std::thread sender([&] {
    while (parsing) {
      ReplyParser::expect(state, BUS_MEMORY_READ);
      ReplyParser::reset(state);
    }
  });
  RecordingListener listener;
  ReplyParser parser(state, true, listener);
  // The reset must land between two header bytes to matter, so many rounds are run. The events are
  // dropped after each one to keep the list from growing.
  for (int round = 0; round < 20000; ++round) {
    parser.parse(reinterpret_cast<const uint8_t*>(chunk.data()), static_cast<uint32_t>(chunk.size()));
    listener.events.clear();
  }
  // The other thread must have ended before state is read below, or its last reset could run into
  // the checks.
  parsing = false;
  sender.join();
  // The area behind the header: no header byte landed there.
  EXPECT_EQ(std::string(kTransportChunkSize, '\0'),
            std::string(reinterpret_cast<const char*>(state.payload), sizeof state.payload));
  EXPECT_GE(state.remaining, 0);
  EXPECT_LE(state.remaining, static_cast<int32_t>(kTransportHeaderSize));
}

TEST(TransportFrame, BuildsFramesForFramedTypesAndBarePayloadsForTheOthers)
{
  const std::string payload = "ABCDEFGH";
  struct Case {
    int32_t type;
    bool little_endian;
    std::string expected;
  };
  // All cases are given the same 8 bytes. The last two types must write nothing, even though a
  // payload is there.
  const Case cases[] = {
      {BUS_MEMORY_READ, true, replyHeader(3, 8) + payload},
      {BUS_MEMORY_READ, false, replyHeader(3, 8, false) + payload},
      {BUS_OS_MEMORY, true, replyHeader(12, 8) + payload},
      {BUS_SEND_RAW, true, payload},
      {BUS_SEND_AFTER_HANDSHAKE_2, false, payload},
      {BUS_SET_HIGH_SPEED, true, ""},
      {6, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The dots show any write beyond the returned size. A framed case writes 9 + 8 = 17 bytes and
    // must leave the other 15 dots as they were.
    std::string destination(32, '.');
    uint32_t size = build_transport_frame(c.type, reinterpret_cast<uint8_t*>(&destination[0]),
                                          reinterpret_cast<const uint8_t*>(payload.data()), 8, c.little_endian);
    EXPECT_EQ(c.expected.size(), size);
    EXPECT_EQ(c.expected + std::string(32 - size, '.'), destination);
  }
}

TEST(TransportFrame, OneByteRawSendIsOneByte)
{
  uint8_t byte = 'k';
  uint8_t destination[4] = {};
  EXPECT_EQ(1u, build_transport_frame(BUS_SEND_RAW, destination, &byte, 1, true));
  EXPECT_EQ('k', destination[0]);
}

}  // namespace
