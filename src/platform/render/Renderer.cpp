#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <pixman.h>
#include <utility>
#include <variant>

#include <cairo.h>

#include "platform/core/LogOutput.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/render/FilterSettings.h"
#include "platform/render/PixelFilters.h"
#include "platform/render/RenderTarget.h"

namespace platform {

namespace {

cairo_operator_t operatorFor(BlendMode mode) {
  struct Entry {
    BlendMode mode;
    cairo_operator_t op;
  };
  // cairo has no subtracting operator; the difference is the nearest (equal where the
  // object is darker than what lies beneath).
  static constexpr Entry table[] = {
      {BlendMode::Normal, CAIRO_OPERATOR_OVER},
      {BlendMode::Layer, CAIRO_OPERATOR_OVER},
      {BlendMode::Multiply, CAIRO_OPERATOR_MULTIPLY},
      {BlendMode::Screen, CAIRO_OPERATOR_SCREEN},
      {BlendMode::Lighten, CAIRO_OPERATOR_LIGHTEN},
      {BlendMode::Darken, CAIRO_OPERATOR_DARKEN},
      {BlendMode::Difference, CAIRO_OPERATOR_DIFFERENCE},
      {BlendMode::Add, CAIRO_OPERATOR_ADD},
      {BlendMode::Subtract, CAIRO_OPERATOR_DIFFERENCE},
      {BlendMode::Invert, CAIRO_OPERATOR_DIFFERENCE},
      {BlendMode::Alpha, CAIRO_OPERATOR_DEST_IN},
      {BlendMode::Erase, CAIRO_OPERATOR_DEST_OUT},
      {BlendMode::Overlay, CAIRO_OPERATOR_OVERLAY},
      {BlendMode::HardLight, CAIRO_OPERATOR_HARD_LIGHT},
  };
  for (const auto& e : table)
    if (e.mode == mode) return e.op;
  return CAIRO_OPERATOR_OVER;
}

// Grows box by where object's subtree draws through toSpace, and reach to how far the filters
// on the way down spread that in device pixels. False for a subtree that holds a button. A
// hidden object draws nothing: what it holds is not looked at (showing it again changes the
// revision of every container above it).
bool measureSubtree(const DisplayObject& object, const Matrix& toSpace,
                    std::optional<Rectangle>& box, double& reach) {
  if (!object.visible()) return true;
  double inner = 0;
  if (const auto* container = asContainer(object)) {
    if (auto own = container->contentBounds(true))
      Rectangle::uniteInto(box, toSpace.transformRect(*own));
    for (const auto& child : container->children()) {
      if (!measureSubtree(*child, child->matrix() * toSpace, box, inner)) return false;
    }
  } else if (object.kind() == DisplayObject::Kind::Button) {
    return false;
  } else if (auto own = object.boundsThrough(toSpace, true)) {
    Rectangle::uniteInto(box, *own);
  }
  reach = std::max(reach, filterReach(object) + inner);
  return true;
}

// The device rectangle that a mask covers when it is a shape of one filled rectangle, without
// children, under a transform that keeps it upright; none otherwise.
std::optional<Rectangle> rectangleOf(const DisplayObject& mask, const Matrix& toDevice) {
  const auto* shape = dynamic_cast<const Shape*>(&mask);
  if (shape == nullptr || toDevice.b != 0 || toDevice.c != 0) return std::nullopt;
  const auto& commands = shape->graphics().commands();
  if (commands.size() < 2 || commands.size() > 3 ||
      !std::holds_alternative<Graphics::BeginFill>(commands[0]) ||
      (commands.size() == 3 && !std::holds_alternative<Graphics::EndFill>(commands[2]))) {
    return std::nullopt;
  }
  const auto* rect = std::get_if<Graphics::DrawRect>(&commands[1]);
  if (rect == nullptr) return std::nullopt;
  const Point a = toDevice.transformPoint({rect->x, rect->y});
  const Point b = toDevice.transformPoint({rect->x + rect->width, rect->y + rect->height});
  return Rectangle::fromEdges(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                              std::max(a.y, b.y));
}

// Copies the whole-pixel rectangle `area` of one frame-sized ARGB32 surface into another.
void copyPixels(cairo_surface_t* from, cairo_surface_t* to, const Rectangle& area) {
  const int stride = cairo_image_surface_get_stride(to);
  const auto offset = static_cast<std::ptrdiff_t>(area.y) * stride +
                      static_cast<std::ptrdiff_t>(area.x) * 4;
  const unsigned char* source = cairo_image_surface_get_data(from) + offset;
  unsigned char* target = cairo_image_surface_get_data(to) + offset;
  const auto rowBytes = static_cast<std::size_t>(area.width) * 4;
  for (int row = 0; row < static_cast<int>(area.height); ++row) {
    std::memcpy(target + static_cast<std::ptrdiff_t>(row) * stride,
                source + static_cast<std::ptrdiff_t>(row) * stride, rowBytes);
  }
}

Rectangle clipOf(cairo_t* cr) {
  double x0, y0, x1, y1;
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  cairo_restore(cr);
  return Rectangle::fromEdges(x0, y0, x1, y1);
}

}  // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
  for (auto* kept : {&m_tinted, &m_mirrored}) {
    for (auto& [key, entry] : *kept) cairo_surface_destroy(entry.surface);
  }
  dropLeaves();
  for (cairo_surface_t* frame : {m_surface, m_back})
    if (frame) cairo_surface_destroy(frame);
}

