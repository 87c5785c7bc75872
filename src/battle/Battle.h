#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/WarData.h"
#include "battle/role/Role.h"
#include "platform/core/declarations.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "platform/display/declarations.h"
#include "platform/movie/declarations.h"
#include "platform/text/declarations.h"

namespace battle {

class IBattleOwner;

// The playback engine of one battle report. It computes nothing: it builds the stage (the
// 8 × 3 grid, both sides' units on their stations, a hover tip per unit) and replays the
// report's actions one at a time on its owner's frame scheduler, waiting for every
// participant of an action to report done before it moves on. Make it with std::make_shared
// (pending work holds it weakly); the owner sets the scale, the report and the kind, calls
// init, places the stage by width and height, and calls start.
class Battle : public platform::Sprite {
 public:
  using Cell = std::array<int, 2>;  // [column, row]
  // A unit class of the class table, made without sheet.
  using RoleClass = RolePtr (*)(platform::Loop& loop);

  // Effect slot kinds: the unit table an effect that stays with a unit goes to.
  static constexpr const char* MASTER = "master";
  static constexpr const char* SLAVE = "slave";
  static constexpr int COLUMNS = 8;
  static constexpr int ROWS = 3;
  // Frames from init to the first action, between actions, and after an early end.
  static constexpr int START_DELAY = 20;
  static constexpr int NEXT_DELAY = 1;
  static constexpr int EARLY_END_DELAY = 15;
  // A replay that makes no progress this long (loop clock) ends as its report says.
  static constexpr std::int64_t STALL_LIMIT_MS = 10000;

  // The 24 cells, row by row; a cell's key is its column digit and its row digit ("00".."72").
  static const std::array<Cell, COLUMNS * ROWS>& Grids();
  // Station name ("A1".."A9", "B1".."B9") to cell.
  static const std::map<std::string, Cell>& GridsMap();

  // Depth weight of station "A" + number (attacker) or "B" + number; -1 for no station.
  static int getStationsWeight(int number, bool attacker = false);
  // row × 10 + column.
  static int getStationsWeight0(const Cell& cell);
  // The class of a name of the unit class table; throws std::invalid_argument with the text
  // name + "不存在！" for any other name.
  static RoleClass getRoleClass(const std::string& name);

  // `owner` must outlive the engine or its clear, whichever comes first.
  Battle(IBattleOwner& owner, platform::Loop& loop);
  ~Battle() override;

  // --- Set before init
  double myScaleX() const { return m_myScaleX; }
  void setMyScaleX(double scale) { m_myScaleX = scale; }
  double myScaleY() const { return m_myScaleY; }
  void setMyScaleY(double scale) { m_myScaleY = scale; }
  const std::shared_ptr<WarData>& warData() const { return m_warData; }
  void setWarData(std::shared_ptr<WarData> data) { m_warData = std::move(data); }
  const std::string& warType() const { return m_warType; }
  void setWarType(std::string kind) { m_warType = std::move(kind); }

  // --- Run
  // Builds the grid and the layers and creates the units. A unit that cannot be made (an
  // unknown boss sign, a sheet without standing strip) is reported through the owner's
  // confirm; the battle then ends as lost as soon as it starts.
  void init();
  // The grid's size as measured when the stage was built.
  double width() const override { return m_width; }
  double height() const override { return m_height; }
  // Plays from the first action.
  void start();
  // Whether the viewing side won; false for a battle that could not be built.
  bool win() const;
  // From now on no attack, strike or reaction starts.
  void stop();
  // Takes the stage down and lets go of the owner and the report; pending work then does
  // nothing.
  void clear();
  bool stoped() const { return m_stoped; }

  // --- Effects
  // The unit's position plus its effect offset.
  platform::Point getRoleEffectPos(const Role& unit, const std::string& sign) const;

 private:
  using Units = std::map<std::string, RolePtr>;
  using Callback = std::function<void()>;

  // --- Stage (Battle.cpp)
  void deployLayer();
  void render();
  void renderSoldier();
  void renderSoldierItem(bool attacker);
  RolePtr makeUnit(const WarValues::Fighter& record, bool attacker) const;
  std::string getRoleJobSign(const WarValues::Fighter& record) const;
  void settleRoleTip(const RolePtr& unit);
  void updateRoleTip(const RolePtr& unit);
  void updateRoleTipHealth(const RolePtr& unit, platform::DisplayObjectContainer& panel);
  static void updatePercent(platform::Graphics& bar, int health, int maximum);
  const WarValues::Fighter* record(const Role& unit) const;
  platform::Point stationPoint(const std::string& station) const;

  // --- The walk (Battle.cpp)
  void doProcesses();
  void doActions();
  void doActionItem();
  // One participant of action `serial` is done; reports of another action are ignored.
  void doNextDelay(std::uint64_t serial);
  // A completion report of the running action for later.
  Callback done();
  void doNext();
  // Ends the running action early: the next one follows after EARLY_END_DELAY frames.
  void endEarly();
  void gameOver();
  // The running replay went on: an action began or a participant reported.
  void progress();
  // Checks `after` ms from now whether the replay went on within the stall limit.
  void watch(std::int64_t after);
  void continuousAttack();
  int getDisplayIndex(bool attacker, const std::string& id) const;
  void addEffect(const platform::DisplayObjectPtr& object, bool scale = true);
  void removeEffect(const platform::DisplayObjectPtr& object);
  // A callback that runs only while this engine lives, has its owner and the owner is not
  // clearing. An error it raises ends the battle as lost with its message.
  Callback guard(std::function<void(Battle&)> fn);
  void fail(const std::string& message);
  Units& side(bool attacker) { return attacker ? m_attacker : m_defender; }
  const Units& side(bool attacker) const { return attacker ? m_attacker : m_defender; }
  platform::SpritePtr& unitLayer(bool attacker) {
    return attacker ? m_attackerLayer : m_defenderLayer;
  }

