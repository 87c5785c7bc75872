#pragma once

#include "platform/display/Point.h"
#include "platform/display/declarations.h"

namespace platform {

// A viewport onto a display object: the object shows only through a rectangle of its parent
// and from an offset into itself. The object is masked by a rectangle placed beside it in the
// parent at its position, and is moved against the offset; the offset stays within the
// object's size as measured when the viewport is made.
class ScrollRect {
 public:
  // `content` is a child of `parent`; its position now is the viewport's top left corner.
  ScrollRect(DisplayObjectContainer& parent, DisplayObjectPtr content, double width, double height);
  // Takes the mask off and puts the object back at the viewport's corner.
  ~ScrollRect();
  ScrollRect(const ScrollRect&) = delete;
  ScrollRect& operator=(const ScrollRect&) = delete;

  const Point& offset() const { return m_offset; }
  // Clamped per axis to 0 .. the measured size less the viewport's.
  void setOffset(const Point& offset);
  // The measured size of the object.
  double contentWidth() const { return m_contentWidth; }
  double contentHeight() const { return m_contentHeight; }

 private:
  DisplayObjectPtr m_content;
  ShapePtr m_mask;
  Point m_origin;
  Point m_offset;
  double m_width;
  double m_height;
  double m_contentWidth;
  double m_contentHeight;
};

}  // namespace platform
