/*
 * Turns the world boss pushes into state on the current BossInfo and on the model itself. Init
 * fills the boss list from the static tables, and nowBoss must be set before the timing, life,
 * ranking and revive-queue readers accept anything. Each reader rewinds the body, reads its fields
 * in wire order and returns whether it took the push. Start, end and other players' revive times
 * are stored as moments of the loop timer, while the own revive time stays a duration.
 */
#include "timedevent/WorldBossData.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "battle/MonsterType.h"
#include "battle/view/WorldBossWarView.h"
#include "character/PlayerData.h"
#include "core/CustomObject.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "mission/MissionType.h"
#include "platform/core/Loop.h"
#include "town/TownType.h"

namespace timedevent {

namespace {

constexpr std::size_t kNameBytes = core::DataUtils::SIZE32;
// A ranking row: name, damage, share, reward.
constexpr std::size_t kRowBytes = kNameBytes + 3 * 4;

// Rewinding lets a reader start at the first field even when another reader has already consumed
// the same body, as can happen with the shared replies 118 and 401.
void fromStart(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
}

std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The reads must keep the wire order of name, damage, share and reward. Share and reward are
// stored as display text: a share of 12.345 keeps two decimals, and the reward is already wrapped
// in green markup.
HurtRow readRow(platform::ByteArray& body) {
  HurtRow row;
  row.name = body.readUTFBytes(kNameBytes);
  row.hurt = body.readInt();
  char rate[48];
  std::snprintf(rate, sizeof rate, "%.2f", static_cast<double>(body.readFloat()));
  row.rate = rate;
  row.money = "<font color='#00FF00'>" + std::to_string(body.readInt()) + "</font>";
  return row;
}

// Parsing stops at the first character that is not a digit, so "12a" gives 12; empty, non-numeric
// or overflowing text gives 0.
int toInt(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string toHex(int value) {
  char text[16];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<unsigned>(value), 16).ptr;
  return std::string(text, end);
}

}  // namespace

// Minutes are not folded into hours: 3725 seconds gives 3725 / 60 = 62 and a remainder of 5, so
// "62:05".
std::string WorldBossData::timeFormat(int seconds) {
  if (seconds <= 0) return "00:00";
  return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

std::int64_t WorldBossData::now() const { return _data != nullptr ? _data->loop().getTimer() : 0; }

// Appends to the list, so it is meant to run once; a second call would add every boss again.
void WorldBossData::Init() {
  using core::CustomObject;
  for (const int town : town::TownType::getIdByType(BOSS_TOWN_TYPE)) {
    const std::string group = CustomObject::field(mission::MissionType::getMission(town), "monst1");
    const auto& monsters = mission::MissionType::getMissionMonsterIdList(town);
    // A town without monsters gets no record, and front() below relies on this check.
    if (monsters.empty()) continue;
    const std::string& boss = monsters.front();
    const auto& row = battle::MonsterType::getMonsterById(boss);
    // The sound comes from the group's row, while model, level and name come from the row of the
    // group's first monster. An empty sound is stored as "-1".
    const std::string sound =
        CustomObject::field(battle::MonsterType::getMonsterById(group), "sound");
    m_bossList.push_back(std::make_shared<BossInfo>(
        CustomObject::field(row, "model"), toInt(CustomObject::field(row, "level")), toInt(boss),
        toHex(toInt(group)), CustomObject::field(row, "name"), town, sound.empty() ? "-1" : sound));
  }
}

std::shared_ptr<BossInfo> WorldBossData::getBossInfoById(int bossId) const {
  const auto it = std::find_if(m_bossList.begin(), m_bossList.end(),
                               [bossId](const auto& boss) { return boss->bossId == bossId; });
  return it == m_bossList.end() ? nullptr : *it;
}

bool WorldBossData::get_world_boss_cd_time(platform::ByteArray& body) {
  if (!m_nowBoss) return false;
  fromStart(body);
  // The seconds are held in 64 bits so that the multiplication by 1000 below cannot overflow.
  const std::int64_t cd = body.readInt();
  const std::int64_t left = body.readInt();
  const std::uint32_t life = body.readUnsignedInt();
  const std::uint32_t lifeMax = body.readUnsignedInt();
  const int level = body.readInt();
  const int award = body.readInt();
  const std::int64_t at = now();
  BossInfo& boss = *m_nowBoss;
  boss.cdTime = at + cd * 1000;
  // With 30 seconds to go, cdTime is 30000 ms ahead and the boss counts as not started; 0 or less
  // means it is already running.
  boss.state = cd > 0 ? BOSS_STATUS_UNSTART : BOSS_STATUS_START;
  boss.time = at + left * 1000;
  // Life is unsigned on the wire but int in the record, so 3000000000 is stored as 2147483647
  // instead of turning negative.
  boss.life = static_cast<int>(std::min<std::uint32_t>(life, INT32_MAX));
  boss.lifeMax = static_cast<int>(std::min<std::uint32_t>(lifeMax, INT32_MAX));
  boss.lv = level;
  boss.lastKillAward = award;
  return true;
}

bool WorldBossData::get_world_boss_data(platform::ByteArray& body) {
  if (!m_nowBoss) return false;
  fromStart(body);
  readGuid(body);
  body.readInt();
  const int life = body.readInt();
  body.readInt();
  // The table id and full life are read only to reach the family GUID. It must be checked before
  // life is stored, or a family guardian's life would overwrite the boss's.
  if (readGuid(body) != core::DataUtils::GUID_INVALID) return false;
  m_nowBoss->life = life;
  return true;
}

bool WorldBossData::get_defeat_record_list(platform::ByteArray& body) {
  fromStart(body);
  const std::size_t count = readCount(body, kRowBytes);
  std::vector<HurtRow> rows;
  rows.reserve(count);
  for (std::size_t i = 0; i < count; ++i) rows.push_back(readRow(body));
  // The rows are read even without a current boss; the result is then dropped.
  if (!m_nowBoss) return false;
  m_nowBoss->recordList = std::move(rows);
  return true;
}

bool WorldBossData::updateselfhurt(platform::ByteArray& body) {
  if (!m_nowBoss) return false;
  fromStart(body);
  m_nowBoss->selfHurt = readRow(body);
  return true;
}

bool WorldBossData::updatePlayerDeathTime(platform::ByteArray& body) {
  fromStart(body);
  // No clock value is added here: 15 seconds is kept as 15000, and the user of rebithTime has to
  // add the current time itself.
  m_rebithTime = std::int64_t{body.readInt()} * 1000;
  return true;
}

bool WorldBossData::reset_death_cd(platform::ByteArray& body) {
  fromStart(body);
  std::string guid = readGuid(body);
  const std::int64_t seconds = body.readInt();
  if (_data != nullptr && guid == _data->player()->playerId) return false;
  if (!m_nowBoss) return false;
  // Ten seconds becomes now plus 10500 ms, the extra half second included. Zero or less is queued
  // as 0, the value for a living player.
  m_nowBoss->fuhuoList.push_back({std::move(guid), seconds > 0 ? now() + 500 + seconds * 1000 : 0});
  return true;
}

bool WorldBossData::fight_world_boss(platform::ByteArray& body) {
  // The report is the world boss's only while its battle launcher waits; without a view (a
  // bare data session) it is the mission fight's.
  if (!core::View::hasInstance() || !core::View::getInstance().worldBossWar()->opened()) {
    return false;
  }
  auto report = std::make_shared<battle::WarData>();
  fromStart(body);
  report->parseWarData(body);
  // The report is swapped in only after parsing, and as a new object, so holders of the previous
  // one keep it unchanged.
  m_warData = std::move(report);
  m_warStatus = ACTION_SUCCESS;
  return true;
}

void WorldBossData::updateActivityStatus(const core::ValueList& values) {
  // Both values are needed; a shorter list leaves the switch and the town as they were.
  if (values.size() < 2) return;
  m_isOpen = values[0].asInt() == 1;
  m_bossScene = static_cast<int>(values[1].asInt());
}

}  // namespace timedevent

namespace core {

std::shared_ptr<timedevent::WorldBossData> Data::worldBoss() {
  return createObject<timedevent::WorldBossData>();
}

}  // namespace core
