// The help pages that belong to no topic, by name; a topic's own page is named in its row of
// the topic table (models/topic_table.h). Every page comes from the chosen language's catalogue.
#pragma once

#include "texts/catalogue.h"

enum class Hilfeseite {
  Allgemein,      // the general introduction
  Rechentechnik,  // the calculation technique
  Information,    // about the program
};

// Page SEITE, or a topic's PAGE, in the chosen language.
const ExplanationText& explanation_text(Hilfeseite seite);
const ExplanationText& explanation_text(Page page);
