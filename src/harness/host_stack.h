// The harness layers the command line asks for, stacked around the edition's backend.
#pragma once

#include <memory>
#include <vector>

#include "harness/options.h"
#include "harness/script.h"
#include "machine/host.h"

namespace harness {

class ScriptRunner;

// The script runner around `backend`, then the recorder (always: the session's input, and
// --record's file), the trace (--trace), the run data of F9, the orbit's tone (F4) where
// somebody listens, and the describer (--describe's transcript). The recorder sees what the
// script and the user do; the traces look before anyone may end the program at a poll. RUNNER,
// when given, is set to the script runner inside (the page asks it whether input is to come).
std::unique_ptr<machine::Backend> host_stack(std::unique_ptr<machine::Backend> backend,
                                             std::vector<ScriptCommand> script,
                                             const Options& options,
                                             const ScriptRunner** runner = nullptr);

}  // namespace harness
