// The window backend: an integer-scaled, resizable SDL2 window showing the visible page with
// the pointer, the keyboard in the two-call form, the mouse, a square-wave speaker and the
// platform's own keys (F5/F6 pace, F11 fullscreen, F12 screenshot).
#include "platform/sdl_backend.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/input.h"
#include "platform/mouse_driver.h"
#include "platform/raster.h"

namespace platform {
namespace {

// Written by the program's thread and read by SDL's audio thread, hence atomic; 0 is silence.
std::atomic<int> g_tone_hz{0};

// Fills one buffer with a square wave. The phase runs from 0 to 1 and lives outside the call, so
// the wave continues smoothly across buffers. At 441 Hz it grows by 0.01 a sample: about 50
// samples high, then 50 low.
void audio_callback(void* userdata, Uint8* stream, int len) {
  auto* phase = static_cast<double*>(userdata);
  auto* out = reinterpret_cast<Sint16*>(stream);
  const int samples = len / 2;
  // Read once per buffer, so a new tone begins with the next buffer.
  const int hz = g_tone_hz.load();
  for (int i = 0; i < samples; ++i) {
    if (hz <= 0) {
      out[i] = 0;
      continue;
    }
    *phase += static_cast<double>(hz) / 44100.0;
    // One subtraction is enough as long as hz is at most 44100.
    if (*phase >= 1.0) *phase -= 1.0;
    out[i] = *phase < 0.5 ? 3000 : -3000;
  }
}

// Owns the window, renderer, texture and audio device from open() to close(). Events travel from
// pump() through handle() to the input layer, pictures from the raster through present() to the
// window. handle() may throw ExitRequest, which passes through pump() and the poll into the
// program.
class SdlBackend final : public Backend {
 public:
  // Every failure undoes what was set up before it, because start() does not call close() then.
  // The SDL error text is copied into `error` first, before the clean-up can change it.
  bool open(const Options& options, std::string& error) override {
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
    window_ = SDL_CreateWindow("Umlaufkurven", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kScreenWidth * options.scale, kScreenHeight * options.scale,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
      error = SDL_GetError();
      SDL_Quit();
      return false;
    }
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the software one does, with no wait for the vertical sync.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      error = SDL_GetError();
      close();
      return false;
    }
    // SDL now scales the picture and also reports mouse events in screen pixels: at scale 2,
    // window position (200, 100) arrives as (100, 50). handle() relies on this and does no
    // conversion.
    SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kScreenWidth, kScreenHeight);
    if (!texture_) {
      error = SDL_GetError();
      close();
      return false;
    }
    SDL_ShowCursor(SDL_DISABLE);  // the program draws its own pointer
    // Brings the SDL_TEXTINPUT events from which handle() takes printable characters, with the
    // keyboard layout already applied.
    SDL_StartTextInput();
    present();
    return true;
  }

