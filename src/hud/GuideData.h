#pragma once

#include <string>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace hud {

// The tutorial's model: the tips the server asked to open or close and the tip manager has not
// handled yet, the functions announced this run, and the items the tutorial handed out.
class GuideData : public core::SubData {
 public:
  static constexpr int OPEN = 0;
  static constexpr int CLOSE = 1;

  // --- Unlock ids the tutorial names
  static constexpr int FC_HP_POOL = 0;
  static constexpr int FO_FRIEND = 1;
  static constexpr int FO_WORLD_MAP = 2;
  static constexpr int FO_SHIELD_PLAYER = 3;
  static constexpr int FO_BOSS_BATTLE = 4;
  static constexpr int FO_TAKE_BIBLE = 5;
  static constexpr int FO_AREAN = 6;
  static constexpr int FO_ELITE_SCENE = 7;
  static constexpr int FO_SEAT = 8;
  static constexpr int FO_VODAI = 9;
  static constexpr int FO_CALENDAR = 10;
  static constexpr int FO_ACTIVE = 11;
  static constexpr int FO_WARE_HOUSE = 12;
  static constexpr int FO_BUY_ACTION = 13;
  static constexpr int FO_DAY_PRESTIGE = 14;
  static constexpr int FO_WORLD_SPEAKER = 15;
  static constexpr int FO_PRIVATE_SPEAKER = 16;
  static constexpr int FO_AWARD_MONEY = 17;
  static constexpr int FO_TOWNER = 18;
  static constexpr int FO_PET_DANTIAO = 19;
  static constexpr int FO_PET_ALLOCATE_POINT = 20;
  static constexpr int FO_SAODANG = 21;
  static constexpr int FO_QUEUE = 22;
  static constexpr int FO_STRENGTHENEQUIP = 23;
  static constexpr int FO_QISHU = 24;
  static constexpr int FO_FIELD = 25;
  static constexpr int FO_FAMILY = 26;
  static constexpr int FO_LINGSHI = 27;
  static constexpr int FO_EXP_POOL = 28;
  static constexpr int FO_EXP_JULING = 29;
  static constexpr int FO_EXP_FUMO = 30;
  static constexpr int FO_EXP_FAMILY_BATTLE = 31;
  static constexpr int FO_DRAGON_CAR = 32;

  // A pending tip: the guide id and OPEN or CLOSE.
  struct Tip {
    int ID = 0;
    int FLAG = OPEN;
    bool operator==(const Tip&) const = default;
  };
  // An item handed out: its table id, coloured name with the count, and picture address.
  struct ItemGet {
    int id = 0;
    std::string name;
    std::string img;
  };

  // --- Replies (raw; a body that ends early changes nothing)
  // Push 1000: an unlock id, announced once per run.
  void FunctionOpen(platform::ByteArray& body);
  // Push 1001: a guide id and its flag. A row of type 1 is announced and reported done at
  // once; any other is appended to idList unless the same entry waits there already.
  void Tip_Open(platform::ByteArray& body);
  // Push 308: a count, then per item its table id and count.
  void updateItemGetList(platform::ByteArray& body);

  // The items not shown yet; whoever shows them takes them off.
  std::vector<ItemGet>& itemGetList() { return m_itemGetList; }
  bool isFunctionOpen(int id) const;

  // The pending tips in order of arrival; the tip manager takes them from the end.
  static std::vector<Tip>& idList();
  // The flag of the last push 1001; 1 at start.
  static int& closeflag();

 private:
  void announce(int unlockId);

  std::vector<int> m_announced;
  std::vector<ItemGet> m_itemGetList;
};

}  // namespace hud
