#include "platform/render/DamageTracker.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DrawnArea.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/render/FilterSettings.h"
#include "platform/render/RenderTarget.h"

namespace platform {

namespace {

// Beyond this many separate areas, or this share of the stage, one redraw of the whole
// costs less than the clipping.
constexpr std::size_t kMostAreas = 8;
constexpr double kMostShare = 0.5;

Rectangle wholePixels(const Rectangle& r) {
  return Rectangle::fromEdges(std::floor(r.left()), std::floor(r.top()), std::ceil(r.right()),
                              std::ceil(r.bottom()));
}

// Where the object's own content draws, widened by the filters' reach and, for hairlines a
// device pixel wide at any scale and pictures set on whole pixels, two pixels more.
std::optional<Rectangle> ownArea(const DisplayObject& object,
                                 const DisplayObjectContainer* asContainer, const Matrix& toDevice,
                                 double reach) {
  std::optional<Rectangle> own;
  if (asContainer) {
    if (auto r = asContainer->contentBounds(true)) own = toDevice.transformRect(*r);
  } else {
    own = object.boundsThrough(toDevice, true);
  }
  if (!own) return std::nullopt;
  own->inflate(reach + 2, reach + 2);
  return wholePixels(*own);
}

// Joins overlapping areas, so that each pixel is drawn once.
std::vector<Rectangle> joined(std::vector<Rectangle> areas) {
  std::vector<Rectangle> out;
  for (Rectangle r : areas) {
    for (std::size_t i = 0; i < out.size();) {
      if (out[i].intersects(r)) {
        r = r.unionWith(out[i]);
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
      } else {
        ++i;
      }
    }
    out.push_back(r);
  }
  return out;
}

}  // namespace

std::optional<std::vector<Rectangle>> DamageTracker::collect(const Stage& stage) {
  // Where most of the stage changes frame after frame (a crowd walking), looking for what
  // changed costs more than it saves: the look pauses, and twice in a while it measures the
  // whole stage and then looks whether the changes have become fewer.
  constexpr int kWholeBeforePause = 4;
  constexpr int kPauseLength = 30;
  if (m_wholeRun >= kWholeBeforePause &&
      (m_wholeRun - kWholeBeforePause) % kPauseLength < kPauseLength - 2) {
    ++m_wholeRun;
    ++m_epoch;
    stage.takeUncovered();
    return std::nullopt;
  }
  auto areas = look(stage);
  m_wholeRun = areas ? 0 : m_wholeRun + 1;
  return areas;
}

std::optional<std::vector<Rectangle>> DamageTracker::look(const Stage& stage) {
  m_changed = stage.takeUncovered();
  m_whole = false;
  visit(stage, Matrix{}, ColorTransform{}, 0);
  if (m_whole) return std::nullopt;
  const Rectangle bounds{0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
  std::vector<Rectangle> inside;
  for (const Rectangle& r : m_changed) {
    const Rectangle part = bounds.intersection(r);
    if (!part.isEmpty()) inside.push_back(part);
  }
  std::vector<Rectangle> areas = joined(std::move(inside));
  if (areas.size() > kMostAreas) return std::nullopt;
  double covered = 0;
  for (const Rectangle& r : areas) covered += r.width * r.height;
  if (covered > kMostShare * bounds.width * bounds.height) return std::nullopt;
  return areas;
}

bool DamageTracker::current(const DrawnArea& drawn) const {
  return drawn.recorder == this && drawn.epoch == m_epoch;
}

void DamageTracker::stamp(const DisplayObject& object) const {
  DrawnArea& drawn = object.drawnArea();
  drawn.recorder = this;
  drawn.epoch = m_epoch;
  drawn.selfRevision = object.selfRevision();
  drawn.contentRevision = object.contentRevision();
}

void DamageTracker::visit(const DisplayObject& object, const Matrix& toDevice,
                          const ColorTransform& inherited, double reach) {
  DrawnArea& drawn = object.drawnArea();
  const bool known = current(drawn);
  const auto* container = asContainer(object);
  if (known && drawn.selfRevision == object.selfRevision()) {
    if (drawn.contentRevision == object.contentRevision()) return;
    // Only something below changed; the object itself draws as it did.
    if (drawn.hidden) {
      drawn.contentRevision = object.contentRevision();
      return;
    }
    // A filtered picture spans the bounds of the whole subtree, hidden parts too, and its
    // filters spread from there: any change below may change all of it.
    if (container && object.filters().empty()) {
      drawn.contentRevision = object.contentRevision();
      const ColorTransform ct = colorThrough(object, inherited);
      const double inner = reach + filterReach(object);
      std::optional<Rectangle> area = ownArea(object, container, toDevice, inner);
      for (const auto& child : container->children()) {
        visit(*child, child->matrix() * toDevice, ct, inner);
        if (child->drawnArea().shown) Rectangle::uniteInto(area, child->drawnArea().area);
      }
      drawn.shown = area.has_value();
      if (area) drawn.area = *area;
      return;
    }
  }
  if (known && drawn.shown) {
    m_changed.push_back(drawn.area);
  } else if (!known && drawn.recorder && drawn.shown) {
    m_whole = true;  // where it drew is not known to this renderer now
  }
  if (auto now = measure(object, toDevice, inherited, reach)) m_changed.push_back(*now);
}

std::optional<Rectangle> DamageTracker::measure(const DisplayObject& object, const Matrix& toDevice,
                                                const ColorTransform& inherited, double reach) {
  stamp(object);
  DrawnArea& drawn = object.drawnArea();
  drawn.hidden = true;
  drawn.shown = false;
  if (object.maskOwner() || !object.visible()) return std::nullopt;
  if (flattens(toDevice)) return std::nullopt;
  const ColorTransform ct = colorThrough(object, inherited);
  if (hidesAll(ct)) return std::nullopt;
  drawn.hidden = false;
  // Drawn with cairo's unbounded operator, it clears what lies beneath it everywhere.
  if (object.blendMode() == BlendMode::Alpha) m_whole = true;
  const auto* container = asContainer(object);
  const double inner = reach + filterReach(object);
  std::optional<Rectangle> area = ownArea(object, container, toDevice, inner);
  if (container) {
    for (const auto& child : container->children()) {
      if (auto a = measure(*child, child->matrix() * toDevice, ct, inner))
        Rectangle::uniteInto(area, *a);
    }
  }
  drawn.shown = area.has_value();
  if (area) drawn.area = *area;
  if (area && object.mask()) watch(object, *object.mask(), object.mask()->concatenatedMatrix());
  if (object.kind() == DisplayObject::Kind::Button && area) {
    const auto& button = static_cast<const SimpleButton&>(object);
    if (const auto state = button.currentState()) watch(object, *state, Matrix{});
  }
  return area;
}

void DamageTracker::watch(const DisplayObject& object, const DisplayObject& part,
                          const Matrix& place) {
  Watched& watched = m_watched[{&object, &part}];
  watched.object = object.weak_from_this();
  watched.place = place;
  watched.selfRevision = part.selfRevision();
  watched.contentRevision = part.contentRevision();
}

void DamageTracker::announceUnannounced() {
  for (auto it = m_watched.begin(); it != m_watched.end();) {
    const auto object = it->second.object.lock();
    const DisplayObject* part = it->first.second;
    const auto* button = object && object->kind() == DisplayObject::Kind::Button
                             ? static_cast<const SimpleButton*>(object.get())
                             : nullptr;
    const bool holds =
        object && current(object->drawnArea()) && object->drawnArea().shown &&
        (object->mask().get() == part || (button && button->currentState().get() == part));
    if (!holds) {
      it = m_watched.erase(it);
      continue;
    }
    const Matrix place = object->mask().get() == part ? part->concatenatedMatrix() : Matrix{};
    if (!(place == it->second.place) || part->selfRevision() != it->second.selfRevision ||
        part->contentRevision() != it->second.contentRevision) {
      watch(*object, *part, place);
      object->invalidate();
    }
    ++it;
  }
}

}  // namespace platform
