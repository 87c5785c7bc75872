// The scene view base's notices and hooks, set up when a scene is built: item-gain notices,
// queue effects, the world-boss activity light, the tutorial's item-get panel, the incense
// window's counters, the full-screen hint, and the taps on players.
#include <charconv>
#include <deque>
#include <string_view>

#include "activity/ActivitiesView.h"
#include "character/Mod_Player.h"
#include "character/PlayerInfo.h"
#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/DelayType.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "core/utils/HtmlText.h"
#include "core/utils/LangManager.h"
#include "family/Mod_Family.h"
#include "familywar/FamilyIncenseView.h"
#include "hud/EventQueueData.h"
#include "hud/FunctionType.h"
#include "hud/GuideData.h"
#include "hud/Mod_GuideTip.h"
#include "hud/guide/GuideView.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/ItemData.h"
#include "loot/dragon/DragonKingView.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/Sprite.h"
#include "role/OtherHeadView.h"
#include "scene/MapSprite.h"
#include "scene/MapStatic.h"
#include "shell/processtips/ProcessTipsView.h"
#include "timedevent/MengYanView.h"
#include "timedevent/Mod_Boss.h"
#include "timedevent/WorldBossMapController.h"
#include "town/map/MapViewBase.h"
#include "town/screen/ScreenView.h"

namespace town {

namespace {

// The item-gain notice: text 1247, the name in the item's colour and the count.
constexpr int kItemGainText = 1247;
// Size used for all three pieces of the notice.
constexpr std::uint32_t kGainSize = 24;
// Colour of the notice's own words and of the count, and the fallback for a name whose colour
// can't be read.
constexpr std::uint32_t kGainGrey = 0x999999;
// Opacity of the mask that is laid over the popup layer while the item-get panel is shown.
constexpr double kItemGetMaskAlpha = 0.6;
// The guide's tip of the full-screen button.
constexpr int kFullScreenTip = -1;

// The item's colour, hexadecimal with or without "0x"; grey when it is none.
std::uint32_t hexColour(std::string_view text) {
  // std::from_chars with base 16 takes no "0x" prefix and would stop at the x, so it is cut off
  // first.
  if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
  std::uint32_t colour = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), colour, 16);
  // The whole text has to be read: "12G4" stops at the G and gives grey, although 12 was parsed.
  // An empty text and a value over 32 bits give grey as well.
  return error == std::errc() && end == text.data() + text.size() && !text.empty() ? colour
                                                                                   : kGainGrey;
}

// Joins three separately formatted pieces, because only the name takes the item's colour.
std::string itemGainText(const items::ItemData::GainNotice& gain) {
  using core::HtmlText;
  const std::uint32_t colour = hexColour(gain.color);
  return HtmlText::format(core::LangManager::Text(kItemGainText), kGainSize, kGainGrey) +
         HtmlText::format(gain.name, kGainSize, colour, "", false, false, true) +
         HtmlText::format("×" + std::to_string(gain.num), kGainSize, kGainGrey);
}

// The queue marks whose freeing plays an effect on the own figure, and the key it waits under.
struct QueueEffect {
  // Returns a reference, so one table entry serves both to test the mark and to clear it.
  bool& (*freed)();
  const char* delayKey;
  void (scene::MapSprite::*play)();
};
constexpr QueueEffect kQueueEffects[] = {
    {&hud::EventQueueData::BUILD_FREE, core::DelayType::BuildLevelUp,
     &scene::MapSprite::showBuildLevelUp},
    {&hud::EventQueueData::SCIENCE_FREE, core::DelayType::ScienceLevelUp,
     &scene::MapSprite::showScienceLevelUp},
};

}  // namespace

// Readies a newly built scene: drops old gains, replaces the listeners, then brings the HUD up to
// date. It uses _view and _data without a check, so both have to be there by now.
void MapViewBase::setUpSceneHooks() {
  // Gains collected before this scene was built are dropped and get no notice here.
  items::ItemData::ItemGetList().clear();
  _view->toolbar()->packageFull(items::ItemData::getAvailableCount(0) == 0);

  // Must come before the assignment below, which would overwrite the only list of what was
  // patched. The old listeners could then no longer be cancelled, and a second build would leave
  // two sets at work.
  removeSceneListeners();
  const core::DataListener itemGain =
      platform::whileAlive(this, [](MapViewBase& self) { self.wakeItemTip(); });
  // Each listener is kept beside its record because cancelPatch needs the same pair again.
  m_sceneListeners = {
      {&character::Mod_Player::UPDATE_PRACTICE, getPracticeDataCallback()},
      {&character::Mod_Player::NewItem, itemGain},
      {&character::Mod_Player::UseItem, itemGain},
      {&character::Mod_Player::QueueUpdate,
       platform::whileAlive(this, [](MapViewBase& self) { self.playQueueEffects(); })},
      {&timedevent::Mod_Boss::ACTIVITY_SWITCH,
       platform::whileAlive(this, [](MapViewBase& self) { self.lightActivity(); })},
      {&hud::Mod_GuideTip::GUIDE_ITEM_GET,
       platform::whileAlive(this, [](MapViewBase& self) { self.showItemGetPanel(); })},
      {&family::Mod_Family::UPDATE_INCENSE_TIMES,
       platform::whileAlive(this, [](MapViewBase& self) { self._view->familyIncense()->update(); })},
  };
  for (const auto& [record, listener] : m_sceneListeners) _data->patch(*record, listener);
  // The activity may have opened or closed before the listener was patched, so its present state
  // is applied once by hand.
  lightActivity();

  _view->processTips()->initListener();
  _view->mengYan()->initListener();
  _view->dragonKing()->initListener();
  _view->toolbar()->updatePlayerData();

  // One side below the maximum is enough to count as a small stage.
  const bool smallStage = scene::MapStatic::stageW() < scene::MapStatic::maxW() ||
                          scene::MapStatic::stageH() < scene::MapStatic::maxH();
  if (!tipFullScreen() && smallStage) {
    // Set before the tip is triggered and shared by the whole run, so later scene builds skip the
    // hint.
    tipFullScreen() = true;
    hud::GuideData::idList().push_back({kFullScreenTip, hud::GuideData::OPEN});
    _view->guide()->triggerTip();
  }
}

