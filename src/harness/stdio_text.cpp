// Messages and whole files through the C library.
#include "harness/stdio_text.h"

namespace harness {

// Moves text as counted bytes, so parts need no terminating zero, and opens files in binary mode,
// which keeps line ends unchanged.
void write_parts(std::FILE* out, std::initializer_list<std::string_view> parts) {
  for (std::string_view p : parts) std::fwrite(p.data(), 1, p.size(), out);
}

bool read_whole_file(const std::string& path, std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bytes.clear();
  char buffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
  // fread returns 0 at the end and on an error alike; ferror tells them apart.
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

bool write_whole_file(const std::string& path, std::string_view bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose stands first so that it runs even after a short write; its final flush can fail too.
  return std::fclose(f) == 0 && written;
}

}  // namespace harness
