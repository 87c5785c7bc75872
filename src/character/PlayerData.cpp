/*
 * Keeps the own player's model up to date from server messages. Login and town entry set the
 * player id, which getPlayerDetailInfo then uses to accept only this player's details. Each
 * accepted attribute goes through updateDetailAttr, which remembers the old value, writes the new
 * one, and then notes increments, sends events or runs registered reactions. Binary messages are
 * read little-endian and field by field, so the order of the reads is the message format. Other
 * messages arrive as decoded value lists, and those that are too short are ignored.
 */
#include "character/PlayerData.h"

#include <optional>

#include "character/FamilyEventEnum.h"
#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "core/GameEvent.h"
#include "core/mvc/connection/Data.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"
#include "platform/core/LogOutput.h"
#include "platform/core/Loop.h"

namespace character {

namespace {

using Attr = PlayerDetailAttrEnum;

// The number of bytes at the start of the login reply that connect skips.
constexpr std::size_t kOpenIdSize = 40;

// Attributes whose value before an update is not kept.
constexpr int kNoPrevious[] = {Attr::EM_HUMAN_DETAIL_ATTR_FAMILYGUID,
                               Attr::EM_HUMAN_DETAIL_ATTR_FAMILYCONTRIBUTION,
                               Attr::EM_HUMAN_DETAIL_ATTR_FAMILYCITY,
                               Attr::LAST_TOWN,
                               Attr::TOWER_HISTORY_JOB,
                               Attr::MENG_YAN_CURR_LAYER,
                               Attr::MENG_YAN_MAX_LAYER,
                               Attr::SELF_DAY_ACITIVE_VALUE,
                               Attr::FAMILY_NAME};

bool keepsPrevious(int index) {
  for (const int none : kNoPrevious) {
    if (none == index) return false;
  }
  return true;
}

void send(const char* type) { PlayerData::eventDispatcher.dispatchEvent(core::GameEvent(type)); }

// Sets the increment to new − old when they differ.
void increment(std::int64_t& added, std::int64_t old, std::int64_t now) {
  if (now != old) added = now - old;
}

}  // namespace

void PlayerData::connect(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  std::int32_t roles = 0;
  std::string last;
  try {
    body.setPosition(body.position() + kOpenIdSize);
    // Read only to move past it; the role count follows.
    body.readInt();
    roles = body.readInt();
    // Each GUID replaces the one before, so with several roles the last in the list becomes the
    // player id.
    for (std::int32_t i = 0; i < roles; ++i) last = readGuid(body);
  } catch (const platform::EndOfDataError&) {
    // A login reply cut short is a refused login: its listener says so, where a dropped reply
    // would leave the start-up waiting for ever.
    platform::LogOutput::write("error", "login reply ended early at byte", body.position(), "of",
                               body.length());
    logined = 0;
    return;
  }
  // A reply without roles leaves playerId untouched; prepareEnterTown sets it later.
  if (roles <= 0) {
    logined = Mod_Player::FIRST_TIME;
    return;
  }
  logined = Mod_Player::SUCCEED;
  // Stored only after the whole list has been read, so a reply cut short can't change the id.
  playerId = std::move(last);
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

void PlayerData::prepareEnterTown(platform::ByteArray& body) {
  // Read raw also when the reply arrives decoded under this record alone.
  body.setPosition(0);
  body.setEndian(platform::Endian::Little);
  // Everything is read into locals before the model is touched, so a body that ends early and
  // throws leaves the old state whole.
  const int state = body.readByte();
  const int town = body.readInt();
  // This byte isn't used, but it must be read to bring the coordinates into position.
  body.readByte();
  const double x = body.readFloat();
  const double y = body.readFloat();
  const std::string guid = readGuid(body);
  // Has to come before townId is overwritten, or the town being left would be lost.
  lastTownId = townId;
  enterTownState = state;
  townId = town;
  avatarInfo->setX(x);
  avatarInfo->setY(y);
  // The same id goes to the model, the avatar and the role record, which must agree on who the own
  // player is.
  playerId = guid;
  avatarInfo->id = guid;
  roleInfo.id = guid;
  created = 1;
}

void PlayerData::getPlayerDetailInfo(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  // Details of another player are dropped, and so is anything that arrives before playerId is set.
  if (readGuid(body) != playerId) return;
  for (const PlayerDetailDelta::Attr& attr : PlayerDetailDelta::readAttrs(body)) {
    updateDetailAttr(attr.index, attr.value);
  }
}

void PlayerData::updatePractice(const core::ValueList& values) {
  if (values.size() < 2) return;
  const std::int64_t seconds = values[0].asInt();
  PlayerInfo& avatar = *avatarInfo;
  // Zero seconds means finished whatever the avatar is doing. Otherwise the state decides, and a
  // state other than STAND or SEAT leaves practice unchanged.
  if (seconds == 0) {
    avatar.practice = character::PlayerInfo::FINISHED_PRACTICE;
  } else if (avatar.state == PlayerInfo::STAND) {
    avatar.practice = character::PlayerInfo::OFF_PRACTICE;
  } else if (avatar.state == PlayerInfo::SEAT) {
    avatar.practice = character::PlayerInfo::ON_PRACTICE;
  }
  avatar.practiceExp = values[1].asInt();
  // An end time on the loop's timer, in milliseconds: 90 seconds received at timer 5000 gives
  // 95000. Without _data the timer part is 0.
  avatar.practiceTime = seconds * 1000 + (_data ? _data->loop().getTimer() : 0);
}

void PlayerData::updatePlayerDataForTown(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  const int town = body.readInt();
  const double x = body.readFloat();
  const double y = body.readFloat();
  // Unlike prepareEnterTown, this changes the town without updating lastTownId.
  townId = town;
  avatarInfo->setX(x);
  avatarInfo->setY(y);
}

void PlayerData::enterFamilyWarScense(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  townId = body.readInt();
}

void PlayerData::updateFamilyIncenseTimes(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  const std::int32_t flags = body.readInt();
  std::optional<std::int64_t> values[FamilyEventEnum::SIZE];
  for (int bit = 0; bit < FamilyEventEnum::SIZE; ++bit) {
    // Values are present only for set bits and follow in bit order. Flags of 5 (binary 101) mean
    // two integers, for indices 0 and 2, so each set bit must be read even if its value goes
    // unused.
    if (flags >> bit & 1) values[bit] = body.readInt();
  }
  if (const auto left = values[FamilyEventEnum::CURRNET_INCENSE_TIMES]) {
    // The message counts the opposite way: 0 is stored as 1, and 1 as 0.
    familyIncenseTimes = 1 - *left;
  }
  if (const auto left = values[FamilyEventEnum::LEFT_INCENSE_TIMES]) {
    familyIncenseLeftBuyTimes = *left;
  }
  if (const auto price = values[FamilyEventEnum::BUY_PRICE]) familyIncenseBuyNeedGold = *price;
}

// Works in three steps whose order matters: the first switch fetches the old value, the record is
// then overwritten, and the second switch compares old with new. A new attribute kept outside the
// record needs a case in both switches if its old value is wanted.
void PlayerData::updateDetailAttr(int attr, const core::Value& value) {
  const bool field = PlayerDetailDelta::readsIntoRecord(attr);
  core::Value old;
  switch (attr) {
    case Attr::MOVE_SPEED:
      old = avatarInfo->speed;
      break;
    case Attr::HUMAN_DETAIL_ATTR_ReputationAward: {
      core::ValueList awards;
      for (const auto& award : roleInfo.reputationAward) {
        awards.push_back(core::ValueList{award.ReputationLevel, award.IsReceived});
      }
      old = std::move(awards);
      break;
    }
    case Attr::HUMAN_DETAIL_ATTR_RESOURCE_JINLINGZHU:
    case Attr::HUMAN_DETAIL_ATTR_RESOURCE_MULINGZHU:
    case Attr::HUMAN_DETAIL_ATTR_RESOURCE_SHUILINGZHU:
    case Attr::HUMAN_DETAIL_ATTR_RESOURCE_HUOLINGZHU:
    case Attr::HUMAN_DETAIL_ATTR_RESOURCE_TULINGZHU:
      // The list index is the distance from the first resource attribute, so these five constants
      // must stay consecutive.
      old = roleInfo.resourcesList[attr - Attr::HUMAN_DETAIL_ATTR_RESOURCE_JINLINGZHU].value_or(0);
      break;
    case Attr::EM_HUMAN_DETAIL_ATTR_VIP_LEVEL:
      old = vipLevel;
      break;
    case Attr::EM_HUMAN_DETAIL_ATTR_VIP_EXP:
      old = vipExp;
      break;
    default:
      if (field) old = PlayerDetailDelta::recordValue(roleInfo, attr);
      break;
  }
  // Overwritten at every update, even when the value is the same, so it holds the value before the
  // latest message and not the last different one.
  if (keepsPrevious(attr)) oldDatas[attr] = old;
  if (field) PlayerDetailDelta::setRecordValue(roleInfo, attr, value);

  const std::int64_t before = old.asInt();
  const std::int64_t now = value.asInt();
  switch (attr) {
    case Attr::NAME:
      name = value.asText();
      break;
    case Attr::SEX:
      sex = now;
      break;
    case Attr::LEVEL:
      level = now;
      // Runs before the event is sent, and also for the first level received.
      reactTo(attr, now);
      // An old level of 0 counts as the first delivery: 0 to 35 sends nothing, and 35 to 36 sets
      // isLevelUp and sends the event. A repeated 35 sends the event but leaves the flag alone.
      if (before != 0) {
        if (now != before) isLevelUp = true;
        send(core::GameEvent::Player_Level_Change);
      }
      break;
    case Attr::EXP:
      exp = now;
      increment(expAdded, before, now);
      break;
    case Attr::ACTION_POINT:
      power = now;
      // From 0 there is neither an increment nor an event, only the new value.
      if (before != 0) {
        increment(powerAdded, before, now);
        send(core::GameEvent::Player_ActionPoint_Change);
      }
      break;
    case Attr::ROLE_ID:
      mainRoleId = now;
      reactTo(attr, now);
      break;
    case Attr::HP:
      hp = now;
      break;
    case Attr::MAX_HP:
      maxHp = now;
      break;
    case Attr::MOVE_SPEED:
      avatarInfo->speed = value.asNumber();
      break;
    case Attr::HUMAN_DETAIL_ATTR_MONEY:
      increment(moneyAdded, before, now);
      send(core::GameEvent::Player_Money_Change);
      break;
    case Attr::HUMAN_DETAIL_ATTR_GOLD:
      increment(goldAdded, before, now);
      send(core::GameEvent::Player_Gold_Change);
      break;
    case Attr::HUMAN_DETAIL_ATTR_HunLi:
      increment(hunLiAdded, before, now);
      send(core::GameEvent::Player_HunLi_Change);
      break;
    case Attr::HUMAN_DETAIL_ATTR_CurrentReputation:
      reactTo(attr, now);
      increment(repAdded, before, now);
      // Only the event depends on an earlier value; the increment above is also taken from 0.
      if (before != 0) send(core::GameEvent::Player_CurrentReputation_Change);
      break;
    case Attr::HUMAN_DETAIL_ATTR_ReputationAward:
      roleInfo.reputationAward.clear();
      for (const core::Value& award : value.asList()) {
        const core::ValueList& pair = award.asList();
        // An award without both its level and its received mark is left out.
        if (pair.size() < 2) continue;
        roleInfo.reputationAward.push_back({pair[0].asInt(), pair[1].asInt()});
      }
      break;
    case Attr::HUMAN_DETAIL_ATTR_RESOURCE_JINLINGZHU:
    case Attr::HUMAN_DETAIL_ATTR_RESOURCE_MULINGZHU:
    case Attr::HUMAN_DETAIL_ATTR_RESOURCE_SHUILINGZHU:
    case Attr::HUMAN_DETAIL_ATTR_RESOURCE_HUOLINGZHU:
    case Attr::HUMAN_DETAIL_ATTR_RESOURCE_TULINGZHU: {
      auto& entry = roleInfo.resourcesList[attr - Attr::HUMAN_DETAIL_ATTR_RESOURCE_JINLINGZHU];
      // An unset entry means no amount has arrived yet, which differs from an amount of 0. A first
      // 500 therefore gives an increment of 0, and a following 520 gives 20.
      if (attr == Attr::HUMAN_DETAIL_ATTR_RESOURCE_TULINGZHU) {
        if (!entry) {
          resTuAdded = 0;
        } else {
          increment(resTuAdded, before, now);
        }
      }
      // Must follow the check above, which relies on the entry still being unset at the first
      // delivery.
      entry = now;
      break;
    }
    case Attr::EM_HUMAN_DETAIL_ATTR_VIP_LEVEL:
      vipLevel = now;
      // The avatar holds its own copy of the level, so both have to be written.
      avatarInfo->vipLevel = static_cast<int>(now);
      break;
    case Attr::EM_HUMAN_DETAIL_ATTR_VIP_EXP:
      vipExp = now;
      break;
    case Attr::EM_HUMAN_DETAIL_ATTR_FAMILYCONTRIBUTION:
      familycontribute = now;
      break;
    case Attr::EM_HUMAN_DETAIL_ATTR_FAMILYCITY:
      familycity = now;
      break;
    case Attr::LAST_TOWN:
      lastTownId = static_cast<int>(now);
      break;
    case Attr::SOUND_MUTE:
      // Only raised here; an unchanged value doesn't lower it.
      if (now != before) soundChanged = true;
      break;
    case Attr::SUPER_SPORT_RANK:
      // Stored one higher than received, so 0 becomes 1.
      roleInfo.superSportRank = now + 1;
      break;
    case Attr::BATTLE_STRENGTH:
      increment(allBattleStrengthAdded, before, now);
      break;
    default:
      // Reactions run by default only for attributes without a case of their own. LEVEL, ROLE_ID
      // and HUMAN_DETAIL_ATTR_CurrentReputation call reactTo themselves; a reaction registered for
      // another listed attribute, such as HP, needs that call added to its case.
      reactTo(attr, now);
      break;
  }
}

void PlayerData::reactTo(int attr, std::int64_t value) {
  // One attribute may have several reactions, and all of them run with the same value.
  const auto [first, last] = detailReactions().equal_range(attr);
  for (auto reaction = first; reaction != last; ++reaction) reaction->second(_data, value);
}

std::string PlayerData::removeNickNameSuffix(const std::string& name) {
  const std::string suffix = launcher::URI::nickNameSuffix();
  // Only an ending is cut: with the suffix "_7", "Ann_7" gives "Ann" while "A_7b" stays as it is.
  if (suffix.empty() || !name.ends_with(suffix)) return name;
  return name.substr(0, name.size() - suffix.size());
}

}  // namespace character

namespace core {

std::shared_ptr<character::PlayerData> Data::player() {
  return createObject<character::PlayerData>();
}

}  // namespace core