void Renderer::setBackground(std::uint32_t argb) {
  if (argb == m_background) return;
  m_background = argb;
  m_forceRedraw = true;
}

bool Renderer::render(const Stage& stage) {
  const int w = std::max(1, stage.stageWidth());
  const int h = std::max(1, stage.stageHeight());
  auto sized = [w, h](cairo_surface_t* s) {
    return s && cairo_image_surface_get_width(s) == w && cairo_image_surface_get_height(s) == h;
  };
  if (!sized(m_surface)) m_forceRedraw = true;
  m_damage.announceUnannounced();
  const std::uint64_t revision = stage.revision();
  if (!m_forceRedraw && revision == m_lastRevision) return false;
  m_lastRevision = revision;
  // Which objects show a bitmap whose pixels changed is not known: all is drawn again.
  const std::uint64_t bitmaps = BitmapData::globalVersion();
  const bool bitmapsChanged = std::exchange(m_lastBitmapVersion, bitmaps) != bitmaps;
  const auto areas = m_damage.collect(stage);
  const bool whole = std::exchange(m_forceRedraw, false) || bitmapsChanged || !areas;
  if (!whole && areas->empty()) return false;
  if (!sized(m_back)) {
    if (m_back) cairo_surface_destroy(m_back);
    m_back = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    m_backStale.reset();
  }

  const Rectangle all{0, 0, double(w), double(h)};
  std::vector<Rectangle> parts{all};
  if (!whole) {
    // Each changed area is drawn into a part of a copy of the last frame, cut out of it as
    // a surface of its own, so that what reaches the area's edges draws as in a whole frame.
    // The copy brings over only where the frame before the last one differs from it.
    cairo_surface_flush(m_surface);
    for (const Rectangle& stale : m_backStale ? *m_backStale : parts) {
      copyPixels(m_surface, m_back, stale);
    }
    cairo_surface_mark_dirty(m_back);
    parts = *areas;
  }
  bool dropped = false;
  m_lastDrawn = {};
  for (const Rectangle& part : parts) {
    cairo_surface_t* target =
        whole ? cairo_surface_reference(m_back)
              : cairo_surface_create_for_rectangle(m_back, part.x, part.y, part.width, part.height);
    cairo_t* cr = cairo_create(target);
    const int stride = cairo_image_surface_get_stride(m_back);
    pixman_image_t* pixels = pixman_image_create_bits(
        PIXMAN_a8r8g8b8, static_cast<int>(part.width), static_cast<int>(part.height),
        reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(m_back) +
                                         static_cast<std::ptrdiff_t>(part.y) * stride) +
            static_cast<std::ptrdiff_t>(part.x),
        stride);
    drawArea(cr, stage, part, all, pixels);
    pixman_image_unref(pixels);
    dropped = failed(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(target);
    if (dropped) break;
    m_lastDrawn = m_lastDrawn.unionWith(part);
  }
  if (dropped) {
    cairo_surface_destroy(m_back);
    m_back = nullptr;
    m_backStale.reset();
    // The records describe the frame that was lost.
    m_damage.forget();
    return false;
  }
  // Plain pictures were laid onto its pixels past cairo.
  cairo_surface_mark_dirty(m_back);
  cairo_surface_flush(m_back);
  std::swap(m_surface, m_back);
  // The frame now behind differs from the new one where the new one drew.
  if (whole) {
    m_backStale.reset();
  } else {
    m_backStale = parts;
  }
  ++m_redrawCount;
  endFrame(whole ? nullptr : &*areas);
  return true;
}

