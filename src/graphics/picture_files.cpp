// Loading pictures and sprites.
//
// Files made elsewhere may be damaged; nothing that was not read is ever drawn, and the load
// never stops the program:
// - a ".pic" ends quietly where it ends inside a block header or inside a block's image data,
//   or at a block whose size exceeds the 65520-byte buffer (the rest cannot be trusted); the
//   blocks before it stay drawn;
// - a ".pic" block whose image needs more bytes than the block holds (or fewer than the four
//   header bytes) is not drawn; the next block follows as its size says;
// - a ".spr" longer than 65520 bytes, shorter than its image needs, or unreadable is not drawn;
// - only a regular file is read: a device, a pipe or a folder of that name counts as missing;
// - a ".pic" ends after 480 blocks, as many as a picture of the screen's height can have.
#include "graphics/picture_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "graphics/picture_paths.h"
#include "graphics/screen.h"
#include "machine/raster.h"

PictureFileState pictures;

namespace {

constexpr std::size_t kBufferBytes = 65520;
constexpr std::size_t kPictureNameMax = 12;
constexpr std::size_t kSpriteNameMax = 28;
// Every block draws at least one row, so a picture has no more blocks than the screen rows.
constexpr int kMostBlocks = 480;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opens `path` for reading if it is a regular file. A pipe is opened without waiting for a
// writer, and a device or a pipe never ends, so neither is read.
File open_regular_file(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) ::close(fd);
  return File(f);
}

File open_file(std::string_view name, std::size_t name_max, const char* extension) {
  const std::string path = picture_path(std::string(name.substr(0, name_max)) + extension);
  return open_regular_file(path);
}

// The warning plays even when the sound is switched off; the switch is left as it was.
void forced_warning() {
  const bool ton = screen.TON_;
  screen.TON_ = true;
  WARNTON();
  screen.TON_ = ton;
}

// Whether `size` bytes hold a whole image: its two header words and all its pixel rows.
bool holds_image(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return false;
  const std::size_t w = (data[0] | data[1] << 8) + 1u, h = (data[2] | data[3] << 8) + 1u;
  return 4 + (w + 1) / 2 * h <= size;
}

bool read_word(std::FILE* f, unsigned& value) {
  std::uint8_t b[2];
  if (std::fread(b, 1, 2, f) != 2) return false;
  value = b[0] | b[1] << 8;
  return true;
}

}  // namespace

void GRAFLOAD(std::string_view NAME) {
  pictures.GRAFP_.assign(kBufferBytes, 0);
  if (File f = open_file(NAME, kPictureNameMax, ".pic")) {
    pictures.BILDLADENNICHTMOEGLICH = false;
    unsigned y = 0, size = 0;
    for (int blocks = 0; blocks < kMostBlocks && read_word(f.get(), y) && read_word(f.get(), size);
         ++blocks) {
      pictures.GRAFSIZE_ = size;
      if (size > kBufferBytes) break;
      if (std::fread(pictures.GRAFP_.data(), 1, size, f.get()) != size) break;
      if (holds_image(pictures.GRAFP_.data(), size)) {
        PUTIMAGE(0, static_cast<std::int16_t>(y), pictures.GRAFP_.data(), COPY_MODE);
      }
    }
  } else {
    forced_warning();
    CLS();
    pictures.BILDLADENNICHTMOEGLICH = true;
  }
  pictures.GRAFP_.clear();
  pictures.GRAFP_.shrink_to_fit();
}

void BILDLOAD(int X1, int Y1, std::string_view NAME) {
  File f = open_file(NAME, kSpriteNameMax, ".spr");
  if (!f) {
    forced_warning();
    pictures.BILDLADENNICHTMOEGLICH = true;
    return;
  }
  pictures.BILDLADENNICHTMOEGLICH = false;
  // One byte more than the buffer takes shows a file that is too long.
  pictures.GRAFP_.assign(kBufferBytes + 1, 0);
  const std::size_t size = std::fread(pictures.GRAFP_.data(), 1, kBufferBytes + 1, f.get());
  const bool read_whole = !std::ferror(f.get()) && size <= kBufferBytes;
  f.reset();
  pictures.GRAFSIZE_ = static_cast<unsigned>(size);
  if (read_whole && holds_image(pictures.GRAFP_.data(), size)) {
    PUTIMAGE(X1, Y1, pictures.GRAFP_.data(), COPY_MODE);
  }
  pictures.GRAFP_.clear();
  pictures.GRAFP_.shrink_to_fit();
}
