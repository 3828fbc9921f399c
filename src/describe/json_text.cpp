// JSON text with keys and values escaped.
#include "describe/json_text.h"

#include <cmath>
#include <cstdio>

#include "machine/cp437.h"

void append_json_string(std::string& out, std::string_view utf8) {
  out += '"';
  for (char c : utf8) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += c;
    }
  }
  out += '"';
}

// The result is a view into TEXT, so the caller must keep that alive. Only the space counts as a
// blank, and a text of nothing else gives an empty view.
std::string_view trimmed(std::string_view text) {
  const std::size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

// Runs before each value. first_ holds one flag per open object or array, true until its first
// member is written, and that flag decides the comma. The outermost value finds the stack empty
// and gets none.
void JsonText::start(std::string_view key) {
  if (!first_.empty()) {
    if (!first_.back()) out_ += ',';
    first_.back() = false;
  }
  if (!key.empty()) {
    append_json_string(out_, key);
    out_ += ':';
  }
}

JsonText& JsonText::begin_object(std::string_view key) {
  start(key);
  out_ += '{';
  first_.push_back(true);
  return *this;
}

// Each end must match an earlier begin: the kind is not checked, and pop_back on an empty stack is
// undefined.
JsonText& JsonText::end_object() {
  out_ += '}';
  first_.pop_back();
  return *this;
}

JsonText& JsonText::begin_array(std::string_view key) {
  start(key);
  out_ += '[';
  first_.push_back(true);
  return *this;
}

JsonText& JsonText::end_array() {
  out_ += ']';
  first_.pop_back();
  return *this;
}

JsonText& JsonText::text(std::string_view key, std::string_view utf8) {
  start(key);
  append_json_string(out_, utf8);
  return *this;
}

JsonText& JsonText::cp437(std::string_view key, std::string_view cp437_text) {
  return text(key, cp437::to_utf8(cp437_text));
}

JsonText& JsonText::number(std::string_view key, double value) {
  start(key);
  // JSON has no word for NaN or infinity. The key is already out, so a value must follow.
  if (!std::isfinite(value)) {
    out_ += "null";
    return *this;
  }
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", value);
  out_ += buf;
  return *this;
}

JsonText& JsonText::integer(std::string_view key, long long value) {
  start(key);
  out_ += std::to_string(value);
  return *this;
}

JsonText& JsonText::boolean(std::string_view key, bool value) {
  start(key);
  out_ += value ? "true" : "false";
  return *this;
}

JsonText& JsonText::null(std::string_view key) {
  start(key);
  out_ += "null";
  return *this;
}
