// The tower climb of module 18 (its one request carries every kind: open, fight, automatic
// climb, reset, close, stop) and the tower's ranking of module 22.
#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <string>

#include <asio/steady_timer.hpp>

#include "challenge/tower/Mod_Tower.h"
#include "challenge/tower/TowerDataEnum.h"
#include "challenge/tower/TowerEnum.h"
#include "devserver/Accounts.h"
#include "devserver/FightScript.h"
#include "devserver/GameSession.h"
#include "devserver/ItemStore.h"
#include "devserver/TowerStore.h"
#include "devserver/WarReportWriter.h"

namespace devserver {

namespace {

using challenge::tower::Mod_Tower;
using challenge::tower::TowerDataEnum;
using challenge::tower::TowerEnum;

constexpr int kBag = 0;
// The tower's refusals, and the full bag that ends an automatic climb.
constexpr int kHaveAuto = -757;
// Answers a fight for a layer other than the next one, a fight during an automatic climb, and a
// reset when the day's resets are used up.
constexpr int kLayerError = -758;
constexpr int kLayerMax = -759;
constexpr int kPackNotEnough = -1047;
// A reset's price by the resets used before it.
constexpr int kResetPrices[] = {0, 100, 200};
// The extra resets a day by VIP level: `towerTimesAddition` of the stand-in configuration's
// Vips rows (assets/dev/library.movie/config.xml).
constexpr std::array<int, 6> kExtraResetsByVip{0, 1, 2, 3, 4, 5};
// The monster table's unit that guards every layer (the bandit, whose battle sheet is there).
constexpr int kGuardMonster = 2;
constexpr auto kClimbStep = std::chrono::seconds(1);

// An update (408): the flag word of the groups written, then the groups in bit order.
class Update {
 public:
  // Stores one value under its flag bit; setting a bit again replaces the value. Bits must lie
  // below TowerDataEnum::SIZE, because body() would flag a higher one without writing its value.
  Update& group(int bit, std::int32_t value) {
    m_groups[bit] = value;
    return *this;
  }
  // The award of a layer: experience and one reward of silver (kind 0).
  Update& award(int layer) {
    m_award = layer;
    return *this;
  }
  // The flags are gathered first because the reader needs them before the values, which follow by
  // rising bit whatever the order of the calls. Layer 3's award is 150 experience, one reward,
  // kind 0 and 300 silver. An award of 0 is left out.
  platform::ByteArray body() const {
    platform::ByteArray out;
    out.setEndian(platform::Endian::Little);
    std::int32_t flags = 0;
    for (const auto& [bit, value] : m_groups) flags |= 1 << bit;
    if (m_award > 0) flags |= 1 << TowerDataEnum::PATA_UPDATE_AWARD;
    out.writeInt(flags);
    for (int bit = 0; bit < TowerDataEnum::SIZE; ++bit) {
      if (bit == TowerDataEnum::PATA_UPDATE_AWARD && m_award > 0) {
        out.writeInt(50 * m_award);
        out.writeByte(1);
        out.writeInt(0);
        out.writeInt(100 * m_award);
      } else if (const auto value = m_groups.find(bit); value != m_groups.end()) {
        out.writeInt(value->second);
      }
    }
    return out;
  }

