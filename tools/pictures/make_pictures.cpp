// Draws the four picture files of the intro and the title screen and writes them into a folder
// (default: the current one), where the program finds them when started from there:
//   galax2.pic  a spiral galaxy among stars, with the Sun's place at (170, 270) on an arm
//   sonne1.pic  the Sun in the middle of the intro's orbit, round (301, 280), among stars
//   pk1.spr     frames 0..29 of the turning Earth (621 x 186 pixels)
//   pk2.spr     frames 30..47 (621 x 125 pixels), loaded 186 pixels below the first half
//   umlaufkurven.png  the program's icon: the first Earth frame, 64 x 64 RGBA, clear around it
//   icon-192.png, icon-512.png  the same, larger, for the browser edition's app
//   icon-maskable-512.png  the same on black, for launchers that cut icons to their own shape
// The files are image buffers as the program's raster keeps them: width - 1 and height - 1 as
// 16-bit little-endian words, then the rows, two pixels per byte with the left one in the high
// nibble. A ".pic" is a row of blocks, each the 16-bit screen row, the 16-bit size and one image.
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Palette numbers.
enum : std::uint8_t {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kRed = 4,
  kBrown = 6,
  kLightGrey = 7,
  kDarkGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kYellow = 14,
  kWhite = 15
};

struct Picture {
  int width, height;
  std::vector<std::uint8_t> pixels;
  Picture(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, kBlack) {}
  std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  void set(int x, int y, std::uint8_t c) {
    if (x >= 0 && y >= 0 && x < width && y < height) at(x, y) = c;
  }
};

// Ordered dithering: whether a shade of 0..1 lights pixel (x, y).
bool dither(double shade, int x, int y) {
  static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return shade > (bayer[y & 3][x & 3] + 0.5) / 16.0;
}

// The image buffer of rows y1..y2 of a picture.
std::vector<std::uint8_t> image_of(const Picture& p, int y1, int y2) {
  const int h = y2 - y1 + 1, row_bytes = (p.width + 1) / 2;
  std::vector<std::uint8_t> out(4 + static_cast<std::size_t>(row_bytes) * h, 0);
  out[0] = static_cast<std::uint8_t>((p.width - 1) & 0xFF);
  out[1] = static_cast<std::uint8_t>((p.width - 1) >> 8);
  out[2] = static_cast<std::uint8_t>((h - 1) & 0xFF);
  out[3] = static_cast<std::uint8_t>((h - 1) >> 8);
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < p.width; ++x) {
      const std::uint8_t c = p.pixels[static_cast<std::size_t>(y1 + r) * p.width + x];
      out[4 + static_cast<std::size_t>(r) * row_bytes + x / 2] |=
          static_cast<std::uint8_t>(x % 2 ? c : c << 4);
    }
  return out;
}

bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

// A full picture in blocks of 160 rows (51204 bytes each, below the loader's 65520).
std::vector<std::uint8_t> pic_file(const Picture& p) {
  std::vector<std::uint8_t> out;
  for (int y = 0; y < p.height; y += 160) {
    const std::vector<std::uint8_t> image = image_of(p, y, std::min(y + 159, p.height - 1));
    const auto size = static_cast<unsigned>(image.size());
    const std::uint8_t head[4] = {
        static_cast<std::uint8_t>(y & 0xFF), static_cast<std::uint8_t>(y >> 8),
        static_cast<std::uint8_t>(size & 0xFF), static_cast<std::uint8_t>(size >> 8)};
    out.insert(out.end(), head, head + 4);
    out.insert(out.end(), image.begin(), image.end());
  }
  return out;
}

