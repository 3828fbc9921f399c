// The browser backend: the visible page on the page's canvas, keyboard, pointer and touch from
// the page, the speaker through WebAudio; the program yields to the browser inside its polls
// and delays (the declaration needs no emscripten header).
#pragma once

#include <memory>
#include <string>

#include "platform/backends.h"

namespace platform {
std::unique_ptr<machine::Backend> open_web_canvas(const BackendSettings& settings,
                                                  std::string& error);
}
