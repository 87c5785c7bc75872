/*
 * Decodes the server's binary messages into the own counters and a list of shared runner records.
 * updatePlayerList rebuilds that list, while addPlayer applies a single change to it; both use
 * readEntry for the wire layout and fill for the derived values. newPlayer and deleteUid then
 * carry a change on to the window that draws it.
 */
#include "escort/TakeBibleData.h"

#include <algorithm>
#include <cstdlib>

#include "character/PlayerData.h"
#include "core/CustomObject.h"
#include "core/mvc/connection/Data.h"
#include "escort/LevelDifferenceType.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"

namespace escort {

namespace {

constexpr std::size_t kNameSize = 32;
constexpr int kJoin = 0;
constexpr int kChange = 1;
constexpr int kLeave = 2;
constexpr int kVipForTopRole = 3;

int notNegative(int value) { return std::max(value, 0); }

}  // namespace

// The reads must keep the wire order. The name's fixed 32 bytes and eight ints of 4 bytes make 64
// of ENTRY_SIZE's 84, which leaves 20 for the GUID.
TakeBibleData::Entry TakeBibleData::readEntry(platform::ByteArray& body) {
  Entry entry;
  entry.uid = readGuid(body);
  entry.uname = body.readUTFBytes(kNameSize);
  entry.level = body.readInt();
  entry.roleId = body.readInt();
  entry.leftTime = body.readInt();
  entry.beRobCount = body.readInt();
  entry.robMoney = body.readInt();
  entry.robRep = body.readInt();
  entry.protectMoney = body.readInt();
  entry.protectRep = body.readInt();
  return entry;
}

int TakeBibleData::robPercent(int levelDifference) {
  return std::atoi(
      core::CustomObject::field(LevelDifferenceType::getLDData(levelDifference), "takebible")
          .c_str());
}

int TakeBibleData::scaled(int amount, int percent) {
  // The product is 64-bit so that a large reward can't overflow, and 50 is half the divisor: 5 at
  // 50 percent gives 250 + 50 = 300, so 3, and -5 gives -200, so -2.
  const std::int64_t hundredths = static_cast<std::int64_t>(amount) * percent + 50;
  // Floor division, so that halves round up for negative amounts too.
  std::int64_t whole = hundredths / 100;
  // C++ division cuts towards zero, so a negative remainder means the quotient is one too high: -7
  // at 10 percent gives -20, quotient 0, corrected to -1.
  if (hundredths % 100 < 0) --whole;
  return static_cast<int>(whole);
}

std::string TakeBibleData::ownId() const {
  return _data != nullptr ? _data->player()->playerId : std::string();
}

std::int64_t TakeBibleData::now() const { return _data != nullptr ? _data->loop().getTimer() : 0; }

// Leaves id and isMine to the caller. A change therefore refreshes the same object that the road
// already holds.
void TakeBibleData::fill(TakeBibleInfo& record, const Entry& entry) const {
  const int ownLevel = _data != nullptr ? static_cast<int>(_data->player()->roleInfo.level) : 0;
  // A level past any table row keeps its distance without overflowing.
  const int percent = robPercent(static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{ownLevel} - entry.level, -1000, 1000)));
  record.name = entry.uname;
  record.level = entry.level;
  record.role = entry.roleId;
  record.leftTime = entry.leftTime;
  // Widened before the multiplication; 30 s left at clock 5000 ends at 35000.
  record.endTime = static_cast<std::int64_t>(entry.leftTime) * 1000 + now();
  record.beRobTimes = entry.beRobCount;
  record.totalCanRobTimes = TakeBibleInfo::TOTAL_CAN_ROB_TIMES;
  record.money = scaled(entry.robMoney, percent);
  record.rep = scaled(entry.robRep, percent);
  record.protectMoney = entry.protectMoney;
  record.protectRep = entry.protectRep;
}

