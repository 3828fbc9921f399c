// The backends of this edition, chosen by name at start (`--backend NAME`; `--headless` is
// `--backend headless`). The list lives in the build (src/platform/CMakeLists.txt), which writes
// the registry from it.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "machine/host.h"

namespace platform {

struct BackendSettings {
  int scale = 2;  // window pixels per screen pixel
};

// The names of this edition's backends, in the order of the build's list.
std::span<const std::string_view> backend_names();

// The backend a start without --backend opens: the edition's window, second in the list.
std::string_view default_backend();

// Opens the backend `name`; null with a one-line reason in `error` when it cannot or when the
// edition has no backend of that name.
std::unique_ptr<machine::Backend> open_backend(std::string_view name,
                                               const BackendSettings& settings, std::string& error);

}  // namespace platform
