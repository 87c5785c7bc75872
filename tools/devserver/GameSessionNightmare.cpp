// The nightmare tower of module 26: the open state after login, the layer's monsters (with the
// day's entry answer on a visit's first request), the fight against a picked monster with its
// outcome, report and layers, the layer's ranking and the leave.
#include <algorithm>
#include <string>

#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "character/Mod_Player.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FightScript.h"
#include "devserver/GameSession.h"
#include "devserver/NightmareStore.h"
#include "devserver/WarReportWriter.h"
#include "timedevent/Mod_MengYan.h"

namespace devserver {

namespace {

using core::DataUtils;
using core::OperatorResult;
using timedevent::Mod_MengYan;
using Tower = NightmareStore;

// Both the most rows asked of the store and the number of rows written, so a shorter ranking is
// padded up to it.
constexpr int kRankRows = 10;
// Written as the GUID of a ranking row that has no role to show.
constexpr const char* kNoPlayer = "ffffffffffffffff";
constexpr std::int64_t kDaySeconds = 24 * 60 * 60;
// The monster table row the picked monster fights as (the wolf), on station 4.
constexpr int kMonsterGroup = 1;
constexpr int kMonsterStation = 4;

platform::ByteArray littleEndian() {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  return body;
}

// Writes a text field of fixed width. The converted text has to hold at least width bytes, because
// that many are read from its buffer whatever the length of the text.
void writeText(platform::ByteArray& body, const std::string& text, std::size_t width) {
  body.writeBytes(DataUtils::transStrToByteArray(text, width).data(), width);
}

}  // namespace

std::map<int, GameSession::Handler> GameSession::nightmareHandlers() {
  return {
      {Mod_MengYan::REQUST_MONSTER_LIST.protocol_req,
       {&Mod_MengYan::REQUST_MONSTER_LIST, {}, &GameSession::onNightmareMonsters}},
      {Mod_MengYan::REQUST_FIGHT.protocol_req,
       {&Mod_MengYan::REQUST_FIGHT, {}, &GameSession::onNightmareFight}},
      {Mod_MengYan::REQUST_RANKING_LIST.protocol_req,
       {&Mod_MengYan::REQUST_RANKING_LIST, {}, &GameSession::onNightmareRanking}},
      {Mod_MengYan::REQUST_QUEST.protocol_req,
       {&Mod_MengYan::REQUST_QUEST, {}, &GameSession::onNightmareLeave}},
  };
}

// The body is a single true: no account state is read, so the tower is reported open to whoever
// this is sent to.
void GameSession::sendNightmareOpen() {
  platform::ByteArray body = littleEndian();
  body.writeBoolean(true);
  sendFrame(Mod_MengYan::UPDATE_IS_OPEN.protocol_res, body);
}

// Reports the climb it is handed and stores nothing, so a caller that changed the climb has to
// save it as well. Both layers travel in one delta of the role's attributes.
void GameSession::sendNightmareLayers(const NightmareStore::Climb& climb) {
  using Attr = character::PlayerDetailAttrEnum;
  platform::ByteArray delta = littleEndian();
  character::PlayerDetailDelta::write(delta, m_role,
                                      {{Attr::MENG_YAN_CURR_LAYER, std::int64_t{climb.layer}},
                                       {Attr::MENG_YAN_MAX_LAYER, std::int64_t{climb.best}}});
  sendFrame(character::Mod_Player::Get_Player_Detail.protocol_res, delta);
}

// Answers in two steps: the monster list goes out for each request of a role, then the entry
// result follows if no visit is running. A refused role therefore still receives the list, but
// onNightmareFight turns it away because visiting stays false.
void GameSession::onNightmareMonsters(const core::ValueList& values) {
  const std::string what = describe(Mod_MengYan::REQUST_MONSTER_LIST);
  if (m_role.empty()) return log("refused " + what + ": no role");
  Tower& tower = m_accounts.nightmare();
  Tower::Climb climb = tower.climb(m_role);
  // The requested layer is forced into the tower: 0 becomes 1, and a number past the last layer
  // becomes the last one. The list may be of another layer than the role's current one; only the
  // fight insists on that.
  const int layer = std::clamp(static_cast<int>(values.at(0).asInt()), 1, Tower::LAYERS);
  platform::ByteArray body = littleEndian();
  body.writeInt(layer);
  body.writeInt(Tower::MONSTERS);
  for (const int id : Tower::monsters(layer)) body.writeByte(id);
  const std::int64_t now = serverSeconds();
  // Seconds to the next day boundary of the server clock. With 86340 seconds of the day gone the
  // result is 60; exactly on the boundary it is the full 86400 and not 0.
  body.writeUnsignedInt(static_cast<std::uint32_t>(kDaySeconds - now % kDaySeconds));
  log("answered " + what + " of layer " + std::to_string(layer));
  sendFrame(Mod_MengYan::REQUST_MONSTER_LIST.protocol_res, body);
  // During a visit further lists can be fetched without using up or checking the day's entry
  // again.
  if (climb.visiting) return;
  // With the daily limit off each new visit is admitted. Otherwise the stored day of the last
  // admitted visit must differ from today.
  const bool admitted = !tower.daily() || climb.visitDay != serverDay();
  if (admitted) {
    // The day is recorded on entry, not on leaving, so a visit that is never left properly still
    // counts. A refusal writes nothing.
    climb.visitDay = serverDay();
    climb.visiting = true;
    // The climb is a local copy; without this call the admission would be forgotten by the next
    // request.
    tower.setClimb(m_role, climb);
  }
  log(std::string(admitted ? "admitted" : "refused") + " the day's nightmare visit");
  sendResult(OperatorResult::MENG_YAN_CAN_ENTER_RESULT, admitted ? 1 : 0);
}

// Runs the whole fight at once and sends three frames in order: whether the pick was right, the
// war report, then the role's layers. Picking the true monster and winning the fight are separate
// outcomes, and advancing needs both.
void GameSession::onNightmareFight(const core::ValueList& values) {
  const std::string what = describe(Mod_MengYan::REQUST_FIGHT);
  if (m_role.empty()) return log("refused " + what + ": no role");
  Tower& tower = m_accounts.nightmare();
  Tower::Climb climb = tower.climb(m_role);
  if (!climb.visiting) return log("refused " + what + ": no visit");
  const int layer = static_cast<int>(values.at(0).asInt());
  const int monster = static_cast<int>(values.at(1).asInt());
  // The comparison with the stored layer also bounds the number taken from the request, so layers
  // below cannot be replayed and layers above cannot be skipped to.
  if (layer != climb.layer) return log("refused " + what + ": not the current layer");
  const auto role = m_accounts.findByGuid(m_role);
  if (!role) return;
  // Decides the opponent's name and whether a win counts; the opponent's strength is the same for
  // a right and a wrong pick.
  const bool right = monster == Tower::trueMonster(layer);
  FightScript::Side player{m_role, role->name, 1, {}};
  player.fighters.push_back(
      FightScript::player(m_role, role->modelId(), role->name, m_accounts.stats(m_role).level));
  const std::string guid = FightScript::monsterGuid(kMonsterStation, kMonsterGroup);
  const std::string name = right ? "魔如烟" : "梦魇幻影";
  // The opponent grows with the layer: its two scaled numbers are 120 and 35 on layer 1, and 300
  // and 80 on layer 10.
  const FightScript::Side shadow{
      guid, name, 1, {{guid, 0, name, layer, 100 + 20 * layer, 30 + 5 * layer, kMonsterStation, -1}}};
  const WarReportWriter::Fight fight = FightScript::run(player, shadow);
  // The winner is named by the id of its side, and the player's side was built with the role's
  // GUID.
  const bool won = fight.winner == m_role;
  sendResult(OperatorResult::MENG_YAN_RESULT, right ? 1 : 0);
  platform::ByteArray report = littleEndian();
  WarReportWriter::writeTower(report, layer, fight, 0);
  sendFrame(Mod_MengYan::REQUST_FIGHT.protocol_res, report);
  if (right && won) {
    climb.best = std::max(climb.best, layer);
    // A win on the last layer keeps the role there, so that layer can be fought again. Below it, a
    // win on layer 4 leads to layer 5.
    climb.layer = std::min(layer + 1, Tower::LAYERS);
    tower.setClimb(m_role, climb);
  }
  log("answered " + what + " on layer " + std::to_string(layer) + ": " +
      (right ? "the true monster" : "a shadow") + ", " + (won ? "won" : "lost") + ", layer " +
      std::to_string(climb.layer));
  // Sent after a loss or a wrong pick too, then with unchanged layers.
  sendNightmareLayers(climb);
}

void GameSession::onNightmareRanking(const core::ValueList& values) {
  const std::string what = describe(Mod_MengYan::REQUST_RANKING_LIST);
  if (m_role.empty()) return log("refused " + what + ": no role");
  // The layer is the second value of this request, and it goes to the store as it came, without
  // the clamping the monster list does.
  const int layer = static_cast<int>(values.at(1).asInt());
  const auto rows = m_accounts.nightmare().onLayer(layer, kRankRows);
  platform::ByteArray body = littleEndian();
  DataUtils::write(DataUtils::GuidUtil, m_role, body);
  body.writeInt(layer);
  const auto own = std::find_if(rows.begin(), rows.end(),
                                [this](const Tower::Row& row) { return row.role == m_role; });
  // The role's own place counts from 1, and 0 means it is not among the fetched rows. Found at the
  // third row, the difference is 2 and the place 3. A role ranked below the fetched rows gets 0 as
  // well.
  body.writeInt(own == rows.end() ? 0 : static_cast<int>(own - rows.begin()) + 1);
  // The body has a fixed number of rows. A place without an entry, or whose role can no longer be
  // found, is still written with its number, the placeholder GUID, an empty name and zeros.
  for (int i = 0; i < kRankRows; ++i) {
    const bool filled = i < static_cast<int>(rows.size());
    const auto role = filled ? m_accounts.findByGuid(rows[i].role) : std::nullopt;
    body.writeInt(i + 1);
    DataUtils::write(DataUtils::GuidUtil, role ? role->guid : std::string(kNoPlayer), body);
    writeText(body, role ? role->name : std::string(), DataUtils::SIZE32);
    body.writeInt(role ? m_accounts.stats(role->guid).level : 0);
    body.writeInt(role ? role->modelId() : 0);
    for (int stat = 0; stat < 3; ++stat) body.writeInt(0);
  }
  log("answered " + what + " of layer " + std::to_string(layer) + ": " +
      std::to_string(rows.size()) + " rows");
  sendFrame(Mod_MengYan::REQUST_RANKING_LIST.protocol_res, body);
}

// Ends the visit but keeps the layers and the day of the visit, so with the daily limit on, the
// next list request of the same day is refused entry. No frame is sent in reply.
void GameSession::onNightmareLeave(const core::ValueList&) {
  if (m_role.empty()) return;
  Tower& tower = m_accounts.nightmare();
  Tower::Climb climb = tower.climb(m_role);
  climb.visiting = false;
  tower.setClimb(m_role, climb);
  log("answered " + describe(Mod_MengYan::REQUST_QUEST) + ": the visit ended");
}

}  // namespace devserver
