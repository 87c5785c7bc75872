#include "hud/GuideData.h"

#include <string>
#include <vector>

#include "core/mvc/window/View.h"
#include "hud/FcuntionOpenType.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "platform/core/ByteArray.h"

namespace hud {

void GuideData::FunctionOpen(platform::ByteArray& body) {
  const int id = body.readInt();
  if (!m_announced.insert(id).second) return;
  const auto& row = FcuntionOpenType::getOpenFunction(id);
  std::vector<std::string> icons;
  // An unlock without a row has no picture: its window closes at once and switches it on.
  if (const auto icon = row.find("icon"); icon != row.end()) icons.push_back(icon->second);
  core::View::getInstance().functionOpen()->openList(id, icons);
}

}  // namespace hud
