#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "character/PlayerInfo.h"
#include "character/PlayerRoleInfo.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/declarations.h"

namespace character {

class PetData;
class PetTip;
using PetPtr = std::shared_ptr<PetData>;

// What one pet record carries: the values a whole record or a delta writes. A record is read
// into a copy of these first and stored only once it was read to its end.
struct PetValues {
  static constexpr int STONE_HOLE_MAXNUM = 5;
  static constexpr int SKILL_MAXNUM = 2;
  static constexpr int LIFE_CASE_MAXNUM = 5;

  PetValues() { info.ispet = true; }

  PlayerRoleInfo info;
  PlayerInfo avatarInfo;
  std::string guid = "ffffffffffffffff";  // also kept as `id` of info
  int tableId = 0;
  int wuxing = 0;
  int professional = 0;
  int state = 0;
  int stonenNum = 0;
  std::array<int, STONE_HOLE_MAXNUM> stoneList{-1, -1, -1, -1, -1};  // -1: an empty hole
  std::array<int, LIFE_CASE_MAXNUM> LifeCaseList{};
  int skillNum = 0;
  std::array<int, SKILL_MAXNUM> skillList{};
  int mingpaiId = -1;  // the fate card's table id; -1: none
  int mingpaiLevel = 0;
  // The fate card's soul list as it travelled, read into the hand once the record is whole.
  std::vector<std::uint8_t> mingpaiSouls;
  double dir = 0;
};

// The pet store and the pet record. The store (class level, one per run) holds two pools of
// MAX_PET_NUM records, the own and the inspected player's, and the slot vectors that place
// them; the registry's pet model reads the pushes of the player module into it. A record is
// a PetData taken from a pool, so windows read a pet as they read a player.
class PetData : public core::SubData, public PetValues {
 public:
  static constexpr int MAX_PET_NUM = 20;
  static constexpr int PET_VECTOR_LIST = 0;
  static constexpr int PET_VECTOR_STORAGE = 1;
  static constexpr int PET_VECTOR_RECRUIT = 2;
  static constexpr int PET_VECTOR_NUM = 3;
  static constexpr int petStorgeSize = 9;
  static constexpr int petRecruitSize = 30;
  static constexpr int PET_INIT_SIZE = 6;
  static constexpr int UPDATE_FLAG = 29;
  static constexpr int Modify_Rate = PlayerRoleInfo::Modify_Rate;

  static constexpr int EM_PET_STATUS_INVALID = -1;
  static constexpr int EM_PET_STATUS_REST = 0;
  static constexpr int EM_PET_STATUS_ON_HOOK = 1;
  static constexpr int EM_PET_STATUS_DANTIAO = 2;
  static constexpr int EM_PET_STATUS_STORE = 3;
  static constexpr int EM_PET_STATUS_CANNOT_RECRUIT = 4;

  // Bits of the pet delta (reply 116).
  enum DetailAttr {
    EM_PET_DETAIL_ATTR_NAME,
    EM_PET_DETAIL_ATTR_LEVEL,
    EM_PET_DETAIL_ATTR_EXP,
    EM_PET_DETAIL_ATTR_MODELID,
    EM_PET_DETAIL_ATTR_STATUS,
    EM_PET_DETAIL_ATTR_TABLEID,
    EM_PET_DETAIL_ATTR_WUXING,
    EM_PET_DETAIL_ATTR_PROFESSION,
    EM_PET_DETAIL_ATTR_QUALITY,
    EM_PET_DETAIL_ATTR_HP,
    EM_PET_DETAIL_ATTR_MAXHP,
    EM_PET_DETAIL_ATTR_GROWRATE,
    EM_PET_DETAIL_ATTR_ATTACKSPEED,
    EM_PET_DETAIL_ATTR_ATTACK,
    EM_PET_DETAIL_ATTR_DEFEND,
    EM_PET_DETAIL_ATTR_HIT,
    EM_PET_DETAIL_ATTR_DODGE,
    EM_PET_DETAIL_ATTR_CRITICAL,
    EM_PET_DETAIL_ATTR_CONTINUEATTACK,
    EM_PET_DETAIL_ATTR_CONTINUEATTACKNUMBER,
    EM_PET_DETAIL_ATTR_CONTINUEATTACKREDUCE,
    EM_PET_DETAIL_ATTR_ATTACKBACK,
    EM_PET_DETAIL_ATTR_ATTACKBACKDECAY,
    EM_PET_DETAIL_ATTR_STRIKEDAMAGE,
    EM_PET_DETAIL_ATTR_CURRENTSTONEHOLECOUNT,
    EM_PET_DETAIL_ATTR_STONEHOLESTONE,
    EM_PET_DETAIL_ATTR_LIFECASE,
    EM_PET_DETAIL_ATTR_POSITION,
    EM_PET_DETAIL_ATTR_DIRECTION,
  };

