// The headless backend: no window, no sound, and a virtual clock that delays advance.
#pragma once

#include <memory>
#include <string>

#include "platform/backends.h"

namespace platform {
std::unique_ptr<machine::Backend> open_headless(const BackendSettings& settings,
                                                std::string& error);
}
