// The window backend: an integer-scaled, resizable SDL2 window showing the visible page with
// the pointer, the keyboard in the two-call form, the mouse, the speaker and the orbit's tone
// (sdl_window_audio) and the platform's own keys (F4 the orbit's tone, F5/F6 pace, F8/F9 lesson
// and run data, F11 fullscreen, F12 screenshot).
#include "platform/sdl_window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>

#include "harness/host_keys.h"
#include "harness/session_status.h"
#include "machine/cp437.h"
#include "machine/input.h"
#include "machine/key_names.h"
#include "machine/mouse_driver.h"
#include "machine/pace.h"
#include "machine/raster.h"
#include "platform/sdl_window_audio.h"
#include "platform/sdl_window_frame.h"
#include "platform/sdl_window_panel.h"
#include "texts/language.h"

namespace platform {
namespace {

// SDL turns SIGINT and SIGTERM into a quit event the next time it looks for events. The
// window asks SDL only when the X connection has news, so a signal is noted here as well and
// then handed on to SDL's handler.
volatile std::sig_atomic_t g_signalled = 0;
void (*g_sdl_sigint)(int) = nullptr;
void (*g_sdl_sigterm)(int) = nullptr;

void note_signal(int sig) {
  g_signalled = 1;
  void (*sdl)(int) = sig == SIGINT ? g_sdl_sigint : g_sdl_sigterm;
  if (sdl && sdl != SIG_DFL && sdl != SIG_IGN) sdl(sig);
}

void watch_signals() {
  g_sdl_sigint = std::signal(SIGINT, note_signal);
  g_sdl_sigterm = std::signal(SIGTERM, note_signal);
}

// SDL's audio thread asks for the next samples.
void audio_callback(void* userdata, Uint8* stream, int len) {
  static_cast<WindowAudio*>(userdata)->fill(reinterpret_cast<Sint16*>(stream), len / 2);
}

class SdlWindow final : public machine::Backend, public harness::HostKeyTarget {
 public:
  ~SdlWindow() override { close(); }

