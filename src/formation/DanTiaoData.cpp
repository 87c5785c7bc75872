/*
 * Holds the pet duel's line-up of ten slots, its progress and its battle reports, and applies the
 * server's replies to them. The two larger readers, updatePosition and updateSaoDang, build the
 * new values in locals and store them at the end, so a refused or short body leaves the line-up as
 * it was. Replies raise change marks that stay up until reset() lowers them. Pets are kept by guid
 * and head image and looked up in PetData whenever more is needed.
 */
#include "formation/DanTiaoData.h"

#include <algorithm>
#include <utility>

#include "activity/ActivitiesView.h"
#include "battle/WarData.h"
#include "character/PetData.h"
#include "character/PlayerData.h"
#include "character/RoleStunt.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "formation/DanTiaoConfigEnum.h"
#include "formation/DanTiaoSaoDangEnum.h"
#include "formation/DantTiaoType.h"
#include "hud/FunctionType.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"
#include "platform/core/LogOutput.h"
#include "platform/text/HtmlEscape.h"

namespace formation {

namespace {

using Config = DanTiaoConfigEnum;
using SaoDang = DanTiaoSaoDangEnum;

// The slot at that index of the line-up; none, logged, for an index outside 0..9.
DanTiaoData::Slot* slotAt(DanTiaoData::LineUp& lineUp, int index, const char* reply) {
  // The pointer leads into the line-up passed in, so a change through it reaches the stored
  // line-up only if that is the one given or is copied back.
  if (index >= 0 && index < DanTiaoData::PET_SIZE) return &lineUp[static_cast<std::size_t>(index)];
  platform::LogOutput::write("warn", reply, " names slot ", index, ": ignored");
  return nullptr;
}

}  // namespace

DanTiaoData::DanTiaoData() = default;
DanTiaoData::~DanTiaoData() = default;

std::optional<DanTiaoData::PetRef> DanTiaoData::petRef(const std::string& guid) {
  // Both the invalid guid and a pet that PetData does not know give an empty reference.
  if (guid == core::DataUtils::GUID_INVALID) return std::nullopt;
  const character::PetPtr pet = character::PetData::GetPetByGUID(guid);
  if (!pet) return std::nullopt;
  return PetRef{guid, pet->avatarInfo.circleFullHeadUrl};
}

void DanTiaoData::refreshPetIcons() {
  for (Slot& slot : _config) {
    if (!slot.pet) continue;
    // A pet that cannot be found now keeps its old reference; assigning the empty result would
    // remove it from the line-up.
    if (auto held = petRef(slot.pet->id)) slot.pet = std::move(held);
  }
}

std::optional<DanTiaoData::SkillRef> DanTiaoData::skillRef(int id) {
  // -1 stands for an empty skill slot.
  if (id == -1) return std::nullopt;
  return SkillRef{
      id, launcher::URI::skillIconUrl() +
              core::CustomObject::field(character::RoleStunt::getSkillById(id), "icon") + ".png"};
}

void DanTiaoData::updatePosition(platform::ByteArray& body) {
  // Changes go to this copy. A return on a bad slot, or a read past the end, drops it and leaves
  // _config untouched.
  LineUp lineUp = _config;
  const std::int32_t kind = body.readInt();
  // Each call consumes the next int of the body, so the calls must follow the order of the fields.
  const auto slot = [&] { return slotAt(lineUp, body.readInt(), "reply 403"); };
  switch (kind) {
    case Config::PET_DANTIAO_OPERATOR_UPDATE_ADDPET: {
      // The guid precedes the slot index in the body and must be read first.
      const std::string guid = readGuid(body);
      Slot* const target = slot();
      if (target == nullptr) return;
      target->pet = petRef(guid);
      break;
    }
    case Config::PET_DANTIAO_OPERATOR_UPDATE_ADDSPELL: {
      const std::int32_t skill = body.readInt();
      Slot* const target = slot();
      if (target == nullptr) return;
      target->skill = skillRef(skill);
      break;
    }
    case Config::PET_DANTIAO_OPERATOR_UPDATE_REMOVE: {
      // Read by hand rather than through slot() because DEL_INDEX needs the number as well.
      const std::int32_t index = body.readInt();
      Slot* const target = slotAt(lineUp, index, "reply 403");
      if (target == nullptr) return;
      target->pet.reset();
      // Raised once the slot is known to exist, so a refused removal announces nothing.
      DEL_PET = true;
      DEL_INDEX = index;
      break;
    }
    case Config::PET_DANTIAO_OPERATOR_UPDATE_SWITCHPET:
    case Config::PET_DANTIAO_OPERATOR_UPDATE_SWITCHSPELL: {
      // Two separate statements fix the reading order. Only the pet or only the skill changes
      // places; the rest of both slots stays.
      Slot* const from = slot();
      Slot* const to = slot();
      if (from == nullptr || to == nullptr) return;
      if (kind == Config::PET_DANTIAO_OPERATOR_UPDATE_SWITCHPET) {
        std::swap(from->pet, to->pet);
      } else {
        std::swap(from->skill, to->skill);
      }
      break;
    }
    case Config::PET_DANTIAO_OPERATOR_UPDATE_REMOVESPELL: {
      Slot* const target = slot();
      if (target == nullptr) return;
      target->skill.reset();
      break;
    }
    default:
      return;
  }
  // Reached just by the known kinds whose slots were valid.
  _config = std::move(lineUp);
}

void DanTiaoData::updateSaoDang(platform::ByteArray& body) {
  const std::int32_t flags = body.readInt();
  // Tests by bit number: flags of 5 have bits 0 and 2 set, so has(0) and has(2) are true and
  // has(1) is false.
  const auto has = [flags](int bit) { return (flags & (1 << bit)) != 0; };
  // The locals start from the stored values, so a section missing from the body keeps its old
  // value. Sections that are present must be read in the order below.
  bool stop = isStop;
  LineUp lineUp = _config;
  int petIndex = _currentPetIndex;
  int monsterIndex = _currentMonsterGroupIndex;
  std::vector<int> passed = PassList;
  if (has(SaoDang::PET_DANTIAO_UPDATE_STOP)) stop = body.readInt() == 1;
  if (has(SaoDang::PET_DANTIAO_UPDATE_CELL)) {
    // This section describes all ten slots and replaces each one whole: open state, pet and skill.
    for (Slot& slot : lineUp) {
      slot.open = body.readByte() == 1;
      slot.pet = petRef(readGuid(body));
      slot.skill = skillRef(body.readInt());
    }
  }
  if (has(SaoDang::PET_DANTIAO_UPDATE_PET)) petIndex = body.readInt();
  if (has(SaoDang::PET_DANTIAO_UPDATE_MONSTERGROUP)) monsterIndex = body.readInt();
  if (has(SaoDang::PET_DANTIAO_UPDATE_PASSROUND)) {
    const std::int32_t count = body.readInt();
    // Each round takes 4 bytes, so 12 bytes left allow a count of at most 3. The check stops a
    // negative or oversized count before the loop, and nothing has been stored yet.
    if (count < 0 || static_cast<std::size_t>(count) > body.bytesAvailable() / 4) {
      throw platform::EndOfDataError();
    }
    passed.clear();
    for (std::int32_t i = 0; i < count; ++i) passed.push_back(body.readInt());
  }

  isStop = stop;
  _config = std::move(lineUp);
  _currentPetIndex = petIndex;
  _currentMonsterGroupIndex = monsterIndex;
  PassList = std::move(passed);
  // Joined with the old mark, so a later reply without this section does not wipe a change that
  // has not been handled.
  _petGroupChanged = _petGroupChanged || has(SaoDang::PET_DANTIAO_UPDATE_CELL);
  _petIndexChanged = _petIndexChanged || has(SaoDang::PET_DANTIAO_UPDATE_PET);
  _monsterIndexChanged = _monsterIndexChanged || has(SaoDang::PET_DANTIAO_UPDATE_MONSTERGROUP);
  if (!has(SaoDang::PET_DANTIAO_UPDATE_PASSROUND)) return;
  _roundChanged = true;
  core::View* const root = _data != nullptr ? _data->view() : nullptr;
  // The activity is removed once both types, 0 and 1, are passed. PassList must already hold the
  // new rounds, since getHadPass searches it.
  if (root != nullptr && getHadPass(0) && getHadPass(1)) {
    root->activities()->removeActivity(hud::FunctionType::DanTiao);
  }
}

void DanTiaoData::formatWarData(platform::ByteArray& body) {
  auto war = std::make_shared<battle::WarData>();
  // Parsed before it is stored, so a report that fails to parse by throwing adds no entry to
  // either list.
  war->parse(body);
  _warData = war;
  _warDataList.push_back(war);
  // Taken after the push: the first battle is titled round 1 and its link carries event:0, its
  // index in _warDataList. The two lists must therefore grow together.
  const std::size_t n = _warDataList.size();
  _warReportList.push_back(
      "第" + std::to_string(n) + "轮战斗：<br/><font color=\"#83d886\" size=\"10\">" +
      platform::escapeHtml(war->attackerName) + "VS" + platform::escapeHtml(war->defenderName) +
      "," + platform::escapeHtml(war->winName) + "胜利。</font><br/><a href=\"event:" +
      std::to_string(n - 1) + "\"><b><font color=\"#1efe4d\">查看</font></b></a>");
}

void DanTiaoData::updateGridOpen(const core::ValueList& values) {
  const int index = static_cast<int>(values.at(0).asInt());
  openGridIndex = index;
  // The first value is the slot's index and the second its state, where 1 means open.
  if (Slot* const slot = slotAt(_config, index, "reply 411"))
    slot->open = values.at(1).asInt() == 1;
}

void DanTiaoData::addPet(platform::ByteArray& body) {
  if (readGuid(body) != core::DataUtils::GUID_INVALID) return;
  const int vector = body.readUnsignedByte();
  // While this mark is up no pet is announced; the first push for the pet list lowers it and is
  // itself skipped.
  if (_firstNewPet) {
    if (vector == character::PetData::PET_VECTOR_LIST) _firstNewPet = false;
    return;
  }
  if (vector != character::PetData::PET_VECTOR_LIST) return;
  // A non-zero int is followed by one more, which has to be consumed to keep the later fields
  // aligned.
  if (body.readInt() != 0) body.readInt();
  if (body.readUnsignedByte() < 1) return;
  body.readByte();
  const std::string guid = readGuid(body);
  // Picks the lowest slot without a pet. The line-up is not changed here: ADD_DATA just records
  // the guid and that slot, and a full line-up records nothing.
  const auto free =
      std::find_if(_config.begin(), _config.end(), [](const Slot& slot) { return !slot.pet; });
  if (free == _config.end()) return;
  ADD_DATA = {guid, static_cast<int>(free - _config.begin())};
  ADD_PET = true;
}

std::int64_t DanTiaoData::currentPetTotalStrength() const {
  std::int64_t total = 0;
  for (const Slot& slot : _config) {
    if (!slot.pet) continue;
    // Strength is read from the live pet, so a slot whose pet is no longer found adds 0.
    if (const character::PetPtr pet = character::PetData::GetPetByGUID(slot.pet->id)) {
      total += pet->info.battleStrength();
    }
  }
  return total;
}

const std::vector<DanTiaoData::PetEntry>& DanTiaoData::getCurrentPetList() {
  // The list is rebuilt on each call, and the returned reference shows the new content after the
  // next one.
  _petList.clear();
  for (const auto& icon : character::PetData::getPetIconList()) {
    const bool take = std::any_of(_config.begin(), _config.end(), [&icon](const Slot& slot) {
      return slot.pet && slot.pet->id == icon.id;
    });
    _petList.push_back({icon.id, icon.url, icon.name, icon.level, take});
  }
  return _petList;
}

std::vector<DanTiaoData::SkillEntry> DanTiaoData::getCurrentSkillList(
    std::vector<SkillEntry>& list) const {
  constexpr std::size_t kShown = 8;
  // From a list of 11 the first 8 are marked in place and returned as a copy; the other 3 keep
  // their old marks.
  const std::size_t count = std::min(list.size(), kShown);
  for (std::size_t i = 0; i < count; ++i) {
    list[i].take = std::any_of(_config.begin(), _config.end(), [&](const Slot& slot) {
      return slot.skill && slot.skill->id == list[i].id;
    });
  }
  return {list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count)};
}

bool DanTiaoData::getHadPass(int type) const {
  // The round looked for depends on the player's current level, so the answer can change with it.
  // An empty id reads as 0.
  const auto& record = DantTiaoType::getConfigByHuoDongId(_huoDongId, type, playerLevel());
  const int id = std::atoi(core::CustomObject::field(record, "id").c_str());
  return std::find(PassList.begin(), PassList.end(), id) != PassList.end();
}

int DanTiaoData::playerLevel() const {
  // Without a data root the level counts as 0.
  return _data != nullptr ? static_cast<int>(_data->player()->level) : 0;
}

void DanTiaoData::reset() {
  // Lowers the change marks alone; the line-up, the passed rounds and the battle lists stay.
  _petGroupChanged = false;
  _petIndexChanged = false;
  _monsterIndexChanged = false;
  _roundChanged = false;
}

}  // namespace formation

namespace core {

std::shared_ptr<formation::DanTiaoData> Data::danTiao() {
  return createObject<formation::DanTiaoData>();
}

}  // namespace core