void Renderer::drawArea(cairo_t* cr, const Stage& stage, const Rectangle& area,
                        const Rectangle& extent, pixman_image_t* pixels) {
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, ((m_background >> 16) & 0xFF) / 255.0,
                        ((m_background >> 8) & 0xFF) / 255.0, (m_background & 0xFF) / 255.0,
                        (m_background >> 24) / 255.0);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  RenderTarget t{cr, false, false, nullptr, {0, 0, area.width, area.height}, extent, pixels};
  drawChildren(t, stage, Matrix{1, 0, 0, 1, -area.x, -area.y}, ColorTransform{});
}

void Renderer::draw(cairo_t* cr, const DisplayObject& object, const Matrix& toDevice,
                    const ColorTransform& ct, bool smoothAll) {
  RenderTarget t{cr, false, smoothAll, nullptr, clipOf(cr)};
  cairo_save(cr);
  drawContent(t, object, toDevice, ct);
  drawChildren(t, object, toDevice, ct);
  cairo_restore(cr);
  // A renderer that draws frames lets go of unused surfaces once per frame instead.
  if (!failed(cr) && !m_surface) endFrame();
}

bool Renderer::failed(cairo_t* cr) {
  cairo_status_t status = cairo_status(cr);
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(cairo_get_target(cr));
  if (status == CAIRO_STATUS_SUCCESS) return false;
  ++m_droppedFrames;
  LogOutput::write("error", "renderer: frame dropped:", cairo_status_to_string(status));
  // Groups and filtered pictures of the failed drawing may carry the error too.
  m_filterCache.clear();
  m_pool.clear();
  dropLeaves();
  return true;
}

void Renderer::dropLeaves() {
  for (auto& [object, picture] : m_leaves) {
    if (picture.surface) cairo_surface_destroy(picture.surface);
  }
  m_leaves.clear();
}

void Renderer::drawNode(RenderTarget& t, const DisplayObject& object, const Matrix& toDevice,
                        const ColorTransform& inherited) {
  if (!object.visible()) return;
  // A scale of 0 draws nothing; handed to cairo, it would put the context in an error state
  // and blank everything drawn after it in the frame.
  if (flattens(toDevice)) return;
  if (t.maskMode) {
    drawContent(t, object, toDevice, inherited);
    drawChildren(t, object, toDevice, inherited);
    return;
  }
  const ColorTransform ct = colorThrough(object, inherited);
  if (hidesAll(ct)) return;
  if (!object.filters().empty() || object.mask() || object.blendMode() != BlendMode::Normal) {
    if (!drawClipped(t, object, toDevice, ct)) drawGroup(t, object, toDevice, ct);
    return;
  }
  drawContent(t, object, toDevice, ct);
  drawChildren(t, object, toDevice, ct);
}

bool Renderer::drawClipped(RenderTarget& t, const DisplayObject& object, const Matrix& toDevice,
                           const ColorTransform& ct) {
  const auto mask = object.mask();
  if (!mask || !object.filters().empty() || object.blendMode() != BlendMode::Normal) return false;
  // A group's alpha applies to its drawing as a whole, where children may overlap.
  if (!isAlphaOnly(ct) || ct.alphaMultiplier < 1) return false;
  const Matrix maskToDevice =
      mask->concatenatedMatrix() * object.concatenatedMatrix().inverted() * toDevice;
  const auto area = rectangleOf(*mask, maskToDevice);
  if (!area) return false;
  const Rectangle clip = t.clip.intersection(*area);
  if (clip.isEmpty()) return true;
  cairo_save(t.cr);
  cairo_identity_matrix(t.cr);
  cairo_rectangle(t.cr, area->x, area->y, area->width, area->height);
  cairo_clip(t.cr);
  RenderTarget inside = t;
  inside.clip = clip;
  inside.pixels = nullptr;
  drawContent(inside, object, toDevice, ct);
  drawChildren(inside, object, toDevice, ct);
  cairo_restore(t.cr);
  return true;
}

