/*
 * Turns the raw bodies of the mission replies into the model that the mission screens read. A
 * reader rewinds the body, reads its values into locals or a fresh object and then assigns the
 * members, so an early end leaves the old state standing. Two flags, set when a create or enter
 * request goes out, decide whether replies 120 and 103 are taken here. The reward readers also
 * join ids from the server with the local mission, gift and item tables to get names and icon
 * URLs.
 */
#include "mission/MissionData.h"

#include <cstdlib>
#include <utility>

#include "battle/WarData.h"
#include "character/PlayerData.h"
#include "character/PlayerInfo.h"
#include "core/CustomObject.h"
#include "core/mvc/connection/Data.h"
#include "items/GiftType.h"
#include "items/ItemType.h"
#include "items/SpecialItemEnum.h"
#include "launcher/Log.h"
#include "launcher/URI.h"
#include "mission/MissionType.h"
#include "platform/core/ByteArray.h"

namespace mission {

namespace {

using platform::ByteArray;

// Bytes one entry takes on the wire: the int32 id, then status, grade and refreshes. The boss flag
// of an Entry is not sent, so it has no share here.
constexpr std::size_t kMissionEntrySize = 4 + 1 + 1 + 1;
constexpr std::size_t kBoxEntrySize = 4 + 4;

// Every reader starts at the body's start, little-endian, also when another record's reader
// went over the same body first.
ByteArray& fromStart(ByteArray& body) {
  body.setPosition(0);
  body.setEndian(platform::Endian::Little);
  return body;
}

// A count of entries of that size; more than the bytes left hold ends the body.
std::size_t entries(int count, const ByteArray& body, std::size_t size) {
  // A negative or zero count reads as an empty list. This test comes before the cast to an
  // unsigned size, and dividing avoids a product that could overflow: with 20 bytes left and
  // entries of 7, 20 / 7 is 2, so a count of 3 throws before the first entry is read.
  if (count <= 0) return 0;
  if (static_cast<std::size_t>(count) > body.bytesAvailable() / size) {
    throw platform::EndOfDataError();
  }
  return static_cast<std::size_t>(count);
}

}  // namespace

MissionData::BoxItem MissionData::boxItem(int id, int count) {
  if (id > MissionData::SOURCE_ID_OFFSET) {
    const core::CustomObject::Record& item = items::ItemType::getItemInfoById(id);
    return {launcher::URI::goodsIconUrl() + items::ItemType::field(item, "icon") + ".jpg",
            MissionData::getFallItemDesc("#" + items::ItemType::field(item, "color"),
                                         items::ItemType::field(item, "name")),
            count};
  }
  return {launcher::URI::specialIconUrl() + std::to_string(id) + ".png",
          MissionData::getFallItemDesc("#FFFFFF", items::SpecialItemEnum::getLabel(id)), count};
}

void MissionData::setMissionList(ByteArray& body) {
  fromStart(body);
  const std::size_t count = entries(body.readInt(), body, kMissionEntrySize);
  std::vector<Entry> list;
  for (std::size_t i = 0; i < count; ++i) {
    const int id = body.readInt();
    const int status = body.readByte();
    const int grade = body.readByte();
    const int refreshes = body.readUnsignedByte();
    if (list.size() < MAX_MISSIONS) list.push_back({id, status, grade, 0, refreshes});
  }
  m_missionList = std::move(list);
}

bool MissionData::createMission(ByteArray& body) {
  fromStart(body);
  const int created = body.readInt();
  const int id = body.readInt();
  // Both values are read before this check, so a short body throws even for another request's
  // reply. False tells the caller that this 120 was not the mission's.
  if (!m_createOutstanding) return false;
  m_createOutstanding = false;
  result = created;
  serverMissionId = id;
  isSelfInMission = created == Mod_Mission::SUCCESS;
  return true;
}

void MissionData::enterMission(ByteArray& body) {
  if (!m_enterOutstanding) return;
  fromStart(body);
  const int entered = body.readByte();
  const int id = body.readInt();
  const int passed = body.readByte();
  const double x = body.readFloat();
  const double y = body.readFloat();
  // The GUID is not kept, but reading it lets a cut-off body throw while the flag is still set and
  // the model untouched.
  readGuid(body);
  m_enterOutstanding = false;
  // This reply reports success as 0; mapping it to SUCCESS lets callers test result the same way
  // after a create and after an enter.
  result = entered == 0 ? Mod_Mission::SUCCESS : entered;
  serverMissionId = id;
  isPass = passed;
  if (_data == nullptr) return;
  const auto player = _data->player()->avatarInfo;
  player->setX(x);
  player->setY(y);
}

void MissionData::fightMonster(ByteArray& body) {
  fromStart(body);
  auto war = std::make_shared<battle::WarData>();
  try {
    war->parseWarData(body);
  } catch (const platform::EndOfDataError&) {
    // A report that cannot be read leaves the last one, and its listeners still hear it: the
    // battle that waits on it ends lost at once, rather than when its wait runs out.
    launcher::Log::error(0, "battle report ended early at byte ", body.position(), " of ",
                         body.length());
    return;
  }
  // Replaced after a full parse; whoever still holds the earlier report's pointer keeps that
  // report unchanged.
  m_warData = std::move(war);
  m_warStatus = Mod_Mission::SUCCESS;
}

void MissionData::updateBoxReward(ByteArray& body) {
  fromStart(body);
  const int passed = body.readInt();
  const int score = body.readInt();
  const int level = body.readInt();
  const int box = body.readInt();
  isPass = passed;
  giftId = box;
  const int prestige =
      std::atoi(core::CustomObject::field(MissionType::getMission(missionId), "prestige").c_str());
  core::CustomObject::Record gift = items::GiftType::getGift(box);
  gift["url"] = launcher::URI::boxIconUrl() + core::CustomObject::field(gift, "icon") + ".jpg";
  gift["reward"] = "可能会获得奖励";
  awardList.push_back(gift);
  // The passed flag blanks the prestige: with 50 in the mission table, a first pass (0) shows 50
  // and a repeat (non-zero) shows 0.
  reward = {passed != 0 ? 0 : prestige, score, level, MissionType::getScoreDesc(score), awardList};
}

void MissionData::showResult(ByteArray& body) {
  fromStart(body);
  body.readInt();  // the box id, which the entries do not need
  const std::size_t count = entries(body.readByte(), body, kBoxEntrySize);
  std::vector<BoxItem> items;
  for (std::size_t i = 0; i < count; ++i) {
    const int id = body.readInt();
    const int number = body.readInt();
    items.push_back(boxItem(id, number));
  }
  boxResult = std::move(items);
}

std::string MissionData::getFallItemDesc(const std::string& color, const std::string& name) {
  return "<font size='18' color='" + color + "'>" + name + "</font>";
}

void MissionData::bindPlayerReplies(core::Data& data) {
  const auto player = data.player();
  const auto mission = data.mission();
  // The predicate asks for the flag when it is called, not now, so it follows requests sent after
  // this binding.
  player->claimTownEntry([mission] { return mission->enterOutstanding(); });
  data.registerDataCallback(Mod_Mission::Leave_Mission,
                            [player, mission](const core::Reply& reply) {
                              player->updatePlayerDataForTown(reply.body);
                              mission->leaveMission();
                            });
}

}  // namespace mission

namespace core {

std::shared_ptr<mission::MissionData> Data::mission() {
  return createObject<mission::MissionData>();
}

}  // namespace core
