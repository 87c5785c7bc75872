/*
 * Display helpers that centre one object within another and find a descendant by name.
 */
#include "core/mvc/registry/GlobalFunction.h"

#include "platform/display/DisplayObjectContainer.h"

namespace core {

void GlobalFunction::centerChild(const platform::DisplayObjectPtr& child,
                                 const platform::DisplayObjectPtr& parent, double xoffset,
                                 double yoffset) {
  if (!child || !parent) return;
  // A child 50 wide in a parent 200 wide with an offset of 10 gets x = (200 - 50) * 0.5 + 10 = 85.
  child->setX((parent->width() - child->width()) * 0.5 + xoffset);
  child->setY((parent->height() - child->height()) * 0.5 + yoffset);
}

platform::DisplayObjectPtr GlobalFunction::getUI(const std::string& name,
                                                 const platform::DisplayObjectPtr& target) {
  // A null target or a leaf that is no container fails this cast, which ends the recursion.
  const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(target);
  if (!container) return nullptr;
  if (auto direct = container->getChildByName(name)) return direct;
  const auto& children = container->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    if (auto found = getUI(name, *it)) return found;
  }
  return nullptr;
}

}  // namespace core
