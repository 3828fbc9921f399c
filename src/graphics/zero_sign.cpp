// Zero without a sign in number texts.
#include "graphics/zero_sign.h"

std::string without_zero_sign(std::string text) {
  const auto minus = text.find('-');
  if (minus != std::string::npos && text.find_first_of("123456789") == std::string::npos &&
      text.find('0') != std::string::npos)
    text[minus] = ' ';
  return text;
}
