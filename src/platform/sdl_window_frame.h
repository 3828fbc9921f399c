// The screen as a window shows it: the composed 640x480 frame of palette numbers, scaled by
// the largest whole factor that fits the window and centred on black. Only the parts that
// changed since the last frame are converted, and their window rectangles are reported, so
// a small animation costs little to show.
#pragma once

#include <cstdint>
#include <vector>

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

class WindowFrame {
 public:
  // Writes the changed parts of `frame` (640x480 palette numbers) into `target`, a window
  // image of `width` x `height` 32-bit pixels (0xAARRGGBB) with `pitch` pixels per row, and
  // returns the window rectangles that changed. A new window size redraws everything.
  std::vector<PixelRect> update(const std::uint8_t* frame, std::uint32_t* target, int pitch,
                                int width, int height);
  // The next update redraws everything (the window was exposed).
  void invalidate() { full_ = true; }

  // Window pixel to screen pixel, held to the screen; and a screen pixel's centre in the window.
  void to_screen(int wx, int wy, int& x, int& y) const;
  void to_window(int x, int y, int& wx, int& wy) const;
  int scale() const { return scale_; }

 private:
  void draw_tiles(const std::uint8_t* frame, std::uint32_t* target, int pitch, int x0, int y0,
                  int x1, int y1, std::vector<PixelRect>& rects) const;

  std::vector<std::uint8_t> shown_;  // the frame as last drawn
  int width_ = 0, height_ = 0;       // window image size
  int scale_ = 1, ox_ = 0, oy_ = 0;  // window pixels per screen pixel; screen's top left
  bool full_ = true;
};
