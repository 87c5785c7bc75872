#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "character/PetData.h"
#include "core/mvc/registry/SubData.h"
#include "core/protocols/Value.h"
#include "formation/DeployType.h"
#include "platform/core/declarations.h"

namespace formation {

// The player's five formations of nine slots, the active and the viewed one, and the eight
// formation skills, all filled by the replies of the formation module.
class DeployData : public core::SubData {
 public:
  // The code of a successful activation (MATRIX_USE_OK).
  static constexpr std::int32_t DEPLOY_ACTIVE_SUCCESS = 10;
  static constexpr int DEPLOY_COUNT = 5;
  static constexpr int SLOT_COUNT = DeployType::SLOT_COUNT;
  static constexpr int SKILL_COUNT = 8;

  // A unit standing on a slot: the main role or a carried pet.
  struct Unit {
    std::string id;  // GUID
    bool isSelf = false;
    std::string icon;
    std::string name;
    std::int64_t level = 0;
    std::int64_t attack = 0;
    std::int64_t defense = 0;
    std::int64_t hp = 0;
    std::int64_t power = 0;
  };
  struct Skill {
    int id = -1;
    std::string name;
    std::string desc;
    std::string icon;
    std::string rate;  // the probability followed by "%"
  };
  struct Slot {
    std::optional<Unit> player;
    std::optional<Skill> skill;
    bool lock = true;   // not unlocked at the formation's level
    bool open = false;  // one of the formation's configured positions
    std::vector<std::string> pos;
    std::vector<std::string> level;
    int frame = 0;
  };
  using SlotList = std::array<Slot, SLOT_COUNT>;
  struct Formation {
    int id = 0;
    bool open = false;  // the player has it
    int level = 0;
    std::string name;  // "<configured name> Lv.<level>"
    DeployType::Detail detail;
    bool selected = false;  // the active formation
  };
  struct SkillEntry : Skill {
    bool learned = false;
    int skillFlag = -1;  // 0: can be learned, 1: can be upgraded, other: neither
    bool take = false;   // some slot of the viewed formation carries it
  };
  // One entry of the carried team: the main role (index -1) or a carried pet.
  struct TeamEntry : character::PetData::PetIcon {
    bool take = false;  // stands in the chosen formation
  };

  // --- Replies of the formation module
  void updateDeployList(platform::ByteArray& body);        // 503, raw
  void updateDeployInfo(const core::ValueList& values);    // 504
  void exchangeDeployInfo(const core::ValueList& values);  // 506
  void updateSkillInfo(const core::ValueList& values);     // 491
  void exchangeSkillInfo(const core::ValueList& values);   // 493
  // Reply 130 (raw, shared with the operation result): code, parameter. Code 10 makes the
  // formation of the parameter active and viewed.
  void updateDeployResult(platform::ByteArray& body);
  void updateSkillList(platform::ByteArray& body);  // 110, raw

  // --- Queries
  // The five formations in id order; empty before the first formation list.
  const std::vector<Formation>& getTypeList() const { return _typeList; }
  // The list index of the formation; -1 when there is none.
  int getDeployIndexById(int id) const;
  // Makes the formation at that list index the viewed one; null for an index out of range.
  const SlotList* getGridInfoByIndex(int index);
  int activedDeployIndex() const { return getDeployIndexById(_activedDeployId); }
  int activedDeployId() const { return _activedDeployId; }
  int currentDeployId() const { return _currentDeployId; }
  int currentDeployIndex() const { return getDeployIndexById(_currentDeployId); }
  bool hasDeploy() const { return _hasDeploy; }
  int result() const { return _result; }
  // The viewed formation's slots with their units read again; null when none is viewed.
  const SlotList* getCurrentGridInfo();
  // The main role, then every carried pet, marked by the active (or the viewed) formation.
  // Each call refills the same list.
  std::vector<TeamEntry>& getCurrentPlayerList(bool withActived = true);
  // The carried-team entries standing in the active formation.
  std::vector<TeamEntry> getCurrentDeployPlayerList();
  // The skill list with `take` set against the viewed formation.
  const std::vector<SkillEntry>& getCurrentSkillList();
  // The slot that an added unit (or, with false, skill) goes to; -1 when none.
  int getEmptyIndex(bool findPlayer = true);

 private:
  // One formation record as a 503 carries it.
  struct Record {
    int id = 0;
    int level = 0;
    std::array<int, SLOT_COUNT> skills{};
    std::array<std::string, SLOT_COUNT> guids;
  };
  static Record readRecord(platform::ByteArray& body);
  // The records of a counted list; the count must lie in 0..5 and fit the body.
  static std::vector<Record> readRecords(platform::ByteArray& body);

  void initDeployList();
  // A record of an unknown formation or of a level without configuration is left out.
  void formatDeploy(const Record& record);
  SlotList* slotsOf(int id);
  // The slots of a reply's formation when it is the viewed one; null, reported, otherwise.
  SlotList* viewedSlotsOf(int id);
  // The slot list of the viewed formation as last chosen; null before one is.
  SlotList* viewedSlots();
  void markSelected();
  std::optional<Unit> getPlayerDataForDeploy(const std::string& guid) const;
  static std::optional<Skill> getSkillDataForDeploy(int skillId);
  void updateDeployGridInfo(Unit& unit) const;
  bool viewedCarriesSkill(int skillId);

  std::vector<Formation> _typeList;
  std::vector<SlotList> _deployList;
  int _currentDeployId = -1;
  int _currentDeployInfo = -1;  // index of the viewed slot list in _deployList
  int _activedDeployId = -1;
  bool _hasDeploy = false;
  std::vector<SkillEntry> _skillList;
  int _result = 0;
  std::vector<TeamEntry> m_playerList;
};

}  // namespace formation
