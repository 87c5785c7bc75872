#include <string>

#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FateCardStore.h"
#include "devserver/GameSession.h"
#include "fatecard/Mod_MingPai.h"
#include "fatecard/hand/MingPaiData.h"
#include "platform/core/ByteArray.h"

namespace devserver {

using fatecard::MingPaiData;
using fatecard::Mod_MingPai;

namespace {

platform::ByteArray handBody(const std::string& owner, int flag) {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  core::DataUtils::write(core::DataUtils::GuidUtil, core::Value(owner), body);
  body.writeInt(flag);
  return body;
}

}  // namespace

std::map<int, GameSession::Handler> GameSession::fateCardHandlers() {
  return {{Mod_MingPai::MingPaiLevelUp.protocol_req,
           {&Mod_MingPai::MingPaiLevelUp, {}, &GameSession::onMingPaiLevelUp}}};
}

void GameSession::onMingPaiLevelUp(const core::ValueList& values) {
  const std::string name = describe(Mod_MingPai::MingPaiLevelUp);
  const int mode = static_cast<int>(values.at(0).asInt());
  const std::string owner = values.at(1).asText();
  const int card = static_cast<int>(values.at(4).asInt());
  if (m_role.empty() || owner != m_role) return log("refused " + name + ": not the own hand");
  if (mode != 1) return log("refused " + name + ": no star-up here");
  if (!FateCardStore::owns(card))
    return log("refused " + name + ": no card " + std::to_string(card));
  m_accounts.fateCards().setCard(m_role, card);
  platform::ByteArray body = handBody(m_role, MingPaiData::MINGPAI_FRESH_USEMINGPAI);
  body.writeInt(card);
  sendFrame(Mod_MingPai::newMingPai.protocol_res, body);
  log("answered " + name + ": card " + std::to_string(card));
}

}  // namespace devserver
