// Writes the program's variables as one JSON object for the harness's `state` command.
// Numbers carry 17 significant digits; text is converted from code page 437 to UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class StateWriter {
 public:
  void number(std::string_view name, double value);
  void integer(std::string_view name, long long value);
  void boolean(std::string_view name, bool value);
  void text(std::string_view name, std::string_view cp437_text);
  template <typename T, std::size_t N>
  void numbers(std::string_view name, const T (&values)[N]) {
    numbers(name, values, N);
  }
  template <typename T>
  void numbers(std::string_view name, const T* values, std::size_t count) {
    begin(name);
    out_ += '[';
    for (std::size_t i = 0; i < count; ++i) {
      if (i) out_ += ',';
      append_number(static_cast<double>(values[i]));
    }
    out_ += ']';
  }
  // The finished object.
  std::string json() const { return "{" + out_ + "\n}\n"; }

 private:
  void begin(std::string_view name);
  void append_number(double value);
  std::string out_;
};
