#pragma once
#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

constexpr std::size_t kOutputRingSize = 0x100000;

// The 1 MB ring through which received text travels from the broadcasting
// thread to the console. A block goes to the write offset, or to the start
// when it would pass the end. A block stays in the ring until the console
// says it was shown: a place still holding text not yet shown is not given
// out again. The broadcasting threads and the console's own may all place
// text; a block shown before an older one (posted out of turn by another
// thread) frees its room once the older ones are shown too.
class OutputRing {
public:
  OutputRing();

  // Copies the block (at most kOutputRingSize bytes) and returns its offset,
  // or -1 when its place still holds text not yet shown (try again later).
  long place(const void* bytes, std::size_t count);
  // The block placed at this offset has been shown.
  void shown(std::size_t offset, std::size_t count);

  const char* data() const { return ring_.data(); }
  bool holds(const void* pointer) const;
  std::size_t write_offset() const;
  std::size_t unshown() const;

private:
  struct Block {
    std::size_t offset;
    // Where the ring's taken bytes end with this block.
    std::size_t taken_end;
    bool shown;
  };

  std::vector<char> ring_;
  mutable std::mutex lock_;
  // Bytes ever taken and ever given back, the room skipped at each wrap
  // included; both count on past the ring's size (modulo a power of two
  // that the size divides), so taken - given is what the ring holds.
  std::size_t taken_;
  std::size_t given_back_;
  std::size_t unshown_;
  // The blocks not yet given back, oldest first.
  std::deque<Block> blocks_;
};