bool Renderer::mayDraw(const RenderTarget& t, const DisplayObjectContainer& container,
                       const Matrix& toDevice) {
  SubtreeExtent& e = m_subtrees[&container];
  e.usedThisFrame = true;
  if (e.serial != container.serial() || e.revision != container.contentRevision()) {
    e.serial = container.serial();
    e.revision = container.contentRevision();
    e.box = container.contentBounds(true);
    e.reach = 0;
    e.known = true;
    for (const auto& child : container.children()) {
      if (!measureSubtree(*child, child->matrix(), e.box, e.reach)) {
        e.known = false;
        break;
      }
    }
  }
  if (!e.known) return true;
  if (!e.box) return false;
  Rectangle area = toDevice.transformRect(*e.box);
  // Filtered pictures sit on whole device pixels and hairlines are a device pixel wide
  // whatever the scale: two pixels more cover both.
  const double margin = e.reach + filterReach(container) + 2;
  area.inflate(margin, margin);
  return area.intersects(t.clip);
}

void Renderer::drawChildren(RenderTarget& t, const DisplayObject& object, const Matrix& toDevice,
                            const ColorTransform& ct) {
  if (const auto* container = asContainer(object)) {
    // Looking where a subtree draws pays where there are many of them side by side.
    constexpr std::size_t kManyChildren = 16;
    const bool cull = container->children().size() >= kManyChildren;
    for (const auto& child : container->children()) {
      if (child->maskOwner() || !child->visible()) continue;
      const Matrix childToDevice = child->matrix() * toDevice;
      if (cull) {
        const auto* inner = asContainer(*child);
        if (inner && !mayDraw(t, *inner, childToDevice)) continue;
      }
      drawNode(t, *child, childToDevice, ct);
    }
  } else if (object.kind() == DisplayObject::Kind::Button) {
    const auto& button = static_cast<const SimpleButton&>(object);
    if (auto state = button.currentState()) drawNode(t, *state, state->matrix() * toDevice, ct);
  }
}