  // One carried pet as the pet lists show it.
  struct PetIcon {
    std::string id;  // GUID
    int index = 0;   // pool index
    std::string sign;
    std::string url;  // head picture, also `icon`
    std::string icon;
    std::string name;
    std::int64_t level = 0;
    std::int64_t attack = 0;
    std::int64_t defense = 0;
    std::int64_t hp = 0;  // maximum life
    std::int64_t power = 0;
    std::string iconBig;
    std::int64_t grow = 0;
  };

  PetData();
  ~PetData() override;

  // --- The store: pools and slots
  // Open carried slots, own and inspected, and open storage slots.
  static int petListSize();
  static int otherPetListSize();
  // The owner of the last new-pets message read whole; GUID_INVALID: the own pets.
  static const std::string& newPetOwner();
  static int petStorgeSizeCurr();
  // The lowest free record of the own (inspected) pool, now taken; null when all are taken.
  static PetPtr newPet();
  static PetPtr newOtherPet();
  // Gives an own record back to its pool.
  static void freePet(int index);
  // Places the pet in a slot: own vectors 0..2, the inspected vector for every number of
  // another owner. With destroy, an own pet in the slot goes back to the pool first. A vector
  // or slot out of range does nothing.
  static void addPet(int vector, const PetPtr& pet, int slot, bool destroy, bool isSelf = true);
  // Empties an own slot; with destroy its pet goes back to the pool.
  static void delPet(int vector, int slot, bool destroy);

  // --- Queries
  // Derives the head pictures of every held pet from its model again: the carried pets come with
  // the scene entry, before the role table is read, and are read then without a sign.
  static void refreshPictures();
  static PetPtr getPet(int index);
  static PetPtr getOtherPet(int index);
  static PetPtr GetPet(int vector, int slot);
  static PetPtr GetPetByGUID(const std::string& guid);
  static PetPtr GetOtherPetByGUID(const std::string& guid);
  // The pets of an own vector in slot order.
  static std::vector<PetPtr> getPetList(int vector);
  static int getPetNum(int vector);
  // The own (inspected) carried pets in slot order.
  static std::vector<PetIcon> getPetIconList(bool isSelf = true);
  static std::string getRoleUrl(const std::string& sign);
  // The store's change events ("petLevelChange" and the merge successes).
  static platform::EventDispatcher& eventDispatcher();

  // --- The record
  // Reads one whole pet record into this record; one that ends early changes nothing.
  void formatData(platform::ByteArray& buffer);
  // A fate card's soul list at the buffer's position (count int8, then per soul its cell
  // int8, table id int32 and an item record), kept as its bytes; a soul of no item class has
  // no known length, so the record ends early (fatecard/hand/PetDataHand.cpp).
  static std::vector<std::uint8_t> readHandSouls(platform::ByteArray& buffer);
  // Builds the pet's fate-card hand from a whole record: its card at the record's level,
  // owned by the pet, with the record's souls; a pet without a card keeps no hand.
  static void buildHand(const PetValues& pet);
  int _id() const { return m_id; }
  bool bFree() const { return m_free; }
  int _vectorType() const { return m_vectorType; }
  int _vectorPos() const { return m_vectorPos; }
  // The record's tooltip, refreshed; the recruit rows follow for a recruit-list pet.
  std::shared_ptr<PetTip> getTipsSprite();

  // --- Replies of the player module, each reading the raw body from its start
  void newPet(platform::ByteArray& body);         // 210
  void updatePetData(platform::ByteArray& body);  // 116
  void updatePetPos(platform::ByteArray& body);   // 211
  void freePet(platform::ByteArray& body);        // 600
  void UpdataPetLingshi(platform::ByteArray& body);
  void MergeLingshi(platform::ByteArray& body);
  void MergeLingPo(platform::ByteArray& body);

 private:
  friend struct PetStore;

  int m_id = -1;
  bool m_free = true;
  int m_vectorType = -1;
  int m_vectorPos = -1;
  std::shared_ptr<PetTip> m_tip;
};

}  // namespace character
