// The browser backend: the visible page on the page's canvas, keyboard, pointer and touch from
// the page, the speaker through WebAudio; the program yields to the browser inside its polls
// and delays (the declaration needs no emscripten header).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/backends.h"

namespace platform {
std::unique_ptr<machine::Backend> open_web_canvas(const BackendSettings& settings,
                                                  std::string& error);

// Whether input is on its way without the user (a script's commands still to run, which need
// the program's polls to go on). While it is, an idle poll of the page comes back after its
// wait; otherwise, once the program waits and nothing changes, it sleeps until input.
void set_page_input_to_come(std::function<bool()> input_to_come);
}  // namespace platform
