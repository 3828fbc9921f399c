// The sheet of 48 frames of the turning Earth, kept on the invisible drawing page 1: ten frames
// of 63x63 pixels per row on a grid of 62 pixels (neighbours share their edge column and row).
#pragma once

#include <cstdint>
#include <vector>

inline constexpr int kFrameCount = 48;
inline constexpr int kFrameGrid = 62;  // pixels from one frame's corner to the next
inline constexpr int kFrameSize = 63;  // pixels per side of a frame

struct FrameCorner {
  int x = 0, y = 0;
};
// Top left corner of frame n (0..47) on page 1.
FrameCorner frame_corner(int n);

// Loads "pk1" at (0, 0) and "pk2" at (0, 186) onto page 1; page 0 is active again afterwards.
// pictures.BILDLADENNICHTMOEGLICH tells whether the second half could be opened.
void load_frame_sheet();

// A copy of frame n from page 1 in the image-buffer layout; page 0 is active again afterwards.
std::vector<std::uint8_t> frame_image(int n);
