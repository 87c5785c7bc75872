/*
 * Sends the create and enter requests and turns the raw mission list into records for display.
 * Normal and hero records are built from the same missionList, each reading the entry's values by
 * position and adding the icon from the mission table. A mission has to be created before it can
 * be entered, because entering uses the server's mission id held in the data. Records are built
 * anew on each call and are not kept here.
 */
#include "mission/MissionController.h"

#include <algorithm>

#include "character/PlayerController.h"
#include "character/VIPType.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "launcher/ServerConfig.h"
#include "mission/Mod_Mission.h"
#include "town/TownType.h"

namespace mission {

namespace {

// The boss flag and icon of a mission record: set when the mission has a boss icon.
template <class Record>
void bossIcon(Record& record) {
  // Both an empty icon and "-1" mean none; the record then keeps the boss flag it came with.
  const std::string icon = MissionType::getMissionIcon(record.id);
  if (icon.empty() || icon == "-1") return;
  record.isBoss = 1;
  record.iconUrl = MissionType::getMissionIconUrl(record.id);
}

}  // namespace

bool MissionController::createMission(int missionId, int townId,
                                      const core::DataListener& callback) {
  if (missionId < 1 || townId < 1) return false;
  const bool sent = _data->call(Mod_Mission::Create_Mission, callback, {missionId, townId}) ==
                    core::CallResult::Sent;
  // The data is told to expect an answer only when the call was really sent, so a refused call
  // leaves no expectation behind.
  if (sent) ownData->expectCreate();
  return sent;
}

bool MissionController::enterMission(float x, float y, const core::DataListener& callback) {
  // Without a created mission the server id is below 1 and nothing is sent.
  if (ownData->serverMissionId < 1) return false;
  const bool sent = _data->call(Mod_Mission::Enter_Mission, callback,
                                {ownData->serverMissionId, x, y}, false) == core::CallResult::Sent;
  if (sent) ownData->expectEnter();
  return sent;
}

std::string MissionController::rankOf(int grade) {
  static const std::map<int, std::string> letters{{Mod_Mission::SCORE_A, "A"},
                                                  {Mod_Mission::SCORE_B, "B"},
                                                  {Mod_Mission::SCORE_C, "C"},
                                                  {Mod_Mission::SCORE_D, "D"},
                                                  {Mod_Mission::SCORE_E, "E"}};
  // Lifts lower grades to SCORE_A before the lookup. A grade without a letter gives "", which
  // MissionBox::gotoLabel ignores.
  const auto found = letters.find(std::max(grade, Mod_Mission::SCORE_A));
  return found == letters.end() ? std::string() : found->second;
}

// An entry holds id, status, grade and boss flag in this order, and must have at least these four
// values.
std::vector<MissionController::MissionRecord> MissionController::openMission() const {
  std::vector<MissionRecord> records;
  for (const MissionData::Entry& entry : ownData->missionList()) {
    MissionRecord& record = records.emplace_back();
    record.id = entry[0];
    record.status = entry[1];
    record.rank = rankOf(entry[2]);
    record.isBoss = entry[3];
    // Follows the entry's own flag, not the icon: a mission with flag 0 and a boss icon ends with
    // isBoss 1 but still has 3 monsters.
    record.monsterLen = entry[3] == 0 ? 3 : 1;
    bossIcon(record);
    record.isPractice = record.status != 0;
  }
  return records;
}

// Uses the same entry order as openMission, with an optional fifth value for the refreshes left;
// without it the count is 0. The purchase allowance comes from the player's VIP level and is
// therefore equal in all records.
MissionController::HeroMissionList MissionController::openHeroMission() const {
  const int buyTimes = character::VIPType::getVip(static_cast<int>(_ctrl->playerCtrl()->vipLevel()))
                           .number("heroMissionTimesAddition");
  HeroMissionList list;
  for (const MissionData::Entry& entry : ownData->missionList()) {
    HeroMissionRecord& record = list.records.emplace_back();
    record.id = entry[0];
    record.status = entry[1];
    record.isBoss = entry[3];
    bossIcon(record);
    // Finished depends on the grade, not on the status. rankOf gives "A" for grade 0 as well, so
    // the rank alone does not tell whether a mission is finished.
    record.isFinished = entry[2] > 0 ? 1 : 0;
    record.rank = rankOf(entry[2]);
    record.allBuyTimes = buyTimes;
    record.isVip3 = buyTimes > 0;
    record.remainBuyTimes = entry.size() > 4 ? entry[4] : 0;
    record.buyPrice = launcher::ServerConfig::RefreshHeroMissionCost;
    list.canSaoDang = list.canSaoDang || record.isFinished == 1;
  }
  return list;
}

std::vector<const core::CustomObject::Record*> MissionController::getOpenedHeroMissionTownList()
    const {
  std::vector<const core::CustomObject::Record*> towns =
      town::TownType::getOpenTownList(static_cast<int>(_ctrl->playerCtrl()->level()));
  // Filters the local list of pointers; the town table stays as it is. A town with lock 15 is
  // dropped, one with lock 20 stays if its type fits.
  std::erase_if(towns, [](const core::CustomObject::Record* town) {
    return town::TownType::number(*town, "lock") < heroMissionNeedPlayerLevel ||
           town::TownType::number(*town, "type") != town::TownType::TYPE_TOWN;
  });
  return towns;
}

int MissionController::getRefreshAllHeroMissionCost() const {
  const auto open = std::count_if(ownData->missionList().begin(), ownData->missionList().end(),
                                  [](const MissionData::Entry& entry) {
                                    // Counts missions, not refreshes. Of entries with status 0 and
                                    // 2 left, status 0 and 0 left, and status 1 and 1 left, only
                                    // the first counts, so the cost is one price.
                                    return entry[1] == 0 && entry.size() > 4 && entry[4] > 0;
                                  });
  return launcher::ServerConfig::RefreshHeroMissionCost * static_cast<int>(open);
}

}  // namespace mission

namespace core {

std::shared_ptr<mission::MissionController> Controller::missionCtrl() {
  return createObject<mission::MissionController>();
}

}  // namespace core
