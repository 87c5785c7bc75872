#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/WarData.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/ByteArray.h"

namespace timedevent {

// One row of the tower's ranking, with what the row's model id tells.
struct MengYanRankRow {
  int rank = 0;
  std::string guid;
  std::string name;
  int level = 0;
  int modelId = 0;
  int attack = 0;
  int defend = 0;
  int hp = 0;
  bool isself = false;
  int sex = 2;  // 1 male, 2 female
  std::string profession;
};

// A monster of the current layer: its id and its slot (0 to 4).
struct MengYanMonsterSlot {
  int id = 0;
  int pos = 0;
};

// The nightmare tower's model for the whole run: the current, previous and best layer as the
// own player's detail moves them, the monsters of the current layer, the end of the event's
// opening, the last ranking, whether the last pick was the true monster, and the report of the
// last fight. Every reader takes its body into locals first, so a short body changes nothing.
class MengYanData : public core::SubData {
 public:
  static constexpr int MAX_MONSTER_COUNT = 5;
  static constexpr int MAX_LAYER_INDEX = 3;
  static constexpr const char* RU_YAN_MODEL = "N_gw_zixia";
  static constexpr int Special_Awards[] = {1, 2, 3};
  // A ranking row that holds no player.
  static constexpr const char* NO_PLAYER = "ffffffffffffffff";

  int currLayer() const { return m_currLayer; }
  // Every write keeps the value before it and flags a change, even of the same value.
  void setCurrLayer(int layer);
  bool isTrue() const { return m_isTrue; }
  // Stores the pick's outcome and tells the tower window which it was.
  void setIsTrue(bool value);
  const std::shared_ptr<battle::WarData>& warData() const { return m_warData; }

  bool bLayerChanged = false;
  int oldLayer = 0;
  bool isOpen = false;
  int myRank = 0;
  std::int64_t endTimeSec = 3600;
  int historyLayer = 1;
  std::vector<MengYanMonsterSlot> currMonstersList{{5, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
  std::vector<MengYanRankRow> rankingList;

  // 992: five monster ids in slot order (whatever the count says) and the seconds left.
  bool updateMonsterList(platform::ByteArray& body);
  // 997: the own rank and the rows that hold a player, in the order received.
  bool updateRankingList(platform::ByteArray& body);
  // 998: one byte, the event is open.
  bool updateIsOpen(platform::ByteArray& body);
  // 994: the fight's report; the report model changes only once the whole report was read.
  bool parseWar(platform::ByteArray& body);

 private:
  std::int64_t nowSec() const;

  int m_currLayer = 1;
  bool m_isTrue = false;
  std::shared_ptr<battle::WarData> m_warData = std::make_shared<battle::WarData>();
};

}  // namespace timedevent
