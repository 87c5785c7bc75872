#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "items/ItemBase.h"
#include "loot/dragon/DragonCaveInfo.h"
#include "platform/core/declarations.h"

namespace loot {

// The dragon caves' model: the five caves with their open flags, dragon states and hit
// points, the dragon king, the drop list to pick from and the drop messages, filled by the
// pushes of module 21. A push changes the model only when it was read whole.
class DragonData : public core::SubData {
 public:
  static constexpr int MAX_DRAGON_CAVE_COUNT = 5;
  static constexpr int MAX_DROP_ITEM_LIST_SIZE = 90;
  static constexpr int MAX_ATTACK_MODE_COUNT = 3;
  static constexpr int MAX_AWARD_ITEM_LIST_SIZE = 10;
  static constexpr int AWARD_SLOT_COUNT = 6;

  static constexpr int DRAGON_COMBAT_LITTLE_DRAGON = 0;
  static constexpr int DRAGON_COMBAT_BIG_DRAGON = 1;
  static constexpr int DRAGON_COMBAT_KING_DRAGON = 2;

  static constexpr int DROP_OWNER_DRAGON = 0;
  static constexpr int DROP_OWNER_DRAGONBOSS = 1;

  static constexpr int AWARD_ITEM = 0;
  static constexpr int AWARD_REPUTATION = 1;
  static constexpr int AWARD_PLAYEREXP = 2;
  static constexpr int AWARD_PETEXP = 3;
  static constexpr int AWARD_AP = 4;
  static constexpr int AWARD_MINGHUN = 5;

  static constexpr int DRAGON_OPER_ASK_DRAGONDATA = 0;
  static constexpr int DRAGON_OPER_OPEN_DRAGONCAVE = 1;
  static constexpr int DRAGON_OPER_ENTER_DRAGONCAVE = 2;
  static constexpr int DRAGON_OPER_COMBAT = 3;
  static constexpr int DRAGON_OPER_PICK_DROPITEM = 4;
  static constexpr int DRAGON_OPER_ENTER_BOSSCAVE = 5;
  static constexpr int DRAGON_OPER_LEAVE_BOSSCAVE = 6;
  static constexpr int DRAGON_OPER_COMBAT_DBOSS = 7;

  static constexpr int DRAGON_OPEN_DRAGONCAVE_SUCCESS = 1;
  static constexpr int DRAGON_LITTLE_CRITICAL_STRIKE_DEATH = 13;
  static constexpr int DRAGON_BOSS_APPEAR = 18;
  static constexpr int DRAGON_BOSS_DISAPPEAR = 19;
  static constexpr int DRAGON_BOSS_DISAPPEAR_TIMEOUT = 21;

  // The own player's name in the own drop messages.
  static constexpr const char* OWN_NAME = "您";

  // One award of a drop message.
  struct DropMsg {
    int type = 0;
    int value = -1;
    int num = 0;
    int dropType = DROP_OWNER_DRAGON;
    std::string name;
    bool isNew = false;
  };

  // Fills AwardNames and Tips; run by LangManager::init once the language table is there.
  static void init();

  // The names of the award kinds, by kind.
  static std::vector<std::string> AwardNames;
  // Cave result code to its tip.
  static std::map<std::int32_t, std::string> Tips;
  // The colours of award kinds 1 to 4 in drop messages, by kind.
  static const std::map<int, std::string> AwardColor;

  const std::vector<DragonCaveInfoPtr>& caveList();
  DragonCaveInfoPtr getCaveByLevel(int level);
  DragonCaveInfoPtr currCave() { return getCaveByLevel(m_currCaveLevel); }
  int currCaveLevel() const { return m_currCaveLevel; }
  // A different level empties both drop-message lists and raises the changed flag.
  void currCaveLevel(int level);
  // Whether the current cave changed since the last reading; reading clears it.
  bool currCaveIsChange();
  const DragonCaveInfoPtr& kingCaveInfo();
  bool hasKing() const { return m_hasKing; }
  int operResultId() const { return m_operResultId; }
  // Ninety slots; a slot without an item is null.
  const std::vector<items::ItemPtr>& dropList() const { return m_dropList; }
  void clearDorpList();
  // The messages of one list as HTML, king drops or cave drops only.
  std::string getDropMsg(bool isMine, bool isKing = false) const;
  // The own entries still new of the chosen group; each loses its new mark.
  std::vector<DropMsg> getNewDropList(bool isKing = false);
  const std::vector<DropMsg>& myDropMsg() const { return m_myDropMsg; }
  const std::vector<DropMsg>& otherDropMsg() const { return m_otherDropMsg; }

  // Run on result 13, the little dragon killed by a critical strike; the caves window sets it.
  std::function<void()> onMaxKill;

  // --- Push readers; false (and nothing changed) for a body that is not whole.
  bool operResult(platform::ByteArray& body);
  bool fightResult(platform::ByteArray& body);
  bool updateDropMsg(platform::ByteArray& body);
  bool updateCaveList(platform::ByteArray& body);
  bool updateDropList(platform::ByteArray& body);
  bool updateKingHp(platform::ByteArray& body);

 private:
  void setState(int level, int state, int hp);
  std::string ownGuid() const;

  std::vector<DragonCaveInfoPtr> m_caveList;
  int m_currCaveLevel = 1;
  bool m_currCaveIsChange = false;
  DragonCaveInfoPtr m_kingCaveInfo;
  bool m_hasKing = false;
  int m_operResultId = -1;
  std::vector<items::ItemPtr> m_dropList = std::vector<items::ItemPtr>(MAX_DROP_ITEM_LIST_SIZE);
  std::vector<DropMsg> m_myDropMsg;
  std::vector<DropMsg> m_otherDropMsg;
};

}  // namespace loot
