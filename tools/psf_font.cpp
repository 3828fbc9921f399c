// Parses PSF1 and PSF2 console fonts through zlib, which reads gzip and plain files alike.
#include "psf_font.h"

#include <zlib.h>

#include <stdexcept>

namespace {

// Loads the whole decompressed file into memory, one 16 KB chunk at a time; gzread returns 0 at
// the end and a negative number on error.
std::vector<std::uint8_t> read_all(const std::string& path) {
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) throw std::runtime_error("cannot open " + path);
  std::vector<std::uint8_t> data;
  std::uint8_t buf[16384];
  int n = 0;
  while ((n = gzread(f, buf, sizeof buf)) > 0) data.insert(data.end(), buf, buf + n);
  // The result is saved so that the handle is closed before the throw as well as on success.
  const bool failed = n < 0;
  gzclose(f);
  if (failed) throw std::runtime_error("cannot read " + path);
  return data;
}

std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t at) {
  // The top byte is cast first because a byte promotes to signed int, where 0x80 << 24 would not
  // fit. The caller must ensure that at + 3 is inside the data.
  return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

void add_mapping(PsfFont& font, char32_t c, int glyph) {
  // emplace leaves an existing key alone, which is how the first glyph keeps a repeated code
  // point.
  font.glyph_of.emplace(c, glyph);
}

void read_glyphs(PsfFont& font, const std::vector<std::uint8_t>& d, std::size_t at, int count,
                 const std::string& path) {
  // Rows are padded to whole bytes: a width of 12 takes 2 bytes, so 24 rows make 48 bytes per
  // glyph.
  const std::size_t row_bytes = (font.width + 7) / 8;
  const std::size_t size = row_bytes * font.height;
  if (at + size * count > d.size()) throw std::runtime_error(path + ": truncated glyph data");
  for (int g = 0; g < count; ++g)
    font.glyphs.emplace_back(d.begin() + at + g * size, d.begin() + at + (g + 1) * size);
}

// PSF1: 16-bit little-endian code points per glyph, ended by 0xFFFF; 0xFFFE starts the
// glyph's multi-character sequences, which a single-character lookup does not need.
void read_psf1(PsfFont& font, const std::vector<std::uint8_t>& d, const std::string& path) {
  const int mode = d[2];
  const int count = (mode & 0x01) ? 512 : 256;
  font.width = 8;
  font.height = d[3];
  read_glyphs(font, d, 4, count, path);
  if (!(mode & 0x06)) return;
  // With a width of 8, each row is one byte, so height is also the glyph size: 256 glyphs of 16
  // rows put the table at 4 + 4096 = 4100.
  std::size_t at = 4 + static_cast<std::size_t>(count) * font.height;
  // A table that ends early raises no error; the mappings read so far stay.
  for (int g = 0; g < count && at + 1 < d.size(); ++g) {
    bool in_sequence = false;
    while (at + 1 < d.size()) {
      const unsigned u = d[at] | d[at + 1] << 8;
      at += 2;
      if (u == 0xFFFF) break;
      if (u == 0xFFFE)
        in_sequence = true;
      else if (!in_sequence)
        add_mapping(font, u, g);
    }
  }
}

// PSF2: UTF-8 code points per glyph, ended by 0xFF; 0xFE starts the sequences.
void read_psf2(PsfFont& font, const std::vector<std::uint8_t>& d, const std::string& path) {
  if (d.size() < 32) throw std::runtime_error(path + ": truncated header");
  const std::uint32_t header_size = le32(d, 8), flags = le32(d, 12), count = le32(d, 16);
  font.height = static_cast<int>(le32(d, 24));
  font.width = static_cast<int>(le32(d, 28));
  // The casts turn sizes above 0x7FFFFFFF negative, so this test rejects them along with zero.
  if (font.width <= 0 || font.height <= 0 || count > 65536)
    throw std::runtime_error(path + ": implausible header");
  read_glyphs(font, d, header_size, static_cast<int>(count), path);
  if (!(flags & 1)) return;
  std::size_t at = header_size + count * le32(d, 20);
  for (std::uint32_t g = 0; g < count && at < d.size(); ++g) {
    bool in_sequence = false;
    while (at < d.size()) {
      const std::uint8_t b = d[at];
      if (b == 0xFF) {
        ++at;
        break;
      }
      if (b == 0xFE) {
        in_sequence = true;
        ++at;
        continue;
      }
      // The lead byte's high bits give the number of continuation bytes. For E2 94 80, extra is 2
      // and c goes 0x2, 0x94, 0x2500.
      const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : 3;
      char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
      for (int k = 1; k <= extra && at + k < d.size(); ++k) c = (c << 6) | (d[at + k] & 0x3F);
      // Characters inside a sequence are still decoded, so that at lands on the next lead byte or
      // marker.
      at += 1 + extra;
      if (!in_sequence) add_mapping(font, c, static_cast<int>(g));
    }
  }
}

}  // namespace

PsfFont read_psf(const std::string& path) {
  const std::vector<std::uint8_t> d = read_all(path);
  PsfFont font;
  // The size test guards the indexing here and the header reads in read_psf1.
  if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    read_psf1(font, d, path);
  } else if (d.size() >= 4 && d[0] == 0x72 && d[1] == 0xB5 && d[2] == 0x4A && d[3] == 0x86) {
    read_psf2(font, d, path);
  } else {
    throw std::runtime_error(path + ": not a PSF font");
  }
  return font;
}