void TakeBibleData::updatePlayerList(platform::ByteArray& body) {
  const std::string guid = readGuid(body);
  const int defaultRoleId = body.readInt();
  const int husongTimes = body.readInt();
  const int robTimes = body.readInt();
  const int cd = body.readInt();
  const std::size_t count = readCount(body, ENTRY_SIZE);
  std::vector<Entry> entries;
  entries.reserve(count);
  for (std::size_t i = 0; i < count; ++i) entries.push_back(readEntry(body));

  const std::string own = ownId();
  m_currentRole = defaultRoleId;
  canTakeBibleTimes = notNegative(husongTimes);
  canRobTimes = notNegative(robTimes);
  // An own negative value is raised to 0 so that it can't be mistaken for the -1 mark, on which
  // onPush leaves the displayed counters alone.
  cdTime = guid == own ? notNegative(cd) : -1;
  // New records replace the old ones, so a pointer taken before this snapshot no longer follows
  // the model.
  m_list.clear();
  for (const Entry& entry : entries) {
    auto record = std::make_shared<TakeBibleInfo>();
    record->id = entry.uid;
    record->isMine = entry.uid == own;
    fill(*record, entry);
    m_list.push_back(std::move(record));
  }
}

void TakeBibleData::updateProtectedRole(const core::ValueList& values) {
  // An empty reply keeps the current role.
  if (!values.empty()) m_currentRole = static_cast<int>(values.front().asInt());
}

// subject decides whose cooldown this is and who leaves; entry.uid decides which record is made or
// refreshed. A leave must carry a full entry too, because the body is read before the kind is
// looked at.
void TakeBibleData::addPlayer(platform::ByteArray& body) {
  const std::string subject = readGuid(body);
  const int kind = body.readInt();
  const int cd = body.readInt();
  const int tempCurrentRole = body.readInt();
  const int tempCanTakeBibleTimes = body.readInt();
  const int tempCanRobTimes = body.readInt();
  const Entry entry = readEntry(body);

  const std::string own = ownId();
  const bool ownSubject = subject == own;
  cdTime = ownSubject ? notNegative(cd) : -1;
  // A negative count reads as none left, as in the snapshot.
  const auto takeCounters = [&] {
    m_currentRole = tempCurrentRole;
    leftTakeBibleTime = entry.leftTime;
    canTakeBibleTimes = notNegative(tempCanTakeBibleTimes);
    canRobTimes = notNegative(tempCanRobTimes);
  };

  TakeBibleInfoPtr record;
  switch (kind) {
    case kChange:
      record = getTakeBibleInfoById(entry.uid);
      // Done before the null test below, so a change for an unlisted runner can still update the
      // counters.
      if (ownSubject) takeCounters();
      newPlayer.reset();
      if (!record) return;
      break;
    case kJoin: {
      record = std::make_shared<TakeBibleInfo>();
      record->id = entry.uid;
      record->isMine = entry.uid == own;
      // A join for a listed runner replaces its record where it stands.
      const auto listed = std::find_if(m_list.begin(), m_list.end(),
                                       [&](const TakeBibleInfoPtr& r) { return r->id == entry.uid; });
      if (listed != m_list.end()) {
        *listed = record;
      } else {
        m_list.push_back(record);
      }
      newPlayer = record;
      break;
    }
    case kLeave:
      // The record stays in m_list, because onPush has to find it by this GUID to clear the
      // figure.
      deleteUid = subject;
      newPlayer.reset();
      if (ownSubject) {
        const std::int64_t vip = _data != nullptr ? _data->player()->vipLevel : 0;
        // The next escort starts from role 5 at VIP level 3 or higher, otherwise from role 1.
        m_currentRole = vip >= kVipForTopRole ? TopRoleId : 1;
      }
      return;
    default:
      return;
  }
  fill(*record, entry);
  if (record->isMine) takeCounters();
}

TakeBibleInfoPtr TakeBibleData::getTakeBibleInfoById(const std::string& id) const {
  const auto found =
      std::find_if(m_list.begin(), m_list.end(), [&](const TakeBibleInfoPtr& r) { return r->id == id; });
  return found != m_list.end() ? *found : nullptr;
}

}  // namespace escort

namespace core {

std::shared_ptr<escort::TakeBibleData> Data::takeBible() {
  return createObject<escort::TakeBibleData>();
}

}  // namespace core
