/*
 * Shows the head card of another player and keeps it tied to one player id. The path runs from
 * show, through loading the asset if needed, to render, which builds the card once and asks for
 * the player's detail; onDetail then fills in level, name and picture. The id in m_guid links
 * these steps: it is set when a request goes out, filters the replies and is what the buttons act
 * on.
 */
#include "role/OtherHeadView.h"

#include "character/Mod_Player.h"
#include "character/OtherPlayerController.h"
#include "character/PlayerController.h"
#include "character/PlayerInfo.h"
#include "character/PlayerInfoRequestEnum.h"
#include "character/PlayerRoleInfo.h"
#include "character/RoleType.h"
#include "chat/Mod_Friend.h"
#include "chat/friend/FriendChatView.h"
#include "chat/friend/FriendListView.h"
#include "chat/mail/MailSendView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/structure/PopUp.h"
#include "escort/TakeBibleRoadView.h"
#include "hud/FunctionType.h"
#include "launcher/URI.h"
#include "platform/display/Sprite.h"
#include "role/OtherHead.h"
#include "role/OtherRoleDetailInfoView.h"
#include "ui/Image.h"

namespace role {

using character::Mod_Player;

void OtherHeadView::show() {
  // The null test must come first, as the other two read the record. The own player is recognised
  // either by the flag or by the id.
  if (!_playerInfo || _playerInfo->isMine || _playerInfo->id == _ctrl->playerCtrl()->playerId()) {
    hide();
    return;
  }
  if (_view->takeBibleRoad()->inStage()) return;
  if (_view->hasResource(ASSET)) {
    render();
  } else {
    // Rendering waits for the asset here, so render checks _playerInfo again when it finally runs.
    _view->loadResources({ASSET}, std::make_shared<core::LoadResponder>([this] { render(); }));
  }
}

void OtherHeadView::hide() {
  // Before the first build there is no card to take off the layer.
  if (!m_layout) return;
  _playerInfo = nullptr;
  leaveWindowLayer();
}

void OtherHeadView::render() {
  if (!m_layout) build();
  if (hud::FunctionType::isOpened(hud::FunctionType::Friend)) m_layout->setAddFocusVisible(true);
  m_layout->setSendMsgVisible(hud::FunctionType::enabled(hud::FunctionType::PrivateSpeakEnabled));
  if (!_playerInfo) return;
  if (!inStage()) _popupLayer->addView(self(), m_layout->content());
  // A copy, so the request and m_guid get the same id even if _playerInfo changes during the call.
  const std::string guid = _playerInfo->id;
  const auto sent = _data->call(Mod_Player::Get_OtherPlayer_Detail, m_onDetail,
                                {guid, character::PlayerInfoRequestEnum::DEFAULT});
  // Buttons and texts name one player: the card takes the player whose request went out.
  if (sent != core::CallResult::Sent) return;
  // If the card shows player A and the request for B is not sent, m_guid stays A, and the buttons
  // still match the texts.
  m_guid = guid;
}

void OtherHeadView::build() {
  const auto layout = core::Layout::getInstance().createLayoutObject<OtherHead>();
  m_layout = layout;
  // _ui and m_layout share ownership of the same card, one as a pane and the other through its
  // interface.
  _ui = std::shared_ptr<core::BaseSpritePane>(layout);
  m_head = std::make_shared<platform::Sprite>();
  m_layout->content()->addChild(m_head);
  m_layout->setOnViewInfo([this] { ShowPlayer(); });
  m_layout->setOnFocus([this] { AddBuddy(); });
  // The handlers read m_guid when clicked, so callbacks set once here serve whichever player the
  // card shows later.
  m_layout->setOnSendMsg([this] { _view->friendChat()->privateChat(m_guid); });
  m_layout->setOnSendMail([this] { SendMail(); });
  layout->setX(X);
  layout->setY(Y);
}

void OtherHeadView::onDetail() {
  const auto other = _ctrl->otherPlayerCtrl();
  const auto* record = other->roleInfo();
  const auto data = other->playerData();
  // Only the detail of the player asked for fills the card; other replies leave it waiting.
  if (record == nullptr || !data || data->detailOwner() != m_guid) return;
  _data->cancelPatch(Mod_Player::Get_OtherPlayer_Detail, m_onDetail);
  if (!m_layout) return;
  m_layout->setLevel(record->level);
  m_layout->setName(record->name);
  // The card is reused between players, so the previous picture has to go before the new one is
  // added.
  m_head->removeChildren();
  m_head->addChild(ui::Image::create(
      launcher::URI::avatarUrl() +
      character::RoleType::getRoleSign(static_cast<int>(record->modelId)) + ".png"));
}

std::string OtherHeadView::playerName() const {
  const auto* record = _ctrl->otherPlayerCtrl()->roleInfo();
  // The record may belong to someone else, for instance before the reply for m_guid has come. The
  // name is then empty, so a friend request or mail never pairs this id with another player's
  // name.
  return record != nullptr && record->id == m_guid ? record->name : std::string();
}

void OtherHeadView::ShowPlayer() { _view->otherRoleDetailInfo()->lookup(m_guid); }

void OtherHeadView::AddBuddy() {
  _view->friendList()->requestAddFriend(m_guid, chat::Mod_Friend::EM_RELATION_FRIEND, playerName());
}

void OtherHeadView::SendMail() { _view->mailSend()->writeTo(m_guid, playerName()); }

}  // namespace role

namespace core {

std::shared_ptr<role::OtherHeadView> View::otherHead() {
  return createObject<role::OtherHeadView>();
}

}  // namespace core
