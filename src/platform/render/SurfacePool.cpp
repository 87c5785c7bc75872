/*
 * Keeps released surfaces in m_free, where acquire() looks for one of the right size before it
 * creates another. A surface in use is absent from the list, so trim() and clear() do not touch
 * it. The mark set by release() decides what the next trim() keeps.
 */
#include "platform/render/SurfacePool.h"

#include <cstring>

#include <cairo.h>

namespace platform {

SurfacePool::~SurfacePool() { clear(); }

void SurfacePool::clear() {
  for (auto& e : m_free) cairo_surface_destroy(e.surface);
  m_free.clear();
}

cairo_surface_t* SurfacePool::acquire(int width, int height) {
  for (auto it = m_free.begin(); it != m_free.end(); ++it) {
    cairo_surface_t* s = it->surface;
    if (cairo_image_surface_get_width(s) != width || cairo_image_surface_get_height(s) != height)
      continue;
    m_free.erase(it);
    // Cairo must be flushed before its pixels are written directly, and told afterwards that they
    // changed.
    cairo_surface_flush(s);
    std::memset(cairo_image_surface_get_data(s), 0,
                static_cast<std::size_t>(cairo_image_surface_get_stride(s)) * height);
    cairo_surface_mark_dirty(s);
    return s;
  }
  return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

void SurfacePool::release(cairo_surface_t* surface) {
  if (surface) m_free.push_back({surface, true});
}

void SurfacePool::trim() {
  std::size_t kept = 0;
  for (auto& e : m_free) {
    // A surface released since the last trim survives this one with its mark removed; if it is
    // still unused at the next, it is destroyed.
    if (e.usedSinceTrim) {
      e.usedSinceTrim = false;
      m_free[kept++] = e;
    } else {
      cairo_surface_destroy(e.surface);
    }
  }
  m_free.resize(kept);
}

}  // namespace platform