 private:
  std::map<int, std::int32_t> m_groups;
  int m_award = 0;
};

}  // namespace

std::map<int, GameSession::Handler> GameSession::towerHandlers() {
  return {
      {Mod_Tower::GET_INFO.protocol_req, {&Mod_Tower::GET_INFO, {}, &GameSession::onTowerRequest}}};
}

// One reset for everyone plus the extra ones of the VIP level, clamped to the table: level 2 gives
// 3, a level above 5 gives 6, a negative one gives 1.
int GameSession::towerResetsAllowed() {
  const int last = static_cast<int>(kExtraResetsByVip.size()) - 1;
  const int vip = std::clamp(m_accounts.stats(m_role).vipLevel, 0, last);
  return 1 + kExtraResetsByVip[static_cast<std::size_t>(vip)];
}

void GameSession::sendTowerUpdate(const std::string& what, const platform::ByteArray& body) {
  log("pushed the tower update (" + what + ")");
  sendFrame(Mod_Tower::GET_INFO.protocol_res, body);
}

// Works on a copy of the stored climb. Fights and automatic steps load their own copy, and here
// only a reset writes it back.
void GameSession::onTowerRequest(const core::ValueList& values) {
  if (m_role.empty()) return log("refused " + describe(Mod_Tower::GET_INFO) + " before a role");
  const int kind = static_cast<int>(values.at(0).asInt());
  const int layer = static_cast<int>(values.at(1).asInt());
  TowerStore& towers = m_accounts.towers();
  TowerStore::Climb climb = towers.climb(m_role);
  // The resets count for one day: a climb's count of an earlier day is none used today.
  if (climb.resetDay != serverDay()) climb = {climb.layer, climb.best, 0, serverDay()};
  switch (kind) {
    case TowerEnum::PATA_REQUEST_OPEN:
      return sendTowerUpdate(
          "the whole climb",
          Update()
              .group(TowerDataEnum::PATA_UPDATE_STOP, m_towerClimb ? 0 : 1)
              .group(TowerDataEnum::PATA_UPDATE_LAYER, climb.layer)
              .group(TowerDataEnum::PATA_UPDATE_MAXLAYER, climb.best)
              .group(TowerDataEnum::PATA_UPDATE_FREECELL, freeBagCells())
              .group(TowerDataEnum::PATA_UPDATE_COOLDOWN, 0)
              .group(TowerDataEnum::PATA_UPDATE_REMAINCOUNT, towerResetsAllowed() - climb.resets)
              .group(TowerDataEnum::PATA_UPDATE_FINISH, climb.layer >= TowerStore::LAYERS ? 0 : 1)
              .group(TowerDataEnum::PATA_UPDATE_FIGHTPOINT, 1000)
              .group(TowerDataEnum::PATA_VIP_CAN_BUY_TIMES, 0)
              .body());
    case TowerEnum::PATA_REQUEST_CONTINUE:
      return fightTowerLayer(layer);
    case TowerEnum::PATA_REQUEST_BEGIN:
      if (m_towerClimb) return sendResult(kHaveAuto, 0);
      // The automatic climb repeats layers already passed, without fights, so it can start only
      // below the best layer. At or above it there is nothing to repeat.
      if (climb.layer >= climb.best) return sendResult(kLayerMax, 0);
      m_towerClimb = std::make_unique<asio::steady_timer>(m_socket.get_executor());
      sendTowerUpdate("climbing", Update().group(TowerDataEnum::PATA_UPDATE_STOP, 0).body());
      return scheduleTowerClimb();
    case TowerEnum::PATA_REQUEST_RESET: {
      if (m_towerClimb) return sendResult(kHaveAuto, 0);
      if (climb.resets >= towerResetsAllowed()) return sendResult(kLayerError, 0);
      // The first reset of the day is free, the second costs 100 and later ones 200; the index
      // stops at the last price.
      const int price = kResetPrices[std::min<std::size_t>(climb.resets, 2)];
      // Charged before the climb changes, so a failed payment leaves the layer and the count of
      // resets as they were.
      if (!chargeIngots(price, "the tower's reset")) return;
      // The best layer is kept, which is what lets an automatic climb run back up to it after a
      // reset.
      climb.layer = 0;
      ++climb.resets;
      towers.setClimb(m_role, climb);
      return sendTowerUpdate(
          "reset for " + std::to_string(price) + " ingots",
          Update()
              .group(TowerDataEnum::PATA_UPDATE_STOP, 1)
              .group(TowerDataEnum::PATA_UPDATE_LAYER, 0)
              .group(TowerDataEnum::PATA_UPDATE_REMAINCOUNT, towerResetsAllowed() - climb.resets)
              .body());
    }
    case TowerEnum::PATA_REQUEST_CLOSE:
    case TowerEnum::PATA_REQUEST_STOP:
      return stopTowerClimb();
    default:
      return log("answered nothing to tower request kind " + std::to_string(kind));
  }
}

// Each stored stack takes one cell, whatever its count: a bag of 40 cells with 12 stacks has 28
// free.
int GameSession::freeBagCells() {
  ItemStore& items = m_accounts.items();
  return items.size(m_role, kBag) - static_cast<int>(items.list(m_role, kBag).size());
}

// Fights one layer by hand. The report goes out for a win and a loss alike, but only a win raises
// the layer and brings the award.
void GameSession::fightTowerLayer(int layer) {
  TowerStore& towers = m_accounts.towers();
  TowerStore::Climb climb = towers.climb(m_role);
  if (climb.layer >= TowerStore::LAYERS) return sendResult(kLayerMax, 0);
  // The client names the layer, but it must be the one after the stored layer: at layer 7 only 8
  // is accepted. A running climb blocks fights, since both would move the same layer.
  if (layer != climb.layer + 1 || m_towerClimb) return sendResult(kLayerError, 0);
  const auto role = m_accounts.findByGuid(m_role);
  if (!role) return;
  const RoleStats stats = m_accounts.stats(m_role);
  FightScript::Side player{m_role, role->name, 1, {}};
  player.fighters.push_back(FightScript::player(m_role, role->modelId(), role->name, stats.level));
  const std::string guid = FightScript::monsterGuid(4, kGuardMonster);
  // The guard grows with the layer: for layer 10 it is built with 10, 700 and 110 as its figures.
  const std::string name = "守塔妖" + std::to_string(layer);
  const FightScript::Side guard{
      guid, name, 1, {{guid, 0, name, layer, 300 + 40 * layer, 60 + 5 * layer, 4, -1}}};
  const WarReportWriter::Fight fight = FightScript::run(player, guard);
  const bool won = fight.winner == m_role;
  // Counted before the outcome is looked at, so a lost fight counts towards the day as well.
  countToday(DailyCountStore::TOWER);
  platform::ByteArray report;
  report.setEndian(platform::Endian::Little);
  WarReportWriter::writeTower(report, layer, fight, 0);
  log("answered the tower fight of layer " + std::to_string(layer) + ": " + (won ? "won" : "lost"));
  sendFrame(Mod_Tower::WAR_REPORT.protocol_res, report);
  if (!won) return;
  climb.layer = layer;
  // After a reset, lower layers are fought again; the maximum keeps those wins from lowering the
  // record.
  climb.best = std::max(climb.best, layer);
  towers.setClimb(m_role, climb);
  sendTowerUpdate("layer " + std::to_string(layer) + " passed",
                  Update()
                      .group(TowerDataEnum::PATA_UPDATE_LAYER, layer)
                      .group(TowerDataEnum::PATA_UPDATE_MAXLAYER, climb.best)
                      .award(layer)
                      .body());
}

// Needs m_towerClimb to be set and waits for one step; climbTowerLayer calls it again until the
// climb ends.
void GameSession::scheduleTowerClimb() {
  m_towerClimb->expires_after(kClimbStep);
  m_towerClimb->async_wait([weak = weak_from_this()](const std::error_code& error) {
    const auto self = weak.lock();
    // The timer may be gone although the wait ended without an error, when a stop came after it
    // had expired. The test keeps such a late call from climbing a further layer.
    if (error || !self || !self->m_towerClimb) return;
    self->climbTowerLayer();
  });
}

// One step of the automatic climb, with no fight. From layer 3 with a best of 5, layer 4 comes
// after one second and layer 5, with STOP, after two.
void GameSession::climbTowerLayer() {
  readClock();
  TowerStore& towers = m_accounts.towers();
  TowerStore::Climb climb = towers.climb(m_role);
  // Checked before the layer is raised, so a full bag ends the climb on the last layer gained.
  if (freeBagCells() <= 0) {
    log("ended the tower's climb at layer " + std::to_string(climb.layer) + ": the bag is full");
    sendResult(kPackNotEnough, 0);
    return stopTowerClimb();
  }
  climb.layer += 1;
  towers.setClimb(m_role, climb);
  Update update;
  update.group(TowerDataEnum::PATA_UPDATE_LAYER, climb.layer)
      .group(TowerDataEnum::PATA_UPDATE_FREECELL, freeBagCells())
      .award(climb.layer);
  const bool last = climb.layer >= climb.best;
  // The last step carries STOP in the same update as its award, so the timer is dropped below
  // without going through stopTowerClimb, which would send a second one.
  if (last) update.group(TowerDataEnum::PATA_UPDATE_STOP, 1);
  sendTowerUpdate("climbed to layer " + std::to_string(climb.layer), update.body());
  if (last) {
    m_towerClimb.reset();
    return;
  }
  scheduleTowerClimb();
}

// Cancelling ends the pending wait with an error, which its handler ignores. The update is sent
// even if no climb was running, so a close or stop request gets its answer.
void GameSession::stopTowerClimb() {
  if (m_towerClimb) m_towerClimb->cancel();
  m_towerClimb.reset();
  sendTowerUpdate("stopped", Update().group(TowerDataEnum::PATA_UPDATE_STOP, 1).body());
}

}  // namespace devserver