void stars(Picture& p, int count, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> x(0, p.width - 1), y(0, p.height - 1), kind(0, 99);
  for (int i = 0; i < count; ++i) {
    const int k = kind(rng);
    const std::uint8_t c = k < 55 ? kDarkGrey : k < 85 ? kLightGrey : k < 95 ? kWhite : kLightCyan;
    const int sx = x(rng), sy = y(rng);
    p.set(sx, sy, c);
    if (k >= 97) {  // a few bright ones with a small cross
      p.set(sx - 1, sy, kLightGrey);
      p.set(sx + 1, sy, kLightGrey);
      p.set(sx, sy - 1, kLightGrey);
      p.set(sx, sy + 1, kLightGrey);
    }
  }
}

// A two-armed spiral seen at a slant, its core at (330, 230); one arm passes (170, 270).
Picture galaxy() {
  Picture p(640, 480);
  stars(p, 900, 7);
  std::mt19937 rng(11);
  std::normal_distribution<double> spread(0.0, 1.0);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const double cx = 330, cy = 230, tilt = 0.55, turn = 0.858;
  auto plot = [&](double gx, double gy, std::uint8_t c) {
    // Turn the disc a little and flatten it into the slant view.
    const double rx = gx * std::cos(turn) - gy * std::sin(turn);
    const double ry = (gx * std::sin(turn) + gy * std::cos(turn)) * tilt;
    p.set(static_cast<int>(std::lround(cx + rx)), static_cast<int>(std::lround(cy + ry)), c);
  };
  // Diffuse disc.
  for (int i = 0; i < 14000; ++i) {
    const double r = std::abs(spread(rng)) * 110, a = unit(rng) * 2 * kPi;
    plot(r * std::cos(a), r * std::sin(a), r < 60 ? kLightGrey : kDarkGrey);
  }
  // Logarithmic arms: r = 18 e^(0.28 phi).
  for (int arm = 0; arm < 2; ++arm)
    for (int i = 0; i < 26000; ++i) {
      const double phi = unit(rng) * 3.4 * kPi;
      const double r = 18 * std::exp(0.28 * phi);
      const double a = phi + arm * kPi + spread(rng) * 0.12;
      const double d = r + spread(rng) * (4 + r * 0.06);
      const double u = unit(rng);
      const std::uint8_t c = u < 0.45   ? kLightGrey
                             : u < 0.75 ? kDarkGrey
                             : u < 0.92 ? kLightBlue
                                        : kWhite;
      plot(d * std::cos(a), d * std::sin(a), c);
    }
  // Bright core.
  for (int y = -30; y <= 30; ++y)
    for (int x = -50; x <= 50; ++x) {
      const double e = std::hypot(x / 50.0, y / 30.0);
      if (e > 1) continue;
      const int px = static_cast<int>(cx) + x, py = static_cast<int>(cy) + y;
      if (e < 0.35)
        p.set(px, py, dither(1.2 - e * 2, px, py) ? kWhite : kYellow);
      else if (dither(1.0 - e, px, py))
        p.set(px, py, e < 0.7 ? kYellow : kLightGrey);
    }
  // The Sun's place, where the spot blinks: the disc is turned so that an arm passes there.
  for (int y = -6; y <= 6; ++y)
    for (int x = -6; x <= 6; ++x)
      if (x * x + y * y <= 36 && dither(0.35, 170 + x, 270 + y))
        p.set(170 + x, 270 + y, kLightGrey);
  return p;
}

