// Key reading shared by the toolkit's controls.
#include "ui/key_input.h"

#include "machine/console.h"

std::uint8_t read_key_code() {
  const std::uint8_t c = READKEY();
  return c == 0 ? READKEY() : c;
}

bool ends_wait(int character) {
  return character == key::kEnter || character == key::kEsc || character == key::kSpace;
}
