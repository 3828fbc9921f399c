// Screenshots of the visible page, pixel value = palette number.
#include "harness/screenshot.h"

#include "harness/png_writer.h"
#include "machine/raster.h"

namespace harness {

// Writes the visible page as a PNG and counts the shots the user asked for, which the recorder
// watches.
UserShots user_shots;

bool write_screenshot(const std::string& path, std::string& error) {
  return write_indexed_png(path, kScreenWidth, kScreenHeight, raster.pages[raster.visual_page],
                           kVgaPalette, 16, error);
}

bool write_user_screenshot(const std::string& path, std::string& error) {
  if (!write_screenshot(path, error)) return false;
  // Only successful user shots count; the recorder's retake calls write_screenshot() and so
  // triggers no further one.
  ++user_shots.taken;
  user_shots.last_path = path;
  return true;
}

}  // namespace harness