// The Sun round the middle of the orbit (301, 280): a light core, a yellow disc with a few
// darker spots, a red rim and a dithered corona, well inside the orbit's half-axis of 100.
Picture sun() {
  Picture p(640, 480);
  stars(p, 500, 3);
  const double cx = 301, cy = 280, radius = 62, corona = 84;
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int y = static_cast<int>(cy - corona); y <= cy + corona; ++y)
    for (int x = static_cast<int>(cx - corona); x <= cx + corona; ++x) {
      const double d = std::hypot(x - cx, y - cy);
      if (d > corona) continue;
      if (d <= radius) {
        const double e = d / radius;
        std::uint8_t c = e < 0.45  ? (dither(1.3 - e * 2.2, x, y) ? kWhite : kYellow)
                         : e < 0.9 ? kYellow
                                   : (dither((1 - e) * 10, x, y) ? kYellow : kLightRed);
        p.at(x, y) = c;
      } else {
        const double e = (d - radius) / (corona - radius);
        const double flicker = 0.15 * std::sin(std::atan2(y - cy, x - cx) * 9);
        if (dither(1 - e + flicker, x, y)) p.at(x, y) = e < 0.35 ? kLightRed : kRed;
      }
    }
  // Sunspots.
  const double spots[][3] = {{-22, -14, 4}, {-16, -9, 2.5}, {18, 20, 3}, {27, -5, 2}};
  for (const auto& s : spots)
    for (int y = -5; y <= 5; ++y)
      for (int x = -5; x <= 5; ++x)
        if (std::hypot(x, y) <= s[2])
          p.at(static_cast<int>(cx + s[0]) + x, static_cast<int>(cy + s[1]) + y) = kBrown;
  return p;
}

// Crude continents: patches round a few centres (longitude, latitude, radius in degrees) with
// wavy coasts, and polar ice.
enum class Ground { kSea, kLand, kIce };
Ground ground(double lon, double lat) {
  if (lat < -68 || lat > 78) return Ground::kIce;
  static const double patches[][3] = {
      {20, 50, 14},   {10, 20, 16},   {25, 0, 15},    {22, -20, 12},  {45, 25, 9},
      {90, 50, 25},   {110, 30, 16},  {75, 20, 9},    {100, 60, 20},  {140, 60, 14},
      {135, -25, 12}, {-100, 45, 16}, {-90, 30, 9},   {-110, 60, 16}, {-75, 60, 10},
      {-42, 72, 10},  {-60, -10, 15}, {-65, -30, 10}, {-70, -45, 6}};
  const double rad = kPi / 180;
  const double wobble =
      3 * std::sin(lon * 0.21 + lat * 0.17) + 2 * std::sin(lon * 0.53 - lat * 0.31);
  for (const auto& c : patches) {
    const double cosd = std::sin(lat * rad) * std::sin(c[1] * rad) +
                        std::cos(lat * rad) * std::cos(c[1] * rad) * std::cos((lon - c[0]) * rad);
    const double d = std::acos(std::clamp(cosd, -1.0, 1.0)) / rad;
    if (d < c[2] + wobble) return Ground::kLand;
  }
  return Ground::kSea;
}

// The Earth, 61 pixels across, in the middle of a 63 x 63 frame, turned by `lon0` degrees,
// its axis tilted towards the viewer by 23 degrees, lit from the upper left.
void globe(Picture& p, int left, int top, double lon0) {
  const double cx = 31, cy = 31, radius = 29.6, tilt = -23 * kPi / 180;
  double lx = -0.55, ly = -0.55, lz = 0.63;
  const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
  lx /= ln, ly /= ln, lz /= ln;
  for (int y = 0; y < 63; ++y)
    for (int x = 0; x < 63; ++x) {
      const double dx = (x - cx) / radius, dy = (y - cy) / radius, rr = dx * dx + dy * dy;
      if (rr > 1) continue;
      const double dz = std::sqrt(1 - rr);
      const double light = dx * lx + dy * ly + dz * lz;
      const double yy = -dy * std::cos(tilt) - dz * std::sin(tilt);
      const double zz = -dy * std::sin(tilt) + dz * std::cos(tilt);
      const double lat = std::asin(std::clamp(yy, -1.0, 1.0)) * 180 / kPi;
      double lon = std::atan2(dx, zz) * 180 / kPi + lon0;
      lon = std::fmod(lon + 540.0, 360.0) - 180.0;
      const int sx = left + x, sy = top + y;
      const bool lit = dither(light * 1.25 - 0.05, sx, sy);
      std::uint8_t c = kBlack;
      switch (ground(lon, lat)) {
        case Ground::kIce:
          c = lit ? kWhite : kLightGrey;
          break;
        case Ground::kLand:
          c = lit ? kLightGreen : kGreen;
          break;
        case Ground::kSea:
          c = light > 0.975 ? kLightCyan : lit ? kLightBlue : kBlue;
          break;
      }
      p.set(sx, sy, c);
    }
}

