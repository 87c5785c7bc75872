/*
 * Builds both sides of a fight from m_warData and replays its recorded actions one at a time.
 * init() lays out the stage and the units, so the war data has to be set before it; start() then
 * walks the processes and the actions inside them. Each action counts finished steps through
 * done() until doNextDelay() lets doNext() move on. A serial number discards reports from earlier
 * actions, and a watchdog ends a replay that stalls. Errors collect in m_error and lead to
 * gameOver(), which hands the battle to its owner.
 */
#include "battle/Battle.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "battle/IBattleOwner.h"
#include "battle/MonsterType.h"
#include "battle/WarResources.h"
#include "battle/WarType.h"
#include "battle/display/TakeOff.h"
#include "battle/role/BossBanShouRen.h"
#include "battle/role/BossHeiXueLong.h"
#include "battle/role/Defense.h"
#include "battle/role/MonsterAttacked.h"
#include "battle/role/PlayerAttacked.h"
#include "battle/role/Role.h"
#include "character/RoleType.h"
#include "platform/core/Loop.h"
#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"

namespace battle {

namespace {

// Gives every unit class a creator of the same signature, so that one table can hold them all.
template <class Unit>
RolePtr make(platform::Loop& loop) {
  return std::make_shared<Unit>(loop);
}

const std::map<std::string, Battle::RoleClass>& roleClass() {
  static const std::map<std::string, Battle::RoleClass> table{
      {MonsterType::BossBanShouRen, &make<BossBanShouRen>},
      {MonsterType::BossHeiXueLong, &make<BossHeiXueLong>},
      {"Defense", &make<Defense>},
      {"MonsterAttacked", &make<MonsterAttacked>},
      {"PlayerAttacked", &make<PlayerAttacked>},
  };
  return table;
}

// Column, then row, with no separator: {3, 1} gives "31", matching the marker "_G31". Keys stay
// distinct as long as the row is a single digit.
std::string cellKey(const Battle::Cell& cell) {
  return std::to_string(cell[0]) + std::to_string(cell[1]);
}

// The tip panel's health bar.
constexpr double kBarWidth = 123;
constexpr double kBarHeight = 9;

// Null when the child is missing or is not a text field, so a panel may lack any of the named
// fields.
platform::TextField* textOf(platform::DisplayObjectContainer& panel, const char* name) {
  return dynamic_cast<platform::TextField*>(panel.getChildByName(name).get());
}

void setTextOf(platform::DisplayObjectContainer& panel, const char* name, const std::string& text) {
  if (auto* field = textOf(panel, name)) field->setText(text);
}

}  // namespace

// --- Grid and classes

const std::array<Battle::Cell, Battle::COLUMNS * Battle::ROWS>& Battle::Grids() {
  // Stored row by row: the cell {column, row} sits at index row * COLUMNS + column.
  static const auto cells = [] {
    std::array<Cell, COLUMNS * ROWS> all{};
    for (int row = 0; row < ROWS; ++row)
      for (int column = 0; column < COLUMNS; ++column) all[row * COLUMNS + column] = {column, row};
    return all;
  }();
  return cells;
}

const std::map<std::string, Battle::Cell>& Battle::GridsMap() {
  static const auto stations = [] {
    std::map<std::string, Cell> all;
    // Each side is a 3 by 3 block, and the two mirror each other. Station 4 has row 1 and
    // fromMiddle 2, so A4 is {0, 1} and B4 is {COLUMNS - 1, 1}, both at the outer edges.
    for (int n = 1; n <= 9; ++n) {
      const int row = (n - 1) / 3;
      const int fromMiddle = 2 - (n - 1) % 3;  // 0 for stations 3, 6, 9
      all["A" + std::to_string(n)] = {2 - fromMiddle, row};
      all["B" + std::to_string(n)] = {COLUMNS - 3 + fromMiddle, row};
    }
    return all;
  }();
  return stations;
}

// Gives -1 for a number that has no station.
int Battle::getStationsWeight(int number, bool attacker) {
  const auto it = GridsMap().find((attacker ? "A" : "B") + std::to_string(number));
  return it == GridsMap().end() ? -1 : getStationsWeight0(it->second);
}

// The row outweighs the column: {2, 1} weighs 12 and {0, 2} weighs 20, so sorting by weight goes
// row by row while columns stay below 10.
int Battle::getStationsWeight0(const Cell& cell) { return cell[1] * 10 + cell[0]; }

// Throws for an unknown name; when that happens while init() builds the units, the message ends up
// in m_error.
Battle::RoleClass Battle::getRoleClass(const std::string& name) {
  const auto it = roleClass().find(name);
  if (it == roleClass().end()) throw std::invalid_argument(name + "不存在！");
  return it->second;
}

Battle::Battle(IBattleOwner& owner, platform::Loop& loop) : m_owner(&owner), m_loop(loop) {}

Battle::~Battle() = default;

// --- Building the stage

void Battle::init() {
  // A failure here is stored and shown but not thrown on; start() sees m_error and finishes the
  // battle at once.
  try {
    deployLayer();
    m_hotAreaLayer = std::make_shared<platform::Sprite>();
    m_hotAreaLayer->setName("hotAreaLayer");
    addChild(m_hotAreaLayer);
    render();
  } catch (const std::exception& error) {
    m_error = error.what();
    if (m_owner) m_owner->confirm(m_error);
  }
  // Made even after a failed build, and added last so that effects lie above the units. It ignores
  // the mouse so that it does not cover the hot areas that show tips.
  m_effectLayer = std::make_shared<platform::Sprite>();
  m_effectLayer->setName("effectLayer");
  m_effectLayer->setMouseEnabled(false);
  m_effectLayer->setMouseChildren(false);
  addChild(m_effectLayer);
}

void Battle::deployLayer() {
  // The grid layer marks the stage as laid out, so a second call adds no second set of layers.
  if (m_gridLayer) return;
  m_gridLayer =
      std::dynamic_pointer_cast<platform::Sprite>(WarResources::instance(WarResources::Stations()));
  if (!m_gridLayer) throw std::runtime_error(std::string("Stations") + "不存在！");
  addChild(m_gridLayer);
  // The station movie only supplies positions and the battle's size; it is never shown here.
  m_gridLayer->setVisible(false);
  m_gridLayer->setScaleX(m_myScaleX);
  m_gridLayer->setScaleY(m_myScaleY);
  m_width = m_gridLayer->width();
  m_height = m_gridLayer->height();
  for (const Cell& cell : Grids()) {
    const std::string key = cellKey(cell);
    const auto marker = m_gridLayer->getChildByName("_G" + key);
    const platform::Point local =
        marker ? platform::Point{marker->x(), marker->y()} : platform::Point{};
    // Converts a marker from the grid's coordinates to the battle's: with the grid at x 10 and
    // scale 0.5, a marker at 100 lands at 60. A missing marker counts as the grid's origin.
    m_stations[key] = {m_gridLayer->x() + local.x * m_gridLayer->scaleX(),
                       m_gridLayer->y() + local.y * m_gridLayer->scaleY()};
  }
  m_attackerLayer = std::make_shared<platform::Sprite>();
  m_attackerLayer->setName("roleLayerAttacker");
  addChild(m_attackerLayer);
  m_defenderLayer = std::make_shared<platform::Sprite>();
  m_defenderLayer->setName("roleLayerDefender");
  addChild(m_defenderLayer);
  m_formationLayer = std::make_shared<platform::Sprite>();
  m_formationLayer->setMouseEnabled(false);
  m_formationLayer->setMouseChildren(false);
  // Index 0 puts the formations behind everything added so far.
  addChildAt(m_formationLayer, 0);
  // Station 5 is the middle of a side's 3 by 3 block.
  m_formationCentres[0] = stationPoint("A5");
  m_formationCentres[1] = stationPoint("B5");
}

// Falls back to {0, 0} for an unknown station or before deployLayer() has filled the points.
platform::Point Battle::stationPoint(const std::string& station) const {
  const auto cell = GridsMap().find(station);
  if (cell == GridsMap().end()) return {};
  const auto point = m_stations.find(cellKey(cell->second));
  return point == m_stations.end() ? platform::Point{} : point->second;
}

void Battle::render() { renderSoldier(); }

void Battle::renderSoldier() {
  renderSoldierItem(true);
  renderSoldierItem(false);
}

// Works in two passes: first every unit is made and set up, then they are added to the layers in
// order of weight. Throws when a unit cannot be built, which init() catches.
void Battle::renderSoldierItem(bool attacker) {
  if (!m_warData) return;
  auto& records = attacker ? m_warData->attackerSoldiers : m_warData->defenderSoldiers;
  std::vector<std::pair<int, RolePtr>> made;
  for (auto& [id, record] : records) {
    RolePtr unit = makeUnit(record, attacker);
    unit->station = record.stations;
    const platform::Point point = stationPoint(record.stations);
    unit->setX(std::trunc(point.x));
    unit->setY(std::trunc(point.y));
    unit->myScaleX = m_myScaleX;
    unit->myScaleY = m_myScaleY;
    // The id has to be set before settleRoleTip(), which finds the unit's record by it.
    unit->id = id;
    unit->originSign = record.sign;
    unit->roleJobSign = getRoleJobSign(record);
    unit->setRoleName(record.name);
    unit->setTotalBlood(record.maxHealth);
    // The fight opens at tempHealth, which may differ from maxHealth; the record and the unit both
    // take it.
    record.health = record.tempHealth;
    unit->leftHealth = record.health;
    unit->setStopFrame(0);
    unit->setIsAttacker(attacker);
    unit->isPlayer = attacker;
    unit->init(record.sign);
    unit->standby();
    if (const std::string error = unit->initHotArea(); !error.empty())
      throw std::runtime_error(error);
    if (m_warType == WarType::MultiWar || m_warType == WarType::DuJieWar) unit->hideRoleName();
    // Comes after initHotArea(), because the tip is attached to the unit's hot area.
    settleRoleTip(unit);
    const auto cell = GridsMap().find(record.stations);
    // A unit on an unknown station weighs -1 and so is added before all the others.
    made.emplace_back(cell == GridsMap().end() ? -1 : getStationsWeight0(cell->second), unit);
    side(attacker)[id] = unit;
  }
  // A stable sort keeps units of equal weight in the order of the records.
  std::stable_sort(made.begin(), made.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  auto& indexes = attacker ? m_attackerIndexes : m_defenderIndexes;
  for (const auto& [weight, unit] : made) {
    unitLayer(attacker)->addChild(unit);
    // The hot area moves from the unit to a layer shared by both sides, so it needs the unit's
    // position copied onto it.
    if (const auto hot = unit->hotArea()) {
      takeOff(hot);
      hot->setX(unit->x());
      hot->setY(unit->y());
      m_hotAreaLayer->addChild(hot);
    }
    // Keeps the order in which units were added, which getDisplayIndex() reads.
    indexes.push_back(unit->id);
  }
}

// Builds the resource name in steps: a main role gets its side's suffix, another defender is
// mapped by sameResource(), and then the war type's suffix is appended. An attacker that is no
// main role keeps its own sign.
RolePtr Battle::makeUnit(const WarValues::Fighter& record, bool attacker) const {
  std::string sign = record.sign;
  if (character::RoleType::isMainRole(sign))
    sign += attacker ? m_warData->attackerMainRoleSuffix : m_warData->defenderMainRoleSuffix;
  else if (!attacker)
    sign = MonsterType::sameResource(sign);
  sign += WarType::getMiniSuffix(m_warType);
  // These two bosses have classes of their own and return before any bitmap lookup.
  if (record.sign == MonsterType::BossBanShouRen || record.sign == MonsterType::BossHeiXueLong)
    return getRoleClass(sign)(m_loop);
  // Stays null without an owner, without an entry for the sign, or when the entry holds something
  // other than a RoleBmdPtr; the Role is created all the same.
  RoleBmdPtr descriptor;
  if (m_owner) {
    const auto& sprites = m_owner->roleBitmapDatas();
    if (const auto it = sprites.find(sign); it != sprites.end())
      if (const auto* held = std::get_if<RoleBmdPtr>(&it->second)) descriptor = *held;
  }
  return std::make_shared<Role>(m_loop, nullptr, 12, sign, descriptor,
                                WarType::getSpeed(m_warType));
}

// Only the six listed war types give a job sign; the others get an empty string.
std::string Battle::getRoleJobSign(const WarValues::Fighter& record) const {
  static const char* const kinds[] = {WarType::War,      WarType::DanTiaoWar, WarType::WorldBossWar,
                                      WarType::TowerWar, WarType::ChessWar,   WarType::MengYanWar};
  const bool named = std::any_of(std::begin(kinds), std::end(kinds),
                                 [this](const char* kind) { return m_warType == kind; });
  return named ? MonsterType::getMonsterJobSignById(std::to_string(record.jobId)) : "";
}

// --- Tips

void Battle::settleRoleTip(const RolePtr& unit) {
  auto panel = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      WarResources::instance(WarResources::RoleTip()));
  // Without a panel the unit simply has no tip, and updateRoleTip() later finds no entry and
  // returns.
  if (!panel) return;
  for (const char* name : {"_Hp", "_Skill", "_Power"})
    if (auto* field = textOf(*panel, name)) field->setHeight(20);
  // Stored before updateRoleTip() runs, since that looks the panel up here.
  m_roleTips[unit] = panel;
  if (m_owner && m_owner->tip() && unit->hotArea())
    m_owner->tip()->addTarget(unit->hotArea(), panel);
  updateRoleTip(unit);
}

void Battle::updateRoleTip(const RolePtr& unit) {
  const auto found = m_roleTips.find(unit);
  if (found == m_roleTips.end()) return;
  platform::DisplayObjectContainer& panel = *found->second;
  const WarValues::Fighter* fighter = record(*unit);
  setTextOf(panel, "_Name",
            unit->roleName() + " " + std::to_string(fighter ? fighter->level : 0) + "级");
  setTextOf(panel, "_Skill", fighter ? fighter->skillName : "");
  // The buff text varies in length, so the field's height is set again after each change.
  if (auto* buff = textOf(panel, "_Buff")) {
    buff->setText(unit->buffTip);
    buff->setHeight(buff->textHeight() + 4);
  }
  updateRoleTipHealth(unit, panel);
}

// Current health comes from the unit, which changes during the replay, while the maximum and the
// power come from the record. Without a record both show as 0.
void Battle::updateRoleTipHealth(const RolePtr& unit, platform::DisplayObjectContainer& panel) {
  const WarValues::Fighter* fighter = record(*unit);
  const int maximum = fighter ? fighter->maxHealth : 0;
  setTextOf(panel, "_Hp", std::to_string(unit->leftHealth) + "/" + std::to_string(maximum));
  setTextOf(panel, "_Power", std::to_string(fighter ? fighter->power : 0));
  if (auto* bar = dynamic_cast<platform::Sprite*>(panel.getChildByName("_Health").get()))
    updatePercent(bar->graphics(), unit->leftHealth, maximum);
}

void Battle::updatePercent(platform::Graphics& bar, int health, int maximum) {
  bar.clear();
  bar.beginFill(0x000000, 0.7);
  bar.drawRoundRect(0, 0, kBarWidth, kBarHeight, kBarWidth, kBarWidth);
  bar.endFill();
  const double share = maximum > 0 ? static_cast<double>(health) / maximum : 0;
  double width = kBarWidth * std::clamp(share, 0.0, 1.0);
  // Rounds down but keeps a sliver for a unit that is barely alive: 30 of 100 gives 36.9 and draws
  // 36, 1 of 1000 gives 0.123 and draws 1, and 0 draws 0.
  width = (width > 0 && width < 1) ? 1 : std::floor(width);
  platform::Matrix box;
  box.createGradientBox(kBarWidth, kBarHeight, std::numbers::pi / 2);
  bar.beginGradientFill(platform::GradientType::Linear, {0xBB0000, 0x333333}, {1, 1}, {127, 255},
                        box);
  bar.drawRoundRect(0, 0, width, kBarHeight, kBarHeight, kBarHeight);
  bar.endFill();
}

// Searches the attackers first, so an id present on both sides yields the attacker's record.
const WarValues::Fighter* Battle::record(const Role& unit) const {
  if (!m_warData) return nullptr;
  for (const auto* records : {&m_warData->attackerSoldiers, &m_warData->defenderSoldiers})
    if (const auto it = records->find(unit.id); it != records->end()) return &it->second;
  return nullptr;
}

// --- The walk

void Battle::start() {
  if (!m_error.empty()) {
    gameOver();
    return;
  }
  // The progress mark is set before the watchdog starts, so that idle time is counted from now.
  progress();
  watch(STALL_LIMIT_MS);
  doProcesses();
}

void Battle::doProcesses() {
  m_stoped = false;
  m_processIndex = 0;
  doActions();
}

void Battle::doActions() {
  m_actionIndex = 0;
  doActionItem();
}

// Opens one action: resets the step counters, takes a new serial, finds the acting unit and hands
// over to masterBeforeAttack(). Indexes past the recorded actions end the battle.
void Battle::doActionItem() {
  if (!m_owner || m_owner->clearing()) return;
  m_delayCount = 0;
  m_delayLimit = 0;
  // Reports created for earlier actions carry an older serial and are ignored from here on.
  ++m_actionSerial;
  m_actionOpen = true;
  progress();
  if (!m_warData || m_processIndex >= m_warData->processes.size() ||
      m_actionIndex >= m_warData->processes[m_processIndex].size()) {
    m_actionOpen = false;
    gameOver();
    return;
  }
  m_action = m_warData->processes[m_processIndex][m_actionIndex];
  m_masterIsAttacker = m_warData->attackerId == m_action.masterId;
  const auto& units = side(m_masterIsAttacker);
  const auto actor = units.find(m_action.masterSoldierId);
  // A unit that has died is cleared and can no longer move.
  if (actor == units.end() || actor->second->hasDie) {
    m_master.reset();
    endEarly();
    return;
  }
  m_master = actor->second;
  m_master->setStopFrame(1);
  m_master->leftHealth = m_action.leftHealth;
  // One report for the acting unit and one per target: with 2 entries in slaveSignList the action
  // closes on the third.
  m_delayLimit = static_cast<int>(m_action.slaveSignList.size()) + 1;
  masterBeforeAttack();
}

// The serial is captured when the callback is made, so call this while its own action is the
// current one.
Battle::Callback Battle::done() {
  return guard([serial = m_actionSerial](Battle& self) { self.doNextDelay(serial); });
}

void Battle::doNextDelay(std::uint64_t serial) {
  if (!m_owner || m_owner->clearing()) return;
  // Drops reports from an earlier action and extra ones for an action already closed; either could
  // otherwise skip an action.
  if (serial != m_actionSerial || !m_actionOpen) return;
  progress();
  ++m_delayCount;
  if (m_delayCount < m_delayLimit) return;
  // Queued attacks run before the action closes. The count stays at its limit, so each further
  // report starts the next queued one, or closes the action once the queue is empty.
  if (!continuousAttackArr.empty()) {
    continuousAttack();
    return;
  }
  m_actionOpen = false;
  doNext();
}

// Skips an action whose unit cannot act. m_owner is used unchecked, so the caller must have tested
// it, as doActionItem() does.
void Battle::endEarly() {
  m_actionOpen = false;
  m_owner->delay(EARLY_END_DELAY, guard([](Battle& self) { self.doNext(); }));
}

void Battle::doNext() {
  if (!m_owner || m_owner->clearing()) return;
  if (!m_warData || m_processIndex >= m_warData->processes.size()) {
    gameOver();
    return;
  }
  ++m_actionIndex;
  if (m_actionIndex < m_warData->processes[m_processIndex].size()) {
    // The index starts at 0, so the button is offered from the 22nd action of a process, and only
    // for war types that allow it.
    if (m_actionIndex > 20 && WarType::canViewResult(m_warType)) m_owner->showResultButton(true);
    m_owner->delay(NEXT_DELAY, guard([](Battle& self) { self.doActionItem(); }));
    return;
  }
  ++m_processIndex;
  if (m_processIndex >= m_warData->processes.size()) {
    gameOver();
    return;
  }
  // Goes through doActions() so that the action index starts again at 0 for the new process.
  m_owner->delay(NEXT_DELAY, guard([](Battle& self) { self.doActions(); }));
}

void Battle::gameOver() {
  m_stoped = true;
  // The watchdog is stopped before the owner is told, so it cannot finish the battle a second
  // time.
  m_loop.clearTimeout(m_watchdog);
  m_watchdog = 0;
  if (m_owner) m_owner->battleFinish(*this);
}

void Battle::progress() { m_lastProgress = m_loop.getTimer(); }

// Checks for a stall without restarting the timer at every step. If the limit were 10 seconds and
// the last progress 4 seconds old, it would wait 6 more; at the full limit it closes the action
// and ends the battle.
void Battle::watch(std::int64_t after) {
  m_watchdog = m_loop.setTimeout(guard([](Battle& self) {
                                   // This timer has already fired, so its id is forgotten before
                                   // watch() may store a new one.
                                   self.m_watchdog = 0;
                                   if (self.m_stoped) return;
                                   const std::int64_t idle =
                                       self.m_loop.getTimer() - self.m_lastProgress;
                                   if (idle < STALL_LIMIT_MS) {
                                     self.watch(STALL_LIMIT_MS - idle);
                                     return;
                                   }
                                   self.m_actionOpen = false;
                                   self.gameOver();
                                 }),
                                 after);
}

void Battle::continuousAttack() {
  if (continuousAttackArr.empty()) return;
  // Copied and removed from the queue before the call, so the callback can change the queue
  // freely.
  const Callback next = continuousAttackArr.front();
  continuousAttackArr.erase(continuousAttackArr.begin());
  next();
}

// Between two players the viewer's own id decides; otherwise a win is the attacker's win. A battle
// that failed or has no data is never won.
bool Battle::win() const {
  if (!m_error.empty() || !m_warData) return false;
  if (m_owner && m_owner->bothPlayer()) return m_owner->playerId() == m_warData->winId;
  return m_warData->attackerId == m_warData->winId;
}

// Makes the watchdog's next check return without ending the battle or waiting again.
void Battle::stop() { m_stoped = true; }

// Units are stopped and their tips detached while the war data and the owner are still there,
// since the loop needs both. Clearing m_owner at the end makes callbacks from guard() that are
// still pending do nothing.
void Battle::clear() {
  if (m_warData) {
    for (const auto* records : {&m_warData->attackerSoldiers, &m_warData->defenderSoldiers}) {
      for (const auto& [id, record] : *records) {
        for (Units* units : {&m_attacker, &m_defender}) {
          const auto found = units->find(id);
          if (found == units->end()) continue;
          const RolePtr unit = found->second;
          unit->stop();
          if (m_owner && m_owner->tip() && unit->hotArea())
            m_owner->tip()->removeTarget(unit->hotArea());
          m_roleTips.erase(unit);
          unit->clear();
        }
      }
    }
  }
  for (platform::SpritePtr* layer : {&m_attackerLayer, &m_defenderLayer, &m_formationLayer}) {
    if (!*layer) continue;
    (*layer)->removeChildren();
    takeOff(*layer);
    layer->reset();
  }
  m_attacker.clear();
  m_defender.clear();
  m_attackerIndexes.clear();
  m_defenderIndexes.clear();
  m_roleTips.clear();
  FrameScheduler::clearDict(m_stuntTextEffects);
  m_master.reset();
  m_slaves.clear();
  continuousAttackArr.clear();
  m_loop.clearTimeout(m_watchdog);
  m_watchdog = 0;
  m_owner = nullptr;
  m_warData.reset();
}

// An unknown id gives 0, the same as the first unit added.
int Battle::getDisplayIndex(bool attacker, const std::string& id) const {
  const auto& indexes = attacker ? m_attackerIndexes : m_defenderIndexes;
  const auto it = std::find(indexes.begin(), indexes.end(), id);
  return it == indexes.end() ? 0 : static_cast<int>(it - indexes.begin());
}

void Battle::addEffect(const platform::DisplayObjectPtr& object, bool scale) {
  if (!object || !m_effectLayer) return;
  if (scale) {
    object->setScaleX(m_myScaleX);
    object->setScaleY(m_myScaleY);
  }
  m_effectLayer->addChild(object);
}

void Battle::removeEffect(const platform::DisplayObjectPtr& object) {
  // Removes the object only if it still sits on this layer, so one already taken off or moved
  // elsewhere is left alone.
  if (object && m_effectLayer && object->parent().get() == m_effectLayer.get())
    m_effectLayer->removeChild(object);
}

// Wraps a delayed step: the weak pointer keeps a waiting timer from holding the battle alive, and
// an exception ends the battle through fail(). The battle must be owned by a shared_ptr, or
// shared_from_this() throws.
Battle::Callback Battle::guard(std::function<void(Battle&)> fn) {
  return [weak = std::weak_ptr<Battle>(std::static_pointer_cast<Battle>(shared_from_this())),
          fn = std::move(fn)] {
    const auto self = weak.lock();
    if (!self || !self->m_owner || self->m_owner->clearing()) return;
    try {
      fn(*self);
    } catch (const std::exception& error) {
      self->fail(error.what());
    }
  };
}

void Battle::fail(const std::string& message) {
  // Only the first error is kept and shown. It is stored before gameOver(), so win() already
  // answers false when the owner asks.
  if (!m_error.empty()) return;
  m_error = message;
  m_actionOpen = false;
  if (m_owner) m_owner->confirm(message);
  gameOver();
}

platform::Point Battle::getRoleEffectPos(const Role& unit, const std::string&) const {
  return {unit.x() + unit.attackedEffectPosition.x, unit.y() + unit.attackedEffectPosition.y};
}

}  // namespace battle
