// The screen as a window shows it: the composed 640x480 frame of palette numbers becomes a
// 640x480 image of window colours (only the tiles that changed since the last frame, whose
// rectangles are reported), and the renderer scales that image by the largest whole factor
// that fits the window, centred on black, or into a box the window chooses (beside a lesson's
// pause panel). The same placement maps pointer positions.
#pragma once

#include <cstdint>
#include <vector>

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

class WindowFrame {
 public:
  // Places the screen in a window image of `width` x `height` pixels.
  void place(int width, int height);
  // Places the screen in `box` of the window image (a 4:3 box; any size).
  void place_in(const PixelRect& box);
  // Where the scaled screen lies in the window image (it may reach past a small window).
  PixelRect screen_rect() const;

  // Writes the tiles of `frame` (640x480 palette numbers) that changed since the last update
  // into `image`, 640x480 32-bit pixels (0xAARRGGBB) with `pitch` pixels per row, and returns
  // their rectangles in screen pixels. The first update after invalidate() writes everything.
  std::vector<PixelRect> update(const std::uint8_t* frame, std::uint32_t* image, int pitch);
  void invalidate() { full_ = true; }

  // Window pixel to screen pixel, held to the screen; and a screen pixel's centre in the window.
  void to_screen(int wx, int wy, int& x, int& y) const;
  void to_window(int x, int y, int& wx, int& wy) const;
  // The whole factor of the placement (0 below one window pixel per screen pixel).
  int scale() const { return box_.w / 640; }

 private:
  std::vector<std::uint8_t> shown_;  // the frame as last written
  PixelRect box_{0, 0, 640, 480};    // the scaled screen in the window image
  bool full_ = true;
};
