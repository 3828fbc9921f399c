// The one stream of announcements the page's live region, speech and the --describe transcript
// all get. While a run goes, announcements come at least 2 s apart, except the orbit's events
// and the situation asked for with F7, which always get theirs; one that comes too soon waits
// (only the newest waiting one is kept) and goes out at the first poll when its time has come,
// or when the run ends.
#pragma once

#include <string>
#include <string_view>

#include "machine/host.h"

inline constexpr unsigned long long kAnnouncementGapMs = 2000;

struct AnnouncementStream {
  bool sent_any = false;
  unsigned long long last_ms = 0;  // host clock of the last one sent
  bool waiting = false;
  machine::Announce waiting_kind = machine::Announce::kEntry;
  std::string waiting_text;  // UTF-8
  unsigned long long sent = 0;
};
extern AnnouncementStream announcements;

// Whether the host hears announcements at all; where it does not, none need be made.
bool anyone_listening();
// Announces TEXT (code page 437) of KIND, now or when the throttle lets it.
void announce(machine::Announce kind, std::string_view cp437_text);
// At a poll: sends the waiting announcement once its time has come.
void announcements_poll();
// Sends the waiting announcement now (the run ended).
void announcements_flush();
