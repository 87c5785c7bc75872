#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"

namespace hud {

// The folding bar of feature buttons in the HUD: it shows the opened names.
class FunctionBar : public platform::Sprite {
 public:
  // Lays out the shown names; a longer second list brings its new name in.
  void show(const std::vector<std::string>& shown, const std::vector<std::string>& added);
  // The stage point of the shown button of that name; (0, 0) when none is shown.
  platform::Point getPointByType(const std::string& name) const;
  const std::vector<std::string>& shown() const { return m_shown; }

  std::function<void()> onEnd;

 private:
  std::vector<std::string> m_shown;
};

}  // namespace hud
