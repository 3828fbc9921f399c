// Checks on the topic table that the compiler can make.
#include "models/topic_table.h"

#include <variant>

namespace {

// The model menu lists the topics, a separator and the end of the program, and a list holds at
// most 20 entries.
static_assert(kThemen >= 1 && kThemen + 2 <= 20, "the model menu holds at most 18 topics");

// The widths of the list texts are the catalogues' to keep; tests/models checks them in every
// language.
constexpr bool rows_complete() {
  for (const Thema& t : kThementabelle) {
    if (t.name.empty()) return false;
    if (t.hilfe == Page::Allgemein || t.hilfe == Page::Rechentechnik ||
        t.hilfe == Page::Information)
      return false;
    if (t.tempo <= 0) return false;  // a run that could be watched, not unlimited
    for (const Thema& u : kThementabelle)
      if (&u != &t && (u.liste == t.liste || u.hilfe == t.hilfe)) return false;
  }
  return true;
}
static_assert(
    rows_complete(),
    "every topic has a name, a list text and a topic page of its own, and a limited pace");

// The second mass the scene draws is the one that pulls in the force law.
constexpr bool masses_agree() {
  for (const Thema& t : kThementabelle) {
    const bool jupiter = std::holds_alternative<kraft::Jupiter>(t.kraft) ||
                         std::holds_alternative<kraft::JupiterBewegt>(t.kraft);
    const bool begleiter = std::holds_alternative<kraft::Doppelstern>(t.kraft);
    if ((t.masse == ZweiteMasse::Jupiter) != jupiter) return false;
    if ((t.masse == ZweiteMasse::Begleiter) != begleiter) return false;
  }
  return true;
}
static_assert(masses_agree(), "the second mass drawn is the one in the force law");

}  // namespace
