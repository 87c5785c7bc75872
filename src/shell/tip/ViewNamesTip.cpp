// The window table's lookup that tells the player of a name it lacks.
#include "core/mvc/window/View.h"
#include "core/mvc/window/ViewNames.h"
#include "core/utils/LangManager.h"
#include "shell/tip/TipType.h"

namespace core {

std::shared_ptr<SubView> ViewNames::findOrTip(View& view, const std::string& name) {
  auto window = find(view, name);
  if (!window) {
    view.showTip(LangManager::Text(26), LangManager::Text(3774) + name, shell::TipType::FAILURE);
  }
  return window;
}

}  // namespace core
