/*
 * Keeps an ordered list of children in step with each child's parent link, stage and drawn area.
 * Additions run through addChildAt to insertChild, removals through removeChildAt to detachChild,
 * and reordering touches just the vector and the redraw marks. ADDED and ADDED_TO_STAGE go out
 * after the child is linked, REMOVED and REMOVED_FROM_STAGE while it still is. Listeners can
 * change the tree in the middle of a call, so indexes and parents are looked up or limited again
 * after events. Bounds, hit tests and stage changes recurse down the same list.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

constexpr const char* kOutOfBounds = "The supplied index is out of bounds.";
constexpr const char* kNotAChild = "The supplied DisplayObject must be a child of the caller.";
constexpr const char* kNullChild = "Parameter child must be non-null.";
constexpr const char* kSelf = "An object cannot be added as a child of itself.";
constexpr const char* kDescendant =
    "An object cannot be added as a child to one of it's children (or children's children, "
    "etc.).";

// Parents come before their descendants, and siblings follow list order.
void collectSubtree(const DisplayObjectPtr& object, std::vector<DisplayObjectPtr>& out) {
  out.push_back(object);
  if (auto* container = dynamic_cast<DisplayObjectContainer*>(object.get())) {
    for (const auto& child : container->children()) collectSubtree(child, out);
  }
}

void broadcast(const DisplayObjectPtr& root, const char* type) {
  // The subtree is copied before the first event, because a listener that adds or removes children
  // would otherwise invalidate the iteration. The copies also keep the objects alive until the
  // loop ends.
  std::vector<DisplayObjectPtr> subtree;
  collectSubtree(root, subtree);
  for (const auto& object : subtree) {
    Event event(type);
    object->dispatchEvent(event);
  }
}

}  // namespace

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
  // A child already here moves to the top, and since the list does not grow the last index is one
  // lower: with three children, an existing one goes to 2 and a new one to 3. A null child is left
  // for addChildAt to reject.
  const int index = child && child->parent().get() == this ? numChildren() - 1 : numChildren();
  return addChildAt(std::move(child), index);
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
  if (!child) throw std::invalid_argument(kNullChild);
  if (child.get() == this) throw std::invalid_argument(kSelf);
  // Adding an ancestor would close a loop of parent links, and the upward walks and downward
  // recursions here would not end.
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()); c && c->contains(this)) {
    throw std::invalid_argument(kDescendant);
  }
  // A child of this container is just reordered: no events are sent, and index numChildren() is
  // out of range because no slot is added.
  if (child->parent().get() == this) {
    if (index < 0 || index >= numChildren()) throw std::out_of_range(kOutOfBounds);
    setChildIndex(child, index);
    return child;
  }
  // The index is checked before the child leaves its old parent, so a bad one changes nothing.
  if (index < 0 || index > numChildren()) throw std::out_of_range(kOutOfBounds);
  if (auto old = child->parent()) old->removeChild(child);
  // Listeners run by the removal above may have shrunk this list. An index of 3 then becomes 2 if
  // two children remain.
  insertChild(child, std::min(index, numChildren()));
  Event added(Event::ADDED, true);
  child->dispatchEvent(added);
  // An ADDED listener may have taken the child elsewhere, so its stage is compared again before
  // the subtree is told.
  if (stage() && child->stage() == stage()) broadcast(child, Event::ADDED_TO_STAGE);
  return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child) {
  return removeChildAt(getChildIndex(child));
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
  DisplayObjectPtr child = getChildAt(index);
  // Sent before detaching, while the parent link still lets the event bubble through this
  // container.
  Event removed(Event::REMOVED, true);
  child->dispatchEvent(removed);
  if (stage()) broadcast(child, Event::REMOVED_FROM_STAGE);
  // Listeners may have moved the child already.
  const auto it = std::find(m_children.begin(), m_children.end(), child);
  // The index is searched anew because listeners may also have shifted the siblings. If the child
  // is already gone, nothing more is detached here.
  if (it != m_children.end()) detachChild(static_cast<int>(it - m_children.begin()));
  return child;
}

void DisplayObjectContainer::removeChildren(int beginIndex, int endIndex) {
  // On an empty container the default end becomes -1, which the next line accepts as nothing to do
  // instead of a range error.
  if (endIndex == std::numeric_limits<int>::max()) endIndex = numChildren() - 1;
  if (numChildren() == 0 && beginIndex == 0 && endIndex == -1) return;
  if (beginIndex < 0 || endIndex < 0 || beginIndex > endIndex || endIndex >= numChildren()) {
    throw std::out_of_range(kOutOfBounds);
  }
  // The end is inclusive, hence the + 1: 1..2 copies two children. A copy is needed because
  // removeChild edits m_children and runs listeners.
  std::vector<DisplayObjectPtr> doomed(m_children.begin() + beginIndex,
                                       m_children.begin() + endIndex + 1);
  for (const auto& child : doomed) {
    // A listener may have removed a later child already, and removeChild would throw for it.
    if (child->parent().get() == this) removeChild(child);
  }
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) throw std::out_of_range(kOutOfBounds);
  return m_children[static_cast<std::size_t>(index)];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view name) const {
  for (const auto& child : m_children) {
    if (child->name() == name) return child;
  }
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObjectPtr& child) const {
  const auto it = std::find(m_children.begin(), m_children.end(), child);
  if (!child || it == m_children.end()) throw std::invalid_argument(kNotAChild);
  return static_cast<int>(it - m_children.begin());
}

void DisplayObjectContainer::setChildIndex(const DisplayObjectPtr& child, int index) {
  const int from = getChildIndex(child);
  if (index < 0 || index >= numChildren()) throw std::out_of_range(kOutOfBounds);
  if (from == index) return;
  // The index is the final position, counted after the erase. Moving A to 2 in [A, B, C] leaves
  // [B, C], then gives [B, C, A].
  m_children.erase(m_children.begin() + from);
  m_children.insert(m_children.begin() + index, child);
  restacked(*child);
  invalidateChildren();
}

void DisplayObjectContainer::swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b) {
  swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
  if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren()) {
    throw std::out_of_range(kOutOfBounds);
  }
  std::swap(m_children[static_cast<std::size_t>(a)], m_children[static_cast<std::size_t>(b)]);
  restacked(*m_children[static_cast<std::size_t>(a)]);
  restacked(*m_children[static_cast<std::size_t>(b)]);
  invalidateChildren();
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  if (!object) return false;
  if (object == this) return true;
  // Walks up from the object, so the cost depends on its depth and not on the size of this
  // subtree.
  for (auto p = object->parent(); p; p = p->parent()) {
    if (p.get() == this) return true;
  }
  return false;
}

void DisplayObjectContainer::stopAllMovieClips() {
  if (auto* clip = dynamic_cast<MovieClip*>(this)) clip->stop();
  for (const auto& child : m_children) {
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(child.get())) {
      container->stopAllMovieClips();
    }
  }
}

std::optional<Rectangle> DisplayObjectContainer::boundsThrough(const Matrix& toSpace,
                                                               bool withStrokes) const {
  std::optional<Rectangle> acc = DisplayObject::boundsThrough(toSpace, withStrokes);
  for (const auto& child : m_children) {
    // The child's matrix applies first, then toSpace. A child without bounds adds nothing.
    if (auto r = child->boundsThrough(child->matrix() * toSpace, withStrokes))
      Rectangle::uniteInto(acc, *r);
  }
  return acc;
}

bool DisplayObjectContainer::hitTestLocal(double localX, double localY, bool shapeFlag) const {
  if (hitTestContent(localX, localY, shapeFlag)) return true;
  for (const auto& child : m_children) {
    // The inverse matrix takes the point from this container's space into the child's.
    const Point p = child->matrix().inverted().transformPoint({localX, localY});
    if (child->hitTestLocal(p.x, p.y, shapeFlag)) return true;
  }
  return false;
}

DisplayObjectContainer::~DisplayObjectContainer() {
  // A child still held elsewhere would otherwise keep a link to a destroyed parent.
  for (const auto& child : m_children) child->setParentLink(nullptr);
}

std::vector<DisplayObjectPtr> DisplayObjectContainer::getObjectsUnderPoint(
    const Point& stagePoint) const {
  std::vector<DisplayObjectPtr> found;
  collectUnder(stagePoint, found);
  return found;
}

void DisplayObjectContainer::collectUnder(const Point& stagePoint,
                                          std::vector<DisplayObjectPtr>& found) const {
  for (const auto& child : m_children) {
    // Skipping an invisible child skips its whole subtree too.
    if (!child->visible()) continue;
    const Point local = child->globalToLocal(stagePoint);
    // Tests the child's own content, so a container is not listed merely because a descendant was
    // hit.
    if (child->hitTestContent(local.x, local.y, false)) found.push_back(child);
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(child.get())) {
      container->collectUnder(stagePoint, found);
    }
  }
}

void DisplayObjectContainer::setStage(Stage* stage) {
  DisplayObject::setStage(stage);
  for (const auto& child : m_children) child->setStage(stage);
}

void DisplayObjectContainer::insertChild(const DisplayObjectPtr& child, int index) {
  m_children.insert(m_children.begin() + index, child);
  child->setParentLink(this);
  child->setStage(stage());
  invalidateChildren();
}

void DisplayObjectContainer::detachChild(int index) {
  // This reference keeps the child alive after the erase, which may drop the last one in the list.
  DisplayObjectPtr child = m_children[static_cast<std::size_t>(index)];
  m_children.erase(m_children.begin() + index);
  // Where it drew is drawn again; wherever it goes next, it is new there.
  DrawnArea& drawn = child->drawnArea();
  if (drawn.shown && stage()) stage()->uncover(drawn.area);
  drawn = {};
  child->setParentLink(nullptr);
  child->setStage(nullptr);
  invalidateChildren();
  // The hook runs last, when the child has neither parent nor stage.
  childRemoved(child);
}

void DisplayObjectContainer::restacked(const DisplayObject& child) const {
  if (child.drawnArea().shown && stage()) stage()->uncover(child.drawnArea().area);
}

void DisplayObjectContainer::childRemoved(const DisplayObjectPtr&) {}

}  // namespace platform
