#include "character/PlayerData.h"

#include "character/Mod_Player.h"
#include "platform/core/ByteArray.h"

namespace character {

namespace {

constexpr std::size_t kOpenIdSize = 40;

}  // namespace

void PlayerData::connect(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(body.position() + kOpenIdSize);
  body.readInt();
  const std::int32_t roles = body.readInt();
  if (roles <= 0) {
    logined = Mod_Player::FIRST_TIME;
    return;
  }
  logined = Mod_Player::SUCCEED;
  for (std::int32_t i = 0; i < roles; ++i) playerId = readGuid(body);
}

void PlayerData::getSceneInfo(const core::ValueList& values) {
  if (values.size() < 4) return;
  serverId = static_cast<int>(values[0].asInt());
  townId = static_cast<int>(values[1].asInt());
  x = values[2].asNumber();
  y = values[3].asNumber();
}

}  // namespace character
