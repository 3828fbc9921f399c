// A small JSON writer for the description: objects and arrays nested as they are written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class JsonText {
 public:
  JsonText& begin_object(std::string_view key = {});
  JsonText& end_object();
  JsonText& begin_array(std::string_view key = {});
  JsonText& end_array();
  // A value under KEY (inside an object) or the next element (inside an array, KEY empty).
  JsonText& text(std::string_view key, std::string_view utf8);
  JsonText& cp437(std::string_view key, std::string_view cp437_text);  // converted to UTF-8
  JsonText& number(std::string_view key, double value);  // 17 digits; null when not finite
  JsonText& integer(std::string_view key, long long value);
  JsonText& boolean(std::string_view key, bool value);
  JsonText& null(std::string_view key);
  const std::string& str() const { return out_; }

 private:
  void start(std::string_view key);
  std::string out_;
  std::vector<bool> first_;
};

// Appends UTF8 to OUT as a JSON string: quoted, with quotes, backslashes and control
// characters escaped.
void append_json_string(std::string& out, std::string_view utf8);

// The text as the screen shows it, blanks at both ends dropped: "Modell" for " Modell      ".
std::string_view trimmed(std::string_view text);
