/*
 * Keeps the recruit offers and the state the server reports for each. The list is built on first
 * use, from whichever side comes first, a reader or the state push, and is not resized afterwards.
 * The pointers given out by getOpenList and getPetByPos therefore stay good as long as this object
 * lives, and show later state changes.
 */
#include "crafting/PetRecruitData.h"

#include <cstdlib>

#include "character/PetType.h"
#include "character/PlayerController.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "platform/core/ByteArray.h"

namespace crafting {

namespace {

// Held in the run context, so each run has its own limit.
struct State {
  int maxRecruitPetCount = 20;
};

// An int8 position and an int32 state.
constexpr std::size_t kPairSize = 1 + 4;

struct Pair {
  int position;
  int state;
};

}  // namespace

int& PetRecruitData::MAX_RECRUIT_PET_CONUT() {
  return core::RunContext::current().get<State>().maxRecruitPetCount;
}

const std::vector<PetRecruitInfo>& PetRecruitData::petRecruitList() { return entries(); }

// Lookups take the index as the position, so the offers have to come in `posId` order starting at
// 0.
std::vector<PetRecruitInfo>& PetRecruitData::entries() {
  if (m_built) return m_list;
  m_built = true;
  const auto& offers = character::PetType::getAllPetRecruits();
  MAX_RECRUIT_PET_CONUT() = static_cast<int>(offers.size());
  m_list.reserve(offers.size());
  for (const auto* offer : offers) {
    m_list.emplace_back(std::atoi(core::CustomObject::field(*offer, "posId").c_str()));
  }
  return m_list;
}

void PetRecruitData::updatePetRecruit(platform::ByteArray& buffer) {
  const int mode = buffer.readByte();
  const int count = mode >= 0 ? 1 : buffer.readByte();
  // A count past the bytes there is refused before anything is read for it.
  if (count > 0 && static_cast<std::size_t>(count) > buffer.bytesAvailable() / kPairSize) {
    throw platform::EndOfDataError();
  }
  std::vector<Pair> pairs;
  for (int i = 0; i < count; ++i) {
    const int position = buffer.readByte();
    pairs.push_back({position, buffer.readInt()});
  }
  std::vector<PetRecruitInfo>& list = entries();
  for (const Pair& pair : pairs) {
    if (pair.position < 0 || pair.position >= static_cast<int>(list.size())) continue;
    list[static_cast<std::size_t>(pair.position)].state = pair.state;
  }
}

std::vector<const PetRecruitInfo*> PetRecruitData::getOpenList() {
  const character::PlayerRoleInfo* role = core::Controller::getInstance().playerCtrl()->roleInfo();
  // Without a role the reputation counts as 0, which leaves only offers that need none.
  const std::int64_t reputation = role ? role->currentReputation : 0;
  std::vector<const PetRecruitInfo*> open;
  for (const PetRecruitInfo& entry : petRecruitList()) {
    if (entry.isOpen(reputation)) open.push_back(&entry);
  }
  return open;
}

const PetRecruitInfo* PetRecruitData::getPetByPos(int position) {
  const auto& list = petRecruitList();
  if (position < 0 || position >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(position)];
}

}  // namespace crafting

namespace core {

std::shared_ptr<crafting::PetRecruitData> Data::petRecruit() {
  return createObject<crafting::PetRecruitData>();
}

}  // namespace core
