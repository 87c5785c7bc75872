/*
 * Decodes the farm and message pushes into the state that the farm views read. A farm push is read
 * in full, then written to the player's own farm or to the one shared friend farm, which becomes
 * the current farm; after that the unlockable field and the friend's steal mark are worked out
 * again. Messages become finished HTML lines in a capped list, newest first. Both pushes check the
 * remaining length before they change anything.
 */
#include "home/FarmData.h"

#include <cstdio>
#include <vector>

#include "character/PlayerData.h"
#include "chat/friend/FriendData.h"
#include "core/mvc/connection/Data.h"
#include "core/protocols/DataUtils.h"
#include "home/FarmType.h"
#include "home/MsgWinViewLang.h"
#include "platform/core/ByteArray.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/Utf8.h"
#include "progress/QiShuData.h"

namespace home {

namespace {

constexpr int kWholeFarm = -1;
// Seven values of four bytes, as readField takes them; a value added there must be added here too,
// or the length check in updateFarmInfo lets short bodies through.
constexpr std::size_t kFieldSize = 28;
// The terms follow the order in which updateMsg reads a record: type, actor, name, time, entries.
constexpr std::size_t kMsgSize = 4 + 20 + core::DataUtils::SIZE32 + 4 + 16;
constexpr int kNoEntry = -1;
constexpr const char* kActorColor = "<font color='#E4E6B7'>";
constexpr const char* kEntryColor = "<font color='#5AB86A'>";

// The event part of a message kind: its text and whether its entries are shown.
struct EventKind {
  std::string (*text)();
  bool showsEntries;
};
// Indexed by the message type from the push, so the order is part of the protocol: 0 is Steal and
// 3 is Help.
const std::array<EventKind, 4> kEventKinds = {{{&MsgWinViewLang::Steal, true},
                                               {&MsgWinViewLang::Water, false},
                                               {&MsgWinViewLang::Gain, true},
                                               {&MsgWinViewLang::Help, true}}};

// The byte order has to be set before the first number is read; going back to 0 lets a body that
// was already read be decoded from its beginning.
void start(platform::ByteArray& body) {
  body.setEndian(platform::Endian::Little);
  body.setPosition(0);
}

// The text without its last UTF-8 character.
std::string dropLastCharacter(const std::string& text) {
  // Cut by code point and not by byte, since removing one byte of a multi-byte character would
  // leave broken UTF-8. Empty text stays empty.
  std::u32string wide = platform::toUtf32(text);
  if (!wide.empty()) wide.pop_back();
  return platform::toUtf8(wide);
}

}  // namespace

// Puts the suffix before the first dot: "a.png" with "_s" becomes "a_s.png". A type outside the
// table gives an empty string. Each name in the table needs a dot, because insert throws when find
// returns npos.
std::string FarmData::cropIcon(int type, const std::string& suffix) {
  if (type < 0 || type >= static_cast<int>(CropIcon.size())) return {};
  std::string name = CropIcon[static_cast<std::size_t>(type)];
  return name.insert(name.find('.'), suffix);
}

const platform::Loop* FarmData::clock() const {
  return _data == nullptr ? nullptr : &_data->loop();
}

const FarmInfoPtr& FarmData::myFarmInfo() {
  if (!m_myFarmInfo) m_myFarmInfo = std::make_shared<FarmInfo>(true, "我", clock());
  return m_myFarmInfo;
}

// One object serves whichever friend is visited, so a push for another friend overwrites it and
// holders of the pointer see the new farm.
const FarmInfoPtr& FarmData::friendFarmInfo() {
  if (!m_friendFarmInfo) m_friendFarmInfo = std::make_shared<FarmInfo>(false, "", clock());
  return m_friendFarmInfo;
}

const FarmInfoPtr& FarmData::nullFarm() {
  if (!m_nullFarm) m_nullFarm = std::make_shared<FarmInfo>(false, "", clock());
  return m_nullFarm;
}

std::string FarmData::ownGuid() const {
  return _data == nullptr ? std::string() : _data->player()->playerId;
}

// The reads must stay in this order, since each one moves the position on.
FarmData::FieldRecord FarmData::readField(platform::ByteArray& body) {
  FieldRecord record{};
  record.state = body.readInt();
  record.crop = body.readInt();
  record.exception = body.readInt();
  record.yield = body.readInt();
  record.yieldWill = body.readInt();
  record.leftTime = body.readUnsignedInt();
  record.canSteal = body.readInt();
  return record;
}

void FarmData::formatFarmData(FieldInfo& field, const FieldRecord& record) {
  // A state the farm does not know shows as locked.
  field.state =
      record.state >= FIELD_LOCK && record.state <= FIELD_HAD_MATURE ? record.state : FIELD_LOCK;
  field.setCropId(record.crop);
  field.exception = record.exception == 1;
  field.yield = record.yield;
  field.yieldWill = record.yieldWill;
  field.setLeftTime(record.leftTime);
  // A growing crop with no time left is already ripe, so state HAD_PLAN with leftTime 0 is stored
  // as HAD_MATURE.
  if (record.leftTime == 0 && field.state == FIELD_HAD_PLAN) field.state = FIELD_HAD_MATURE;
  field.canSteal = record.canSteal != 0;
  // The server's "unlockable" is the client's own to decide.
  if (field.state == FIELD_CAN_UNLOCK) field.state = FIELD_LOCK;
}

// Handles two forms of push: index -1 carries all fields, while 0 to MAX_FIELD_NUM - 1 carries
// that one field. Any other index, or a body too short for its records, leaves the farms
// untouched.
void FarmData::updateFarmInfo(platform::ByteArray& body) {
  start(body);
  const std::string owner = readGuid(body);
  const std::int32_t index = body.readInt();
  if (index < kWholeFarm || index >= MAX_FIELD_NUM) return;
  // The whole-farm form has one more number before its records; it is read only to step over it.
  if (index == kWholeFarm) body.readUnsignedInt();
  const std::size_t count = index == kWholeFarm ? MAX_FIELD_NUM : 1;
  if (body.bytesAvailable() < count * kFieldSize) return;
  std::vector<FieldRecord> records;
  for (std::size_t i = 0; i < count; ++i) records.push_back(readField(body));

  if (owner == ownGuid()) {
    m_currFarmInfo = myFarmInfo();
  } else {
    m_currFarmInfo = friendFarmInfo();
    if (_data != nullptr) {
      if (const auto entry = _data->friend_()->getFriendByGuid(owner)) {
        m_currFarmInfo->ownerName = entry->name;
      }
    }
  }
  m_currFarmInfo->ownerGuid = owner;
  // Record i belongs to field first + i, so a push for field 5 holds one record and writes field 5
  // alone.
  const int first = index == kWholeFarm ? 0 : index;
  for (std::size_t i = 0; i < records.size(); ++i) {
    formatFarmData(*m_currFarmInfo->getFieldById(first + static_cast<int>(i)), records[i]);
  }
  m_currFarmInfo->setUnLockAbleField();
  // Comes last because it asks the current farm, whose owner and fields must be up to date by now.
  chackCanSteal();
}

void FarmData::chackCanSteal() {
  if (_data == nullptr || !m_currFarmInfo) return;
  if (const auto entry = _data->friend_()->getFriendByGuid(m_currFarmInfo->ownerGuid)) {
    entry->canFarm = m_currFarmInfo->isCanSteal() ? 1 : 0;
  }
}

void FarmData::updateMsg(platform::ByteArray& body) {
  start(body);
  const std::int8_t mode = body.readByte();
  const std::int8_t count = body.readByte();
  if (count < 0 || body.bytesAvailable() < static_cast<std::size_t>(count) * kMsgSize) return;
  // Records are decoded into a separate list first, so m_msgList changes only after the whole push
  // has been read.
  std::vector<MsgRecord> messages(static_cast<std::size_t>(count));
  for (MsgRecord& msg : messages) {
    msg.type = body.readInt();
    msg.actor = readGuid(body);
    msg.actorName = body.readUTFBytes(core::DataUtils::SIZE32);
    msg.time = body.readUnsignedInt();
    for (auto& entry : msg.entries) {
      entry.first = body.readInt();
      entry.second = body.readInt();
    }
  }
  if (mode == 0) m_msgList.clear();
  // Pushing to the front reverses the order: A, B, C added to a list holding X give C, B, A, X.
  // The cut to MSG_LIMIT then drops entries from the far end.
  for (const MsgRecord& msg : messages) m_msgList.push_front(structureMsg(msg));
  if (m_msgList.size() > MSG_LIMIT) m_msgList.resize(MSG_LIMIT);
}

// The time is a number whose decimal digits are four for the year and two each for month, day and
// hour. Padding to ten digits keeps the cuts in place, and stoi strips the hour's leading zero:
// 1234567809 reads "1234-56-78 9".
std::string FarmData::structureMsg(const MsgRecord& msg) const {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%010u", msg.time);
  const std::string time(digits);
  const std::string timeText =
      time.substr(0, 4) + "-" + time.substr(4, 2) + "-" + time.substr(6, 2) + " " +
      std::to_string(std::stoi(time.substr(8, 2))) + MsgWinViewLang::LeftRight();
  const std::string actor = msg.actor == ownGuid()
                                ? MsgWinViewLang::You()
                                : kActorColor + platform::escapeHtml(msg.actorName) + "</font>";
  std::string event;
  // An unknown type leaves the event empty, so the line still shows time and actor.
  if (msg.type >= 0 && msg.type < static_cast<int>(kEventKinds.size())) {
    const EventKind& kind = kEventKinds[static_cast<std::size_t>(msg.type)];
    event = kind.text();
    if (kind.showsEntries) {
      std::string list;
      for (const auto& [type, num] : msg.entries) {
        if (type == kNoEntry) continue;
        list += std::to_string(num) + MsgWinViewLang::Ge() + FarmType::elementName(type) +
                MsgWinViewLang::LingZhu();
      }
      // Each entry ends with the same closing text, whose last character is unwanted after the
      // final entry. If every entry was skipped, the list is empty and stays so.
      event += kEntryColor + dropLastCharacter(list) + "</font>";
    }
  }
  return timeText + "|" + actor + " " + event;
}

// Only crops of type CROP_TYPE_TU gain from this technology; other crops, a missing registry or an
// unknown technology give 0, so callers can add the result unconditionally.
int FarmData::getTechEffectYield(int cropId) {
  if (FarmType::getCrop(cropId).type != CROP_TYPE_TU || _data == nullptr) return 0;
  const progress::TechInfo* tech =
      _data->createObject<progress::QiShuData>()->getTechById(TECH_FARM_LZ_PUBLIC_PRODUCE);
  return tech ? tech->effectValue() : 0;
}

int FarmData::getBaseYield(int cropId) const { return FarmType::getCrop(cropId).production; }

int FarmData::getYieldOnEffect(int cropId) {
  return getBaseYield(cropId) + getTechEffectYield(cropId);
}

}  // namespace home

namespace core {

std::shared_ptr<home::FarmData> Data::farm() { return createObject<home::FarmData>(); }

}  // namespace core