// 48 frames, ten per row on a 62-pixel grid; the Earth turns eastwards by 7.5 degrees a frame.
Picture frame_sheet() {
  Picture p(621, 311);
  for (int n = 0; n < 48; ++n) globe(p, 62 * (n % 10), 62 * (n / 10), 15 - 7.5 * n);
  return p;
}

// The 16 colours of the screen as RGB.
constexpr std::uint32_t kVgaRgb[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                       0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                       0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void png_chunk(std::vector<std::uint8_t>& out, const char* type,
               const std::vector<std::uint8_t>& data) {
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put_u32(out, static_cast<std::uint32_t>(
                   crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// An icon: the first globe frame, each of its pixels a square of `scale` pixels, `offset` from the
// image's corner on a `size` x `size` RGBA image. What is not Earth is transparent, or with
// `background` the black of space (an icon a launcher may cut to any shape: the globe stays
// inside the middle circle of four fifths of the image).
std::vector<std::uint8_t> icon_png(int size, int scale, int offset, bool background) {
  Picture p(64, 64);
  globe(p, 0, 0, 15);
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(size) * (size * 4 + 1));
  for (int y = 0; y < size; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < size; ++x) {
      const int sx = x - offset < 0 ? -1 : (x - offset) / scale;
      const int sy = y - offset < 0 ? -1 : (y - offset) / scale;
      const double dx = (sx - 31) / 29.6, dy = (sy - 31) / 29.6;
      const bool earth = sx >= 0 && sy >= 0 && sx < 64 && sy < 64 && dx * dx + dy * dy <= 1;
      const std::uint32_t rgb = earth ? kVgaRgb[p.at(sx, sy) & 15] : kVgaRgb[kBlack];
      raw.push_back(static_cast<std::uint8_t>(rgb >> 16));
      raw.push_back(static_cast<std::uint8_t>(rgb >> 8));
      raw.push_back(static_cast<std::uint8_t>(rgb));
      raw.push_back(earth || background ? 255 : 0);
    }
  }
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packed_size);
  if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
    return {};
  packed.resize(packed_size);
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  put_u32(header, static_cast<std::uint32_t>(size));
  put_u32(header, static_cast<std::uint32_t>(size));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
  png_chunk(out, "IHDR", header);
  png_chunk(out, "IDAT", packed);
  png_chunk(out, "IEND", {});
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir = argc > 1 ? argv[1] : ".";
  if (!dir.empty() && dir.back() != '/') dir += '/';
  const Picture sheet = frame_sheet();
  const struct {
    const char* name;
    std::vector<std::uint8_t> bytes;
  } files[] = {{"galax2.pic", pic_file(galaxy())},
               {"sonne1.pic", pic_file(sun())},
               {"pk1.spr", image_of(sheet, 0, 185)},
               {"pk2.spr", image_of(sheet, 186, 310)},
               {"umlaufkurven.png", icon_png(64, 1, 0, false)},
               // The browser edition's app icons.
               {"icon-192.png", icon_png(192, 3, 0, false)},
               {"icon-512.png", icon_png(512, 8, 0, false)},
               {"icon-maskable-512.png", icon_png(512, 5, 96, true)}};
  for (const auto& f : files) {
    if (f.bytes.empty() || !write_file(dir + f.name, f.bytes)) {
      std::fprintf(stderr, "make_pictures: cannot write %s%s\n", dir.c_str(), f.name);
      return 1;
    }
  }
  return 0;
}
