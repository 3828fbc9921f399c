// The description as JSON: what the `describe` script command writes, Module.umlaufDescribe()
// returns and the page's screen text is made from (field names in the README's script table).
#pragma once

#include <string>

// {"topic", "running", "bar", "list", "dialog", "help", "readout", "stop"}: the screen's words.
std::string words_json();
// {"language", "topic", "nr", "t_a", "running", "elements", "events", "events_dropped",
//  "words"}: the description at this moment.
std::string description_json();
