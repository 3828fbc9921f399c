// A catalogue as a file of its own: the browser edition carries only the German catalogue in
// the program and reads the chosen other one at its start from the file the build wrote, so a
// language costs a visit nothing unless it is chosen. The file holds the catalogue's code, every
// text, every page and the key cap, each string as its length in decimal, a colon and its bytes
// (code page 437), after a first line that names the format.
#pragma once

#include <string>
#include <string_view>

#include "texts/catalogue.h"

// The file's text for catalogue C.
std::string catalogue_file_text(const TextCatalogue& C);

// The catalogue a file's TEXT holds; false with a reason in ERROR when the text is not a whole
// catalogue file of this build (another format, too few texts, a length past its end).
bool read_catalogue_file(std::string_view TEXT, TextCatalogue& c, std::string& ERROR);

// The name the build gives catalogue CODE's file: "catalogue_fr.txt".
std::string catalogue_file_name(std::string_view CODE);
