#pragma once

#include <array>
#include <deque>
#include <string>

#include "character/Mod_Home.h"
#include "core/mvc/connection/ReplyReader.h"
#include "core/mvc/registry/SubData.h"
#include "home/FarmInfo.h"
#include "platform/core/declarations.h"

namespace home {

// The farm model: the own farm and the friend's farm last pushed, as the server sends them,
// and the farm's messages as display lines ("time|message" HTML), newest first. Each push is
// read whole before anything changes: a body that ends early changes nothing.
class FarmData : public core::SubData {
 public:
  static constexpr int FIELD_LOCK = 0;
  static constexpr int FIELD_CAN_UNLOCK = 1;
  static constexpr int FIELD_CAN_PLAN = 2;
  static constexpr int FIELD_HAD_PLAN = 3;
  static constexpr int FIELD_HAD_MATURE = 4;
  static constexpr int CROP_TYPE_JIN = 0;
  static constexpr int CROP_TYPE_MU = 1;
  static constexpr int CROP_TYPE_SHUI = 2;
  static constexpr int CROP_TYPE_HUO = 3;
  static constexpr int CROP_TYPE_TU = 4;
  static constexpr int MAX_FIELD_NUM = 12;
  static constexpr int CAVE_EVENT_TYPE_STEAL = 0;
  static constexpr int CAVE_EVENT_TYPE_WATER = 1;
  static constexpr int CAVE_EVENT_TYPE_GAIN = 2;
  static constexpr int CAVE_EVENT_TYPE_FARMDEFENCE = 3;
  static constexpr std::array<int, 1> SEED_ID_LIST = {0};
  // The newest lines kept.
  static constexpr std::size_t MSG_LIMIT = 100;
  // Research technology whose effect adds to earth crops.
  static constexpr int TECH_FARM_LZ_PUBLIC_PRODUCE = 1;

  static inline const std::array<std::string, 5> CropIcon = {
      "plant_jin.png", "plant_mu.png", "plant_shui.png", "plant_huo.png", "plant_tu.png"};
  static constexpr const char* CropIconSmallSuffix = "_s";
  static constexpr const char* CropIconSeedSuffix = "_seed";
  // The picture name of a crop kind with the suffix before its first "."; empty outside 0..4.
  static std::string cropIcon(int type, const std::string& suffix = "");

  // Push 560: owner, index (-1 the whole farm), then the field records. An index outside
  // -1..11 is ignored.
  void updateFarmInfo(platform::ByteArray& body);
  // Push 651: mode (0 replaces the list), count, then the messages.
  void updateMsg(platform::ByteArray& body);
  // The home table's farm and message pushes.
  static void bindHomeReplies(core::Data& data) {
    core::bindReader(data, character::Mod_Home::GET_FARM_INFO, &FarmData::updateFarmInfo);
    core::bindReader(data, character::Mod_Home::MSG_UPDATE, &FarmData::updateMsg);
  }

  const FarmInfoPtr& myFarmInfo();
  const FarmInfoPtr& friendFarmInfo();
  const FarmInfoPtr& nullFarm();
  // The farm of the last push; null before the first.
  const FarmInfoPtr& currFarmInfo() const { return m_currFarmInfo; }
  bool isMine() const { return m_currFarmInfo && m_currFarmInfo->isMine; }
  const std::deque<std::string>& msgList() const { return m_msgList; }

  // The technology addition of an earth crop; 0 for every other kind.
  int getTechEffectYield(int cropId);
  int getBaseYield(int cropId) const;
  int getYieldOnEffect(int cropId);

 private:
  struct FieldRecord {
    std::int32_t state;
    std::int32_t crop;
    std::int32_t exception;
    std::int32_t yield;
    std::int32_t yieldWill;
    std::uint32_t leftTime;
    std::int32_t canSteal;
  };
  struct MsgRecord {
    std::int32_t type;
    std::string actor;
    std::string actorName;
    std::uint32_t time;
    std::array<std::pair<std::int32_t, std::int32_t>, 2> entries;
  };
  static FieldRecord readField(platform::ByteArray& body);
  static void formatFarmData(FieldInfo& field, const FieldRecord& record);
  void chackCanSteal();
  std::string structureMsg(const MsgRecord& msg) const;
  std::string ownGuid() const;
  const platform::Loop* clock() const;

  FarmInfoPtr m_myFarmInfo;
  FarmInfoPtr m_friendFarmInfo;
  FarmInfoPtr m_nullFarm;
  FarmInfoPtr m_currFarmInfo;
  std::deque<std::string> m_msgList;
};

}  // namespace home
