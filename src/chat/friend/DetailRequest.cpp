/*
 * Runs one detail query at a time: send() drops the earlier wait, notes the GUID and registers the
 * listener, and onReply() hands the matching record to the handler. A filled m_guid marks the wait
 * as live; while it is empty, onReply() ignores what arrives.
 */
#include "chat/friend/DetailRequest.h"

#include "character/Mod_Player.h"
#include "character/OtherPlayerController.h"
#include "character/PlayerInfoRequestEnum.h"
#include "character/PlayerRoleInfo.h"
#include "character/RoleType.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "launcher/URI.h"

namespace chat {

using character::Mod_Player;

DetailRequest::~DetailRequest() { cancel(); }

core::CallResult DetailRequest::send(core::Data& data, const std::string& guid, bool guard) {
  cancel();
  m_data = &data;
  m_guid = guid;
  const core::CallResult sent = data.call(Mod_Player::Get_OtherPlayer_Detail, m_listener,
                                          {guid, character::PlayerInfoRequestEnum::DEFAULT}, guard);
  // A request the guard held still waits: the reply to the one before may be about the player.
  if (sent == core::CallResult::NotConnected) m_guid.clear();
  return sent;
}

void DetailRequest::cancel() {
  if (m_data != nullptr) m_data->cancelPatch(Mod_Player::Get_OtherPlayer_Detail, m_listener);
  m_guid.clear();
}

void DetailRequest::setHeadUrl(character::PlayerRoleInfo& info) {
  info.fullHeadUrl = launcher::URI::getRoleIconUrl(
      character::RoleType::getRoleSign(static_cast<int>(info.modelId)));
}

void DetailRequest::onReply() {
  const auto other = m_data->controller()->otherPlayerCtrl();
  const auto owner = other->playerData();
  character::PlayerRoleInfo* record = other->roleInfo();
  // The reply may concern another player, so both the detail owner and the record must match the
  // GUID asked for.
  if (record == nullptr || !owner || m_guid.empty() || owner->detailOwner() != m_guid ||
      record->id != m_guid) {
    return;
  }
  // The wait ends before the handler runs, so a handler that calls send() again does not have its
  // new wait cancelled here.
  cancel();
  setHeadUrl(*record);
  m_handler(*record);
}

}  // namespace chat
