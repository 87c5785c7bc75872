/*
 * Swaps a named placeholder for a pane; if the placeholder or its parent is missing, it returns
 * before changing anything.
 */
#include "mission/reward/PlaceholderSlot.h"

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/display/DisplayObjectContainer.h"

namespace mission {

void fillPlaceholder(const core::BaseSpritePane& owner, const std::string& name,
                     core::BaseSpritePane& pane) {
  const auto placeholder = owner.getChild(name);
  const auto parent = placeholder ? placeholder->parent() : nullptr;
  if (!parent) return;
  pane.setX(placeholder->x());
  pane.setY(placeholder->y());
  // The index must be read while the placeholder is still a child; after the removal the same
  // index gives its old depth.
  const int index = parent->getChildIndex(placeholder);
  parent->removeChild(placeholder);
  parent->addChildAt(pane.Instance(), index);
}

}  // namespace mission
