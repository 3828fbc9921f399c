// Messages and whole files through the C library. The harness uses no iostreams: in the
// browser edition their locale tables were a fifth of the program's code.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace harness {

// Writes the parts one after another to `out` (stderr, stdout).
void write_parts(std::FILE* out, std::initializer_list<std::string_view> parts);

// The whole file at `path` into `bytes`; false when it cannot be opened or read.
bool read_whole_file(const std::string& path, std::string& bytes);

// `bytes` as the whole file at `path`; false when it cannot be written.
bool write_whole_file(const std::string& path, std::string_view bytes);

}  // namespace harness
