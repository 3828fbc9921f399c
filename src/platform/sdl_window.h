// The window backend on SDL2 (the declaration needs no SDL header).
#pragma once

#include <memory>
#include <string>

#include "platform/backends.h"

namespace platform {
std::unique_ptr<machine::Backend> open_sdl_window(const BackendSettings& settings,
                                                  std::string& error);
}
