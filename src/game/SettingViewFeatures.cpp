// What the settings window asks of the features: its loading text, the toolbar's sound switch
// and the town's other players.
#include "core/mvc/window/View.h"
#include "hud/toolbar/ToolbarView.h"
#include "role/AssetLoadLang.h"
#include "shell/setting/SettingView.h"
#include "town/map/TownMapView.h"

namespace shell {

std::string SettingView::loadingText() { return role::AssetLoadLang::LOAD_SETTING(); }

void SettingView::muteToolbar(bool mute) { _view->toolbar()->soundMute(mute); }

void SettingView::showOtherPlayers(bool visible) { _view->townMap()->otherVisible(visible); }

}  // namespace shell
