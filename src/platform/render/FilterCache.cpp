/*
 * Stores one filtered picture per display object, keyed by address, and reuses it while everything
 * it was drawn from is unchanged. During a frame, find() and store() mark entries as used;
 * endFrame() then drops the unmarked ones and clears the marks for the next frame.
 */
#include "platform/render/FilterCache.h"

#include <algorithm>

#include <cairo.h>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/render/SurfacePool.h"

namespace platform {

FilterCache::~FilterCache() { clear(); }

bool FilterCache::holds(const Entry& entry, const DisplayObject& object,
                        const Placement& placement) {
  if (entry.object.lock().get() != &object || entry.revision != object.contentRevision() ||
      entry.filters != object.filters() || !(entry.placement == placement))
    return false;
  // One bitmap that has died or moved to another version is enough to reject the picture.
  return std::all_of(entry.picture.uses.bitmaps.begin(), entry.picture.uses.bitmaps.end(),
                     [](const BitmapUse& use) {
                       const auto data = use.data.lock();
                       return data && data->version() == use.version;
                     });
}

// Marks the entry and, recursively, the pictures nested in it, which are not looked up themselves
// when the outer one is reused. The inner pointers serve only as keys, so one whose entry is gone
// is skipped.
void FilterCache::keep(Entry& entry) {
  entry.usedThisFrame = true;
  for (const DisplayObject* inner : entry.picture.uses.pictures) {
    const auto it = m_entries.find(inner);
    if (it != m_entries.end()) keep(it->second);
  }
}

const FilterCache::Picture* FilterCache::find(const DisplayObject& object,
                                              const Placement& placement) {
  const auto it = m_entries.find(&object);
  if (it == m_entries.end() || !holds(it->second, object, placement)) return nullptr;
  keep(it->second);
  // Rehashing does not move map elements, so the pointer holds until this entry is replaced or
  // erased.
  return &it->second.picture;
}

const FilterCache::Picture& FilterCache::store(const DisplayObject& object,
                                               const Placement& placement, Picture picture) {
  Entry& entry = m_entries[&object];
  // The old surface must be released before the assignment below overwrites its pointer.
  m_pool.release(entry.picture.surface);
  entry.object = object.weak_from_this();
  entry.revision = object.contentRevision();
  entry.filters = object.filters();
  entry.placement = placement;
  entry.picture = std::move(picture);
  entry.usedThisFrame = true;
  return entry.picture;
}

void FilterCache::endFrame(const std::function<bool(const DisplayObject&)>& stillShown) {
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    bool keep = it->second.usedThisFrame;
    if (!keep && stillShown) {
      const auto object = it->second.object.lock();
      keep = object && stillShown(*object);
    }
    if (keep) {
      it->second.usedThisFrame = false;
      ++it;
    } else {
      m_pool.release(it->second.picture.surface);
      it = m_entries.erase(it);
    }
  }
}

void FilterCache::clear() {
  // Surfaces are destroyed here instead of returning to the pool for reuse.
  for (auto& [key, entry] : m_entries) cairo_surface_destroy(entry.picture.surface);
  m_entries.clear();
}

}  // namespace platform
