#include "hud/functionopen/FunctionBar.h"

#include <algorithm>

namespace hud {

void FunctionBar::show(const std::vector<std::string>&, const std::vector<std::string>& added) {
  m_shown = added;
}

platform::Point FunctionBar::getPointByType(const std::string& name) const {
  const auto button = getChildByName("_" + name);
  if (!button || std::find(m_shown.begin(), m_shown.end(), name) == m_shown.end()) return {};
  return localToGlobal({button->x(), 47});
}

}  // namespace hud
