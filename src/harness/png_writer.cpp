// A small PNG encoder and decoder for indexed screen images, on zlib; where zlib is missing (the
// browser edition) the image data goes into stored deflate blocks, uncompressed.
#include "harness/png_writer.h"

#ifndef UMLAUF_PNG_STORED
#include <zlib.h>
#endif

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <utility>

#include "harness/crc32.h"
#include "harness/stdio_text.h"

namespace {

// Builds and reads 8-bit palette PNG files in memory. The writer puts a filter byte before each
// pixel row, compresses the rows with pack and lets chunk frame each part with its length and
// checksum, before the whole buffer goes to disk in one call. The reader walks the chunks, joins
// the image data, and has unpack restore the rows. pack and unpack come as a pair in two variants,
// chosen by UMLAUF_PNG_STORED: stored blocks made by hand, or zlib.
std::uint32_t crc_of(const std::uint8_t* data, std::size_t size) {
  return harness::crc32(data, size);
}

#ifdef UMLAUF_PNG_STORED

// The Adler-32 sum that closes a zlib stream: a is 1 plus the sum of the bytes, b the sum of the
// successive values of a. The single byte 1 gives a = 2 and b = 2, so 0x00020002.
std::uint32_t adler_of(const std::vector<std::uint8_t>& data) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return b << 16 | a;
}

// A zlib stream of stored blocks of at most 65535 bytes each.
bool pack(const std::vector<std::uint8_t>& raw, std::vector<std::uint8_t>& packed, std::string&) {
  packed = {0x78, 0x01};
  std::size_t pos = 0;
  // The test comes at the end so that empty input still gets one block, of length 0 and marked as
  // the last.
  do {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
    // The low bit marks the last block: 70000 bytes become a block of 65535 with 0 and one of 4465
    // with 1.
    packed.push_back(pos + n == raw.size() ? 1 : 0);
    // Each block states its length and then the complement, low byte first: 4465 is 0x1171,
    // written 71 11 8E EE.
    for (std::uint32_t v :
         {static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(~n & 0xFFFF)}) {
      packed.push_back(static_cast<std::uint8_t>(v));
      packed.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    packed.insert(packed.end(), raw.begin() + pos, raw.begin() + pos + n);
    pos += n;
  } while (pos < raw.size());
  // The sum covers the unpacked bytes and goes out high byte first, unlike the block lengths.
  const std::uint32_t adler = adler_of(raw);
  for (int s = 24; s >= 0; s -= 8) packed.push_back(static_cast<std::uint8_t>(adler >> s));
  return true;
}

// Reads back what pack() writes: stored blocks only.
bool unpack(const std::vector<std::uint8_t>& packed, std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> out;
  std::size_t pos = 2;
  if (packed.size() < 2 || (packed[0] & 0x0F) != 8) return false;
  for (bool last = false; !last;) {
    // Five bytes are the block's flag byte and its two lengths. The bits 0x06 hold the block type,
    // 0 for stored.
    if (pos + 5 > packed.size() || (packed[pos] & 0x06) != 0) return false;
    last = packed[pos] & 1;
    const std::size_t n = packed[pos + 1] | packed[pos + 2] << 8;
    pos += 5;
    if (pos + n > packed.size()) return false;
    out.insert(out.end(), packed.begin() + pos, packed.begin() + pos + n);
    pos += n;
  }
  // The caller sizes raw to the length it expects. On a failure raw keeps its old content.
  if (out.size() != raw.size()) return false;
  raw = std::move(out);
  return true;
}

#else

bool pack(const std::vector<std::uint8_t>& raw, std::vector<std::uint8_t>& packed,
          std::string& error) {
  // compressBound gives the worst case, so the output has room enough. compress2 replaces
  // packed_size with the real length, to which the buffer is then cut.
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  packed.resize(packed_size);
  if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 6) !=
      Z_OK) {
    error = "compression failed";
    return false;
  }
  packed.resize(packed_size);
  return true;
}

// raw must already have the expected size: longer data makes uncompress fail, shorter data fails
// the comparison of sizes.
bool unpack(const std::vector<std::uint8_t>& packed, std::vector<std::uint8_t>& raw) {
  uLongf raw_size = static_cast<uLongf>(raw.size());
  return uncompress(raw.data(), &raw_size, packed.data(), static_cast<uLong>(packed.size())) ==
             Z_OK &&
         raw_size == raw.size();
}

