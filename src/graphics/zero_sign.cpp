// Zero without a sign in number texts.
#include "graphics/zero_sign.h"

#include <string_view>

// Blanks the first minus only if the text holds a 0 and no digit 1 to 9, so "-0.05" and "-" stay
// as they are; a negative length counts as empty.
void drop_zero_sign(char* text, int length) {
  const std::string_view t(text, static_cast<std::size_t>(length < 0 ? 0 : length));
  const auto minus = t.find('-');
  if (minus != std::string_view::npos && t.find_first_of("123456789") == std::string_view::npos &&
      t.find('0') != std::string_view::npos)
    text[minus] = ' ';
}

std::string without_zero_sign(std::string text) {
  drop_zero_sign(text.data(), static_cast<int>(text.size()));
  return text;
}