void Renderer::drawGroup(RenderTarget& t, const DisplayObject& object, const Matrix& toDevice,
                         const ColorTransform& ct) {
  // A filtered object is drawn with its registration point on a whole device pixel, so that
  // its cached picture serves wherever it moves.
  const bool filtered = !object.filters().empty();
  Matrix local = toDevice;
  int originX = 0;
  int originY = 0;
  if (filtered) {
    originX = static_cast<int>(std::floor(toDevice.tx + 0.5));
    originY = static_cast<int>(std::floor(toDevice.ty + 0.5));
    local.tx = 0;
    local.ty = 0;
  }
  // A masked object shows nothing outside its mask, so the mask's bounds serve: measuring a
  // large masked layer (a scrolled board of hundreds of cells) cost more than drawing it.
  const auto bounding = filtered ? nullptr : object.mask();
  const auto bounds =
      bounding ? bounding->boundsThrough(bounding->concatenatedMatrix() *
                                             object.concatenatedMatrix().inverted() * local,
                                         true)
               : object.boundsThrough(local, true);
  if (!bounds || bounds->isEmpty()) return;
  FilterExtent reach;
  for (const auto& f : object.filters()) {
    const FilterExtent e = extentOf(*f);
    reach.left += e.left;
    reach.top += e.top;
    reach.right += e.right;
    reach.bottom += e.bottom;
  }
  const double cx0 = t.clip.left() - originX;
  const double cx1 = t.clip.right() - originX;
  const double cy0 = t.clip.top() - originY;
  const double cy1 = t.clip.bottom() - originY;
  // Pixels outside the clip may still glow or blur into it.
  const double wholeX0 = std::floor(bounds->left() - reach.left);
  const double wholeY0 = std::floor(bounds->top() - reach.top);
  const double wholeX1 = std::ceil(bounds->right() + reach.right);
  const double wholeY1 = std::ceil(bounds->bottom() + reach.bottom);
  double left = std::max(wholeX0, std::floor(cx0 - reach.right));
  double top = std::max(wholeY0, std::floor(cy0 - reach.bottom));
  double right = std::min(wholeX1, std::ceil(cx1 + reach.left));
  double bottom = std::min(wholeY1, std::ceil(cy1 + reach.top));
  if (right <= left || bottom <= top) return;
  // A filtered picture no larger than the target is drawn whole, so that it serves again while
  // its object moves across the clip's edge.
  if (filtered && wholeX1 - wholeX0 <= t.extent.width && wholeY1 - wholeY0 <= t.extent.height) {
    left = wholeX0;
    top = wholeY0;
    right = wholeX1;
    bottom = wholeY1;
  }
  const int x0 = static_cast<int>(left);
  const int y0 = static_cast<int>(top);
  const int x1 = static_cast<int>(right);
  const int y1 = static_cast<int>(bottom);
  const int w = x1 - x0;
  const int h = y1 - y0;

  Matrix shifted = local;
  shifted.tx -= x0;
  shifted.ty -= y0;
  // The group drawn now, which this call may change; a cached picture is only read.
  cairo_surface_t* group = nullptr;
  cairo_surface_t* source = nullptr;
  const DrawnPixels* drawn = nullptr;
  if (filtered) {
    const FilterCache::Picture& picture = filteredPicture(t, object, shifted, w, h);
    source = picture.surface;
    drawn = &picture.drawn;
  } else {
    group = drawOffscreen(object, shifted, w, h, t.smoothAll, t.uses);
    source = group;
  }

  cairo_surface_t* maskSurface = nullptr;
  if (auto mask = object.mask()) {
    Matrix maskToDevice =
        mask->concatenatedMatrix() * object.concatenatedMatrix().inverted() * shifted;
    maskSurface = m_pool.acquire(w, h);
    cairo_t* mcr = cairo_create(maskSurface);
    RenderTarget m{mcr, true, t.smoothAll, nullptr, {0, 0, double(w), double(h)}};
    drawContent(m, *mask, maskToDevice, ColorTransform{});
    drawChildren(m, *mask, maskToDevice, ColorTransform{});
    cairo_destroy(mcr);
    cairo_surface_flush(maskSurface);
  }

  double alpha = std::clamp(ct.alphaMultiplier, 0.0, 1.0);
  if (!isAlphaOnly(ct) || (maskSurface && alpha < 1)) {
    if (!group) {
      group = m_pool.acquire(w, h);
      cairo_surface_flush(group);
      cairo_surface_flush(source);
      std::memcpy(cairo_image_surface_get_data(group), cairo_image_surface_get_data(source),
                  static_cast<std::size_t>(cairo_image_surface_get_stride(group)) * h);
      source = group;
    }
    transformPixels(viewOf(group), ct);
    cairo_surface_mark_dirty(group);
    alpha = 1;
  }

  cairo_t* cr = t.cr;
  const int deviceX = originX + x0;
  const int deviceY = originY + y0;
  const cairo_operator_t op = operatorFor(object.blendMode());
  if (source != group && !maskSurface && op == CAIRO_OPERATOR_OVER) {
    // The picture as it is, laid over what lies beneath: its see-through pixels change nothing.
    paintPart(t, source, *drawn, deviceX, deviceY, alpha);
    return;
  }
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_operator(cr, op);
  if (object.blendMode() == BlendMode::Invert) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_mask_surface(cr, source, deviceX, deviceY);
  } else {
    cairo_set_source_surface(cr, source, deviceX, deviceY);
    if (maskSurface)
      cairo_mask_surface(cr, maskSurface, deviceX, deviceY);
    else
      cairo_paint_with_alpha(cr, alpha);
  }
  cairo_restore(cr);
  m_pool.release(group);
  m_pool.release(maskSurface);
}

