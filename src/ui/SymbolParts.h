#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/utils/FilterUtils.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "ui/Image.h"

namespace ui {

// The symbol part a widget cannot do without; a symbol that lacks it is a programming error.
template <class T = platform::DisplayObject>
std::shared_ptr<T> requirePart(const platform::DisplayObjectContainer& symbol,
                               const std::string& name) {
  auto part = std::dynamic_pointer_cast<T>(symbol.getChildByName(name));
  if (!part) throw std::logic_error("symbol part " + name + " is missing");
  return part;
}

template <class T = platform::DisplayObject>
std::shared_ptr<T> requirePart(const core::BaseSpritePane& pane, const std::string& name) {
  return requirePart<T>(*pane.Instance(), name);
}

// Where a widget that takes a placeholder's place stands among the parent's children.
enum class PlaceDepth {
  Top,          // above every other child
  Placeholder,  // at the depth the placeholder had
};

// Puts the widget at the placeholder's position in the parent and takes the placeholder off.
inline void placeInstead(platform::DisplayObjectContainer& parent,
                         const platform::DisplayObjectPtr& placeholder,
                         const platform::DisplayObjectPtr& widget,
                         PlaceDepth depth = PlaceDepth::Top) {
  widget->setX(placeholder->x());
  widget->setY(placeholder->y());
  if (depth == PlaceDepth::Placeholder) {
    parent.addChildAt(widget, parent.getChildIndex(placeholder));
  } else {
    parent.addChild(widget);
  }
  parent.removeChild(placeholder);
}

// The same for the pane's required part of that name.
inline void placeInstead(const core::BaseSpritePane& pane, const std::string& placeholder,
                         const platform::DisplayObjectPtr& widget,
                         PlaceDepth depth = PlaceDepth::Top) {
  placeInstead(*pane.Instance(), requirePart(pane, placeholder), widget, depth);
}

// Greys an object with the shared locked look, or takes every filter off.
inline void setGreyed(platform::DisplayObject& object, bool greyed) {
  object.setFilters(greyed ? core::FilterUtils::grayFilterArr()
                           : std::vector<platform::BitmapFilterPtr>{});
}

// The picture a holder shows: its first child, or none.
inline platform::DisplayObjectPtr heldPicture(const platform::DisplayObjectContainer& holder) {
  return holder.numChildren() > 0 ? holder.getChildAt(0) : nullptr;
}

// Removes the holder's first child, then adds the picture when there is one.
inline void holdPicture(platform::DisplayObjectContainer& holder,
                        const platform::DisplayObjectPtr& picture) {
  if (const auto held = heldPicture(holder)) holder.removeChild(held);
  if (picture) holder.addChild(picture);
}

// The held picture as an image, or none.
inline std::shared_ptr<Image> heldImage(const platform::DisplayObjectContainer& holder) {
  return std::dynamic_pointer_cast<Image>(heldPicture(holder));
}

}  // namespace ui
