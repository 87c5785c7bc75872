/*
 * Parses the arena replies into the model that the controller and the view read. The info and
 * ranking parsers read the whole body into local records first and write the members last, so a
 * read that fails on the way leaves the old state whole. commit() then moves the locals into the
 * records already in the lists. The order of the reads is the order of the fields on the wire and
 * must not change.
 */
#include "challenge/arena/SuperSportData.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "battle/WarType.h"
#include "character/RoleType.h"
#include "core/CustomObject.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/ListCap.h"
#include "items/GiftType.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"
#include "platform/text/HtmlEscape.h"

namespace challenge::arena {

namespace {

constexpr std::size_t kNameSize = 32;
constexpr std::size_t kLabelSize = 128;
constexpr std::size_t kDataSize = 260;

// The record at that index, made only where the list has none yet.
template <class T>
T& recordAt(std::vector<std::shared_ptr<T>>& list, std::size_t index) {
  // resize() fills the new places with null pointers, which the next line turns into a record
  // where one is needed.
  if (list.size() <= index) list.resize(index + 1);
  if (!list[index]) list[index] = std::make_shared<T>();
  return *list[index];
}

// Writes the staged records over the list's records in place and cuts it to their count.
template <class T>
void commit(std::vector<std::shared_ptr<T>>& list, std::vector<T>& staged) {
  // The record is overwritten, not replaced, so a pointer taken earlier shows the new data of that
  // index.
  for (std::size_t i = 0; i < staged.size(); ++i) recordAt(list, i) = std::move(staged[i]);
  list.resize(staged.size());
}

// The gift's field is text; atoi() makes it a number and gives 0 where no digits lead it.
int giftValue(int giftId, const char* name) {
  return std::atoi(core::CustomObject::field(items::GiftType::getGift(giftId), name).c_str());
}

// One entry is an id, the name and eight ints. A field added here must also be counted in
// PERSON_SIZE, by which updateInfo() checks the count.
SuperPersonData readPerson(platform::ByteArray& body) {
  SuperPersonData person;
  person.playerId = core::SubData::readGuid(body);
  person.name = body.readUTFBytes(kNameSize);
  person.showName = platform::escapeHtml(person.name);
  person.level = body.readInt();
  const int modelId = body.readInt();
  person.url = launcher::URI::avatarUrl() + character::RoleType::getRoleSign(modelId) + "_S.png";
  person.rank = core::SubData::shownRank(body.readInt());
  person.challenged = body.readInt() == 1;
  person.sucMoney = body.readInt();
  person.sucRep = body.readInt();
  person.failMoney = body.readInt();
  person.failRep = body.readInt();
  return person;
}

SportReportData readReport(platform::ByteArray& body, const std::string& owner) {
  SportReportData report;
  body.readInt();  // minutes since the fight, not shown
  // 0 means the own player attacked, so the other one is the defender; any other value makes the
  // other one the attacker. The name fields of the own side stay empty.
  const bool own = body.readInt() == 0;
  const std::string otherId = core::SubData::readGuid(body);
  const std::string otherName = body.readUTFBytes(kNameSize);
  report.isYou = own;
  report.isDefenseYou = !own;
  if (own) {
    report.defensePlayerId = otherId;
    report.defensePlayerName = otherName;
    report.showDefensePlayerName = platform::escapeHtml(otherName);
  } else {
    report.attackPlayerId = otherId;
    report.attackPlayerName = otherName;
    report.showAttackPlayerName = platform::escapeHtml(otherName);
  }
  report.isWin = body.readInt() == 1;
  const std::int32_t change = body.readInt();
  // A negative change is a smaller rank number and so a rise: -3 gives 0, 0 gives 2 and 5 gives 1.
  report.isRankUp = change < 0 ? 0 : (change == 0 ? 2 : 1);
  report.newRank = core::SubData::shownRank(body.readInt());
  report.label = body.readUTFBytes(kLabelSize);
  report.data = body.readUTFBytes(kDataSize);
  report.chatInfo =
      std::string(battle::WarType::SuperSportWar) + "_" + report.label + "_" + report.data;
  report.guid = owner;
  return report;
}

}  // namespace

void SuperSportData::updateInfo(platform::ByteArray& body) {
  // Goes into each report as its guid, which the view sends back when a replay is asked for.
  const std::string owner = readGuid(body);
  const int wireRank = body.readInt();
  const int giftId = body.readInt();
  const int award = body.readInt();
  const int wins = body.readInt();
  const int left = body.readInt();
  const int price = body.readInt();
  const int cd = body.readInt();

  const std::size_t n = readCount(body, PERSON_SIZE);
  // Sized at once because it is filled from the back: with three opponents the first one read goes
  // to index 2.
  std::vector<SuperPersonData> persons(n);
  // The list holds the opponents in the reverse of their order on the wire.
  for (std::size_t k = 0; k < n; ++k) persons[n - 1 - k] = readPerson(body);
  const std::size_t m = readCount(body, REPORT_SIZE);
  std::vector<SportReportData> reports;
  reports.reserve(m);
  for (std::size_t k = 0; k < m; ++k) reports.push_back(readReport(body, owner));

  rank = shownRank(wireRank);
  awardCoin = giftValue(giftId, "money");
  awardFame = giftValue(giftId, "prestige");
  awardTime = award;
  winTimes = wins;
  leftChallengeTimes = left;
  nextBuyPrice = price;
  cdTime = cd;
  commit(m_playerList, persons);
  commit(m_reportList, reports);
}

void SuperSportData::updateRankList(platform::ByteArray& body) {
  // The leading id is read only to move on to the count.
  readGuid(body);
  const auto readRow = [&body] {
    SportRankData row;
    row.rank = shownRank(body.readInt());
    row.id = readGuid(body);
    row.name = body.readUTFBytes(kNameSize);
    row.level = body.readInt();
    row.sex = character::RoleType::getRoleSexByModelId(body.readInt());
    // Widened to 64 bits so that the sum and the product below cannot overflow. Attack 100,
    // defense 50 and hp 1050 give (1050 + 750) / 100 = 18.
    const std::int64_t attack = body.readInt();
    const std::int64_t defense = body.readInt();
    const std::int64_t hp = body.readInt();
    // Truncated toward zero, as the integer quotient by 100.
    row.power = (hp + 5 * (attack + defense)) / 100;
    return std::optional(std::move(row));
  };
  const auto byRank = [](const SportRankData& a, const SportRankData& b) {
    return a.rank < b.rank;
  };
  std::vector<SportRankData> rows = core::ListCap::keepFirst(
      readCount(body, RANK_SIZE), MAX_RANK_NUM, "arena ranking", readRow, byRank);
  // Puts the kept rows in rank order; rows of equal rank stay in the order keepFirst() gave them.
  std::stable_sort(rows.begin(), rows.end(), byRank);
  commit(m_rankList, rows);
}

// Takes nothing from the body and leaves cdTime as it was.
void SuperSportData::updateClearCDState(platform::ByteArray& body) { body.setPosition(0); }

}  // namespace challenge::arena

namespace core {

std::shared_ptr<challenge::arena::SuperSportData> Data::superSport() {
  return createObject<challenge::arena::SuperSportData>();
}

}  // namespace core