void MapViewBase::removeSceneListeners() {
  for (const auto& [record, listener] : m_sceneListeners) _data->cancelPatch(*record, listener);
  m_sceneListeners.clear();
}

// Turning notices on goes straight to nextItemTip, not through wakeItemTip. A chain halted while
// notices were off still has _free at false, and wakeItemTip would return at once.
void MapViewBase::showItemTip(bool value) {
  _showItemTip = value;
  if (!value) return;
  nextItemTip();
  _view->toolbar()->playNextRoleAttrTip();
}

// Starts the chain only when it is idle. While one runs, a new gain just waits in the list, and
// the running chain reaches it.
void MapViewBase::wakeItemTip() {
  if (!_free) return;
  _free = false;
  nextItemTip();
}

// Plays one gain per call and hands itself to the effect as the callback, which leads to the next
// gain. With two gains waiting, the first two calls play them and the third finds the list empty
// and sets _free.
void MapViewBase::nextItemTip() {
  // Leaves the list and _free as they are, so the chain counts as busy until showItemTip(true)
  // resumes it.
  if (!_showItemTip) return;
  auto& gains = items::ItemData::ItemGetList();
  if (gains.empty()) {
    _free = true;
    return;
  }
  _free = false;
  // A copy, since the erase on the next line would leave a reference dangling.
  const items::ItemData::GainNotice gain = gains.front();
  gains.erase(gains.begin());
  const auto toolbar = _view->toolbar();
  toolbar->playItemTip(itemGainText(gain));
  toolbar->playItemGetEffect(
      gain.icon, platform::whileAlive(this, [](MapViewBase& self) { self.nextItemTip(); }));
}

void MapViewBase::playQueueEffects() {
  for (const QueueEffect& effect : kQueueEffects) {
    if (!effect.freed()) continue;
    // Cleared before the effect is played or put off, so the next queue update doesn't start it
    // again.
    effect.freed() = false;
    if (_view->inWar()) {
      // The next town entry plays it on the scene view that stands then.
      core::View* view = _view;
      // Captures the root view and looks up the current map only when it runs, because this scene
      // view may no longer be the one standing by then.
      _view->delayExecute(effect.delayKey, [view, play = effect.play] {
        const auto& map = view->screen()->currentMap();
        if (map && map->inStage() && map->map()) (*map->map().*play)();
      });
    } else if (inStage() && _map) {
      (*_map.*effect.play)();
    }
  }
}

// Sets the button from the controller's present state, not from the message that woke it, so it
// can be called at any time.
void MapViewBase::lightActivity() {
  const auto activities = _view->activities();
  if (_ctrl->worldBossMapCtrl()->isOpen()) {
    activities->openActivity(hud::FunctionType::BossWar);
    activities->visibleBtnEffect(hud::FunctionType::BossWar, "", true);
  } else {
    activities->removeActivity(hud::FunctionType::BossWar);
  }
}

void MapViewBase::showItemGetPanel() {
  auto& granted = _data->guide()->itemGetList();
  std::deque<scene::ItemGetPanel::Entry> entries;
  for (const hud::GuideData::ItemGet& item : granted) entries.push_back({item.name, item.img});
  // Emptied once copied, so the next grant shows only its own items.
  granted.clear();
  if (_map) _map->updateItemGetList(entries);
  // Without the structure there are no layers to put the panel on; the scene has still received
  // the entries.
  if (_structure == nullptr) return;
  // The panel is reached through the class, not through _map, so it is shown even when no scene
  // object is set.
  _structure->tipLayer()->addChild(scene::MapSprite::itemGetPanel()->content());
  _structure->popupLayer()->addMask(true, kItemGetMaskAlpha);
}

void MapViewBase::onMapClick(const std::shared_ptr<character::PlayerInfo>& record, double, double) {
  const auto card = _view->otherHead();
  // The record has to be in place before show. It is null for a tap on the ground, and the tap's
  // position isn't used here.
  card->_playerInfo = record;
  card->show();
}

}  // namespace town
