// The keys of the program that have names, one row each: the name scripts, recordings and
// links write, the names the page's browser and the window's library give the key, and what
// the program reads. Every place that names a key reads this table. Links number their lines
// `key NAME` in the table's order, so a new key goes at the end.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "machine/console.h"

struct NamedKey {
  std::string_view name;    // in scripts, recordings and links: "PgUp"
  std::string_view page;    // the browser's name (KeyboardEvent.key); empty: it comes as text
  std::string_view window;  // the window library's name; empty: it comes as text
  std::string_view keypad;  // the window library's name of the keypad key that gives it too
  std::uint8_t code;        // the key's byte, or its scan code after a 0 when `special`
  bool special;
};

// Space and Ctrl+N arrive as characters in both hosts (a blank, Control with a letter).
// With Num Lock on, the keypad keys of the special keys are digits, which come as text.
inline constexpr NamedKey kNamedKeys[] = {
    {"Enter", "Enter", "Return", "Keypad Enter", key::kEnter, false},
    {"Esc", "Escape", "Escape", "", key::kEsc, false},
    {"Space", "", "", "", key::kSpace, false},
    {"Backspace", "Backspace", "Backspace", "", key::kBackspace, false},
    {"Tab", "Tab", "Tab", "", key::kTab, false},
    {"Ctrl+N", "", "", "", key::kCtrlN, false},
    {"Up", "ArrowUp", "Up", "Keypad 8", scan::kUp, true},
    {"Down", "ArrowDown", "Down", "Keypad 2", scan::kDown, true},
    {"Left", "ArrowLeft", "Left", "Keypad 4", scan::kLeft, true},
    {"Right", "ArrowRight", "Right", "Keypad 6", scan::kRight, true},
    {"Home", "Home", "Home", "Keypad 7", scan::kHome, true},
    {"End", "End", "End", "Keypad 1", scan::kEnd, true},
    {"PgUp", "PageUp", "PageUp", "Keypad 9", scan::kPgUp, true},
    {"PgDn", "PageDown", "PageDown", "Keypad 3", scan::kPgDn, true},
    {"Ins", "Insert", "Insert", "Keypad 0", scan::kIns, true},
    {"Del", "Delete", "Delete", "Keypad .", scan::kDel, true},
};

// The row named NAME in scripts, or nullptr.
const NamedKey* named_key(std::string_view NAME);
// The row the browser calls NAME, or nullptr.
const NamedKey* page_key(std::string_view NAME);
// The bytes the program reads for the key: its code, after a 0 for a special key.
std::vector<std::uint8_t> key_bytes(const NamedKey& KEY);
// Puts the key into the keyboard buffer as the program reads it.
void push_named_key(const NamedKey& KEY);