cairo_surface_t* Renderer::drawOffscreen(const DisplayObject& object, const Matrix& toGroup,
                                         int width, int height, bool smoothAll,
                                         FilterCache::Uses* uses) {
  cairo_surface_t* surface = m_pool.acquire(width, height);
  cairo_t* cr = cairo_create(surface);
  RenderTarget g{cr, false, smoothAll, uses, {0, 0, double(width), double(height)}};
  drawContent(g, object, toGroup, ColorTransform{});
  drawChildren(g, object, toGroup, ColorTransform{});
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

const FilterCache::Picture& Renderer::filteredPicture(const RenderTarget& t,
                                                      const DisplayObject& object,
                                                      const Matrix& toGroup, int width,
                                                      int height) {
  const FilterCache::Placement placement{toGroup, width, height, t.smoothAll};
  const FilterCache::Picture* picture = m_filterCache.find(object, placement);
  if (!picture) {
    FilterCache::Uses uses;
    cairo_surface_t* surface = drawOffscreen(object, toGroup, width, height, t.smoothAll, &uses);
    applyFilters(surface, object);
    cairo_surface_mark_dirty(surface);
    const DrawnPixels drawn = drawnPixels(viewOf(surface));
    picture = &m_filterCache.store(object, placement, {surface, std::move(uses), drawn});
  }
  // A picture drawn around this one holds only while this one does.
  if (t.uses) {
    t.uses->bitmaps.insert(t.uses->bitmaps.end(), picture->uses.bitmaps.begin(),
                           picture->uses.bitmaps.end());
    t.uses->pictures.push_back(&object);
  }
  return *picture;
}

void Renderer::applyFilters(cairo_surface_t* surface, const DisplayObject& object) {
  ++m_filterPasses;
  const PixelView px = viewOf(surface);
  for (const auto& f : object.filters()) {
    switch (f->kind()) {
      case FilterKind::Glow:
        applyShadow(px, shadowOf(static_cast<const GlowFilter&>(*f)));
        break;
      case FilterKind::DropShadow:
        applyShadow(px, shadowOf(static_cast<const DropShadowFilter&>(*f)));
        break;
      case FilterKind::Blur: {
        const auto& b = static_cast<const BlurFilter&>(*f);
        blurPixels(px, b.blurX, b.blurY, std::max(1, b.quality));
        break;
      }
      case FilterKind::ColorMatrix:
        applyColorMatrix(px, static_cast<const ColorMatrixFilter&>(*f).matrix);
        break;
    }
  }
}

void Renderer::endFrame(const std::vector<Rectangle>* areas) {
  // A partly drawn frame keeps the filtered pictures of what it left as it was on the stage,
  // and what else it did not use until every so many such frames.
  constexpr int kPartialFramesPerSweep = 300;
  const bool sweep = !areas || ++m_partialFrames >= kPartialFramesPerSweep;
  if (sweep) {
    m_partialFrames = 0;
    m_filterCache.endFrame();
  } else {
    const Rectangle stageArea{0, 0, double(cairo_image_surface_get_width(m_surface)),
                              double(cairo_image_surface_get_height(m_surface))};
    m_filterCache.endFrame([&](const DisplayObject& object) {
      const DrawnArea& drawn = object.drawnArea();
      return drawn.shown && object.stage() && drawn.area.intersects(stageArea) &&
             std::none_of(areas->begin(), areas->end(),
                          [&](const Rectangle& a) { return a.intersects(drawn.area); });
    });
  }
  m_pool.trim();
  for (auto it = m_subtrees.begin(); sweep && it != m_subtrees.end();) {
    if (std::exchange(it->second.usedThisFrame, false))
      ++it;
    else
      it = m_subtrees.erase(it);
  }
  for (auto it = m_leaves.begin(); sweep && it != m_leaves.end();) {
    if (std::exchange(it->second.usedThisFrame, false)) {
      ++it;
    } else {
      if (it->second.surface) cairo_surface_destroy(it->second.surface);
      it = m_leaves.erase(it);
    }
  }
  std::erase_if(m_drawn, [](const auto& kept) {
    const auto source = kept.second.source.lock();
    return !source || source->disposed();
  });
  for (auto* kept : {&m_tinted, &m_mirrored}) {
    for (auto it = kept->begin(); it != kept->end();) {
      const auto source = it->second.source.lock();
      bool keep = source && !source->disposed();
      // A tinted copy is kept while it is drawn in every frame that draws all.
      if (kept == &m_tinted && sweep) keep = keep && it->second.usedThisFrame;
      if (sweep) it->second.usedThisFrame = false;
      if (keep) {
        ++it;
      } else {
        cairo_surface_destroy(it->second.surface);
        it = kept->erase(it);
      }
    }
  }
}

}  // namespace platform
