#pragma once

#include <cstdint>
#include <string>

// A reply header as the target writes it: '#', then the type and the length.
inline std::string replyHeader(uint32_t type, uint32_t length, bool little_endian = true)
{
  std::string bytes = "#";
  for (uint32_t value : {type, length}) {
    for (int i = 0; i < 4; ++i) {
      int shift = little_endian ? 8 * i : 8 * (3 - i);
      bytes += static_cast<char>((value >> shift) & 0xFF);
    }
  }
  return bytes;
}
