/*
 * Brings the view layer up when the game starts, then serves the stage's keyboard events and the
 * scene changes. enterGame fills the statics that scenes, item slots and sounds read, joins the
 * windows' share actions to the chat panel and attaches the key listeners. Key presses pass
 * through a fixed series of filters before they reach the key handler, and a flag set there
 * decides whether the release is passed on too. mapSwitched runs once a scene type is known and
 * brackets its window changes with two hooks. The hooks in m_services are optional, so each is
 * tested before it is called.
 */
#include <memory>

#include "activity/ActivitiesView.h"
#include "activity/LoginGiftView.h"
#include "battle/view/ChessWarView.h"
#include "battle/view/DanTiaoWarView.h"
#include "battle/view/FamilyWarView.h"
#include "battle/view/MengYanWarView.h"
#include "battle/view/SuperSportWarView.h"
#include "battle/view/TakeBibleWarView.h"
#include "battle/view/TowerWarView.h"
#include "battle/view/WarView.h"
#include "battle/view/WorldBossWarView.h"
#include "challenge/SaoDangView.h"
#include "character/Mod_Player.h"
#include "chat/ChatView.h"
#include "core/Shortcut.h"
#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/DelayType.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "hud/guide/GuideView.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/BoxGrid.h"
#include "launcher/SoundEffect.h"
#include "launcher/URI.h"
#include "platform/core/Event.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "role/RoleDetailInfoView.h"
#include "role/RoleInfoView.h"
#include "role/RoleView.h"
#include "scene/MapStatic.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "shell/processtips/ProcessTipsView.h"
#include "shell/tip/TipView.h"
#include "ui/CustomMouseCursor.h"
#include "ui/Image.h"
#include "ui/ImageEvent.h"

