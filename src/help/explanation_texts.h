// The help pages that belong to no topic, by name; a topic's own page is named in its row of
// the topic table (models/topic_table.h).
#pragma once

#include "models/topic_pages.h"

enum class Hilfeseite {
  Allgemein,      // the general introduction
  Rechentechnik,  // the calculation technique
  Information,    // about the program
};

const ExplanationText& explanation_text(Hilfeseite seite);
