// JSON output of the harness's `state` command.
#include "harness/state_writer.h"

#include <cmath>
#include <cstdio>

#include "describe/json_text.h"
#include "machine/cp437.h"

// An empty out_ marks the first member, which takes no comma.
void StateWriter::begin(std::string_view name) {
  if (!out_.empty()) out_ += ',';
  out_ += "\n  ";
  append_json_string(out_, name);
  out_ += ": ";
}

void StateWriter::append_number(double value) {
  if (!std::isfinite(value)) {
    out_ += "null";  // JSON has no infinity; a non-finite value must never be mistaken for one
    return;
  }
  char buf[40];
  // 17 significant digits are enough to read the same double back; the longest result, about 24
  // characters, fits the buffer.
  std::snprintf(buf, sizeof buf, "%.17g", value);
  out_ += buf;
}

void StateWriter::number(std::string_view name, double value) {
  begin(name);
  append_number(value);
}

void StateWriter::integer(std::string_view name, long long value) {
  begin(name);
  out_ += std::to_string(value);
}

void StateWriter::boolean(std::string_view name, bool value) {
  begin(name);
  out_ += value ? "true" : "false";
}

void StateWriter::text(std::string_view name, std::string_view cp437_text) {
  begin(name);
  append_json_string(out_, cp437::to_utf8(cp437_text));
}
