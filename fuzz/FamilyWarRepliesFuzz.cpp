#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ReplyReaders.h"
#include "familywar/FamilyFuncListData.h"
#include "familywar/FamilyWarData.h"
#include "timedevent/WorldBossData.h"

namespace {

// The bracket's rounds hold no more pairs than the families of the push allow, and every
// known guardian is found through the arrival list.
void checkWar(const familywar::FamilyWarData& war, std::size_t bodySize) {
  const std::size_t families = bodySize / 60;
  const familywar::BracketRound* rounds[] = {&war.teamList16(), &war.teamList8(), &war.teamList4(),
                                             &war.teamList2(), &war.teamList1()};
  for (const auto* round : rounds) {
    if (round->size() > (families + 1) / 2) std::abort();
  }
  if (war.bossIds().size() != war.bossInfo().size()) std::abort();
}

}  // namespace

// The family war's raw readers, picked by the first byte: module 23's replies 120, 154, 118,
// 783, 148, 149, 151, 158, 160 and 176, the war status 786 of module 19, and the world boss's
// readers of 118 and 904 that share the war scene's pushes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using familywar::FamilyWarData;
  const auto war = [](bool (FamilyWarData::*reader)(platform::ByteArray&)) -> ReplyReader {
    return [reader](core::Data& data, platform::ByteArray& body) {
      const auto model = data.familyWar();
      try {
        ((*model).*reader)(body);
      } catch (const platform::EndOfDataError&) {
      }
      checkWar(*model, body.length());
    };
  };
  static const std::array<ReplyReader, 13> kReaders{
      war(&FamilyWarData::prepareEnterScene),
      war(&FamilyWarData::updateFamilyList),
      war(&FamilyWarData::updateBossInfo),
      war(&FamilyWarData::updateWarTime),
      war(&FamilyWarData::updateWarReward),
      war(&FamilyWarData::updateBettingInfo),
      war(&FamilyWarData::updateGuessInfo),
      war(&FamilyWarData::updateFamilyWarActState),
      war(&FamilyWarData::updateOperateResult),
      war(&FamilyWarData::updateBettingRecord),
      [](core::Data& data, platform::ByteArray& body) {
        data.createObject<familywar::FamilyFuncListData>()->updateFamilyWarStatus(body);
      },
      [](core::Data& data, platform::ByteArray& body) {
        data.worldBoss()->get_world_boss_data(body);
      },
      [](core::Data& data, platform::ByteArray& body) {
        data.worldBoss()->updatePlayerDeathTime(body);
      },
  };
  return readReply(kReaders, bytes, size);
}
