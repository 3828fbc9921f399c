// CRC-32 by a table of the 256 byte values, made once.
#include "harness/crc32.h"

#include <array>

namespace harness {

// Folds the bytes in one at a time; the inversion on entry undoes the one on exit, so an earlier
// result passed as `before` continues that CRC, and size 0 returns `before`.
std::uint32_t crc32(const void* data, std::size_t size, std::uint32_t before) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      // Low bit first: i = 128 shifts down to 1 in seven rounds, and the eighth leaves 0xEDB88320.
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::uint32_t c = before ^ 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

}  // namespace harness
