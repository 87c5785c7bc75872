#pragma once

#include <cstdint>
#include <vector>

using cairo_surface_t = struct _cairo_surface;

namespace platform {

// Offscreen ARGB32 surfaces reused from frame to frame, so that groups (filters, masks,
// blend modes) allocate nothing while the scene keeps its shape.
class SurfacePool {
 public:
  SurfacePool() = default;
  ~SurfacePool();
  SurfacePool(const SurfacePool&) = delete;
  SurfacePool& operator=(const SurfacePool&) = delete;

  // A cleared (transparent) surface of exactly this size; give it back with release().
  cairo_surface_t* acquire(int width, int height);
  void release(cairo_surface_t* surface);
  // Destroys the free surfaces that were not used since the previous trim.
  void trim();
  // Destroys every free surface.
  void clear();
  std::size_t freeCount() const { return m_free.size(); }

 private:
  struct Entry {
    cairo_surface_t* surface;
    bool usedSinceTrim;
  };
  std::vector<Entry> m_free;
};

}  // namespace platform
