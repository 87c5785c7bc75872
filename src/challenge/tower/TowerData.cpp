/*
 * Decodes the server's tower messages into the model that the windows read. An update names its
 * fields by flag bits; they are read into copies in bit order, then stored together and marked as
 * changed. A reader takes the marked values and calls reset. Battle reports go a separate way,
 * into the one WarData made with the model, and set no mark.
 */
#include "challenge/tower/TowerData.h"

#include "battle/WarData.h"
#include "battle/WarLang.h"
#include "challenge/tower/TowerDataEnum.h"
#include "challenge/tower/TowerLang.h"
#include "core/mvc/connection/Data.h"
#include "core/utils/Lang.h"
#include "items/SpecialItemEnum.h"
#include "launcher/URI.h"
#include "mission/MissionData.h"
#include "platform/core/ByteArray.h"
#include "platform/core/LogOutput.h"

namespace challenge::tower {

namespace {

using Bit = TowerDataEnum;

}  // namespace

// Made once and never replaced here, so a pointer taken from warData() sees later reports too.
TowerData::TowerData() : m_warData(std::make_shared<battle::WarData>()) {}
TowerData::~TowerData() = default;

void TowerData::updateTowerInfo(platform::ByteArray& body) {
  body.setPosition(0);
  const std::int32_t flags = body.readInt();
  // Flags of 66, for example, have bits 1 and 6 set: a layer follows, then an award.
  const auto has = [flags](int bit) { return (flags & (1 << bit)) != 0; };
  // Read into copies; the model changes only once the whole body has been read.
  bool isStop = m_isStop;
  int currentLayer = m_currentLayer;
  int maxLayer = m_maxLayer;
  int packEmptyNum = m_packEmptyNum;
  std::int32_t cdTime = m_cdTime;
  bool isSpeed = m_isSpeed;
  std::string reward = m_reward;
  std::map<int, Reward> rewardList = m_rewardList;
  int leftTimes = m_leftTimes;
  bool isFinish = m_isFinish;
  int attackStrength = m_attackStrength;
  int leftBuyTimes = m_leftBuyTimes;

  // The reads must stay in bit order, since the body holds the present groups back to back and one
  // misplaced read shifts all that follow.
  if (has(Bit::PATA_UPDATE_STOP)) isStop = body.readInt() == 1;
  if (has(Bit::PATA_UPDATE_LAYER)) currentLayer = body.readInt();
  if (has(Bit::PATA_UPDATE_MAXLAYER)) maxLayer = body.readInt();
  if (has(Bit::PATA_UPDATE_FREECELL)) packEmptyNum = body.readInt();
  if (has(Bit::PATA_UPDATE_COOLDOWN)) cdTime = static_cast<std::int32_t>(body.readUnsignedInt());
  if (has(Bit::PATA_UPDATE_SPEEDUP)) isSpeed = body.readInt() == 1;
  if (has(Bit::PATA_UPDATE_AWARD)) {
    const std::int32_t exp = body.readInt();
    const std::int8_t count = body.readByte();
    if (count < 0) {
      platform::LogOutput::write("warn", "reply 408 names ", static_cast<int>(count),
                                 " award items: ignored");
      // Leaves before the copies are stored, so groups already read from this body are dropped
      // too.
      return;
    }
    // An item is two 4-byte integers, so 3 items need 24 bytes. A shorter body throws here, before
    // any item is read and with the members untouched.
    if (static_cast<std::size_t>(count) * 8 > body.bytesAvailable()) {
      throw platform::EndOfDataError();
    }
    // The layer group comes before the award, so this uses the layer from the same update if there
    // is one: layer 5 gives a text for layer 6.
    const std::string prefix = core::Lang::sprintf(TowerLang::LayerRewardGet(),
                                                   std::to_string(std::int64_t{currentLayer} + 1));
    Reward& expEntry = rewardList[items::SpecialItemEnum::GIFT_PACK_OTHER_GIFT_HUMAN_EXP];
    expEntry.itemName = mission::MissionData::getFallItemDesc("#FFFFFF", std::to_string(exp));
    expEntry.icon = launcher::URI::specialIconUrl() +
                    std::to_string(items::SpecialItemEnum::GIFT_PACK_OTHER_GIFT_HUMAN_EXP) + ".png";
    // The amount is already part of the name, and a count of 0 makes a record row show the name
    // alone.
    expEntry.itemNum = 0;
    std::string lines;
    for (int i = 0; i < count; ++i) {
      const std::int32_t id = body.readInt();
      const std::int32_t num = body.readInt();
      const auto named = mission::MissionData::boxItem(id, num);
      Reward& entry = rewardList[id];
      entry.itemName = named.itemName;
      entry.icon = named.icon;
      // Adds to the total kept from earlier awards, while the line below shows this award's
      // number: 2 and then 3 of an item total 5, and the second line says 3.
      entry.itemNum += num;
      lines += "<br/>" + prefix + named.itemName + "×" + std::to_string(num);
    }
    reward = prefix + std::to_string(exp) + battle::WarLang::EXP() + lines;
  }
  if (has(Bit::PATA_UPDATE_REMAINCOUNT)) leftTimes = body.readInt();
  // Here 0 means true, whereas the stop and speed groups use 1.
  if (has(Bit::PATA_UPDATE_FINISH)) isFinish = body.readInt() == 0;
  if (has(Bit::PATA_UPDATE_FIGHTPOINT)) attackStrength = body.readInt();
  if (has(Bit::PATA_VIP_CAN_BUY_TIMES)) leftBuyTimes = body.readInt();

  // Nothing above has changed a member, so an exception while reading leaves the old state whole.
  m_isStop = isStop;
  m_currentLayer = currentLayer;
  m_maxLayer = maxLayer;
  m_packEmptyNum = packEmptyNum;
  m_cdTime = cdTime;
  m_isSpeed = isSpeed;
  m_reward = std::move(reward);
  m_rewardList = std::move(rewardList);
  m_leftTimes = leftTimes;
  m_isFinish = isFinish;
  m_attackStrength = attackStrength;
  m_leftBuyTimes = leftBuyTimes;
  // Marks are only ever added here, so one from an earlier update survives a later one without
  // that group until reset. The free-cell and speed-up groups set no mark.
  m_isStopChanged = m_isStopChanged || has(Bit::PATA_UPDATE_STOP);
  m_isCurrentLayerChanged = m_isCurrentLayerChanged || has(Bit::PATA_UPDATE_LAYER);
  m_isMaxLayerChanged = m_isMaxLayerChanged || has(Bit::PATA_UPDATE_MAXLAYER);
  m_isCdTimeChanged = m_isCdTimeChanged || has(Bit::PATA_UPDATE_COOLDOWN);
  m_isRewardChanged = m_isRewardChanged || has(Bit::PATA_UPDATE_AWARD);
  m_isLeftTimesChanged = m_isLeftTimesChanged || has(Bit::PATA_UPDATE_REMAINCOUNT);
  m_isFinishChanged = m_isFinishChanged || has(Bit::PATA_UPDATE_FINISH);
  m_isAttackStrengthChanged = m_isAttackStrengthChanged || has(Bit::PATA_UPDATE_FIGHTPOINT);
  m_isLeftBuyTimesChanged = m_isLeftBuyTimesChanged || has(Bit::PATA_VIP_CAN_BUY_TIMES);
}

void TowerData::parseWar(platform::ByteArray& body) {
  body.setPosition(0);
  m_warData->parseTower(body);
}

// Only the marks go; the values and the reward totals stay and keep growing with later awards.
void TowerData::reset() {
  m_isStopChanged = false;
  m_isAttackStrengthChanged = false;
  m_isCdTimeChanged = false;
  m_isCurrentLayerChanged = false;
  m_isMaxLayerChanged = false;
  m_isLeftTimesChanged = false;
  m_isRewardChanged = false;
  m_isFinishChanged = false;
  m_isLeftBuyTimesChanged = false;
}

}  // namespace challenge::tower

namespace core {

// Mod_Tower binds its reply handlers to the object returned here.
std::shared_ptr<challenge::tower::TowerData> Data::tower() {
  return createObject<challenge::tower::TowerData>();
}

}  // namespace core
