#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/WarData.h"
#include "platform/core/declarations.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "platform/display/declarations.h"

namespace battle {

class IBattleOwner;
class Role;
using RolePtr = std::shared_ptr<Role>;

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
  IBattleOwner* m_owner;  // none after clear
  platform::Loop& m_loop;
  double m_myScaleX = 1;
  double m_myScaleY = 1;
  std::shared_ptr<WarData> m_warData;
  std::string m_warType;
  double m_width = 0;
  double m_height = 0;
  bool m_stoped = false;
  std::string m_buildError;  // the message of a stage that could not be built
};

}  // namespace battle
