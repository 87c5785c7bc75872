#pragma once

#include <string>

#include "platform/display/declarations.h"

using cairo_surface_t = struct _cairo_surface;

namespace platform {

// Writes an image surface or a bitmap as a PNG file. Returns "" on success, else the reason.
std::string writePng(cairo_surface_t* surface, const std::string& path);
std::string writePng(const BitmapData& bitmap, const std::string& path);

}  // namespace platform
