#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "platform/display/InteractiveObject.h"

namespace platform {

// An interactive object with an ordered child list (index 0 at the bottom).
//
// Adding a child that has a parent removes it from there first. The child gets ADDED
// (bubbling), then every object of its subtree ADDED_TO_STAGE when this container is on a
// stage; removal sends REMOVED (bubbling) and REMOVED_FROM_STAGE to the subtree first.
// Errors are programming errors: std::out_of_range "The supplied index is out of bounds.",
// std::invalid_argument "The supplied DisplayObject must be a child of the caller." and the
// runtime's messages for adding an object to itself or to its own descendant.
class DisplayObjectContainer : public InteractiveObject {
 public:
  DisplayObjectContainer() { setKind(Kind::Container); }
  // Unlinks the children that outlive it.
  ~DisplayObjectContainer() override;

  int numChildren() const { return static_cast<int>(m_children.size()); }
  const std::vector<DisplayObjectPtr>& children() const { return m_children; }

  DisplayObjectPtr addChild(DisplayObjectPtr child);
  // index 0..numChildren.
  DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
  DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
  DisplayObjectPtr removeChildAt(int index);
  // Removes the children beginIndex..endIndex inclusive (clamped only when left at default).
  void removeChildren(int beginIndex = 0, int endIndex = std::numeric_limits<int>::max());
  DisplayObjectPtr getChildAt(int index) const;
  // The first child with that name, or nullptr.
  DisplayObjectPtr getChildByName(std::string_view name) const;
  int getChildIndex(const DisplayObjectPtr& child) const;
  void setChildIndex(const DisplayObjectPtr& child, int index);
  void swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b);
  void swapChildrenAt(int a, int b);
  // True for this container itself and any descendant.
  bool contains(const DisplayObject* object) const;
  bool contains(const DisplayObjectPtr& object) const { return contains(object.get()); }

  // The visible objects of the subtree whose own drawing covers the stage point, bottom first.
  std::vector<DisplayObjectPtr> getObjectsUnderPoint(const Point& stagePoint) const;

  // Stops every movie clip of the subtree, this container included.
  void stopAllMovieClips();

  bool mouseChildren() const { return m_mouseChildren; }
  // False makes this container the target of input that hits its children.
  void setMouseChildren(bool on) { m_mouseChildren = on; }
  bool tabChildren() const { return m_tabChildren; }
  void setTabChildren(bool on) { m_tabChildren = on; }

  std::optional<Rectangle> boundsThrough(const Matrix& toSpace, bool withStrokes) const override;
  bool hitTestLocal(double localX, double localY, bool shapeFlag) const override;

 protected:
  void setStage(Stage* stage) override;
  // Called after a child has left this container, whoever removed it.
  virtual void childRemoved(const DisplayObjectPtr& child);

 private:
  void insertChild(const DisplayObjectPtr& child, int index);
  void detachChild(int index);
  // A child moved before or behind its siblings: where it drew is drawn again.
  void restacked(const DisplayObject& child) const;
  void collectUnder(const Point& stagePoint, std::vector<DisplayObjectPtr>& found) const;

  std::vector<DisplayObjectPtr> m_children;
  bool m_mouseChildren = true;
  bool m_tabChildren = true;
};

// The object as a container, or nullptr.
inline const DisplayObjectContainer* asContainer(const DisplayObject& object) {
  const auto kind = object.kind();
  return kind == DisplayObject::Kind::Container || kind == DisplayObject::Kind::Sprite
             ? static_cast<const DisplayObjectContainer*>(&object)
             : nullptr;
}

}  // namespace platform
