// The layer that hands every host call on.
#include "harness/host_layer.h"

namespace harness {

HostLayer::HostLayer(std::unique_ptr<machine::Backend> inner) : inner_(std::move(inner)) {}

}  // namespace harness
