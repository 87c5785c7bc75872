/*
 * Resolves a name to its getter and calls it on the view.
 */
#include "core/mvc/window/ViewNames.h"

namespace core {

std::shared_ptr<SubView> ViewNames::find(View& view, const std::string& name) {
  const auto found = table().find(name);
  return found == table().end() ? nullptr : found->second(view);
}

}  // namespace core
