#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/Matrix.h"
#include "platform/display/declarations.h"
#include "platform/render/PixelFilters.h"

using cairo_surface_t = struct _cairo_surface;

namespace platform {

class SurfacePool;

// The filtered pictures of display objects, kept from frame to frame so that an object with
// filters is drawn and filtered again only when what it draws changed. A picture is found
// again while the object lives, its content revision, its filter list (the same filter
// objects: the display list copies them on every change) and the group it was drawn into
// (matrix and size) are the same, and every bitmap it drew still has the version it had.
// Pictures not used during a frame (nor kept by a picture that was) go back to the pool at
// its end, unless the frame drew only a part of the stage that left them as they were.
class FilterCache {
 public:
  // A bitmap drawn into a picture, at the version it had.
  struct BitmapUse {
    std::weak_ptr<const BitmapData> data;
    std::uint64_t version = 0;
  };
  // Where the picture was drawn: the object's space to the group's pixels, and its size.
  struct Placement {
    Matrix toGroup;
    int width = 0;
    int height = 0;
    bool smoothAll = false;
    bool operator==(const Placement&) const = default;
  };
  // What a picture was drawn from besides its object's subtree.
  struct Uses {
    std::vector<BitmapUse> bitmaps;
    // The filtered objects inside it, whose pictures it was made of: they are kept while it is.
    std::vector<const DisplayObject*> pictures;
  };
  struct Picture {
    cairo_surface_t* surface = nullptr;
    Uses uses;
    DrawnPixels drawn;
  };

  explicit FilterCache(SurfacePool& pool) : m_pool(pool) {}
  ~FilterCache();
  FilterCache(const FilterCache&) = delete;
  FilterCache& operator=(const FilterCache&) = delete;

  // The object's picture for this placement, or nullptr when it has none that still holds.
  const Picture* find(const DisplayObject& object, const Placement& placement);
  // Keeps the picture (the cache owns its surface from now on) as the object's, replacing the
  // one it had.
  const Picture& store(const DisplayObject& object, const Placement& placement, Picture picture);
  // Gives back the pictures that were neither found nor stored since the previous call,
  // but for those whose object lives and, when asked, still shows as it did.
  void endFrame(const std::function<bool(const DisplayObject&)>& stillShown = nullptr);
  // Destroys every picture (after a failed frame, whose pictures cannot be trusted).
  void clear();
  std::size_t size() const { return m_entries.size(); }

 private:
  struct Entry {
    std::weak_ptr<const DisplayObject> object;  // weak: tells a reused address from the object
    std::uint64_t revision = 0;
    std::vector<BitmapFilterPtr> filters;  // held, so a new list never reuses their addresses
    Placement placement;
    Picture picture;
    bool usedThisFrame = false;
  };

  static bool holds(const Entry& entry, const DisplayObject& object, const Placement& placement);
  void keep(Entry& entry);

  SurfacePool& m_pool;
  std::unordered_map<const DisplayObject*, Entry> m_entries;
};

}  // namespace platform
