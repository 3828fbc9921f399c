// The texts of the explanation pages in the chosen language; ERKLAERUNG lays them out.
#pragma once

#include "texts/catalogue.h"

// Page NR, 0..18; any other NR gives the general introduction (page 0).
const ExplanationText& explanation_text(int NR);
