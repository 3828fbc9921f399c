// The emulated PC reaches the host (a window, a browser page, nothing at all) only through this
// small interface. Its console, mouse driver and delays call it from their polls and waits.
#pragma once

#include <memory>
#include <string>

namespace machine {

enum class PollKind { kKeyCheck, kKeyRead, kMouse };

// What an announcement is about: the highlighted entry moved, a dialog asks, a run starts, an
// event of the orbit, the run's stop, or the situation now (F7).
enum class Announce { kEntry, kPrompt, kRun, kEvent, kStop, kNow };

// Thrown from inside an input poll or a delay when the program must end now: a script is used
// up or says `quit`, or the window was closed.
struct ExitRequest {
  int status = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // One input poll of the program: hands queued host input to the input layer, waiting up to
  // `wait_ms` for the first event when the program is idle. Returns true while the host holds
  // input back (a scripted pause): key checks then answer "no key" and the mouse stays still.
  virtual bool poll(PollKind kind, int wait_ms) = 0;
  // Shows the visible page with the pointer over it.
  virtual void present() = 0;
  virtual unsigned long long now_ms() = 0;
  // A delay or a paced wait: a window sleeps, a page yields to the browser, headless the
  // virtual clock moves on.
  virtual void sleep_ms(int ms) = 0;
  virtual void sound(int hz) = 0;
  virtual void nosound() = 0;
  // The program moved the pointer: a window moves the host pointer along.
  virtual void warp_pointer(int /*x*/, int /*y*/) {}
  // The pace changed (F5/F6): a window shows it.
  virtual void pace_changed(int /*polls_per_second*/) {}
  // Whether a person sits at this host who can take over when a script is used up.
  virtual bool user_present() const { return true; }
  // A number field starts (true) or stops taking keys; (x1, y1)-(x2, y2) is its box in screen
  // pixels. A page without a keyboard shows its keypad clear of the box.
  virtual void number_field(bool /*taking_keys*/, int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) {}
  // One announcement of the description, already throttled, in UTF-8: a page hands it to its
  // live region, the desktop to speech, a transcript writes it down.
  virtual void announce(Announce /*kind*/, const std::string& /*utf8_text*/) {}
  // The words on the screen changed since the last poll that said so (called at a poll).
  virtual void words_changed() {}
  // Whether anything here hears announcements (a page, speech, a transcript): where nothing
  // does, they are not even put into words.
  virtual bool listens() const { return false; }
  // The orbit's tone (F4, during runs): a soft tone at `hz` (0 = silent), and a short click at a
  // turning point of the orbit. A host without sound ignores both.
  virtual void orbit_tone(double /*hz*/) {}
  virtual void orbit_click() {}
};

// Puts `host` behind the machine: the pace of run steps and animation frames (0 = unlimited)
// and whether a mouse driver answers its reset. Resets the input state.
void start(std::unique_ptr<Backend> host, int pace, bool mouse_present);
// Silences the speaker and lets the host go.
void stop();

// The host in use (null before start and after stop).
Backend* backend();

// Whether the mouse driver answers its reset; start() sets it, tests may change it.
bool mouse_present();
void set_mouse_present(bool present);

// Milliseconds on the host's clock: real time in a window, virtual time headless.
unsigned long long now_ms();

}  // namespace machine
