// Parameterised tests named after a number: its shortest exact text, '.' as p and '-' as m.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

inline std::string number_word(double v) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  std::string w;
  for (char c : std::string_view(text, static_cast<std::size_t>(end - text))) {
    if (c == '.')
      w += 'p';
    else if (c == '-')
      w += 'm';
    else if (c != '+')
      w += c;
  }
  return w;
}
