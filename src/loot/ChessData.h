#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "items/ItemBase.h"
#include "loot/chess/ChessInfo.h"

namespace platform {
class ByteArray;
}  // namespace platform

namespace loot {

// The dice board's model: the layer and square of the piece, the action points, the taken
// prizes and stones of the layer, the last die and auto-move flag, a layer change held back at
// the first square of the next layer, the picks and prizes of the run and the layer's path.
// The server decides every position; the model mirrors the replies of module 27.
class ChessData : public core::SubData {
 public:
  static constexpr int AWARD_TYPE_COUNT = 8;
  static constexpr int MAX_STEP = 100;
  static constexpr int MAX_REACH_POS_COUNT = 6;
  static constexpr int COST_CHESS_ACTION = 5;
  static constexpr int selectPointCostAction = 5;
  static constexpr int buyPointCostBase = 5;
  static constexpr int buyPointCostAdd = 0;
  static constexpr std::array<int, 3> FristLayerPos{101, 201, 301};
  // The board grid the layer maps address: 35 rows of 27 cells.
  static constexpr int GRID_CELLS = 35 * 27;

  static constexpr int AUTO_MOVE_FLAG_NORMAL = 0;
  static constexpr int AUTO_MOVE_FLAG_CHESS = 1;
  static constexpr int AUTO_MOVE_FLAG_WAR = 2;
  static constexpr int AUTO_MOVE_FLAG_NEXT_LAYER = 3;

  static constexpr int AWARD_TYPE_FARM = 0;
  static constexpr int AWARD_TYPE_MONEY = 1;
  static constexpr int AWARD_TYPE_PET_EXP = 2;
  static constexpr int AWARD_TYPE_PLAYER_EXP = 3;
  static constexpr int AWARD_TYPE_ACTION_POINT = 4;
  static constexpr int AWARD_TYPE_TLZ = 5;
  static constexpr int AWARD_TYPE_HUN_LI = 6;
  static constexpr int AWARD_TYPE_CHESS_ACTION_POINT = 7;

  // A pick (an item picked on a walk, with the 0-based square index) or a prize (award type,
  // name, amount, colour); `time` is the square index + layer × 100.
  struct Award {
    items::ItemPtr item;
    int index = 0;
    int type = -1;
    std::string name;
    int num = 0;
    std::string color;
    int time = 0;
  };
  using MapCallback = std::function<void(const std::vector<int>& cells)>;

  // Fills AWARD_TYPE_NAMES; run by LangManager::init once the language table is there.
  static void init();
  // The names of the award types, by type.
  static std::vector<std::string> AWARD_TYPE_NAMES;
  static const std::array<const char*, AWARD_TYPE_COUNT> AWARD_COLORS;

  // The path of a layer map file: one board cell per square, 100 in all, each on the grid;
  // none for a file that is not whole.
  static std::optional<std::vector<int>> parseMap(std::string_view text);

  int currLayer() const { return m_currLayer; }
  void currLayer(int layer) { m_currLayer = layer; }
  // The square within the current layer; the setter takes a step number.
  int currPos() const { return static_cast<int>(m_pos - (std::int64_t{m_currLayer} - 1) * MAX_STEP); }
  void currPos(int step) { m_pos = step; }
  int oldPos() const { return m_oldPos; }
  int currChessAction() const { return m_currChessAction; }
  int maxReachPos() const { return m_maxReachPos; }
  int dicePoint() const { return m_dicePoint; }
  int autoMoveFlag() const { return m_autoMoveFlag; }
  bool bHasDelayLayer() const { return m_hasDelayLayer; }
  int tempPos() const { return m_tempPos; }
  // Applies the held-back layer change: the next layer, the held step number.
  void applyDelayLayer();
  int buyPointTimesToday() const { return m_buyPointTimesToday; }
  int buyPointCost() const { return buyPointCostBase + buyPointCostAdd * m_buyPointTimesToday; }
  // Whether the step's prize or stone is taken (steps 1 to 1024).
  bool taken(int step) const;
  const std::vector<Award>& awardList() const { return m_awardList; }

  // The 100 squares of the current layer, square 1 first; rebuilt when the layer changed.
  const std::vector<ChessInfoPtr>& chessList();
  // Calls back with the current layer's path, fetching its map file once per layer.
  void getMapConfig(MapCallback callback);
  // The two latest picks and prizes as HTML lines, the latest first.
  std::string getDropMsg() const;

  // --- Reply readers; false (and nothing changed) for a body that is not whole.
  bool updateInfos(platform::ByteArray& body);
  bool updateRandomResult(platform::ByteArray& body);
  bool updateMoveResult(platform::ByteArray& body);
  bool updateActionPoint(platform::ByteArray& body);

 private:
  ChessInfoPtr square(int number);

  int m_currLayer = 1;
  int m_pos = 1;
  int m_oldPos = 0;
  int m_currChessAction = 0;
  int m_maxReachPos = 0;
  int m_dicePoint = 3;
  int m_autoMoveFlag = AUTO_MOVE_FLAG_NORMAL;
  bool m_hasDelayLayer = false;
  int m_tempPos = 0;
  int m_buyPointTimesToday = 0;
  std::vector<bool> m_taken = std::vector<bool>(1024);
  int m_listLayer = -1;
  std::vector<ChessInfoPtr> m_chessList;
  int m_mapLayer = -1;
  std::vector<int> m_mapConfig;
  std::vector<Award> m_awardList;
};

}  // namespace loot
