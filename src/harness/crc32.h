// The CRC-32 of zlib and PNG (polynomial 0xEDB88320), for the page's PNG chunks and the
// session link's checksum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace harness {

// CRC-32 of SIZE bytes at DATA, going on from BEFORE, the CRC of what came before them.
std::uint32_t crc32(const void* data, std::size_t size, std::uint32_t before = 0);

inline std::uint32_t crc32(std::string_view s, std::uint32_t before = 0) {
  return crc32(s.data(), s.size(), before);
}

}  // namespace harness
