#pragma once

#include <memory>
#include <string>

namespace core {
class View;
class SubView;
}  // namespace core

namespace town {

// The windows that data names by their getter on the view root (way-finding links of kind 2,
// queue links, guide rows). The view root has no lookup by name, so this one fixed table of
// names is the only way from such a name to its window.
class ViewNames {
 public:
  // The window the getter `name` returns, or null for a name the table lacks.
  static std::shared_ptr<core::SubView> find(core::View& view, const std::string& name);
  // As find; a name the table lacks shows the failure tip (text 26, text 3774 and the name).
  static std::shared_ptr<core::SubView> findOrTip(core::View& view, const std::string& name);
};

}  // namespace town
