// The text arrays the lists, the menu bar and the text window take. Text is code page 437.
#pragma once

#include <array>
#include <string>

// Contents of one selection list or text page: [0] the title line, [1..N] the entries (N at
// most 20 in a list). The list's width in characters is the length of entry 1.
using ARTEINGABESTRING = std::array<std::string, 23>;

// The six head labels of the menu bar, [1..6] (up to 13 characters each); [0] is unused.
using TITEL = std::array<std::string, 7>;
