// The backends of this edition, chosen at start: `--headless` takes the headless one, otherwise
// the edition's window backend. The list lives in the build (src/platform/CMakeLists.txt).
#pragma once

#include <memory>
#include <string>

#include "machine/host.h"

namespace platform {

struct BackendSettings {
  int scale = 2;  // window pixels per screen pixel
};

// Opens the backend; null with a one-line reason in `error` when it cannot.
std::unique_ptr<machine::Backend> open_backend(bool headless, const BackendSettings& settings,
                                               std::string& error);

}  // namespace platform
