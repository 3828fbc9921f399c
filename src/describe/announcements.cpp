// The throttle of the announcement stream, on the host's clock.
#include "describe/announcements.h"

#include "describe/description.h"
#include "describe/json_text.h"
#include "machine/cp437.h"

// Text passes from announce() either straight to send() or into a single waiting slot, which
// announcements_poll() or announcements_flush() empties later through the same send(). Both routes
// share this state, so the gap is measured from whatever went out last.
AnnouncementStream announcements;

namespace {

// Restarts the gap for every kind: an event sent at 5000 ms holds a waiting text back until 7000
// ms while the run goes.
void send(machine::Announce kind, const std::string& utf8) {
  AnnouncementStream& a = announcements;
  a.sent_any = true;
  a.last_ms = machine::now_ms();
  ++a.sent;
  if (machine::Backend* host = machine::backend()) host->announce(kind, utf8);
}

bool always_now(machine::Announce kind) {
  return kind == machine::Announce::kEvent || kind == machine::Announce::kNow;
}

bool too_soon() {
  const AnnouncementStream& a = announcements;
  // Outside a run nothing is throttled; sent_any keeps the initial last_ms of 0 from counting as a
  // sending.
  return description.running && a.sent_any && machine::now_ms() - a.last_ms < kAnnouncementGapMs;
}

}  // namespace

bool anyone_listening() {
  const machine::Backend* host = machine::backend();
  return description.on && host && host->listens();
}

void announce(machine::Announce kind, std::string_view cp437_text) {
  if (!anyone_listening()) return;
  // Runs of blanks place words on the screen; said, they are one blank.
  std::string said;
  // Relies on trimmed() leaving no leading blank, since said.back() needs a non-empty string.
  for (char c : trimmed(cp437_text))
    if (c != ' ' || said.back() != ' ') said += c;
  const std::string utf8 = cp437::to_utf8(said);
  if (utf8.empty()) return;
  if (!always_now(kind) && too_soon()) {
    announcements.waiting = true;
    announcements.waiting_kind = kind;
    announcements.waiting_text = utf8;
    return;
  }
  send(kind, utf8);
}

void announcements_poll() {
  if (!announcements.waiting || too_soon()) return;
  announcements_flush();
}

void announcements_flush() {
  AnnouncementStream& a = announcements;
  if (!a.waiting) return;
  a.waiting = false;
  // Sent before the clear, because send() takes the text by reference.
  send(a.waiting_kind, a.waiting_text);
  a.waiting_text.clear();
}