#endif

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

// The bytes are widened before the shift, since a byte of 0x80 or more shifted by 24 would not fit
// an int.
std::uint32_t get32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

void chunk(std::vector<std::uint8_t>& out, const char* type,
           const std::vector<std::uint8_t>& data) {
  put32(out, static_cast<std::uint32_t>(data.size()));
  // Taken after the length, because the checksum covers the type and the data but not the length
  // field.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, crc_of(out.data() + start, out.size() - start));
}

const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

}  // namespace

// pixels must hold at least width * height entries, row by row, and palette at least palette_size
// colours.
bool write_indexed_png(const std::string& path, int width, int height,
                       const std::vector<std::uint8_t>& pixels, const std::uint32_t* palette,
                       int palette_size, std::string& error) {
  std::vector<std::uint8_t> out(kSignature, kSignature + 8);
  std::vector<std::uint8_t> ihdr;
  put32(ihdr, static_cast<std::uint32_t>(width));
  put32(ihdr, static_cast<std::uint32_t>(height));
  ihdr.insert(ihdr.end(), {8, 3, 0, 0, 0});  // 8-bit depth, palette colour
  chunk(out, "IHDR", ihdr);
  std::vector<std::uint8_t> plte;
  // A colour is 0xRRGGBB, so 0xFF8000 gives the bytes FF 80 00; the top byte is dropped.
  for (int i = 0; i < palette_size; ++i)
    for (int s = 16; s >= 0; s -= 8) plte.push_back(static_cast<std::uint8_t>(palette[i] >> s));
  chunk(out, "PLTE", plte);
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(height) * (width + 1));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // filter: none
    raw.insert(raw.end(), pixels.begin() + y * width, pixels.begin() + (y + 1) * width);
  }
  std::vector<std::uint8_t> packed;
  if (!pack(raw, packed, error)) return false;
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", {});
  if (!harness::write_whole_file(
          path, std::string_view(reinterpret_cast<const char*>(out.data()), out.size()))) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

// On false, width, height and palette may already have been changed; pixels is assigned only after
// the data has been unpacked.
bool read_indexed_png(const std::string& path, int& width, int& height,
                      std::vector<std::uint8_t>& pixels, std::vector<std::uint32_t>& palette) {
  std::string bytes;
  if (!harness::read_whole_file(path, bytes)) return false;
  const std::vector<std::uint8_t> in(bytes.begin(), bytes.end());
  if (in.size() < 8 || std::memcmp(in.data(), kSignature, 8) != 0) return false;
  std::vector<std::uint8_t> packed;
  std::size_t pos = 8;
  bool indexed8 = false;
  palette.clear();
  // Twelve bytes are a chunk's fixed part: length, type and checksum, four each.
  while (pos + 12 <= in.size()) {
    const std::uint32_t len = get32(&in[pos]);
    if (pos + 12 + len > in.size()) return false;
    const std::string type(reinterpret_cast<const char*>(&in[pos + 4]), 4);
    const std::uint8_t* data = &in[pos + 8];
    if (type == "IHDR") {
      width = static_cast<int>(get32(data));
      height = static_cast<int>(get32(data + 4));
      indexed8 = data[8] == 8 && data[9] == 3 && data[12] == 0;
    } else if (type == "PLTE") {
      for (std::uint32_t i = 0; i + 2 < len; i += 3)
        palette.push_back(std::uint32_t(data[i]) << 16 | std::uint32_t(data[i + 1]) << 8 |
                          data[i + 2]);
    } else if (type == "IDAT") {
      // Image data may be split over several chunks that form a single zlib stream, so it is
      // joined before unpacking.
      packed.insert(packed.end(), data, data + len);
    }
    pos += 12 + len;
  }
  if (!indexed8 || width <= 0 || height <= 0) return false;
  // One filter byte more per row: a 3 by 2 image needs 2 * 4 = 8 bytes, the length unpack insists
  // on.
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(height) * (width + 1));
  if (!unpack(packed, raw)) return false;
  pixels.assign(static_cast<std::size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    if (raw[y * (width + 1)] != 0) return false;  // only unfiltered rows are written by us
    std::memcpy(&pixels[y * width], &raw[y * (width + 1) + 1], width);
  }
  return true;
}
