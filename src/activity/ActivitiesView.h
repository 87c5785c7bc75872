#pragma once

#include <set>
#include <string>

#include "core/mvc/window/SubView.h"

namespace activity {

// The activity bar, as far as its buttons go: which activity buttons stand and which are lit.
// The bar itself is not built, so the buttons are only remembered.
class ActivitiesView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}

  void openActivity(const std::string& type, bool update = true);
  // Also puts out the button's highlight.
  void removeActivity(const std::string& type);
  void visibleBtnEffect(const std::string& type, const std::string& sign, bool on);
  // A tap on the activity's button: puts its highlight out and opens or closes its window.
  void onStartActivity(const std::string& type);
  // Rebuilds the buttons that the feature switches decide; the bar is not built yet.
  void update() {}

  bool hasActivity(const std::string& type) const { return m_buttons.count(type) != 0; }
  bool highlighted(const std::string& type) const { return m_lit.count(type) != 0; }

 private:
  std::set<std::string, std::less<>> m_buttons;
  std::set<std::string, std::less<>> m_lit;
};

}  // namespace activity
