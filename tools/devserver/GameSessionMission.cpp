// Module 2's missions: the mission lists, a run from its creation through its fights to the
// reward box and the way back to town, and the refresh of hero missions.
#include <algorithm>
#include <string>

#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "devserver/ItemStore.h"
#include "devserver/MissionStore.h"
#include "launcher/ServerConfig.h"
#include "mission/Mod_Mission.h"

namespace devserver {

namespace {

using mission::Mod_Mission;

// What a run's pass gives: its score and grade, and the item in its reward box.
constexpr int kPassScore = 80;
constexpr int kPassGrade = Mod_Mission::SCORE_B;
constexpr int kBoxItem = 12010001;
// The create reply's code for a mission the role may not enter.
constexpr int kCreateRefused = 0;
// The refresh is not among the module's named records.
constexpr const char* kRefreshName = "Mod_Mission(module:2), Refresh_Hero_Mission(action:8)";

}  // namespace

std::map<int, GameSession::Handler> GameSession::missionHandlers() {
  return {
      {Mod_Mission::Get_Mission_List.protocol_req,
       {&Mod_Mission::Get_Mission_List, {}, &GameSession::onMissionList}},
      {Mod_Mission::Create_Mission.protocol_req,
       {&Mod_Mission::Create_Mission, {}, &GameSession::onCreateMission}},
      {Mod_Mission::Leave_Mission.protocol_req,
       {&Mod_Mission::Leave_Mission, {}, &GameSession::onLeaveMission}},
      {Mod_Mission::CHOOSE_REWARD.protocol_req,
       {&Mod_Mission::CHOOSE_REWARD, {}, &GameSession::onChooseReward}},
      {Mod_Mission::Refresh_Hero_Mission.protocol_req,
       {&Mod_Mission::Refresh_Hero_Mission, {}, &GameSession::onRefreshHeroMission}},
  };
}

// Lists the missions of a kind in store order. Normal missions stop after the first one not
// passed, which is itself included: with the first passed and the second not, the result is those
// two and no third. Other kinds are listed in full. Both the list reply and the creation check use
// it, so they agree on what is open.
std::vector<MissionStore::Mission> GameSession::openMissions(int kind, int town) {
  MissionStore& store = m_accounts.missions();
  std::vector<MissionStore::Mission> open;
  for (const MissionStore::Mission& mission : store.missions(town, kind)) {
    open.push_back(mission);
    // A normal mission opens the next one once passed.
    if (kind == MissionStore::NORMAL && !store.record(m_role, mission.id).passed) break;
  }
  return open;
}

void GameSession::sendMissionList(int kind, int town) {
  MissionStore& store = m_accounts.missions();
  const std::vector<MissionStore::Mission> open = openMissions(kind, town);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(static_cast<std::int32_t>(open.size()));
  for (const MissionStore::Mission& mission : open) {
    const MissionStore::Record record = store.record(m_role, mission.id);
    const bool hero = kind == MissionStore::HERO;
    body.writeInt(mission.id);
    // The flag means different things by kind: for a hero mission 1 says it can still be played,
    // for a normal one 1 says it has been passed.
    body.writeByte(hero ? (record.usedUp ? 0 : 1) : (record.passed ? 1 : 0));
    body.writeByte(record.grade);
    body.writeByte(hero ? record.refreshesLeft : 0);
  }
  log("answered " + describe(Mod_Mission::Get_Mission_List) + " of kind " + std::to_string(kind) +
      " in town " + std::to_string(town) + ": " + std::to_string(open.size()) + " missions");
  sendFrame(Mod_Mission::Get_Mission_List.protocol_res, body);
}

void GameSession::onMissionList(const core::ValueList& values) {
  if (m_role.empty())
    return log("refused " + describe(Mod_Mission::Get_Mission_List) + ": no role");
  sendMissionList(static_cast<int>(values.at(0).asInt()), static_cast<int>(values.at(1).asInt()));
}

// Creates a run only for a mission that openMissions lists for the given town, so naming an id
// directly cannot skip the order of normal missions.
void GameSession::onCreateMission(const core::ValueList& values) {
  const int id = static_cast<int>(values.at(0).asInt());
  const int town = static_cast<int>(values.at(1).asInt());
  // A missing role or an unknown id leaves this empty. The open list is then empty too, and both
  // cases end in the common refusal below.
  const auto mission = m_role.empty() ? std::nullopt : m_accounts.missions().mission(id);
  const auto open =
      mission ? openMissions(mission->kind, town) : std::vector<MissionStore::Mission>{};
  const bool listed = std::any_of(open.begin(), open.end(),
                                  [id](const MissionStore::Mission& m) { return m.id == id; });
  const bool usedUp = mission && mission->kind == MissionStore::HERO &&
                      m_accounts.missions().record(m_role, id).usedUp;
  const std::string what = describe(Mod_Mission::Create_Mission) + " of mission " +
                           std::to_string(id) + " in town " + std::to_string(town);
  // This also guards the use of the mission further down: a listed id implies that the mission was
  // found.
  if (!listed || usedUp) {
    log("refused " + what);
    return sendReply(Mod_Mission::Create_Mission.protocol_res, Mod_Mission::Create_Mission.response,
                     {kCreateRefused, 0});
  }
  // A new run starts with all its groups left, gift 0 for not yet passed, and the reward not
  // picked.
  m_accounts.missions().setRun(m_role, {id, mission->groups, 0, false});
  log("answered " + what);
  // One run per role: the mission's id serves as the run's id.
  sendReply(Mod_Mission::Create_Mission.protocol_res, Mod_Mission::Create_Mission.response,
            {Mod_Mission::SUCCESS, id});
}

// Tells whether an entry request names the role's current run. Comparing with the mission's id
// works because onCreateMission hands out that id as the run's id.
bool GameSession::entersMissionRun(const core::ValueList& values) {
  const auto run = m_role.empty() ? std::nullopt : m_accounts.missions().run(m_role);
  return run && run->mission == values.at(0).asInt();
}

// Takes the role out of town and confirms the entry, returning the two coordinates from the
// request. It makes no check of the run itself; entersMissionRun is the test for that.
void GameSession::onEnterMission(const core::ValueList& values) {
  const int id = static_cast<int>(values.at(0).asInt());
  log("answered " + describe(Mod_Mission::Enter_Mission) + " of run " + std::to_string(id));
  leaveTown();
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeByte(0);  // entered
  body.writeInt(id);
  body.writeByte(m_accounts.missions().record(m_role, id).passed ? 1 : 0);
  body.writeFloat(static_cast<float>(values.at(1).asNumber()));
  body.writeFloat(static_cast<float>(values.at(2).asNumber()));
  core::DataUtils::write(core::DataUtils::GuidUtil, m_role, body);
  sendFrame(Mod_Mission::Enter_Mission.protocol_res, body);
}

// Strikes one fallen group off the run and, when it was the last, records the pass and announces
// the reward. With groups 3 and 5 left, the fall of 3 only saves the run; the fall of 5 then
// passes the mission. A gift other than 0 marks a run already passed, so later calls change
// nothing.
void GameSession::missionGroupFell(int groupId) {
  if (m_role.empty()) return;
  MissionStore& store = m_accounts.missions();
  auto run = store.run(m_role);
  if (!run || run->gift != 0) return;
  const auto group = std::find(run->groupsLeft.begin(), run->groupsLeft.end(), groupId);
  // A group that is not among those left, such as one already struck off, is ignored.
  if (group == run->groupsLeft.end()) return;
  run->groupsLeft.erase(group);
  // The run is a local copy, so the erased group is lost unless it is written back here.
  if (!run->groupsLeft.empty()) return store.setRun(m_role, *run);

  MissionStore::Record record = store.record(m_role, run->mission);
  // Has to be read before the flag is set below, since the reply tells a first pass from a
  // repeated one.
  const bool passedBefore = record.passed;
  record.passed = true;
  // Grade 0 means none yet. It needs its own case because std::min would otherwise keep the 0 for
  // good; after that the lower number stays.
  record.grade = record.grade == 0 ? kPassGrade : std::min(record.grade, kPassGrade);
  // A hero mission is spent by passing it, not by entering it. onCreateMission then refuses it
  // until onRefreshHeroMission clears the mark.
  if (store.mission(run->mission)->kind == MissionStore::HERO) record.usedUp = true;
  store.setRecord(m_role, run->mission, record);
  // The mission's id doubles as the id of the reward box, and onChooseReward compares the
  // requested box with it. It is saved before the frame goes out, so a request for the box finds
  // it in place.
  run->gift = run->mission;
  store.setRun(m_role, *run);
  log("passed mission " + std::to_string(run->mission) + " of " + m_role);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(passedBefore ? 1 : 0);
  body.writeInt(kPassScore);
  body.writeInt(kPassGrade);
  body.writeInt(run->gift);
  sendFrame(Mod_Mission::GET_MISSION_PASS_REWAED.protocol_res, body);
}

void GameSession::onChooseReward(const core::ValueList& values) {
  const int box = static_cast<int>(values.at(0).asInt());
  // claimGift gets the first try at the box id; only what it does not take is treated as a
  // mission's reward.
  if (claimGift(box)) return;
  MissionStore& store = m_accounts.missions();
  auto run = m_role.empty() ? std::nullopt : store.run(m_role);
  const std::string what = describe(Mod_Mission::CHOOSE_REWARD) + " of box " + std::to_string(box);
  // The test for gift 0 keeps a request for box 0 from matching a run that is not yet passed. The
  // picked mark limits each run to one reward.
  if (!run || run->gift == 0 || run->gift != box || run->picked) return log("refused " + what);
  ItemStore& items = m_accounts.items();
  const int slot = items.firstFree(m_role, ItemStore::BAG);
  // With a full bag the run stays unpicked, so the same box can be asked for again once there is
  // room.
  if (slot < 0) {
    log("refused " + what + ": the bag is full");
    return sendResult(core::OperatorResult::PACK_FULL, box);
  }
  items.put(m_role,
            {ItemStore::BAG, slot, m_role.substr(0, 12) + "b" + std::to_string(slot), kBoxItem, 1});
  // Set only after the item is in the bag, and saved so that a second request for the box is
  // refused.
  run->picked = true;
  store.setRun(m_role, *run);
  log("answered " + what);
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  body.writeInt(box);
  body.writeByte(1);
  body.writeInt(kBoxItem);
  body.writeInt(1);
  sendFrame(Mod_Mission::SHOW_REWARD.protocol_res, body);
  sendContainer(ItemStore::BAG);
}

// Ends the run whether or not it was passed. The gift and the picked mark belong to the run, so a
// box not yet claimed goes with it. The reply gives the town and position from the role's account.
void GameSession::onLeaveMission(const core::ValueList&) {
  const auto role = m_role.empty() ? std::nullopt : m_accounts.findByGuid(m_role);
  if (!role || !m_accounts.missions().run(m_role)) {
    return log("refused " + describe(Mod_Mission::Leave_Mission) + ": no mission run");
  }
  m_accounts.missions().endRun(m_role);
  log("answered " + describe(Mod_Mission::Leave_Mission) + " for " + m_role + ": town " +
      std::to_string(role->townId));
  sendReply(Mod_Mission::Leave_Mission.protocol_res, Mod_Mission::Leave_Mission.response,
            {role->townId, static_cast<float>(role->x), static_cast<float>(role->y)});
}

// Works in two passes: it first collects the missions that can be refreshed, then charges for them
// together, and only then changes the records. An id of -1 stands for every hero mission of the
// town.
void GameSession::onRefreshHeroMission(const core::ValueList& values) {
  const int town = static_cast<int>(values.at(0).asInt());
  const int id = static_cast<int>(values.at(1).asInt());
  const std::string what = std::string(kRefreshName) + " of mission " + std::to_string(id) +
                           " in town " + std::to_string(town);
  if (m_role.empty()) return log("refused " + what + ": no role");
  MissionStore& store = m_accounts.missions();
  std::vector<int> refreshed;
  for (const MissionStore::Mission& mission : store.missions(town, MissionStore::HERO)) {
    const MissionStore::Record record = store.record(m_role, mission.id);
    // A mission counts only if it is spent and has refreshes left, so one still playable is not
    // paid for, and the count lowered below cannot drop under 0.
    if ((id == -1 || id == mission.id) && record.usedUp && record.refreshesLeft > 0) {
      refreshed.push_back(mission.id);
    }
  }
  // The price grows with the missions actually collected: if 3 of 5 qualify, the role pays three
  // times the single cost.
  const int price =
      launcher::ServerConfig::RefreshHeroMissionCost * static_cast<int>(refreshed.size());
  if (refreshed.empty()) return log("refused " + what + ": nothing to refresh");
  // A failed charge ends the request here, before any record has changed.
  if (!chargeIngots(price, what)) return;
  for (const int mission : refreshed) {
    MissionStore::Record record = store.record(m_role, mission);
    record.usedUp = false;
    --record.refreshesLeft;
    store.setRecord(m_role, mission, record);
  }
  log("answered " + what + ": " + std::to_string(refreshed.size()) + " refreshed");
  // The refresh has no reply of its own: the town's hero list comes again.
  sendMissionList(MissionStore::HERO, town);
}

}  // namespace devserver
