#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/display/declarations.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/FilterCache.h"
#include "platform/render/PixelFilters.h"
#include "platform/render/SurfacePool.h"
#include "platform/render/declarations.h"
#include "platform/text/declarations.h"

using cairo_t = struct _cairo;
using cairo_pattern_t = struct _cairo_pattern;
using pixman_image_t = union pixman_image;

namespace platform {

// Draws a display list with cairo into an ARGB32 image surface.
//
// Children inherit the concatenated transform and colour transform (alphas multiply); an
// object with filters, a mask or a blend mode other than normal is drawn into an offscreen
// group in device pixels first, then filtered, masked and composited with its alpha and
// colour transform. Mask objects are drawn only as masks (by shape: their fills count as
// opaque). Filters work in device pixels and are not scaled by the transform. A filtered
// object sits on whole device pixels, and its filtered picture is kept (FilterCache) and
// drawn again from there while neither its content nor its filters changed. A container whose
// subtree lies wholly outside the clip is skipped when it is one of many children (a scene's
// figures, a long list): where its subtree draws is kept and measured again only when its
// content changed.
//
// A frame draws again only the stage pixels that changed since the frame before, as the
// DamageTracker finds them, over a copy of that frame; the whole stage when most of it changed,
// when a bitmap's pixels changed, at the first frame, after invalidate() and after a resize.
//
// A frame in which cairo fails (a drawing beyond its limits puts the frame's surface in an
// error state for good) is dropped and logged: surface() keeps the last complete frame, and
// the surfaces that frame drew into are let go, so the next frame draws afresh.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Redraws the stage into surface() when its revision or size changed since the last
  // redraw and that changed pixels, or after invalidate(). Returns whether it drew a new frame.
  bool render(const Stage& stage);
  // The part of surface() that the last new frame drew again, in whole pixels.
  const Rectangle& lastDrawnArea() const { return m_lastDrawn; }
  void invalidate() { m_forceRedraw = true; }
  // The last complete frame, stage-sized; nullptr before the first one.
  cairo_surface_t* surface() const { return m_surface; }
  std::uint64_t redrawCount() const { return m_redrawCount; }
  // Frames (and draw() calls) that cairo failed and that were dropped.
  std::uint64_t droppedFrameCount() const { return m_droppedFrames; }
  // The mirrored copies of bitmaps kept for the next frame.
  std::size_t mirroredBitmapCount() const { return m_mirrored.size(); }
  // How often an object's filters were applied (each filter list counts once).
  std::uint64_t filterPassCount() const { return m_filterPasses; }
  // The filtered pictures kept for the next frame.
  std::size_t filterPictureCount() const { return m_filterCache.size(); }
  // The colour under the display list (0xAARRGGBB, opaque white unless set).
  void setBackground(std::uint32_t argb);
  std::uint32_t background() const { return m_background; }

  // Draws `object` with its subtree into cr's target (an ARGB32 image) through `toDevice`
  // (object space to cr's device space) in place of the object's own transform, alpha,
  // filters, mask and blend mode; cr's clip holds. smoothAll smooths every bitmap.
  void draw(cairo_t* cr, const DisplayObject& object, const Matrix& toDevice,
            const ColorTransform& ct = {}, bool smoothAll = false);

 private:
  struct FillState;

  void drawNode(RenderTarget& t, const DisplayObject& object, const Matrix& toDevice,
                const ColorTransform& ct);
  // False when nothing of the container's subtree can reach t's clip.
  bool mayDraw(const RenderTarget& t, const DisplayObjectContainer& container,
               const Matrix& toDevice);
  // An opaque object masked by one upright rectangle, drawn straight under that rectangle as
  // a clip; false, having drawn nothing, for any other object.
  bool drawClipped(RenderTarget& t, const DisplayObject& object, const Matrix& toDevice,
                   const ColorTransform& ct);
  void drawGroup(RenderTarget& t, const DisplayObject& object, const Matrix& toDevice,
                 const ColorTransform& ct);
  void drawContent(RenderTarget& t, const DisplayObject& object, const Matrix& toDevice,
                   const ColorTransform& ct);
  void drawChildren(RenderTarget& t, const DisplayObject& object, const Matrix& toDevice,
                    const ColorTransform& ct);

  // --- Content of each kind
  void drawGraphics(RenderTarget& t, const Graphics& g, const Matrix& toDevice,
                    const ColorTransform& ct);
  void flushFill(RenderTarget& t, FillState& s, const ColorTransform& ct);
  // Lays a bitmap fill of one upright rectangle on whole device pixels without smoothing (a
  // piece of a nine-slice frame) straight onto the target's pixels; false, drawing nothing,
  // where it is not such a fill or the target has no pixels of its own.
  bool layBitmapFill(const RenderTarget& t, const FillState& s,
                     const Graphics::BeginBitmapFill& fill, const ColorTransform& ct);
  void drawBitmap(RenderTarget& t, const Bitmap& bitmap, const Matrix& toDevice,
                  const ColorTransform& ct);
  void drawText(RenderTarget& t, const TextField& field, const Matrix& toDevice,
                const ColorTransform& ct);

