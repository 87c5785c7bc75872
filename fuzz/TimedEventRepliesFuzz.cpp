#include <array>
#include <climits>
#include <vector>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ConfigInput.h"
#include "ReplyReaders.h"
#include "core/protocols/Protocol.h"
#include "timedevent/BossInfo.h"
#include "timedevent/MengYanData.h"
#include "timedevent/MengYanType.h"
#include "timedevent/Mod_Boss.h"
#include "timedevent/WorldBossData.h"

namespace {

using timedevent::WorldBossData;

// The nightmare model after a reader: five monsters always, at most ten ranking rows and
// none without a player.
void checkTower(const timedevent::MengYanData& model) {
  if (model.currMonstersList.size() != timedevent::MengYanData::MAX_MONSTER_COUNT) std::abort();
  if (model.rankingList.size() > 10) std::abort();
  for (const auto& row : model.rankingList) {
    if (row.guid == timedevent::MengYanData::NO_PLAYER) std::abort();
  }
}

// The body as the game configuration, its `Bonebonuses` and `Bonemonsters` through the tower's
// lookups: a row is kept, so a second lookup gives the same one.
void towerConfig(const std::uint8_t* bytes, std::size_t size) {
  if (!useAsGameConfig(bytes, size)) return;
  using timedevent::MengYanType;
  MengYanType::init();
  std::vector<int> ids{0, 1, 2, 3, -1, INT_MAX, INT_MIN};
  for (const char* section : {"Bonebonuses", "Bonemonsters"}) {
    for (const pugi::xml_node row : launcher::Config::section(section).children()) {
      ids.push_back(row.attribute("id").as_int());
    }
  }
  for (const int id : ids) {
    const auto& bonus = MengYanType::getBoneBonu(id);
    if (&MengYanType::getBoneBonu(id) != &bonus) std::abort();
    const auto& monster = MengYanType::getBoneMonster(id);
    if (&MengYanType::getBoneMonster(id) != &monster) std::abort();
  }
}

// The boss current while the readers run: a ranking never holds more rows than the body.
void checkBoss(const timedevent::BossInfo& boss, std::size_t bodySize) {
  if (boss.recordList.size() > bodySize / 44) std::abort();
  if (boss.fuhuoList.size() > 1) std::abort();
}

}  // namespace

// The timed events' replies, picked by the first byte: the world boss's raw readers of 903,
// 118, 901, 919, 904 and 2021 with a boss current and its decoded event switch 925; the
// nightmare tower's raw readers of 992, 997 and 998; and the tower's configuration.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const auto boss = [](bool (WorldBossData::*reader)(platform::ByteArray&)) -> ReplyReader {
    return [reader](core::Data& data, platform::ByteArray& body) {
      const auto model = data.worldBoss();
      const auto current = std::make_shared<timedevent::BossInfo>("", 0, 1, "0", "", 1, "-1");
      model->nowBoss(current);
      try {
        ((*model).*reader)(body);
      } catch (const platform::EndOfDataError&) {
      }
      checkBoss(*current, body.length());
    };
  };
  const auto tower = [](bool (timedevent::MengYanData::*reader)(platform::ByteArray&)) -> ReplyReader {
    return [reader](core::Data& data, platform::ByteArray& body) {
      const auto model = data.mengYan();
      try {
        ((*model).*reader)(body);
      } catch (const platform::EndOfDataError&) {
      }
      checkTower(*model);
    };
  };
  static const std::array<ReplyReader, 11> kReaders{
      boss(&WorldBossData::get_world_boss_cd_time),
      boss(&WorldBossData::get_world_boss_data),
      boss(&WorldBossData::get_defeat_record_list),
      boss(&WorldBossData::updateselfhurt),
      boss(&WorldBossData::updatePlayerDeathTime),
      boss(&WorldBossData::reset_death_cd),
      [](core::Data& data, platform::ByteArray& body) {
        const auto values =
            core::Protocol::analyze(body, timedevent::Mod_Boss::ACTIVITY_SWITCH.response);
        data.worldBoss()->updateActivityStatus(values);
      },
      tower(&timedevent::MengYanData::updateMonsterList),
      tower(&timedevent::MengYanData::updateRankingList),
      tower(&timedevent::MengYanData::updateIsOpen),
      [](core::Data&, platform::ByteArray& body) {
        const std::vector<std::uint8_t> bytes = body.bytes();
        towerConfig(bytes.data(), bytes.size());
      },
  };
  return readReply(kReaders, bytes, size);
}
