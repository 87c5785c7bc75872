#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ReplyReaders.h"
#include "core/protocols/Protocol.h"
#include "timedevent/BossInfo.h"
#include "timedevent/Mod_Boss.h"
#include "timedevent/WorldBossData.h"

namespace {

using timedevent::WorldBossData;

// The boss current while the readers run: a ranking never holds more rows than the body.
void checkBoss(const timedevent::BossInfo& boss, std::size_t bodySize) {
  if (boss.recordList.size() > bodySize / 44) std::abort();
  if (boss.fuhuoList.size() > 1) std::abort();
}

}  // namespace

// The world boss's replies, picked by the first byte: the raw readers of 903, 118, 901, 919,
// 904 and 2021 with a boss current, and the decoded event switch 925.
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
  static const std::array<ReplyReader, 7> kReaders{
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
  };
  return readReply(kReaders, bytes, size);
}
