/*
 * Saves cairo surfaces and bitmaps as PNG files, the bitmap overload wrapping its pixels in a
 * surface for the other.
 */
#include "platform/render/PngFile.h"

#include <cairo.h>

#include "platform/display/BitmapData.h"

namespace platform {

std::string writePng(cairo_surface_t* surface, const std::string& path) {
  if (!surface) return "nothing rendered";
  // Finishes pending drawing before the pixels are read.
  cairo_surface_flush(surface);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  return status == CAIRO_STATUS_SUCCESS ? std::string() : cairo_status_to_string(status);
}

std::string writePng(const BitmapData& bitmap, const std::string& path) {
  if (!bitmap.data()) return "empty bitmap";
  // The surface borrows the bitmap's pixels without copying, so the bitmap must outlive it. RGB24
  // ignores the alpha byte.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.data())),
      bitmap.transparent() ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, bitmap.width(),
      bitmap.height(), bitmap.stride());
  std::string error = writePng(surface, path);
  cairo_surface_destroy(surface);
  return error;
}

}  // namespace platform
