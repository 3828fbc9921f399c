// The explanation pages come from the chosen language's catalogue.
#include "help/explanation_texts.h"

#include "texts/language.h"

const ExplanationText& explanation_text(int NR) {
  return current_catalogue().pages[NR >= 0 && NR < kPageCount ? NR : 0];
}