  // Also cleans up after a half-finished open(), so each handle is tested. The audio device goes
  // first, which ends the callback's use of `phase_`; then texture, renderer and window, each
  // before the one it was made from.
  void close() override {
    if (audio_) SDL_CloseAudioDevice(audio_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    audio_ = 0;
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
  }

  // Only the first event may be waited for; the rest of the queue is then drained without waiting.
  void pump(int wait_ms) override {
    SDL_Event e;
    bool got = wait_ms > 0 ? SDL_WaitEventTimeout(&e, wait_ms) : SDL_PollEvent(&e);
    while (got) {
      handle(e);
      got = SDL_PollEvent(&e);
    }
  }

  void present() override {
    const PointerOverlay pointer = pointer_overlay();
    // Polls ask for frames far more often than the picture changes, so an unchanged page with an
    // unchanged pointer costs no upload.
    if (raster.generation == shown_generation_ && same_pointer(pointer)) return;
    shown_generation_ = raster.generation;
    shown_pointer_ = pointer;
    // The pointer is drawn into this copy, so the program's page never contains it.
    frame_.assign(raster.pages[raster.visual_page].begin(), raster.pages[raster.visual_page].end());
    draw_pointer(pointer, frame_.data());
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
    for (int y = 0; y < kScreenHeight; ++y) {
      // Rows are `pitch` bytes apart, which may be more than the width needs. The mask below keeps
      // each pixel within the palette's 16 colours.
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
      for (int x = 0; x < kScreenWidth; ++x)
        row[x] = 0xFF000000u | kVgaPalette[frame_[y * kScreenWidth + x] & 15];
    }
    SDL_UnlockTexture(texture_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // Blackens the borders that whole-number scaling leaves around the picture.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  unsigned long long now_ms() override { return SDL_GetTicks64(); }

  void sleep_ms(int ms) override {
    // Blocks without handling events; they stay queued until the next pump().
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
  }

  // The speaker is opened at its first tone: most sessions never sound it.
  void sound(int hz) override {
    // Tried once only: after a failure the program stays silent and later tones do not try again.
    if (!audio_tried_) {
      audio_tried_ = true;
      open_audio();
    }
    g_tone_hz.store(hz);
  }
  // The device stays open and plays zeros.
  void nosound() override { g_tone_hz.store(0); }

  void warp_pointer(int x, int y) override {
    int wx = 0, wy = 0;
    // The half aims at the pixel's centre: at scale 2 without borders, x = 100 becomes 201 in the
    // window, which maps back to 100.5 and so to pixel 100.
    SDL_RenderLogicalToWindow(renderer_, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f,
                              &wx, &wy);
    SDL_WarpMouseInWindow(window_, wx, wy);
    // The warp comes back as a motion event to the same place; nothing else to do.
  }

  void pace_changed(int polls_per_second) override {
    const std::string pace = polls_per_second > 0 ? std::to_string(polls_per_second) + " Schritte/s"
                                                  : std::string("unbegrenzt");
    SDL_SetWindowTitle(window_, ("Umlaufkurven - Tempo " + pace + " (F5/F6)").c_str());
  }

  bool headless() const override { return false; }

 private:
  void open_audio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // no audio device: a silent program
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = audio_callback;
    want.userdata = &phase_;
    // With no changes allowed, SDL converts for the device itself, so the callback can count on
    // 44100 Hz, mono, 16 bits.
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    // SDL opens devices paused; this starts the callback.
    if (audio_) SDL_PauseAudioDevice(audio_, 0);
  }

  bool same_pointer(const PointerOverlay& p) const {
    const PointerOverlay& q = shown_pointer_;
    if (p.visible != q.visible) return false;
    // Two hidden pointers count as equal wherever they are, so moving a hidden one redraws
    // nothing.
    if (!p.visible) return true;
    if (p.x != q.x || p.y != q.y || p.hot_x != q.hot_x || p.hot_y != q.hot_y) return false;
    for (int i = 0; i < 16; ++i)
      if (p.screen_mask[i] != q.screen_mask[i] || p.cursor_mask[i] != q.cursor_mask[i])
        return false;
    return true;
  }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        throw ExitRequest{0};
      case SDL_WINDOWEVENT:
        shown_generation_ = ~0ull;  // exposed or resized: draw again
        break;
      case SDL_KEYDOWN:
        key_down(e.key.keysym);
        break;
      case SDL_TEXTINPUT: {
        const std::string_view text = e.text.text;
        std::size_t i = 0;
        while (i < text.size()) {
          const int b = cp437::from_unicode(cp437::decode_utf8(text, i));
          // Control codes are left out here because key_down() delivers Enter, Tab, Ctrl+letter
          // and the like; passing them twice would double the key.
          if (b >= 32 && b != 127) input_push_key(static_cast<std::uint8_t>(b));
        }
        break;
      }
      case SDL_MOUSEMOTION:
        input_move_mouse(e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const std::uint16_t bit = e.button.button == SDL_BUTTON_LEFT     ? 1
                                  : e.button.button == SDL_BUTTON_RIGHT  ? 2
                                  : e.button.button == SDL_BUTTON_MIDDLE ? 4
                                                                         : 0;
        if (!bit) break;
        // Left down gives 1, right down as well gives 3, left up then leaves 2. Other mouse
        // buttons were skipped above.
        buttons_ = static_cast<std::uint16_t>(e.type == SDL_MOUSEBUTTONDOWN ? buttons_ | bit
                                                                            : buttons_ & ~bit);
        input_set_buttons(buttons_);
        break;
      }
      default:
        break;
    }
  }

