/*
 * Turns the nightmare tower's server replies into the model that the windows read. Each reader
 * sets the body to little endian, rewinds it and takes the fields in the order they were sent, so
 * the order of the read calls is the format itself. Two setters also steer the flow: the layer
 * setter keeps the layer before it for the scroll after a fight, and the pick setter hands the
 * outcome on to the tower window.
 */
#include "timedevent/MengYanData.h"

#include <array>

#include "character/PlayerData.h"
#include "character/RoleType.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "platform/core/Loop.h"
#include "timedevent/MengYanView.h"

namespace timedevent {

namespace {

constexpr int kRankRows = 10;

void fromStart(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
}

}  // namespace

// Whole seconds of the loop's timer, so 12999 gives 12. Without a Data owner the clock stands at
// 0.
std::int64_t MengYanData::nowSec() const {
  return _data != nullptr ? _data->loop().getTimer() / 1000 : 0;
}

// Going from 1 to 2 leaves oldLayer at 1. Writing 2 again makes both 2, so a reader must compare
// the two layers as well as test the flag.
void MengYanData::setCurrLayer(int layer) {
  oldLayer = m_currLayer;
  bLayerChanged = true;
  m_currLayer = layer;
}

void MengYanData::setIsTrue(bool value) {
  m_isTrue = value;
  // Without a View instance only the value is kept.
  if (!core::View::hasInstance()) return;
  const auto window = core::View::getInstance().mengYan();
  if (value) {
    window->onSelectedRight();
  } else {
    window->onSelectedWrong();
  }
}

bool MengYanData::updateMonsterList(platform::ByteArray& body) {
  fromStart(body);
  body.readInt();  // the layer
  body.readInt();  // the count, which is always taken as five
  std::array<int, MAX_MONSTER_COUNT> ids{};
  for (int& id : ids) id = body.readByte();
  const std::uint32_t left = body.readUnsignedInt();
  currMonstersList.clear();
  for (int pos = 0; pos < MAX_MONSTER_COUNT; ++pos) currMonstersList.push_back({ids[pos], pos});
  // With 90 seconds left at clock 200 the end becomes 290.
  endTimeSec = nowSec() + left;
  return true;
}

bool MengYanData::updateRankingList(platform::ByteArray& body) {
  fromStart(body);
  readGuid(body);
  body.readInt();  // the layer
  const int rank = body.readInt();
  const std::string own = _data != nullptr ? _data->player()->playerId : std::string();
  std::vector<MengYanRankRow> rows;
  for (int i = 0; i < kRankRows; ++i) {
    MengYanRankRow row;
    row.rank = body.readInt();
    row.guid = readGuid(body);
    row.name = body.readUTFBytes(core::DataUtils::SIZE32);
    row.level = body.readInt();
    row.modelId = body.readInt();
    row.attack = body.readInt();
    row.defend = body.readInt();
    row.hp = body.readInt();
    // An empty row is skipped only after all its fields were read, because the next row starts
    // right behind them.
    if (row.guid == NO_PLAYER) continue;
    // While the own id is unknown no row is marked as the player's.
    row.isself = !own.empty() && row.guid == own;
    row.sex = character::RoleType::getRoleGender(row.modelId) == "Nan" ? 1 : 2;
    row.profession = character::RoleType::getJobName(row.modelId);
    rows.push_back(std::move(row));
  }
  myRank = rank;
  rankingList = std::move(rows);
  return true;
}

bool MengYanData::updateIsOpen(platform::ByteArray& body) {
  fromStart(body);
  isOpen = body.readBoolean();
  return true;
}

bool MengYanData::parseWar(platform::ByteArray& body) {
  fromStart(body);
  // Parsed into a fresh object, so whoever still holds the earlier report keeps it unchanged.
  auto report = std::make_shared<battle::WarData>();
  report->parseTower(body);
  m_warData = std::move(report);
  return true;
}

}  // namespace timedevent

namespace core {

std::shared_ptr<timedevent::MengYanData> Data::mengYan() {
  return createObject<timedevent::MengYanData>();
}

}  // namespace core
