// Screenshots of the visible page, pixel value = palette number.
#include "harness/screenshot.h"

#include "harness/png_writer.h"
#include "machine/raster.h"

namespace harness {

bool write_screenshot(const std::string& path, std::string& error) {
  return write_indexed_png(path, kScreenWidth, kScreenHeight, raster.pages[raster.visual_page],
                           kVgaPalette, 16, error);
}

}  // namespace harness
