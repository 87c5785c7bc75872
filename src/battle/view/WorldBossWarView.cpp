/*
 * Starts a world boss fight from a report the caller has already set, without asking the server.
 * start loads the player's own sheet first, then hands the report to the inherited loading steps,
 * which call back into addonWarIcon and createTarget.
 */
#include "battle/view/WorldBossWarView.h"

#include "battle/War.h"
#include "battle/WarData.h"
#include "battle/WarType.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "launcher/SoundManager.h"
#include "launcher/URI.h"
#include "platform/core/WhileAlive.h"
#include "timedevent/WorldBossData.h"

namespace battle {

namespace {

constexpr const char* KIND = WarType::WorldBossWar;

}  // namespace

WorldBossWarView::WorldBossWarView() : SuperWarView(KIND) {}

void WorldBossWarView::start() {
  _popupLayer->addMask(true);
  showEffect();
  loadMainRoleResource(platform::whileAlive(this, [](WorldBossWarView& self) {
    // The offset has to be in the report before loading leads to the window. A null report is
    // passed on, and loadResources1 then takes the mission data's.
    if (self.warData) self.warData->offset = WarType::WAR_OFFSETS.at(KIND);
    self.loadResources1(self.warData);
  }));
}

void WorldBossWarView::addonWarIcon(ResourceList& list) {
  list.signs.emplace_back(WAR_ICON);
  list.urls.push_back(launcher::URI::worldBossUrl() + "war_icon.png");
}

void WorldBossWarView::createTarget() {
  const auto boss = _data->worldBoss()->getBossInfoById(worldBossId);
  // An unknown boss or a sound of "-1" leaves the current music playing.
  if (boss && boss->soundurl != "-1") {
    launcher::SoundManager::playBgSound(launcher::URI::soundUrl() + boss->soundurl);
  }
  hideLoadingPanel();
  const auto war = newWar();
  war->setWarData(_warData);
}

void WorldBossWarView::onCloseHandler(bool win) {
  closeWar();
  if (onClose) onClose(win);
}

}  // namespace battle

namespace core {

std::shared_ptr<battle::WorldBossWarView> View::worldBossWar() {
  return createObject<battle::WorldBossWarView>();
}

}  // namespace core
