/*
 * Splits the received bytes into console text and framed replies, and passes both to the listener.
 * The position within a frame is kept in the shared TransportState, so a frame may begin in one
 * chunk and end in a later one; the counts of text and payload bytes start anew with each chunk.
 * The state is touched under its lock, which is released while the listener runs.
 */
#include "ReplyParser.h"
#include "BusMessage.h"
#include "TransportFrame.h"
#include <algorithm>
#include <cstring>

namespace {

bool is_marker(uint32_t length)
{
  return length >= kReplyMarkerFirst && length <= kReplyMarkerLast;
}

// Under the state's lock.
void make_idle(TransportState& state)
{
  state.expected_type = TRANSPORT_IDLE;
  state.parser_state = ReplyParser::kText;
  state.remaining = 0;
}

}  // namespace

ReplyParser::ReplyParser(TransportState& state, bool little_endian, ReplyListener& listener)
    : state_(state), little_endian_(little_endian), listener_(listener)
{
}

// Also drops a half-read frame, so the next byte is looked at as text or as a frame start.
void ReplyParser::expect(TransportState& state, int32_t type)
{
  std::lock_guard<ComponentMutex> lock(state.lock);
  state.expected_type = type;
  state.parser_state = kText;
}

void ReplyParser::reset(TransportState& state)
{
  std::lock_guard<ComponentMutex> lock(state.lock);
  make_idle(state);
}

void ReplyParser::parse(const uint8_t* bytes, uint32_t count)
{
  while (count > 0) {
    // The limit keeps the text and payload gathered from one chunk within kTransportChunkSize
    // bytes.
    uint32_t chunk = std::min<uint32_t>(count, kTransportChunkSize);
    parse_chunk(bytes, chunk);
    bytes += chunk;
    count -= chunk;
  }
}

void ReplyParser::text(const uint8_t* bytes, uint32_t count)
{
  if (bytes != nullptr && count != 0) {
    listener_.reply_event(BUS_TEXT, static_cast<int32_t>(count), bytes);
  }
}

void ReplyParser::tell(StateLock& lock, int32_t type, int32_t length, const uint8_t* data)
{
  // Called with the lock held and returns with it held. While it is released the listener or
  // another thread may call expect or reset, so parse_chunk stores its next parser state before
  // calling here.
  lock.unlock();
  if (type == BUS_TEXT) {
    text(data, static_cast<uint32_t>(length));
  } else {
    listener_.reply_event(type, length, data);
  }
  lock.lock();
}

void ReplyParser::parse_chunk(const uint8_t* bytes, uint32_t count)
{
  StateLock lock(state_.lock);
  // Reply events of this chunk carry the type expected when it came, even
  // when the exchange ends inside it.
  const int32_t expected = state_.expected_type;
  // With no reply expected, frames are not looked for: even a kFrameStart byte is passed on as
  // text.
  if (expected == TRANSPORT_IDLE) {
    lock.unlock();
    text(bytes, count);
    return;
  }
  uint32_t taken_bytes = 0;
  uint32_t text_bytes = 0;
  bool taken = false;
  bool ended = false;
  bool stopped = false;
  for (uint32_t k = 0; k < count && !stopped; ++k) {
    const uint8_t b = bytes[k];
    const uint8_t* rest = bytes + k + 1;
    const uint32_t rest_count = count - k - 1;
    switch (state_.parser_state) {
    case kText:
      if (b == kFrameStart) {
        state_.header[0] = b;
        state_.remaining = kFrameHeaderSize - 1;
        state_.parser_state = kHeader;
        // Text ahead of the frame goes out now, so it reaches the listener before the reply does.
        tell(lock, BUS_TEXT, static_cast<int32_t>(text_bytes), state_.text);
        text_bytes = 0;
      } else {
        state_.text[text_bytes++] = b;
      }
      break;
    case kHeader: {
      // remaining starts at kFrameHeaderSize - 1, so the first byte after the start byte lands at
      // index 1. The type then fills bytes 1 to 4 and the length 5 to 8.
      state_.header[kFrameHeaderSize - state_.remaining] = b;
      if (--state_.remaining != 0) {
        break;
      }
      const int32_t type = static_cast<int32_t>(read_target_u32(state_.header + 1, little_endian_));
      const uint32_t length = read_target_u32(state_.header + 5, little_endian_);
      if (type != state_.expected_type) {
        // Shown as the bytes that came; its payload follows as text.
        state_.parser_state = kText;
        tell(lock, BUS_TEXT, kFrameHeaderSize, state_.header);
      } else if (length == kReplyEndEmpty || length == kReplyEnd) {
        make_idle(state_);
        ended = true;
        // The parser is idle now: whatever follows is console text.
        tell(lock, BUS_TEXT, static_cast<int32_t>(rest_count), rest);
        stopped = true;
      } else if (is_marker(length)) {
        state_.parser_state = kText;
        tell(lock, expected, static_cast<int32_t>(length), state_.payload);
        taken_bytes = 0;
      } else {
        state_.remaining = static_cast<int32_t>(length);
        std::memset(state_.payload, 0, sizeof state_.payload);
        state_.parser_state = kPayload;
      }
      break;
    }
    case kPayload:
      state_.payload[taken_bytes++] = b;
      taken = true;
      // Counted down as unsigned, because a length of 0x80000000 or more is negative in remaining
      // and a signed step could overflow.
      state_.remaining = static_cast<int32_t>(static_cast<uint32_t>(state_.remaining) - 1);
      if (state_.remaining != 0) {
        break;
      }
      state_.parser_state = kText;
      if (is_os_state_type(state_.expected_type)) {
        tell(lock, expected, static_cast<int32_t>(taken_bytes), state_.payload);
        taken_bytes = 0;
      } else if (state_.expected_type == BUS_REQUEST_5) {
        // Counting goes on, so a second payload in this chunk lands behind it.
        tell(lock, expected, static_cast<int32_t>(taken_bytes), state_.payload);
        taken = false;
      } else {
        // A reply in one frame: its end ends the exchange, asked-for length or not.
        make_idle(state_);
        ended = true;
        tell(lock, BUS_TEXT, static_cast<int32_t>(rest_count), rest);
        stopped = true;
      }
      break;
    default:
      state_.parser_state = kText;
      break;
    }
  }
  lock.unlock();
  text(state_.text, text_bytes);
  // Payload of a frame still unfinished at the chunk's end is delivered as a part; the next chunk
  // fills the buffer from its beginning again.
  if (taken) {
    listener_.reply_event(expected, static_cast<int32_t>(taken_bytes), state_.payload);
  }
  // The end comes last, after the final payload, and is reported as kReplyEnd even if the header
  // carried kReplyEndEmpty.
  if (ended) {
    listener_.reply_event(expected, static_cast<int32_t>(kReplyEnd), state_.payload);
  }
}
