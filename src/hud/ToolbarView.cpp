/*
 * Creates the HUD's display containers on first use and turns the mute and practice actions into
 * server calls. The link layer is made inside the main container, so asking for the layer creates
 * both. The practice action checks the level first and the player's state second, and calls the
 * server only when both allow it.
 */
#include "hud/ToolbarView.h"

#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "core/utils/LangManager.h"
#include "hud/FunctionType.h"
#include "platform/display/Sprite.h"
#include "shell/delaymessage/DelayMessageView.h"
#include "town/Mod_Town.h"

namespace hud {

namespace {

// The practice request's codes.
constexpr int kStartPractice = 0;
constexpr int kInterruptPractice = 1;
// The level-too-low text and the plain tip kind.
constexpr int kLevelNotEnoughText = 700;
constexpr int kTipKind = 5;

}  // namespace

void ToolbarView::soundMute(bool mute) {
  _data->call(character::Mod_Player::System_Setting, {}, {core::Value(mute ? 1 : 0)}, false);
}

const platform::SpritePtr& ToolbarView::content() {
  if (!m_content) m_content = std::make_shared<platform::Sprite>();
  return m_content;
}

const platform::SpritePtr& ToolbarView::functionLinkLayer() {
  if (!m_functionLinkLayer) {
    m_functionLinkLayer = std::make_shared<platform::Sprite>();
    // Attached only when it is made: the queue window moves this layer into itself, and a later
    // call here must not pull it back.
    content()->addChild(m_functionLinkLayer);
  }
  return m_functionLinkLayer;
}

void ToolbarView::reposition() {
  if (_structure != nullptr) _structure->reposition();
  _view->delayMessage()->reposition(false);
}

void ToolbarView::onPractice() {
  const auto player = _ctrl->playerCtrl();
  // A player exactly at the limit passes.
  if (player->level() < FunctionType::PRACTICE_LEVEL_LIMIT) {
    _view->showTip(core::LangManager::Text(kLevelNotEnoughText));
    return;
  }
  const auto info = player->playerInfo();
  // Without player info there is no state to judge, so the action ends with neither a tip nor a
  // request.
  if (!info) return;
  if (info->state == character::PlayerInfo::SEAT) {
    // The local state changes before the request goes out, without waiting for a reply. A second
    // call right after, with the state still STAND, therefore asks to start practice again.
    info->state = character::PlayerInfo::STAND;
    info->practice = town::Mod_Town::OFF_PRACTICE;
    _data->call(character::Mod_Player::START_PRACTICE, {}, {core::Value(kInterruptPractice)});
    return;
  }
  if (info->state == character::PlayerInfo::RUN) {
    _view->showTip("移动中不能打坐休息", "", kTipKind);
    return;
  }
  _data->call(character::Mod_Player::START_PRACTICE, {}, {core::Value(kStartPractice)}, false);
}

}  // namespace hud

namespace core {

std::shared_ptr<hud::ToolbarView> View::toolbar() { return createObject<hud::ToolbarView>(); }

}  // namespace core
