#pragma once

#include <map>
#include <memory>
#include <string>

namespace core {

class View;
class SubView;

// The windows that data names by their getter on the view root (way-finding links of kind 2,
// queue links, guide rows), and those that the base's windows open above themselves. The
// view root has no lookup by name, so this one table of names, which the assembly fills, is
// the way from such a name to its window.
class ViewNames {
 public:
  using Getter = std::shared_ptr<SubView> (*)(View&);

  // The window the getter `name` returns, or null for a name the table lacks.
  static std::shared_ptr<SubView> find(View& view, const std::string& name);
  // As find; a name the table lacks shows the failure tip (text 26, text 3774 and the name).
  static std::shared_ptr<SubView> findOrTip(View& view, const std::string& name);

 private:
  // Getter name to getter.
  static const std::map<std::string, Getter>& table();
};

}  // namespace core
