// The host the machine gets: the backend inside the harness layers the options name.
#include "harness/host_stack.h"

#include "harness/describer.h"
#include "harness/orbit_tone.h"
#include "harness/recorder.h"
#include "harness/script_runner.h"
#include "harness/trace_writer.h"

namespace harness {

std::unique_ptr<machine::Backend> host_stack(std::unique_ptr<machine::Backend> backend,
                                             std::vector<ScriptCommand> script,
                                             const Options& options, const ScriptRunner** runner) {
  const bool end_when_done = script_ends_program(*backend);
  auto script_runner =
      std::make_unique<ScriptRunner>(std::move(backend), std::move(script), end_when_done);
  if (runner) *runner = script_runner.get();
  std::unique_ptr<machine::Backend> host = std::move(script_runner);
  // Where someone can take over, the session's input is always kept, so that F8 can replay it
  // from the start; with nobody to press F8, only --record asks for it.
  if (!end_when_done || !options.record_path.empty())
    host = std::make_unique<Recorder>(std::move(host), options.record_path);
  if (!options.trace_path.empty())
    host = std::make_unique<TraceWriter>(std::move(host), options.trace_path);
  // F9's run data follows every run from the start, writing only while it is on.
  auto run_data = std::make_unique<TraceWriter>(std::move(host), "");
  run_data->serve_session();
  // Only somebody at the host hears the orbit's tone. The description goes outermost, so that
  // every announcement passes the transcript on its way to the host.
  std::unique_ptr<machine::Backend> heard = std::move(run_data);
  if (!end_when_done) heard = std::make_unique<OrbitToneLayer>(std::move(heard));
  return std::make_unique<Describer>(std::move(heard), options.describe_path);
}

}  // namespace harness