namespace core {

namespace {

constexpr int kKeyResetHost = 49;   // Ctrl+1
constexpr int kKeyClearFocus = 50;  // Ctrl+2

// The delayed actions a town entry releases, in release order.
const std::vector<std::string>& townReleases() {
  static const std::vector<std::string> kinds = {
      DelayType::AutoEnterMission, DelayType::WayFinding, DelayType::MoveToPortal,
      DelayType::OpenFunction,     DelayType::LevelUp,    DelayType::BuildLevelUp,
      DelayType::ScienceLevelUp};
  return kinds;
}

// The show-in-chat actions of the battle, equipment and pet windows share through the chat
// panel.
void connectChatShares(View& view) {
  // The lambda keeps a reference to the view and is copied into every window below, so the view
  // must outlive those callbacks. The chat panel is looked up at the time of each share, not here.
  const auto share = [&view](const std::vector<std::string>& parts) {
    view.chat()->showMsg(parts);
  };
  // The battle windows are held through their common base WarView, which lets one loop set the
  // same callback on all nine.
  const std::shared_ptr<battle::WarView> launchers[] = {
      view.war(),           view.chessWar(),  view.mengYanWar(),
      view.danTiaoWar(),    view.towerWar(),  view.worldBossWar(),
      view.superSportWar(), view.familyWar(), view.takeBibleWar()};
  for (const auto& launcher : launchers) launcher->showMsg = share;
  view.role()->showMsg = share;
  view.roleDetailInfo()->showMsg = share;
  view.roleinfo()->showMsg = share;
}

}  // namespace

void View::enterGame() {
  _structure->drawMark();
  initCookie();
  if (m_services.createLoadingPanel) m_services.createLoadingPanel();
  if (m_services.showScreen) m_services.showScreen();
  ui::CustomMouseCursor::init(_structure->mouse(), _stage);
  addToFrameProcessList(ui::ImageEvent::IMAGE_ENTER_FRAME, [] { ui::Image::enterFrameImage(); });
  setSceneStatics();
  connectChatShares(*this);
  addKeyEvents();
  if (m_services.initKey) m_services.initKey();
  // The address and the version lookup are set before load, so that both are in place when loading
  // begins.
  launcher::SoundEffect::setUrl(launcher::URI::soundEffectUrl());
  launcher::SoundEffect::setOnVersion(
      [](const std::string& path) { return launcher::URI::getVersion(path); });
  launcher::SoundEffect::load();
  // Asked for last, after the windows and statics are set up; with no data model the request is
  // skipped.
  if (_data != nullptr) _data->call(character::Mod_Player::RequestActiveValue);
}

void View::setSceneStatics() {
  using scene::MapStatic;
  // These accessors return references to statics, so each assignment replaces the value that scene
  // code reads from then on.
  MapStatic::mapStage() = _stage;
  MapStatic::effectLayder() = _structure->tipLayer();
  MapStatic::FolderDrama() = launcher::URI::dramaUrl();
  MapStatic::FolderPortal() = launcher::URI::portalUrl();
  MapStatic::FolderEffects() = launcher::URI::effectsUrl();
  MapStatic::FolderScreen() = launcher::URI::screenUrl();
  MapStatic::FolderSound() = launcher::URI::soundUrl();
  MapStatic::FolderMap() = launcher::URI::getMapUrl();
  MapStatic::FolderItem() = launcher::URI::goodsIconUrl();
  MapStatic::FolderNPC() = launcher::URI::npcIconUrl();
  MapStatic::getVersion() = [](const std::string& path) { return launcher::URI::getVersion(path); };
  items::BoxGrid::dragLayer() = _structure->tipLayer();
  // Through the view's tip service, which puts the tip on the tip layer: the slots' hover
  // tips and the pinned item tooltips show there.
  items::BoxGrid::tip() = &tipV()->tip();
  // Runs after the drag layer and the tip have been assigned, so the slots' static setup can find
  // both.
  items::BoxGrid::initStatic();
}

void View::addKeyEvents() {
  // A repeated call must not attach the key listeners twice, or each press would be handled twice.
  // After removeEvent has cleared them, a new call attaches them again.
  if (!m_keyListeners.empty()) return;
  m_keyListeners.listen(*_stage, platform::KeyboardEvent::KEY_DOWN, [this](platform::Event& event) {
    if (auto* key = dynamic_cast<platform::KeyboardEvent*>(&event)) onKeyDown(*key);
  });
  m_keyListeners.listen(*_stage, platform::KeyboardEvent::KEY_UP, [this](platform::Event& event) {
    if (auto* key = dynamic_cast<platform::KeyboardEvent*>(&event)) onKeyUp(*key);
  });
  // Kept apart from the key listeners because removeEvent does not clear it. When keys are
  // attached again this listener is still there, and the check prevents a second one.
  if (m_activateListener.empty()) {
    m_activateListener.listen(*_stage, platform::Event::ACTIVATE,
                              [this](platform::Event&) { onActivate(); });
  }
}

void View::removeEvent() { m_keyListeners.clear(); }

void View::clearFocus() { _stage->setFocus(nullptr); }

void View::onActivate() { clearFocus(); }

bool View::inEditableText(const platform::KeyboardEvent& event) const {
  // Only input fields count as typing; the cast gives null for any other target, and a text field
  // of another type fails the second test.
  const auto* field = dynamic_cast<const platform::TextField*>(event.target());
  return field != nullptr && field->type() == platform::TextFieldType::Input;
}

void View::onKeyDown(platform::KeyboardEvent& event) {
  // Assumes the press will be passed on; the shortcut branch below takes this back, which makes
  // onKeyUp drop the matching release.
  _hasKeyDown = true;
  m_escapeClosedWindows = false;
  // The two Ctrl combinations are tested before _hasEvent, so they work even while other keys are
  // switched off.
  if (event.ctrlKey && event.keyCode == kKeyResetHost) {
    resetHost();
    clearFocus();
    return;
  }
  if (event.ctrlKey && event.keyCode == kKeyClearFocus) {
    clearFocus();
    return;
  }
  if (!_hasEvent) return;
  const auto alertView = alert();
  // An open alert box takes the whole keyboard: Enter runs its default close and any other key is
  // swallowed, so nothing behind the box reacts.
  if (alertView->boxVisible()) {
    if (event.keyCode == platform::Keyboard::ENTER) alertView->alert()->defaultCloseEvent();
    return;
  }
  if (inEditableText(event)) return;
  if (event.keyCode == platform::Keyboard::ESCAPE) {
    if (_structure != nullptr) {
      PopUp& windows = *_structure->popupLayer();
      // Must be read before closeAll, which is meant to empty that list. The flag lets later code
      // tell an Escape that closed windows from one that found none; Escape still goes on to the
      // key handler.
      m_escapeClosedWindows = !windows.viewsList().empty();
      windows.closeAll();
    }
  } else if (event.keyCode == platform::Keyboard::UP || event.keyCode == platform::Keyboard::DOWN ||
             event.keyCode == platform::Keyboard::SPACE) {
    const bool taken = event.keyCode == platform::Keyboard::UP     ? Shortcut::moveUp()
                       : event.keyCode == platform::Keyboard::DOWN ? Shortcut::moveDown()
                                                                   : Shortcut::execute();
    // A shortcut that took the key ends the handling here. An Up, Down or Space that no shortcut
    // wanted falls through to the key handler.
    if (taken) {
      _hasKeyDown = false;
      return;
    }
  }
  if (m_services.keyDownHandler) m_services.keyDownHandler(event);
}

void View::onKeyUp(platform::KeyboardEvent& event) {
  if (!_hasKeyDown) return;
  if (inEditableText(event)) return;
  if (m_services.keyUpHandler) m_services.keyUpHandler(event);
}

void View::mapSwitched(int type) {
  if (m_services.sceneEntering) m_services.sceneEntering(type);
  // The delayed actions are released before the town's windows are shown and before the
  // sceneEntered hook runs.
  if (type == TOWN) triggerDelayed(townReleases());
  if (type == TOWN) {
    activities()->show();
    getView<activity::LoginGiftView>()->Request();
    guide()->triggerTip();
  } else if (type == MISSION || type == WORLD_BOSS || type == FACTION_WAR) {
    activities()->close();
    // A faction war closes the activities window like the other two scenes, but leaves the guide's
    // visibility alone; it is also left out of the saoDang setup below.
    if (type != FACTION_WAR) guide()->checkTipVisible();
  }
  if (m_services.sceneEntered) m_services.sceneEntered(type);
  if (type == TOWN || type == MISSION || type == WORLD_BOSS) saoDang()->init();
  processTips()->checkVisible();
  toolbar()->checkHeLuoVisible();
}

}  // namespace core
