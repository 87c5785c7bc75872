#include "character/PlayerData.h"

#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "core/GameEvent.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/ByteArray.h"

namespace character {

namespace {

constexpr std::size_t kOpenIdSize = 40;

struct DetailAttr {
  int index;
  std::int64_t PlayerRoleInfo::*field;
  const char* event;  // null: the attribute sends none
};

constexpr DetailAttr kDetailAttrs[] = {
    {PlayerDetailAttrEnum::LEVEL, &PlayerRoleInfo::level, core::GameEvent::Player_Level_Change},
    {PlayerDetailAttrEnum::ACTION_POINT, &PlayerRoleInfo::actionPoint,
     core::GameEvent::Player_ActionPoint_Change},
    {PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_CurrentReputation, &PlayerRoleInfo::currentReputation,
     core::GameEvent::Player_CurrentReputation_Change},
    {PlayerDetailAttrEnum::SOUND_MUTE, &PlayerRoleInfo::soundMute, nullptr},
};

}  // namespace

void PlayerData::connect(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(body.position() + kOpenIdSize);
  body.readInt();
  const std::int32_t roles = body.readInt();
  // Every GUID is read before the model changes, so a reply that ends early changes nothing.
  std::string last;
  for (std::int32_t i = 0; i < roles; ++i) last = readGuid(body);
  if (roles <= 0) {
    logined = Mod_Player::FIRST_TIME;
    return;
  }
  logined = Mod_Player::SUCCEED;
  playerId = std::move(last);
}

void PlayerData::updateDetailAttr(int attr, std::int64_t value) {
  for (const DetailAttr& entry : kDetailAttrs) {
    if (entry.index != attr) continue;
    const std::int64_t old = roleInfo.*entry.field;
    oldDatas[attr] = old;
    roleInfo.*entry.field = value;
    if (entry.event != nullptr && old != 0) {
      eventDispatcher.dispatchEvent(core::GameEvent(entry.event));
    }
    return;
  }
}

void PlayerData::registerRole(const core::ValueList& values) {
  if (values.size() < 3) return;
  created = static_cast<int>(values[2].asInt());
}

void PlayerData::getSceneInfo(const core::ValueList& values) {
  if (values.size() < 4) return;
  serverId = static_cast<int>(values[0].asInt());
  townId = static_cast<int>(values[1].asInt());
  avatarInfo->setX(values[2].asNumber());
  avatarInfo->setY(values[3].asNumber());
}

}  // namespace character

namespace core {

std::shared_ptr<character::PlayerData> Data::player() {
  return createObject<character::PlayerData>();
}

}  // namespace core
