#include "OutputRing.h"
#include <cstring>

OutputRing::OutputRing() : ring_(kOutputRingSize), taken_(0), given_back_(0), unshown_(0)
{
}

long OutputRing::place(const void* bytes, std::size_t count)
{
  if (count > kOutputRingSize) {
    count = kOutputRingSize;
  }
  std::size_t start = 0;
  {
    std::lock_guard<std::mutex> guard(lock_);
    const std::size_t offset = taken_ % kOutputRingSize;
    const std::size_t skipped = offset + count > kOutputRingSize ? kOutputRingSize - offset : 0;
    // With nothing held the whole ring is free, even for a block that
    // reaches over the room it skips.
    const std::size_t held = taken_ - given_back_;
    if (held != 0 && held + skipped + count > kOutputRingSize) {
      return -1;
    }
    start = skipped > 0 ? 0 : offset;
    taken_ += skipped + count;
    unshown_ += count;
    blocks_.push_back({start, taken_, false});
  }
  // The place is taken, and the console sees the block only once it is
  // posted after this.
  std::memcpy(ring_.data() + start, bytes, count);
  return static_cast<long>(start);
}

void OutputRing::shown(std::size_t offset, std::size_t count)
{
  std::lock_guard<std::mutex> guard(lock_);
  for (Block& block : blocks_) {
    if (block.offset == offset && !block.shown) {
      block.shown = true;
      unshown_ -= count;
      break;
    }
  }
  while (!blocks_.empty() && blocks_.front().shown) {
    given_back_ = blocks_.front().taken_end;
    blocks_.pop_front();
  }
}

std::size_t OutputRing::write_offset() const
{
  std::lock_guard<std::mutex> guard(lock_);
  return taken_ % kOutputRingSize;
}

std::size_t OutputRing::unshown() const
{
  std::lock_guard<std::mutex> guard(lock_);
  return unshown_;
}

bool OutputRing::holds(const void* pointer) const
{
  const char* p = static_cast<const char*>(pointer);
  return p >= ring_.data() && p < ring_.data() + ring_.size();
}
