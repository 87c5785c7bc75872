/*
 * Shows part of a display object by masking it with a filled rectangle that stays put while
 * setOffset shifts the object beneath it.
 */
#include "platform/display/ScrollRect.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"

namespace platform {

namespace {

// The outer max wins when the content is smaller than the viewport: value 30 with most -50 gives
// 0.
double clamp(double value, double most) { return std::max(0.0, std::min(value, most)); }

}  // namespace

// content must not be null; the initializers read m_content, which is declared first, because
// content has been moved from.
ScrollRect::ScrollRect(DisplayObjectContainer& parent, DisplayObjectPtr content, double width,
                       double height)
    : m_content(std::move(content)),
      m_mask(std::make_shared<Shape>()),
      m_origin{m_content->x(), m_content->y()},
      m_width(width),
      m_height(height),
      m_contentWidth(m_content->width()),
      m_contentHeight(m_content->height()) {
  m_mask->graphics().beginFill(0x000000);
  m_mask->graphics().drawRect(0, 0, width, height);
  m_mask->graphics().endFill();
  m_mask->setX(m_origin.x);
  m_mask->setY(m_origin.y);
  parent.addChild(m_mask);
  m_content->setMask(m_mask);
}

ScrollRect::~ScrollRect() {
  m_content->setMask(nullptr);
  m_content->setX(m_origin.x);
  m_content->setY(m_origin.y);
  if (const auto parent = m_mask->parent()) parent->removeChild(m_mask);
}

void ScrollRect::setOffset(const Point& offset) {
  m_offset = {clamp(offset.x, m_contentWidth - m_width),
              clamp(offset.y, m_contentHeight - m_height)};
  // Subtracted: origin 100 with offset 30 puts the object at 70.
  m_content->setX(m_origin.x - m_offset.x);
  m_content->setY(m_origin.y - m_offset.y);
}

}  // namespace platform
