// Saving and restoring the screen under a pop-up. A pop-up that runs past the screen's edge
// keeps only the part on the screen, so nothing outside is read and exactly what was saved
// is put back.
#pragma once

#include <cstdint>
#include <vector>

// Copies the on-screen part of (x1, y1)-(x2, y2), in viewport coordinates, into `image`;
// `size` becomes its byte count (0 with an empty image when nothing of it is on the screen).
void save_area(int x1, int y1, int x2, int y2, std::vector<std::uint8_t>& image, unsigned& size);

// Puts back what save_area kept for the same rectangle and releases the image.
void restore_area(int x1, int y1, int x2, int y2, std::vector<std::uint8_t>& image, unsigned& size);