  // The platform's own keys return early, so the program never sees them. Printable keys do
  // nothing here and arrive as text input.
  void key_down(const SDL_Keysym& k) {
    const bool ctrl = (k.mod & KMOD_CTRL) != 0;
    switch (k.sym) {
      case SDLK_F5:
        // Halves in whole numbers, 100, 50, 25, 12, 6, 3, 1, and stays at 1. From unlimited it
        // drops to 800.
        set_pace(pace() == 0 ? 800 : std::max(1, pace() / 2));
        return;
      case SDLK_F6:
        // Doubles until 51200, after which the next press means unlimited; from there F6 changes
        // nothing.
        if (pace() > 0) set_pace(pace() >= 51200 ? 0 : pace() * 2);
        return;
      case SDLK_F11:
        fullscreen_ = !fullscreen_;
        SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        return;
      case SDLK_F12:
        screenshot();
        return;
      case SDLK_RETURN:
      case SDLK_KP_ENTER:
        input_push_key(key::kEnter);
        return;
      case SDLK_ESCAPE:
        input_push_key(key::kEsc);
        return;
      case SDLK_BACKSPACE:
        input_push_key(key::kBackspace);
        return;
      case SDLK_TAB:
        input_push_key(key::kTab);
        return;
      default:
        break;
    }
    // 0 means not a special key; any other scan code goes to the input layer as a special key.
    if (const std::uint8_t scan = special_scan(k)) {
      input_push_special(scan);
      return;
    }
    // Control with a letter gives its control code (Ctrl+N = 14); text input does not see it.
    if (ctrl && k.sym >= SDLK_a && k.sym <= SDLK_z)
      input_push_key(static_cast<std::uint8_t>(k.sym - SDLK_a + 1));
  }

  // The separate cursor keys count in any case, the keypad only with NumLock off. With it on,
  // keypad 8 returns 0 here and arrives as the text "8" instead of Up.
  static std::uint8_t special_scan(const SDL_Keysym& k) {
    const bool numlock = (k.mod & KMOD_NUM) != 0;
    switch (k.sym) {
      case SDLK_UP:
        return scan::kUp;
      case SDLK_DOWN:
        return scan::kDown;
      case SDLK_LEFT:
        return scan::kLeft;
      case SDLK_RIGHT:
        return scan::kRight;
      case SDLK_HOME:
        return scan::kHome;
      case SDLK_END:
        return scan::kEnd;
      case SDLK_PAGEUP:
        return scan::kPgUp;
      case SDLK_PAGEDOWN:
        return scan::kPgDn;
      case SDLK_INSERT:
        return scan::kIns;
      case SDLK_DELETE:
        return scan::kDel;
      default:
        break;
    }
    if (numlock) return 0;
    switch (k.sym) {
      case SDLK_KP_8:
        return scan::kUp;
      case SDLK_KP_2:
        return scan::kDown;
      case SDLK_KP_4:
        return scan::kLeft;
      case SDLK_KP_6:
        return scan::kRight;
      case SDLK_KP_7:
        return scan::kHome;
      case SDLK_KP_1:
        return scan::kEnd;
      case SDLK_KP_9:
        return scan::kPgUp;
      case SDLK_KP_3:
        return scan::kPgDn;
      case SDLK_KP_0:
        return scan::kIns;
      case SDLK_KP_PERIOD:
        return scan::kDel;
      default:
        return 0;
    }
  }

  // The name carries the local time and no folder, so the file lands in the current one. A failure
  // is reported and the program runs on.
  void screenshot() {
    char name[64];
    const std::time_t t = std::time(nullptr);
    std::strftime(name, sizeof name, "umlaufkurven-%Y%m%d-%H%M%S.png", std::localtime(&t));
    std::string error;
    if (!write_screenshot(name, error)) std::cerr << "umlaufkurven: " << error << "\n";
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_AudioDeviceID audio_ = 0;
  double phase_ = 0.0;
  bool fullscreen_ = false;
  bool audio_tried_ = false;
  std::uint16_t buttons_ = 0;
  // All bits set means nothing valid is shown, so the next present() draws; window events put it
  // back to this.
  std::uint64_t shown_generation_ = ~0ull;
  PointerOverlay shown_pointer_;
  // Kept between frames so that its memory is reused.
  std::vector<std::uint8_t> frame_;
};

}  // namespace

// Fits BackendFactory, so it can be registered as the window backend; the window appears only with
// open().
std::unique_ptr<Backend> make_sdl_backend() {
  return std::make_unique<SdlBackend>();
}

}  // namespace platform