  // --- One action (BattleAction.cpp)
  void masterBeforeAttack();
  void findTargets();
  void masterAttack();
  // Whether the unit's motion for `action` plays and shows its hit frame.
  static bool reachesHitFrame(const Role& unit, const std::string& action);
  void strike();
  void slaveAttack(const RolePtr& target, const WarValues::Target& record);
  void masterAttackStop();
  void roleHurt(const RolePtr& target, const WarValues::Target& record);
  void hpDown(const RolePtr& unit, int value, int position = 1, bool critical = false);
  void dieToHide(const RolePtr& unit);
  platform::Point landingPoint(const Role& target, bool attacker) const;
  void jumpToAttack(const RolePtr& actor, const RolePtr& target, Callback landed);
  void jumpBack(const RolePtr& actor, Callback back);
  void blurRole(Role& unit, bool on);
  void dodge(const RolePtr& unit);
  void dodgeToMove(const RolePtr& unit);
  void quakeScreenVH();

  // --- Effects (BattleEffects.cpp)
  // The effect of a sign from the sprite table; null when missing.
  platform::DisplayObjectPtr makeEffect(const std::string& sign) const;
  // Runs `fn` once when the effect announces its end with "finish".
  static void onFinish(const platform::DisplayObjectPtr& effect, Callback fn);
  // The effect leaves the effect layer at its "finish".
  void removeOnFinish(const platform::DisplayObjectPtr& effect);
  void checkResources(const Role& unit, const std::string& sign);
  bool playStuntMC(const std::string& sign, int stuntType, const RolePtr& actor,
                   const std::vector<RolePtr>& targets, const Callback& strike);
  void playStondalone(const std::string& sign, const RolePtr& unit, bool loop = true,
                      const std::string& slot = SLAVE, int direction = 1);
  void stopStondalone(const RolePtr& unit, const std::string& slot, const std::string& sign);
  void renderBuffs(const RolePtr& unit, const std::vector<WarValues::Buff>& buffs);
  void slaveBeAttacked(const RolePtr& unit, const std::vector<WarValues::Buff>& buffs);
  void beAttack(const RolePtr& unit, const WarValues::Buff& buff);
  void hideRoleOtherStunt(const RolePtr& unit, const std::vector<WarValues::Buff>& buffs);
  void addStuntTextEffect(const RolePtr& unit, const std::string& name);
  void removeStuntTextEffect(const RolePtr& unit);
  void clearStuntTextEffects();
  void textEffect(const Role& unit, const platform::ClassDefinitionPtr& banner,
                  const platform::Point& offset);
  void critical(const Role& unit);
  void contiAttackEffect(const Role& unit, int count);
  void backAttackEffect(const Role& unit);
  void defenseEffect(const Role& unit);
  int direction(const Role& unit) const { return unit.isAttacker() ? 1 : -1; }

  IBattleOwner* m_owner;  // none after clear
  platform::Loop& m_loop;
  double m_myScaleX = 1;
  double m_myScaleY = 1;
  std::shared_ptr<WarData> m_warData;
  std::string m_warType;
  double m_width = 0;
  double m_height = 0;
  bool m_stoped = false;
  std::string m_error;  // why the battle could not be built or go on

  // Layers, bottom to top; all children of the engine.
  platform::SpritePtr m_formationLayer;
  platform::SpritePtr m_gridLayer;
  platform::SpritePtr m_attackerLayer;
  platform::SpritePtr m_defenderLayer;
  platform::SpritePtr m_hotAreaLayer;
  platform::SpritePtr m_effectLayer;
  platform::Point m_formationCentres[2];

  std::map<std::string, platform::Point> m_stations;  // cell key → point in engine space
  Units m_attacker;
  Units m_defender;
  std::vector<std::string> m_attackerIndexes;  // unit ids in depth order
  std::vector<std::string> m_defenderIndexes;
  std::map<RolePtr, platform::DisplayObjectContainerPtr> m_roleTips;
  std::map<RolePtr, platform::TextFieldPtr> m_stuntTextEffects;

  // The walk.
  std::size_t m_processIndex = 0;
  std::size_t m_actionIndex = 0;
  std::uint64_t m_actionSerial = 0;  // grows with each action started
  bool m_actionOpen = false;         // the running action still waits for its reports
  int m_delayCount = 0;
  int m_delayLimit = 0;
  std::int64_t m_lastProgress = 0;
  platform::TimeoutId m_watchdog = 0;  // 0: none pending
  std::vector<Callback> continuousAttackArr;
  std::vector<platform::Point> m_trackList;  // landing point first
  WarValues::Action m_action;
  bool m_masterIsAttacker = false;
  RolePtr m_master;
  std::vector<RolePtr> m_slaves;
  std::vector<WarValues::Target> m_slaveRecords;
};

}  // namespace battle
