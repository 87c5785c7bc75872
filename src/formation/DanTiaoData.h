#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "core/protocols/Value.h"
#include "platform/core/declarations.h"

namespace battle {
class WarData;
}  // namespace battle

namespace formation {

// The pet duel: the line-up of ten slots, the state the server pushes, the passed waves, the
// reports of the last run with their summaries, and the hand-over fields through which the
// town map view places new pets and closes the gap after a removal. Filled only by the replies
// of module 13; a body that ends early or names a slot outside 0..9 changes nothing.
class DanTiaoData : public core::SubData {
 public:
  static constexpr int PET_SIZE = 10;
  // The duel's activities.
  static constexpr std::array<int, 6> Activity_DanTiao_ID_List{18, 19, 20, 21, 22, 23};

  // A pet in a slot: its GUID and round head picture.
  struct PetRef {
    std::string id;
    std::string icon;
    bool operator==(const PetRef&) const = default;
  };
  struct SkillRef {
    int id = -1;
    std::string icon;
    bool operator==(const SkillRef&) const = default;
  };
  struct Slot {
    bool open = false;
    std::optional<PetRef> pet;
    std::optional<SkillRef> skill;
    // The same value as `pet`, under the name the line-up window reads.
    const std::optional<PetRef>& player() const { return pet; }
    bool operator==(const Slot&) const = default;
  };
  using LineUp = std::array<Slot, PET_SIZE>;
  struct AddData {
    std::string id;
    int index = -1;
  };
  // A carried pet as the line-up window lists it.
  struct PetEntry {
    std::string id;
    std::string icon;
    std::string name;
    std::int64_t level = 0;
    bool take = false;  // it stands in a slot
  };
  // A formation skill as the line-up window lists it.
  struct SkillEntry {
    int id = 0;
    bool take = false;
    std::string icon;
    bool learned = false;
  };

  static inline bool ADD_PET = false;
  static AddData ADD_DATA;
  static inline bool DEL_PET = false;
  static inline int DEL_INDEX = -1;

  DanTiaoData();
  ~DanTiaoData() override;

  // --- Parsers, each from the start of the body
  // Reply 403: one change of the line-up by its kind; other kinds change nothing.
  void updatePosition(platform::ByteArray& body);
  // Push 404: a flag word, then a field group for each set bit 0..8.
  void updateSaoDang(platform::ByteArray& body);
  // Reply 410: one report of the run, appended with its summary.
  void formatWarData(platform::ByteArray& body);
  // Reply 411 (decoded): slot index, open flag.
  void updateGridOpen(const core::ValueList& values);
  // Reply 210, after the pet store read it: raises ADD_PET for the first new carried pet
  // when a slot is free; the first carried list of the run is never placed.
  void addPet(platform::ByteArray& body);

  // --- Queries
  LineUp& getConfigInfo() { return _config; }
  LineUp& currentPetGroupInfo() { return _config; }
  // Takes each placed pet's picture again from the pet store: a state push read before the
  // role table leaves the pictures without a sign.
  void refreshPetIcons();
  std::int64_t currentPetTotalStrength() const;
  const std::vector<PetEntry>& getCurrentPetList();
  // Marks which of the formation's first eight skills stand in a slot; a new list of them.
  std::vector<SkillEntry> getCurrentSkillList(std::vector<SkillEntry>& list) const;
  // The wave of the current activity, that panel type and the player's level is passed.
  bool getHadPass(int type) const;

  bool isStop = false;
  int currentPetIndex() const { return _currentPetIndex; }
  int currentMonsterGroupIndex() const { return _currentMonsterGroupIndex; }
  std::vector<int> PassList;
  int openGridIndex = 0;
  const std::shared_ptr<battle::WarData>& warData() const { return _warData; }
  std::vector<std::shared_ptr<battle::WarData>>& warDataList() { return _warDataList; }
  std::vector<std::string>& warReportList() { return _warReportList; }
  int huoDongId() const { return _huoDongId; }
  void huoDongId(int id) { _huoDongId = id; }

  bool isPetGroupChanged() const { return _petGroupChanged; }
  bool isPetIndexChanged() const { return _petIndexChanged; }
  bool isMonsterIndexChanged() const { return _monsterIndexChanged; }
  bool isRoundChanged() const { return _roundChanged; }
  void reset();

  // The pet reference of a GUID the own pet store knows; none for another or GUID_INVALID.
  static std::optional<PetRef> petRef(const std::string& guid);
  // The skill reference of an id; none for -1.
  static std::optional<SkillRef> skillRef(int id);

 private:
  int playerLevel() const;

  LineUp _config;
  int _currentPetIndex = 0;
  int _currentMonsterGroupIndex = 0;
  std::shared_ptr<battle::WarData> _warData;
  std::vector<std::shared_ptr<battle::WarData>> _warDataList;
  std::vector<std::string> _warReportList;
  std::vector<PetEntry> _petList;
  int _huoDongId = 18;
  bool _firstNewPet = true;
  bool _petGroupChanged = false;
  bool _petIndexChanged = false;
  bool _monsterIndexChanged = false;
  bool _roundChanged = false;
};

inline DanTiaoData::AddData DanTiaoData::ADD_DATA;

}  // namespace formation
