#pragma once

#include <cairo.h>

#include "platform/display/Matrix.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"

namespace rendertest {

// The stage drawn whole on white by a renderer of its own through cairo alone, as a frame of
// width × height; the caller destroys the surface.
inline cairo_surface_t* drawnWhole(const platform::Stage& stage, int width, int height) {
  cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(whole);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  platform::Renderer other;
  other.draw(cr, stage, platform::Matrix{});
  cairo_destroy(cr);
  cairo_surface_flush(whole);
  return whole;
}

}  // namespace rendertest
