/*
 * Configures FeatureWarView for TowerWar battles, with art from "tower/" under the map URL and
 * item prompts restored after the battle; the loading text stays the default.
 */
#include "battle/view/TowerWarView.h"

#include "battle/WarType.h"
#include "core/mvc/window/View.h"
#include "launcher/URI.h"

namespace battle {

TowerWarView::TowerWarView()
    : FeatureWarView({.kind = WarType::TowerWar,
                      .offsetKind = WarType::TowerWar,
                      .folder = [] { return launcher::URI::mapUrl() + "tower/"; },
                      .showsItemTipAfter = true}) {}

}  // namespace battle

namespace core {

std::shared_ptr<battle::TowerWarView> View::towerWar() {
  return createObject<battle::TowerWarView>();
}

}  // namespace core