  bool open(const BackendSettings& options, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      error = SDL_GetError();
      return false;
    }
    // SDL falls back to an invisible window when there is no display; that is no window to
    // a user, unless it was asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
      error = "no display found";
      SDL_Quit();
      return false;
    }
    // On X11 the renderer draws in software into the plain framebuffer: GL there would load a
    // software GL (tens of megabytes) on machines without a graphics card and hold images of
    // the window's size beside it. Other systems keep SDL's choice (Wayland, for one, has no
    // plain framebuffer).
    const bool plain = driver == "x11" && !SDL_getenv("SDL_FRAMEBUFFER_ACCELERATION");
    if (plain) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const int scale = fitting_scale(options.scale);
    window_ = SDL_CreateWindow("Umlaufkurven", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kScreenWidth * scale, kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, plain ? SDL_RENDERER_SOFTWARE : 0);
    // The screen's image: the renderer scales it to the window, pixel for pixel.
    if (renderer_)
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   kScreenWidth, kScreenHeight);
    if (!texture_ || SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest) != 0) {
      error = SDL_GetError();
      close();
      return false;
    }
    image_.assign(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, 0xFF000000u);
    SDL_ShowCursor(SDL_DISABLE);  // the program draws its own pointer
    SDL_StartTextInput();
    find_x11_connection();
    present();
    return true;
  }

  void close() {
    if (audio_device_) SDL_CloseAudioDevice(audio_device_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    audio_device_ = 0;
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
  }

  // A run polls after every step, far more often than anything can happen: asking X each time
  // would cost a third of the run. So while a run (a paced poll) polls, the window looks for
  // events at most once a millisecond; keys and the pointer still arrive well within a frame.
  // Its clock is the one the machine last read through now_ms(), which it does about once a
  // millisecond while a run polls (reading a clock costs more than the rest of such a poll).
  bool poll(machine::PollKind, int wait_ms) override {
    if (wait_ms <= 0 && machine::inside_paced_poll()) {
      if (last_now_ms_ == last_event_check_ms_) return false;
      last_event_check_ms_ = last_now_ms_;
    }
    if (wait_ms > 0) wait_ms = idle_wait(wait_ms);
    if (!host_has_news(wait_ms)) return false;
    SDL_Event e;
    bool got = wait_ms > 0 && x11_fd_ < 0 ? SDL_WaitEventTimeout(&e, wait_ms) : SDL_PollEvent(&e);
    while (got) {
      busy_ = true;
      handle(e);
      last_event_ms_ = SDL_GetTicks64();
      got = SDL_PollEvent(&e);
    }
    return false;
  }

  // The tiles that changed go into the screen's image, and the renderer scales the image into
  // the window; no image of the window's size is kept beside the window's own. A lesson's
  // pause adds its panel beside or below the screen, which moves aside for it.
  void present() override {
    const PointerOverlay pointer = pointer_overlay();
    const bool pausing = harness::session_status.pausing;
    const bool panel_changed =
        pausing != panel_shown_ || (pausing && harness::session_status.pause_text != panel_text_);
    if (raster.generation == shown_generation_ && same_pointer(pointer, shown_pointer_) &&
        !redraw_ && !panel_changed)
      return;
    pump_due_ = true;
    busy_ = true;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    if (w != placed_w_ || h != placed_h_ || panel_changed) {
      panel_shown_ = pausing;
      panel_text_ = pausing ? harness::session_status.pause_text : std::string();
      place(w, h);
      placed_w_ = w;
      placed_h_ = h;
      redraw_ = true;
    }
    shown_generation_ = raster.generation;
    shown_pointer_ = pointer;
    frame_.assign(raster.pages[raster.visual_page].begin(), raster.pages[raster.visual_page].end());
    draw_pointer(pointer, frame_.data());
    const auto rects = frame_view_.update(frame_.data(), image_.data(), kScreenWidth);
    if (rects.empty() && !redraw_) return;
    for (const PixelRect& r : rects) {
      const SDL_Rect sr{r.x, r.y, r.w, r.h};
      SDL_UpdateTexture(texture_, &sr, &image_[static_cast<std::size_t>(r.y) * kScreenWidth + r.x],
                        kScreenWidth * 4);
    }
    const PixelRect placed = frame_view_.screen_rect();
    const SDL_Rect dst{placed.x, placed.y, placed.w, placed.h};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    if (panel_shown_) draw_panel();
    SDL_RenderPresent(renderer_);
    redraw_ = false;
  }

  unsigned long long now_ms() override { return last_now_ms_ = SDL_GetTicks64(); }

  void sleep_ms(int ms) override {
    busy_ = true;
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
  }

  // The audio device is opened at the first tone: most sessions never sound one.
  void sound(int hz) override {
    open_audio();
    audio_.set_speaker(hz);
  }
  void nosound() override { audio_.set_speaker(0); }
  void orbit_tone(double hz) override {
    if (hz > 0.0) open_audio();
    audio_.set_tone(hz);
  }
  void orbit_click() override {
    open_audio();
    audio_.click();
  }

  void warp_pointer(int x, int y) override {
    int wx = 0, wy = 0;
    frame_view_.to_window(x, y, wx, wy);
    const double f = pixels_per_point();
    SDL_WarpMouseInWindow(window_, static_cast<int>(wx / f), static_cast<int>(wy / f));
    pump_due_ = true;
    // The warp comes back as a motion event to the same place; nothing else to do.
  }

  void pace_changed(int polls_per_second) override {
    SDL_SetWindowTitle(window_, harness::window_title(polls_per_second).c_str());
    pump_due_ = true;
  }

 private:
  // The wait of an idle poll (-1: until the X server sends something). The program's waits
  // look at the keyboard and the pointer in a loop and read no clock, so once a pass of that
  // loop (from one idle poll to the next) had no event, showed nothing new and did not sleep,
  // every further pass does the same: waking up every few milliseconds to find that out again
  // was most of what an idle window cost. What the pass drew is shown before such a wait.
  int idle_wait(int wait_ms) {
    if (!busy_) present();
    const bool quiet = !busy_ && x11_fd_ >= 0 && SDL_GetTicks64() - last_event_ms_ >= kAfterInputMs;
    busy_ = false;
    return quiet ? -1 : wait_ms;
  }

  // Each time SDL looks for events it reads the X connection several times, finding nothing
  // when nothing happened; an idle program would do that hundreds of times a second. On X11
  // the connection itself is watched instead: SDL is asked only when the server sent
  // something, when SDL's own queue holds events, when our last requests may have read events
  // along with their replies, or for a while after input (replies of an input method come
  // by another way). Elsewhere SDL waits in its own way.
  bool host_has_news(int wait_ms) {
    if (x11_fd_ < 0) return true;
    if (pump_due_ || g_signalled ||
        SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      pump_due_ = false;
      g_signalled = 0;
      return true;
    }
    pollfd watch{x11_fd_, POLLIN, 0};
    // Readable, or interrupted by a signal.
    if (::poll(&watch, 1, std::max(wait_ms, -1)) != 0) return true;
    return SDL_GetTicks64() - last_event_ms_ < kAfterInputMs;
  }

  void find_x11_connection() {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
      x11_fd_ = ConnectionNumber(info.info.x11.display);
      watch_signals();
    }
#endif
  }

  void open_audio() {
    if (audio_tried_) return;
    audio_tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // no audio device: a silent program
    SDL_AudioSpec want{}, have{};
    want.freq = kAudioRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = audio_callback;
    want.userdata = &audio_;
    audio_device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (audio_device_) SDL_PauseAudioDevice(audio_device_, 0);
  }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        throw machine::ExitRequest{0};
      case SDL_WINDOWEVENT:
        redraw_ = true;  // exposed or resized: show the image again
        break;
      case SDL_KEYDOWN:
        key_down(e.key.keysym);
        break;
      case SDL_TEXTINPUT: {
        const std::string_view text = e.text.text;
        std::size_t i = 0;
        while (i < text.size()) {
          const int b = cp437::from_unicode(cp437::decode_utf8(text, i));
          if (b >= 32 && b != 127) input_push_key(static_cast<std::uint8_t>(b));
        }
        break;
      }
      case SDL_MOUSEMOTION: {
        // Events count in window points; the image may have more pixels per point.
        const double f = pixels_per_point();
        int x = 0, y = 0;
        frame_view_.to_screen(static_cast<int>(e.motion.x * f), static_cast<int>(e.motion.y * f), x,
                              y);
        input_move_mouse(x, y);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const std::uint16_t bit = e.button.button == SDL_BUTTON_LEFT     ? 1
                                  : e.button.button == SDL_BUTTON_RIGHT  ? 2
                                  : e.button.button == SDL_BUTTON_MIDDLE ? 4
                                                                         : 0;
        if (!bit) break;
        buttons_ = static_cast<std::uint16_t>(e.type == SDL_MOUSEBUTTONDOWN ? buttons_ | bit
                                                                            : buttons_ & ~bit);
        input_set_buttons(buttons_);
        break;
      }
      default:
        break;
    }
  }

  void key_down(const SDL_Keysym& k) {
    const bool ctrl = (k.mod & KMOD_CTRL) != 0;
    // The function keys F1..F12 are consecutive key codes.
    if (k.sym >= SDLK_F1 && k.sym <= SDLK_F12 &&
        harness::handle_host_key("F" + std::to_string(k.sym - SDLK_F1 + 1), *this))
      return;
    if (const NamedKey* named = named_window_key(k)) {
      push_named_key(*named);
      return;
    }
    // Control with a letter gives its control code (Ctrl+N = 14); text input does not see it.
    if (ctrl && k.sym >= SDLK_a && k.sym <= SDLK_z)
      input_push_key(static_cast<std::uint8_t>(k.sym - SDLK_a + 1));
  }

  double pixels_per_point() const {
    int points = 0, h = 0;
    SDL_GetWindowSize(window_, &points, &h);
    return points > 0 && placed_w_ > 0 ? static_cast<double>(placed_w_) / points : 1.0;
  }

  // The scale asked for, or the largest whole factor whose window fits the display: a window
  // larger than the display cannot be seen whole, and it would only cost memory.
  static int fitting_scale(int asked) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return asked;
    const int fits = std::min(usable.w / kScreenWidth, usable.h / kScreenHeight);
    return std::max(1, std::min(asked, fits));
  }

  // The named key the window's key K gives, by the library's name of it or of its keypad key;
  // with Num Lock on, the keypad's special keys are digits, which come as text.
  static const NamedKey* named_window_key(const SDL_Keysym& k) {
    const std::string_view name = SDL_GetKeyName(k.sym);
    const bool numlock = (k.mod & KMOD_NUM) != 0;
    for (const NamedKey& row : kNamedKeys) {
      if (!row.window.empty() && row.window == name) return &row;
      if (!row.keypad.empty() && row.keypad == name && !(numlock && row.special)) return &row;
    }
    return nullptr;
  }

  // The screen alone at the largest whole factor, or beside the pause's panel.
  void place(int w, int h) {
    if (!panel_shown_) {
      frame_view_.place(w, h);
      return;
    }
    std::string go_on(tx(Tx::PanelGoOn));
    go_on.erase(go_on.find_last_not_of(' ') + 1);
    panel_ =
        lay_out_pause_panel(w, h, pause_panel_text(panel_text_), go_on, pause_panel_elements());
    frame_view_.place_in(panel_.screen);
  }

  void draw_panel() {
    const auto fill = [this](int palette_number, const std::vector<PixelRect>& boxes) {
      const std::uint32_t c = kVgaPalette[palette_number];
      SDL_SetRenderDrawColor(renderer_, (c >> 16) & 255, (c >> 8) & 255, c & 255, 255);
      rects_.clear();
      for (const PixelRect& r : boxes) rects_.push_back({r.x, r.y, r.w, r.h});
      SDL_RenderFillRects(renderer_, rects_.data(), static_cast<int>(rects_.size()));
    };
    fill(kPanelPaper, {panel_.panel});
    fill(kPanelInk, pause_panel_ink(panel_, PanelLine::kPause));
    fill(kPanelElementsInk, pause_panel_ink(panel_, PanelLine::kElements));
    fill(kPanelGoOnInk, pause_panel_ink(panel_, PanelLine::kGoOn));
  }

  void toggle_fullscreen() override {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    pump_due_ = true;
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;    // the screen's image, scaled to the window
  std::vector<std::uint32_t> image_;  // the same in memory, where the tiles are written
  int placed_w_ = 0, placed_h_ = 0;   // the window's size in pixels the screen is placed in
  bool redraw_ = true;                // the window must be drawn again (exposed, resized)
  WindowFrame frame_view_;
  static constexpr int kAudioRate = 44100;
  SDL_AudioDeviceID audio_device_ = 0;
  WindowAudio audio_{kAudioRate};  // what sounds; read by SDL's audio thread
  bool fullscreen_ = false;
  bool audio_tried_ = false;
  std::uint16_t buttons_ = 0;
  std::uint64_t shown_generation_ = ~0ull;
  Uint64 last_event_check_ms_ = 0;  // SDL tick of the last look for events
  Uint64 last_now_ms_ = 0;          // SDL tick the machine last read
  static constexpr Uint64 kAfterInputMs = 250;
  Uint64 last_event_ms_ = 0;  // SDL tick of the last event handled
  int x11_fd_ = -1;           // the X connection, or -1 when SDL waits for events itself
  bool pump_due_ = true;      // a request to the server may have brought events in with it
  bool busy_ = true;          // an event, a frame shown or a sleep since the last idle poll
  PointerOverlay shown_pointer_;
  std::vector<std::uint8_t> frame_;
  // The pause's panel, in the screen's own colours: white on blue, the orbit's elements in light
  // cyan, how to go on in yellow.
  static constexpr int kPanelPaper = 1, kPanelInk = 15, kPanelElementsInk = 11, kPanelGoOnInk = 14;
  bool panel_shown_ = false;
  std::string panel_text_;  // the pause's text the panel was laid out for (UTF-8)
  PausePanel panel_;
  std::vector<SDL_Rect> rects_;
};

}  // namespace

std::unique_ptr<machine::Backend> open_sdl_window(const BackendSettings& settings,
                                                  std::string& error) {
  auto window = std::make_unique<SdlWindow>();
  if (!window->open(settings, error)) return nullptr;
  return window;
}

}  // namespace platform
