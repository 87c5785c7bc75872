/*
 * Turns a window name found in data into a call of the matching getter on the view root. Both
 * lookups go through one constant table, and findOrTip adds a message for the user when find comes
 * back empty.
 */
#include "town/ViewNames.h"

#include <map>

#include "activity/ActivitiesView.h"
#include "chat/FriendListView.h"
#include "chat/MailView.h"
#include "commerce/RankView.h"
#include "commerce/VipView.h"
#include "core/mvc/window/View.h"
#include "core/utils/LangManager.h"
#include "formation/DeployView.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/PackageView.h"
#include "items/WareHouseView.h"
#include "progress/QiShuView.h"
#include "role/RoleInfoView.h"
#include "shell/tip/TipType.h"
#include "town/quest/QuestPhoneView.h"
#include "town/quest/QuestView.h"

namespace town {

namespace {

using Getter = std::shared_ptr<core::SubView> (*)(core::View&);

// Each getter gets its own instance of this function, which converts the result to the common
// SubView pointer. That lets getters with different return types share one plain function pointer
// type in the table.
template <auto get>
std::shared_ptr<core::SubView> window(core::View& view) {
  return (view.*get)();
}

// Getter name to getter; a window joins the table with its getter.
const std::map<std::string, Getter>& table() {
  // Built on the first lookup and kept. Keys are compared exactly, case included: "Quest" is
  // found, "quest" is not.
  static const std::map<std::string, Getter> getters{
      {"activities", &window<&core::View::activities>},
      {"deploy", &window<&core::View::deploy>},
      {"friendList", &window<&core::View::friendList>},
      {"mail", &window<&core::View::mail>},
      {"pack", &window<&core::View::pack>},
      {"Quest", &window<&core::View::Quest>},
      {"qishu", &window<&core::View::qishu>},
      {"questPhone", &window<&core::View::questPhone>},
      {"rank", &window<&core::View::rank>},
      {"roleinfo", &window<&core::View::roleinfo>},
      {"toolbar", &window<&core::View::toolbar>},
      {"vip", &window<&core::View::vip>},
      {"wareHouse", &window<&core::View::wareHouse>},
  };
  return getters;
}

}  // namespace

std::shared_ptr<core::SubView> ViewNames::find(core::View& view, const std::string& name) {
  const auto found = table().find(name);
  // Only the getter that was asked for runs.
  return found == table().end() ? nullptr : found->second(view);
}

std::shared_ptr<core::SubView> ViewNames::findOrTip(core::View& view, const std::string& name) {
  auto window = find(view, name);
  if (!window) {
    view.showTip(core::LangManager::Text(26), core::LangManager::Text(3774) + name,
                 shell::TipType::FAILURE);
  }
  // Still null after the tip, so callers have to check the result.
  return window;
}

}  // namespace town
