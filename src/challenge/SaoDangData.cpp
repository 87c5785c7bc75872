/*
 * Turns the body of push 406 into the sweep state and the award logs, and answers the windows'
 * questions about them. updateSaoDang reads the flagged fields into locals, applies them, and
 * files an award last, under the round and group current by then. Remaining times become deadlines
 * on the loop's clock, so lifeTime and coolLifeTime count down between pushes. Both sweeps share
 * roundIndex and groupIndex, but each has its own running flag and log.
 */
#include "challenge/SaoDangData.h"

#include <algorithm>
#include <utility>

#include "character/PetData.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "items/ItemData.h"
#include "items/ItemType.h"
#include "items/SpecialItemEnum.h"
#include "mission/MissionType.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"
#include "platform/text/HtmlEscape.h"

namespace challenge {

namespace {

// Sizes in the body, not of the structs: 20 bytes of GUID and 4 of experience make 24 an entry,
// and a reward is two 4-byte integers.
constexpr std::size_t GUID_SIZE = 20;
constexpr std::size_t EXP_ENTRY_SIZE = GUID_SIZE + 4;
constexpr std::size_t REWARD_ENTRY_SIZE = 8;

// The colour of a non-item reward: silver green, ingots yellow, the rest white.
std::string labelColor(int type) {
  if (type == items::SpecialItemEnum::GIFT_PACK_OTHER_GIFT_MONEY) return "00ff00";
  if (type == items::SpecialItemEnum::GIFT_PACK_OTHER_GIFT_GOLD) return "ffff00";
  return "ffffff";
}

// A count read from the body, refused when that many entries cannot follow.
void requireEntries(const platform::ByteArray& buffer, std::int64_t count, std::size_t size) {
  // A negative count is refused before the cast could make it huge, and dividing avoids an
  // overflowing product. With 50 bytes left and entries of 24, 50 / 24 = 2, so a count of 3 throws
  // before the caller's loop starts.
  if (count < 0 || static_cast<std::uint64_t>(count) > buffer.bytesAvailable() / size) {
    throw platform::EndOfDataError();
  }
}

}  // namespace

// Finds the group or appends it. The reference holds only until the next append to the same
// vector, so use it at once and do not store it.
SaoDangData::GroupEntry& SaoDangData::RoundEntry::group(int groupId) {
  const auto found = std::find_if(data.begin(), data.end(),
                                  [groupId](const GroupEntry& entry) { return entry.id == groupId; });
  if (found != data.end()) return *found;
  data.push_back(GroupEntry{groupId, {}, std::nullopt});
  return data.back();
}

SaoDangData::RoundEntry& SaoDangData::Log::round(int roundId) {
  const auto found = std::find_if(rounds.begin(), rounds.end(),
                                  [roundId](const RoundEntry& entry) { return entry.id == roundId; });
  if (found != rounds.end()) return *found;
  rounds.push_back(RoundEntry{roundId, {}});
  return rounds.back();
}

void SaoDangData::updateSaoDang(platform::ByteArray& buffer) {
  // Everything is read before anything changes, so a short body is dropped whole.
  const std::int32_t mode = buffer.readInt();
  // Each set bit announces one field, and the fields follow in bit order. Flags of 1544 (8 + 512 +
  // 1024) mean group, round and award, so a read moved or left out would shift what comes after
  // it.
  const std::uint32_t flags = buffer.readUnsignedInt();
  const auto has = [flags](int bit) { return (flags & (1u << bit)) != 0; };
  std::optional<std::int32_t> stop, speedUp, group, autoSell, resId, remainCount, round;
  std::optional<std::uint32_t> coolDown, remainTime;
  std::optional<Award> award;
  if (has(SAODANG_UPDATE_STOP)) stop = buffer.readInt();
  if (has(SAODANG_UPDATE_COOLDOWN)) coolDown = buffer.readUnsignedInt();
  if (has(SAODANG_UPDATE_SPEEDUP)) speedUp = buffer.readInt();
  if (has(SAODANG_UPDATE_GROUP)) group = buffer.readInt();
  if (has(SAODANG_UPDATE_AUTOSELL)) autoSell = buffer.readInt();
  if (has(SAODANG_UPDATE_REMAINTIME)) remainTime = buffer.readUnsignedInt();
  // Read only to step over it; the mode applied below is the one at the head of the body.
  if (has(SAODANG_UPDATE_MODE)) buffer.readInt();
  if (has(SAODANG_UPDATE_RESID)) resId = buffer.readInt();
  if (has(SAODANG_UPDATE_REMAINCOUNT)) remainCount = buffer.readInt();
  if (has(SAODANG_UPDATE_ROUND)) round = buffer.readInt();
  if (has(SAODANG_UPDATE_AWARD)) award = readAward(buffer);

  const bool hero = mode == MODE_HERO;
  bSaoDangEnd = false;
  lastMode = mode;
  // Taken over even when absent, so an id from an earlier push cannot pass for this one's.
  lastResId = resId;
  const std::int64_t now = nowSeconds();
  if (stop) (hero ? isHeroSaoDanging : isSaoDanging) = *stop != 1;
  if (coolDown) m_coolDeadline = now + *coolDown;
  if (speedUp) isAccing = *speedUp != 0;
  if (group) {
    groupIndex = hero && *group == 0 ? 1 : *group;
    if (*group == GROUP_END) bSaoDangEnd = true;
  }
  if (autoSell) isAutoSell = *autoSell == 1;
  if (remainTime) m_lifeDeadline = now + *remainTime;
  if (resId) missionId = *resId;
  if (remainCount) _fightingNum = *remainCount;
  if (round) roundIndex = *round;
  if (!award) return;
  // Needs the round and group set above. A second award for the same pair replaces the first
  // instead of adding to it.
  GroupEntry& entry = (hero ? msgListHero : msgList).round(roundIndex).group(groupIndex);
  entry.data = std::move(*award);
  if (!hero) return;
  // SaoDangHeroView::update removes the front mission only when it handles the end, so the front
  // still names the mission being swept.
  if (!missionList.empty()) entry.name = missionList.front().name;
  // Two awards make one round: counting from 0, the first two are filed under round 0, then 2 / 2
  // = 1 sends the next two to round 1, as long as the push names no round itself.
  ++_roundIndex;
  roundIndex = _roundIndex / 2;
}

SaoDangData::Award SaoDangData::readAward(platform::ByteArray& buffer) const {
  Award award;
  const std::int32_t exps = buffer.readInt();
  requireEntries(buffer, exps, EXP_ENTRY_SIZE);
  const std::shared_ptr<character::PlayerData> player = _data ? _data->player() : nullptr;
  for (std::int32_t i = 0; i < exps; ++i) {
    ExpEntry entry;
    entry.guid = readGuid(buffer);
    entry.exp = buffer.readInt();
    if (player && entry.guid == player->playerId) {
      entry.name = platform::escapeHtml(player->roleInfo.name);
    } else if (const character::PetPtr pet = character::PetData::GetPetByGUID(entry.guid)) {
      entry.name = platform::escapeHtml(pet->info.name);
    }
    award.exp.push_back(std::move(entry));
  }
  // A count byte of 128 or more reads as negative and yields no entries.
  const std::int8_t rewards = buffer.readByte();
  requireEntries(buffer, std::max<std::int8_t>(rewards, 0), REWARD_ENTRY_SIZE);
  for (std::int8_t i = 0; i < rewards; ++i) {
    RewardEntry entry;
    entry.type = buffer.readInt();
    entry.count = buffer.readInt();
    entry.name = items::SpecialItemEnum::getLabel(entry.type);
    entry.color = labelColor(entry.type);
    // No label means the type is taken as an item id and looked up for a link and its own colour;
    // an unknown id gets plain text and keeps the colour from labelColor.
    if (entry.name.empty()) {
      const items::ItemType::Record& item = items::ItemType::getItemInfoById(entry.type);
      const std::string id = std::to_string(entry.type);
      if (item.empty()) {
        entry.name = "物品：" + id + "(未找到)";
      } else {
        entry.name = "<u><font><a href='event:" + id + "'>" +
                     platform::escapeHtml(items::ItemType::field(item, "name")) +
                     "</a></font></u>";
        entry.color = items::ItemType::field(item, "color");
      }
    }
    award.obj.push_back(std::move(entry));
  }
  return award;
}

std::int64_t SaoDangData::nowSeconds() const {
  return _data != nullptr ? _data->loop().getTimer() / 1000 : 0;
}

std::int64_t SaoDangData::actionPoints() const {
  return _data != nullptr ? _data->player()->roleInfo.actionPoint : 0;
}

int SaoDangData::packSpace() const {
  return items::ItemData::getAvailableCount(items::ItemData::EM_ITEM_CONTAINER_BAG);
}

int SaoDangData::MaxSaoDangTimes() const {
  return static_cast<int>(std::max<std::int64_t>(actionPoints(), 0) / actionPointEachRound);
}

bool SaoDangData::checkActionPointEnough(int mode, int) const {
  return mode != SAODANG_MODE_ALL || actionPoints() >= actionPointEachRound;
}

void SaoDangData::getMonsters(std::function<void(const std::string&)> callback) const {
  // Copied so that a push changing missionId while the template loads cannot mix two missions.
  const int id = missionId;
  mission::MissionType::loadMissionData(id, [id, callback = std::move(callback)] {
    std::string text;
    for (const std::string& name : mission::MissionType::getMissionMonsterNameList(id)) {
      text += name + "\n";
    }
    callback(text);
  });
}

int SaoDangData::lifeTime() const {
  if (!m_lifeDeadline) return 0;
  return static_cast<int>(std::max<std::int64_t>(*m_lifeDeadline - nowSeconds(), 0));
}

std::uint32_t SaoDangData::coolLifeTime() const {
  if (!m_coolDeadline) return 0;
  // Clamped while still signed: a deadline of 100 at second 103 gives -3 and so 0, where an
  // unsigned difference would wrap to a huge number.
  return static_cast<std::uint32_t>(std::max<std::int64_t>(*m_coolDeadline - nowSeconds(), 0));
}

}  // namespace challenge

namespace core {

std::shared_ptr<challenge::SaoDangData> Data::saoDang() {
  return createObject<challenge::SaoDangData>();
}

}  // namespace core
