// Looking keys up in the table of named keys.
#include "machine/key_names.h"

#include "machine/input.h"

namespace {

// COLUMN picks the field to compare; the match is exact, so "pgup" finds nothing.
const NamedKey* find(std::string_view NamedKey::*column, std::string_view name) {
  // Space and Ctrl+N have an empty `page`, so an empty name would otherwise return the Space row.
  if (name.empty()) return nullptr;
  for (const NamedKey& k : kNamedKeys)
    if (k.*column == name) return &k;
  return nullptr;
}

}  // namespace

const NamedKey* named_key(std::string_view NAME) {
  return find(&NamedKey::name, NAME);
}

const NamedKey* page_key(std::string_view NAME) {
  return find(&NamedKey::page, NAME);
}

std::vector<std::uint8_t> key_bytes(const NamedKey& KEY) {
  if (KEY.special) return {0, KEY.code};
  return {KEY.code};
}

void push_named_key(const NamedKey& KEY) {
  // The same split on `special` as in key_bytes; the two must agree.
  if (KEY.special)
    input_push_special(KEY.code);
  else
    input_push_key(KEY.code);
}
