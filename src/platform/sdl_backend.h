// The window backend on SDL2 (the declaration needs no SDL header).
#pragma once

#include <memory>

#include "platform/backend.h"

namespace platform {
std::unique_ptr<Backend> make_sdl_backend();
}
