// The help pages come from the chosen language's catalogue; the pages of no topic are named here.
#include "help/explanation_texts.h"

#include "texts/language.h"

namespace {

Page page_of(Hilfeseite seite) {
  switch (seite) {
    case Hilfeseite::Rechentechnik:
      return Page::Rechentechnik;
    case Hilfeseite::Information:
      return Page::Information;
    case Hilfeseite::Allgemein:
      break;
  }
  return Page::Allgemein;
}

}  // namespace

const ExplanationText& explanation_text(Hilfeseite seite) {
  return explanation_text(page_of(seite));
}

const ExplanationText& explanation_text(Page page) {
  const int i = static_cast<int>(page);
  return current_catalogue()[i >= 0 && i < kPageCount ? page : Page::Allgemein];
}
