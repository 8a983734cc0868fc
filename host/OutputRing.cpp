#include "OutputRing.h"
#include <cstring>

OutputRing::OutputRing() : ring_(kOutputRingSize), written_(0), released_(0), unshown_(0)
{
}

long OutputRing::place(const void* bytes, std::size_t count)
{
  if (count > kOutputRingSize) {
    count = kOutputRingSize;
  }
  const std::size_t offset = written_ % kOutputRingSize;
  const std::size_t skipped = offset + count > kOutputRingSize ? kOutputRingSize - offset : 0;
  // With nothing held the whole ring is free, even for a block that reaches
  // over the room it skips.
  const std::size_t held = written_ - released_;
  if (held != 0 && held + skipped + count > kOutputRingSize) {
    return -1;
  }
  const std::size_t start = skipped > 0 ? 0 : offset;
  std::memcpy(ring_.data() + start, bytes, count);
  written_ += skipped + count;
  unshown_ += count;
  return static_cast<long>(start);
}

void OutputRing::shown(std::size_t offset, std::size_t count)
{
  // A block placed elsewhere than where the previous one ended was wrapped:
  // the room it skipped is free again with it.
  std::size_t released = released_;
  const std::size_t expected = released % kOutputRingSize;
  if (offset != expected) {
    released += kOutputRingSize - expected;
  }
  unshown_ -= count;
  released_ = released + count;
}

bool OutputRing::holds(const void* pointer) const
{
  const char* p = static_cast<const char*>(pointer);
  return p >= ring_.data() && p < ring_.data() + ring_.size();
}
