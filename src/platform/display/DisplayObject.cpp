/*
 * Gives a display list node its placement, bounds, hit tests, event path and change tracking. A
 * property setter that sees a new value calls invalidatePlacement(), and announceChange() carries
 * the news to the ancestors, the stage and the object this one masks. Bounds and hit tests map
 * points or rectangles through matrix() or concatenatedMatrix() and ask virtual hooks for the
 * content, so subclasses supply only what they draw. Dispatch first checks whether anyone on the
 * parent chain listens, then walks a frozen copy of that chain.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>

#include "platform/display/BitmapFilter.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/FramePulse.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

// Both counters are per thread, so serials can be compared only among objects of one thread, and
// the live count holds only if objects die on the thread that made them.
thread_local std::uint64_t t_nextSerial = 1;
thread_local std::size_t t_live = 0;

// fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270 becomes
// -90 and -540 becomes -180, while 180 and -180 both stay.
double normalizedDegrees(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r > 180) r -= 360;
  if (r < -180) r += 360;
  return r;
}

}  // namespace

DisplayObject::DisplayObject() : m_serial(t_nextSerial++) {
  ++t_live;
  // The callback captures a bare this, so the destructor has to make the matching watch call with
  // nullptr.
  listenerTable().lock()->watch(
      Event::ENTER_FRAME, [this](bool listening) { FramePulse::setListening(*this, listening); });
}

DisplayObject::~DisplayObject() {
  listenerTable().lock()->watch({}, nullptr);
  FramePulse::forget(m_serial);
  // The mask may outlive this object through other holders. Its back pointer must not dangle, and
  // it goes back to being drawn as itself.
  if (m_mask) {
    m_mask->m_maskOwner = nullptr;
    m_mask->invalidatePlacement();
  }
  --t_live;
}

std::uint64_t DisplayObject::nextSerial() { return t_nextSerial; }

std::size_t DisplayObject::liveCount() { return t_live; }

DisplayObjectPtr DisplayObject::root() {
  // Null while no shared_ptr owns the object yet, as inside its constructor; root() then returns
  // null.
  DisplayObjectPtr node = weak_from_this().lock();
  if (!node || dynamic_cast<Stage*>(this)) return node;
  while (auto up = node->parent()) {
    if (dynamic_cast<Stage*>(up.get())) return node;
    node = up;
  }
  return node;
}

// --- Transform

namespace {

// Stores value and reports whether it differed.
template <class T>
bool assign(T& member, const T& value) {
  if (member == value) return false;
  member = value;
  return true;
}

}  // namespace

void DisplayObject::setX(double x) {
  if (assign(m_x, x)) invalidatePlacement();
}
void DisplayObject::setY(double y) {
  if (assign(m_y, y)) invalidatePlacement();
}
void DisplayObject::setScaleX(double s) {
  if (assign(m_scaleX, s)) invalidatePlacement();
}
void DisplayObject::setScaleY(double s) {
  if (assign(m_scaleY, s)) invalidatePlacement();
}
void DisplayObject::setRotation(double degrees) {
  if (assign(m_rotation, normalizedDegrees(degrees))) invalidatePlacement();
}
void DisplayObject::setAlpha(double alpha) {
  if (assign(m_alpha, alpha)) invalidatePlacement();
}
void DisplayObject::setVisible(bool visible) {
  if (assign(m_visible, visible)) invalidatePlacement();
}
void DisplayObject::setBlendMode(BlendMode mode) {
  if (assign(m_blendMode, mode)) invalidatePlacement();
}
void DisplayObject::setColorTransform(const ColorTransform& ct) {
  if (assign(m_colorTransform, ct)) invalidatePlacement();
}
void DisplayObject::setCacheAsBitmap(bool on) {
  if (assign(m_cacheAsBitmap, on)) invalidatePlacement();
}

Matrix DisplayObject::matrix() const {
  // Without rotation the scales go in exactly, with no rounding from sine and cosine.
  if (m_rotation == 0) return {m_scaleX, 0, 0, m_scaleY, m_x, m_y};
  const double r = m_rotation * std::numbers::pi / 180;
  const double cs = std::cos(r), sn = std::sin(r);
  return {m_scaleX * cs, m_scaleX * sn, -m_scaleY * sn, m_scaleY * cs, m_x, m_y};
}

void DisplayObject::setMatrix(const Matrix& m) {
  m_x = m.tx;
  m_y = m.ty;
  m_scaleX = std::hypot(m.a, m.b);
  m_scaleY = std::hypot(m.c, m.d);
  // A negative determinant means a mirrored matrix, which is read as a flip of y. A flip of x (a =
  // -1, d = 1) therefore comes back as scaleX 1, scaleY -1 and rotation 180, which maps points the
  // same way.
  if (m.a * m.d - m.b * m.c < 0) m_scaleY = -m_scaleY;
  m_rotation = (m.a == 0 && m.b == 0) ? 0 : std::atan2(m.b, m.a) * 180 / std::numbers::pi;
  invalidatePlacement();
}

Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = matrix();
  // Own transform first, then each parent's outward; matrix products depend on this order.
  for (auto p = parent(); p; p = p->parent()) m.concat(p->matrix());
  return m;
}

// --- Appearance

void DisplayObject::setFilters(const std::vector<BitmapFilterPtr>& filters) {
  // The same settings again keep the copies held, and with them the filtered picture.
  auto given = filters | std::views::filter([](const BitmapFilterPtr& f) { return f != nullptr; });
  // Null entries are left out here and in the copying below, so a list that differs only by nulls
  // counts as unchanged.
  if (std::ranges::equal(given, m_filters, [](const BitmapFilterPtr& a, const BitmapFilterPtr& b) {
        return a->equals(*b);
      }))
    return;
  std::vector<BitmapFilterPtr> copies;
  copies.reserve(filters.size());
  for (const auto& f : filters) {
    if (f) copies.push_back(f->clone());
  }
  m_filters = std::move(copies);
  invalidatePlacement();
}

void DisplayObject::setMask(DisplayObjectPtr mask) {
  if (mask == m_mask) return;
  // An object that stops or starts masking starts or stops drawing itself.
  if (m_mask) {
    m_mask->m_maskOwner = nullptr;
    m_mask->invalidatePlacement();
  }
  m_mask = std::move(mask);
  if (m_mask) {
    // m_mask already holds a reference, so the mask survives its former owner letting go. That
    // call also clears m_maskOwner, which is why the new owner is written after it.
    if (m_mask->m_maskOwner) m_mask->m_maskOwner->setMask(nullptr);
    m_mask->m_maskOwner = this;
    m_mask->invalidatePlacement();
  }
  invalidatePlacement();
}

// --- Coordinates

Point DisplayObject::localToGlobal(const Point& p) const {
  return concatenatedMatrix().transformPoint(p);
}

Point DisplayObject::globalToLocal(const Point& p) const {
  return concatenatedMatrix().inverted().transformPoint(p);
}

double DisplayObject::mouseX() const { return m_stage ? globalToLocal(m_stage->pointer()).x : 0; }

double DisplayObject::mouseY() const { return m_stage ? globalToLocal(m_stage->pointer()).y : 0; }

// --- Bounds

namespace {

Rectangle boundsIn(const DisplayObject& self, const DisplayObject* targetSpace, bool strokes) {
  Matrix toSpace = self.concatenatedMatrix();
  // Goes from local to global space and then down into the target's own space; without a target it
  // stops at global.
  if (targetSpace) toSpace.concat(targetSpace->concatenatedMatrix().inverted());
  if (auto r = self.boundsThrough(toSpace, strokes)) return *r;
  const Point origin = toSpace.transformPoint({0, 0});
  return {origin.x, origin.y, 0, 0};
}

}  // namespace

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  return boundsIn(*this, targetSpace, true);
}

Rectangle DisplayObject::getRect(const DisplayObject* targetSpace) const {
  return boundsIn(*this, targetSpace, false);
}

double DisplayObject::width() const {
  // Measured in the parent's space, so content 100 by 50 turned by 90 degrees reports a width of
  // about 50.
  const auto r = boundsThrough(matrix(), true);
  return r ? r->width : 0;
}

double DisplayObject::height() const {
  const auto r = boundsThrough(matrix(), true);
  return r ? r->height : 0;
}

void DisplayObject::setWidth(double w) {
  // The identity matrix gives the unscaled size, so the current scale does not matter: content 50
  // wide set to 100 gets scale 2. With no content or a zero width there is nothing to divide by,
  // and the scale stays.
  const auto r = boundsThrough(Matrix{}, true);
  if (!r || r->width == 0) return;
  setScaleX(w / r->width);
}

void DisplayObject::setHeight(double h) {
  const auto r = boundsThrough(Matrix{}, true);
  if (!r || r->height == 0) return;
  setScaleY(h / r->height);
}

bool DisplayObject::hitTestPoint(double x, double y, bool shapeFlag) const {
  if (!shapeFlag) return getBounds(nullptr).contains(x, y);
  // The shape test runs in local space, so the content and its subtree are tested untransformed,
  // while the plain test above uses the upright box in global space.
  const Point local = globalToLocal({x, y});
  return hitTestLocal(local.x, local.y, true);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
  return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

std::optional<Rectangle> DisplayObject::contentBounds(bool) const { return std::nullopt; }

bool DisplayObject::hitTestContent(double localX, double localY, bool) const {
  const auto r = contentBounds(true);
  return r && r->contains(localX, localY);
}

std::optional<Rectangle> DisplayObject::boundsThrough(const Matrix& toSpace,
                                                      bool withStrokes) const {
  const auto r = contentBounds(withStrokes);
  if (!r) return std::nullopt;
  return toSpace.transformRect(*r);
}

bool DisplayObject::hitTestLocal(double localX, double localY, bool shapeFlag) const {
  return hitTestContent(localX, localY, shapeFlag);
}

// --- Redraw bookkeeping

void DisplayObject::invalidate() const {
  // Raises both of the object's own revisions, the second through invalidatePlacement(), whereas a
  // mere move leaves the content revision alone.
  ++m_contentRevision;
  invalidatePlacement();
}

void DisplayObject::invalidatePlacement() const {
  ++m_selfRevision;
  announceChange();
}

void DisplayObject::invalidateChildren() const {
  ++m_contentRevision;
  announceChange();
}

void DisplayObject::announceChange() const {
  // Follows the bare m_parent because parent() gives null for a parent that is still being
  // constructed. Ancestors get only a new content revision, since their own placement did not
  // change.
  for (const DisplayObject* up = m_parent; up; up = up->m_parent) ++up->m_contentRevision;
  if (m_stage) m_stage->bumpRevision();
  // A mask shapes the picture of the object it masks, so that object's content counts as changed,
  // and its ancestors hear of it in turn.
  if (m_maskOwner) m_maskOwner->invalidate();
}

// --- Events

bool DisplayObject::dispatchEvent(Event& event) {
  // An event that no listener on its path hears runs nothing: so go most of the added and
  // removed events of a subtree that is rebuilt.
  if (!heardOnPath(event.type())) {
    beginDispatch(event, this);
    endDispatch(event);
    return !event.isDefaultPrevented();
  }
  // The chain is frozen here and holds every object on it alive to the end of the walk.
  const DisplayObjectPtr self = weak_from_this().lock();
  // Ordered from the parent to the top, so capturing walks it backwards and bubbling forwards. The
  // propagation flag is checked between objects, before each one is notified.
  std::vector<DisplayObjectContainerPtr> ancestors;
  for (auto p = parent(); p; p = p->parent()) ancestors.push_back(p);

  beginDispatch(event, this);
  for (auto it = ancestors.rbegin(); it != ancestors.rend() && !event.propagationStopped(); ++it) {
    (*it)->notifyListeners(event, EventPhase::Capturing);
  }
  if (!event.propagationStopped()) notifyListeners(event, EventPhase::AtTarget);
  if (event.bubbles()) {
    for (auto it = ancestors.begin(); it != ancestors.end() && !event.propagationStopped(); ++it) {
      (*it)->notifyListeners(event, EventPhase::Bubbling);
    }
  }
  endDispatch(event);
  return !event.isDefaultPrevented();
}

bool DisplayObject::heardOnPath(const std::string& type) const {
  // No listener runs during this walk, so the links cannot change under it and bare pointers do
  // without taking references.
  for (const DisplayObject* on = this; on; on = on->m_parent) {
    if (on->hasEventListener(type)) return true;
  }
  return false;
}

// --- Tree links

void DisplayObject::setStage(Stage* stage) { m_stage = stage; }

void DisplayObject::setParentLink(DisplayObjectContainer* parent) { m_parent = parent; }

DisplayObjectContainerPtr DisplayObject::parent() const {
  if (m_parent == nullptr) return nullptr;
  // Null when no shared_ptr owns the parent, even though m_parent is set. The static cast holds
  // because setParentLink accepts only containers.
  return std::static_pointer_cast<DisplayObjectContainer>(m_parent->weak_from_this().lock());
}

}  // namespace platform
