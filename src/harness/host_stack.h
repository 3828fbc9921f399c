// The harness layers the command line asks for, stacked around the edition's backend.
#pragma once

#include <memory>
#include <vector>

#include "harness/options.h"
#include "harness/script.h"
#include "machine/host.h"

namespace harness {

// The script runner around `backend`, then the recorder (always: the session's input, and
// --record's file), the trace (--trace) and the run data of F9. The recorder sees what the
// script and the user do; the traces look before anyone may end the program at a poll.
std::unique_ptr<machine::Backend> host_stack(std::unique_ptr<machine::Backend> backend,
                                             std::vector<ScriptCommand> script,
                                             const Options& options);

}  // namespace harness