  // --- Helpers
  // A surface wrapping the bitmap's pixels, or a copy of them through ct and mirrored left to
  // right when asked. A tinted copy is kept while it is drawn in every frame, a mirrored one
  // while its bitmap lives.
  cairo_surface_t* bitmapSurface(const BitmapDataPtr& data, const ColorTransform& ct,
                                 bool mirrored = false);
  // The part of the bitmap that draws something. Looked for on the second draw of a version,
  // so that a bitmap drawn once costs no look; the whole bitmap until then.
  DrawnPixels drawnPart(const BitmapDataPtr& data);
  cairo_pattern_t* bitmapPattern(const Graphics::BeginBitmapFill& fill, const ColorTransform& ct,
                                 bool smoothAll);
  // A pool surface of width × height with object's content and subtree drawn through toGroup.
  // uses, when given, collects what the drawing used.
  cairo_surface_t* drawOffscreen(const DisplayObject& object, const Matrix& toGroup, int width,
                                 int height, bool smoothAll, FilterCache::Uses* uses);
  // The object's filtered picture for this group, from the cache or drawn and filtered now.
  const FilterCache::Picture& filteredPicture(const RenderTarget& t, const DisplayObject& object,
                                              const Matrix& toGroup, int width, int height);
  void applyFilters(cairo_surface_t* surface, const DisplayObject& object);
  // Draws the stage's area (stage pixels) into cr, whose target is that area; extent is the
  // whole frame.
  void drawArea(cairo_t* cr, const Stage& stage, const Rectangle& area, const Rectangle& extent,
                pixman_image_t* pixels);
  // Lets go of what the frame did not use. After a frame that drew only areas, that is what
  // lies under them, and the rest once every so many such frames.
  void endFrame(const std::vector<Rectangle>* areas = nullptr);
  // After cairo failed in cr: logs it and lets go of what the failed drawing may have drawn
  // into. False when nothing failed.
  bool failed(cairo_t* cr);

  struct TintedBitmap {
    std::weak_ptr<const BitmapData> source;  // weak: tells a reused address from the bitmap
    std::uint64_t version = 0;
    ColorTransform ct;
    cairo_surface_t* surface = nullptr;
    bool usedThisFrame = false;
  };

  cairo_surface_t* m_surface = nullptr;
  cairo_surface_t* m_back = nullptr;  // where the next frame is drawn
  // Where m_back differs from m_surface, in whole pixels; everywhere when unset.
  std::optional<std::vector<Rectangle>> m_backStale;
  std::uint64_t m_lastRevision = 0;
  std::uint64_t m_lastBitmapVersion = 0;
  Rectangle m_lastDrawn;
  int m_partialFrames = 0;  // since the last frame that let go of all it did not use
  DamageTracker m_damage;
  bool m_forceRedraw = true;
  std::uint64_t m_redrawCount = 0;
  std::uint32_t m_background = 0xFFFFFFFF;
  std::uint64_t m_filterPasses = 0;
  std::uint64_t m_droppedFrames = 0;
  SurfacePool m_pool;
  FilterCache m_filterCache{m_pool};
  std::unordered_map<const BitmapData*, TintedBitmap> m_tinted;
  std::unordered_map<const BitmapData*, TintedBitmap> m_mirrored;
  struct DrawnBitmap {
    std::weak_ptr<const BitmapData> source;
    std::uint64_t version = 0;
    bool looked = false;
    DrawnPixels drawn;
  };
  // Kept while the bitmap lives.
  std::unordered_map<const BitmapData*, DrawnBitmap> m_drawn;
  // Where a container's content and children draw in its own space, and how far the filters
  // of its descendants spread that in device pixels. Unknown for a subtree that holds a
  // button, whose state objects change without telling it. Kept while the container is
  // looked at in every frame.
  struct SubtreeExtent {
    std::uint64_t serial = 0;  // tells a reused address from the container
    std::uint64_t revision = ~std::uint64_t{0};
    bool known = false;
    std::optional<Rectangle> box;
    double reach = 0;
    bool usedThisFrame = false;
  };
  std::unordered_map<const DisplayObject*, SubtreeExtent> m_subtrees;
  // A text field's or a shape's picture in device pixels, kept from its second drawing at one
  // content revision and one placement within a device pixel, so that what is drawn in frame
  // after frame (beside an idle animation) is laid down again instead of laid out or filled.
  // Kept while it is drawn, like the subtree extents.
  struct LeafPicture {
    std::uint64_t serial = 0;  // tells a reused address from the object
    std::uint64_t revision = 0;
    Matrix place;  // the object's transform to device pixels less its whole-pixel translation
    int x = 0;     // where the picture's corner lies from the whole-pixel translation
    int y = 0;
    int width = 0;
    int height = 0;
    cairo_surface_t* surface = nullptr;
    bool usedThisFrame = false;
  };
  std::unordered_map<const DisplayObject*, LeafPicture> m_leaves;
  using PaintLeaf = std::function<void(RenderTarget& t, const Matrix& toDevice)>;
  // Lays the object's kept picture for toDevice onto t's pixels, making it now on its second
  // drawing there with paint; false, having drawn nothing, where the object is to be painted
  // as it is (not upright, not onto the frame's own pixels, or drawn there the first time).
  bool layLeaf(RenderTarget& t, const DisplayObject& object, const Matrix& toDevice,
               const PaintLeaf& paint);
  void dropLeaves();
};

}  // namespace platform
