/*
 * Turns the player's meditation actions into START_PRACTICE requests and redraws the panel from
 * the player's own record. Starting changes nothing locally: the request goes out and the update
 * listener redraws when a report arrives. Ending works the other way round, resetting the record
 * first and then telling the server if asked to. Finishing at once passes an ingot check and a
 * yes/no question before its request is sent.
 */
#include "town/map/Meditation.h"

#include <cmath>

#include "character/ExpType.h"
#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/PlayerInfo.h"
#include "core/OperatorResult.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "core/utils/Lang.h"
#include "core/utils/LangManager.h"
#include "hud/FunctionType.h"
#include "shell/alert/AlertButtonType.h"
#include "shell/alert/AlertView.h"
#include "town/map/MeditationScene.h"
#include "town/map/PracticeEnum.h"

namespace town {

namespace {

// Texts of the language table: the level is too low; the finish-now question ("$<1>" the
// ingot price, "$<2>" the experience); the box's Yes and No.
constexpr int kLevelNotEnoughText = 700;
constexpr int kSpeedAskText = 1955;
constexpr int kYesText = 17;
constexpr int kNoText = 18;
constexpr int kPlainTip = 5;
constexpr int kUnitSeconds = 15;

// The run's one listener of the experience-per-minute result: the player data stores the
// value, the listener only has to be there.
const core::DataListener& experienceListener() {
  // Static, so every call hands out the same listener object. Its body is empty on purpose.
  static const core::DataListener listener{[] {}};
  return listener;
}

}  // namespace

// The four references are kept, so their objects have to outlive this one. The update listener
// captures this and must be cancelled before the object goes.
Meditation::Meditation(MeditationScene& scene, core::View& view, core::Data& data,
                       core::Controller& ctrl)
    : m_scene(scene), m_view(view), m_data(data), m_ctrl(ctrl), m_update([this] { onUpdate(); }) {}

// Rounds down twice, to whole seconds and then to whole units: 44999 ms is 44 s and gives 2 units,
// while 14 s gives 0.
int Meditation::unitsLeft(std::int64_t msLeft) {
  if (msLeft <= 0) return 0;
  return static_cast<int>(msLeft / 1000 / kUnitSeconds);
}

// A quarter ingot per unit, rounded up: 1 to 4 units cost 1, 5 units cost 2.
int Meditation::finishPrice(int units) { return static_cast<int>(std::ceil(units * 0.25)); }

void Meditation::initPractice() {
  core::OperatorResult::patchOperation(core::OperatorResult::SIT_UNIT_TIME_ADD_EXP,
                                       experienceListener());
}

void Meditation::startPractice() {
  if (!m_scene.inStage()) return;
  const auto player = m_ctrl.playerCtrl();
  if (player->level() < hud::FunctionType::PRACTICE_LEVEL_LIMIT) {
    m_view.showTip(core::LangManager::Text(kLevelNotEnoughText), "");
    return;
  }
  const auto info = player->playerInfo();
  if (!info) return;
  // The same action stands a seated player up. This is tested before walking, so standing up is
  // never refused for that.
  if (info->state == character::PlayerInfo::SEAT) {
    closePractice(true);
    return;
  }
  // In a war the walk doesn't stand in the way of sitting down.
  if (m_scene.playerWalking() && !m_view.inWar()) {
    m_view.showTip("移动中不能打坐休息", "", kPlainTip);
    return;
  }
  m_data.call(character::Mod_Player::START_PRACTICE, {},
              {core::Value(PracticeEnum::START_PRACTICE)}, false);
}

// Either mark is enough to go on. Both are reset here, so a second call returns early and sends
// nothing twice.
void Meditation::closePractice(bool send) {
  const auto info = m_ctrl.playerCtrl()->playerInfo();
  if (!info || (info->practice != character::PlayerInfo::ON_PRACTICE &&
                info->state != character::PlayerInfo::SEAT))
    return;
  info->state = character::PlayerInfo::STAND;
  info->practice = character::PlayerInfo::OFF_PRACTICE;
  info->practiceExp = 0;
  // Redrawn only after the record is reset, because the panel is drawn from it.
  m_scene.updatePracticePanel();
  if (send)
    m_data.call(character::Mod_Player::START_PRACTICE, {},
                {core::Value(PracticeEnum::INTERRUPT_PRACTICE)});
}

void Meditation::onSpeedPractice(int flag, int units) {
  if (flag != 1) {
    m_data.call(character::Mod_Player::START_PRACTICE, {},
                {core::Value(PracticeEnum::DOUBLE_REWARD)});
    return;
  }
  const int price = finishPrice(units);
  // Too few ingots end it here, before any question is asked.
  if (!m_view.ingotEnough(price)) return;
  const auto& levels = character::ExpType::USER_CONFIG();
  const auto row = levels.find(static_cast<int>(m_ctrl.playerCtrl()->level()));
  // sitExp counts per unit. A level without a row shows 0 experience, but the question is still
  // asked. Widening before the multiplication keeps a large product from overflowing int.
  const std::int64_t exp = row == levels.end() ? 0 : std::int64_t{row->second.sitExp} * units;
  // The callback holds only the data root, so it doesn't need this object when the box is answered
  // later.
  core::Data* data = &m_data;
  m_view.alert()->showYesNoMsg(
      core::Lang::sprintf(core::LangManager::Text(kSpeedAskText), price, exp),
      core::LangManager::Text(kYesText), core::LangManager::Text(kNoText), [data](unsigned button) {
        if (button != shell::AlertButtonType::Yes) return;
        data->call(character::Mod_Player::START_PRACTICE, {},
                   {core::Value(PracticeEnum::FINISH_PRACTICE_AT_ONCE)});
      });
}

void Meditation::onUpdate() {
  const auto info = m_ctrl.playerCtrl()->playerInfo();
  // The finish-now tip has no use once the time is complete, so it goes before the redraw.
  if (info && info->practice == character::PlayerInfo::FINISHED_PRACTICE) m_scene.removeSpeedTip();
  m_scene.updatePracticePanel();
}

}  // namespace town
