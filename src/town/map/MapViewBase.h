#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/window/SubView.h"

namespace town {

// The base of every scene view.
class MapViewBase : public core::SubView {
 public:
  // Whether gain notices rise over the scene now; false while a window hides the scene.
  virtual bool showItemTip() const { return m_showItemTip; }
  virtual void showItemTip(bool shown) { m_showItemTip = shown; }
  // A line of text rising over the scene.
  virtual void showTextEffect(const std::string&, std::uint32_t) {}
  virtual void showLevelUp() {}
  virtual void initPractice() {}
  virtual void startPractice() {}

 private:
  bool m_showItemTip = true;
};

}  // namespace town
