// Speech on the desktop: the announcements said through speech-dispatcher, which the desktop's
// screen reader speaks through as well. While speech is on (harness::session_status.speech:
// --speak at the start, F3 at any time) each announcement goes to the service as it passes on
// its way to the backend. Where the build had no libspeechd, or the service cannot be reached,
// that is said in one line on stderr and the program runs on without speech.
#pragma once

#include <memory>

#include "machine/host.h"

namespace platform {

// HOST with the speech layer in front of it.
std::unique_ptr<machine::Backend> with_speech(std::unique_ptr<machine::Backend> host);

// Whether this build can speak at all.
bool speech_built();

}  // namespace platform
