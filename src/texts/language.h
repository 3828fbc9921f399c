// The language the program speaks: one of the catalogues of texts/languages.def, German unless
// the command line or the page asks for another. Nothing chooses one by itself.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "texts/catalogue.h"
#include "texts/text_id.h"

struct Language {
  int index = 0;  // into all_catalogues(); 0 is German
};
extern Language language;

// The codes of texts/languages.def, German first.
const std::vector<std::string>& language_list();
// Every catalogue, German first, in the order of texts/languages.def. The browser edition holds
// German and the one other whose file the page handed it (see texts/catalogue_file.h).
const std::vector<const TextCatalogue*>& all_catalogues();
// Chooses the catalogue whose code is CODE; false (and no change) when there is none.
bool choose_language(std::string_view CODE);
// The codes of the list joined by '|', for messages: "de|en|fr".
std::string language_codes();

const TextCatalogue& current_catalogue();
// The chosen language's code ("de", "en"), for the harness and lessons.
const std::string& language_code();
// Text ID in the chosen language.
const std::string& tx(Tx ID);
// A sentence for the host (a message, a title): text ID in the chosen language as UTF-8, with
// {1}, {2}, ... replaced by ARGS (UTF-8) and the blanks at its end left off.
std::string say(Tx ID, std::initializer_list<std::string_view> ARGS = {});
