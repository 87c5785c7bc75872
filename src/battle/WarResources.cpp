/*
 * Keeps the battle library and the class definitions taken from it in the State of the current run
 * context, and hands out references into it, so callers can replace a value as well as read it.
 * The binding step looks up the names of kList in the library and stores each result at the same
 * index, where the named accessors and the lookup by name find it. The library must be set first,
 * since without it nothing is looked up. The last two functions turn a definition into an object
 * through the definition's own movie.
 */
#include "battle/WarResources.h"

#include <stdexcept>

#include "core/RunContext.h"
#include "launcher/File.h"
#include "platform/movie/ClassDefinition.h"
#include "platform/movie/Movie.h"

namespace battle {

namespace {

// The order is tied to Slot: a name inserted here without its enumerator at the same place would
// shift later accessors to the wrong class. The list must also hold all SLOT_COUNT names, because
// the array would fill a gap at its end with null pointers, which slot() cannot compare with.
constexpr std::array<const char*, WarResources::SLOT_COUNT> kList = {
    "RoleTip",      "Critical",   "Block",      "BackAttackRight", "BackAttackLeft", "Dodge",
    "DoubleAttack", "TreeAttack", "RoleJob",    "RedDigit",        "GreenDigit",     "LoseReport",
    "ViewResult",   "Stations",   "DefenseBmd", "EdgeUp",          "EdgeDown",       "Shadow",
    "Buff",         "BigRedDigit"};

// Positions in kList.
enum Slot : std::size_t {
  // Counting starts at 0, so kRedDigit is 9, the index of "RedDigit" in kList.
  kRoleTip,
  kCritical,
  kBlock,
  kBackAttackRight,
  kBackAttackLeft,
  kDodge,
  kDoubleAttack,
  kTreeAttack,
  kRoleJob,
  kRedDigit,
  kGreenDigit,
  kLoseReport,
  kViewResult,
  kStations,
  kDefenseBmd,
  kEdgeUp,
  kEdgeDown,
  kShadow,
  kBuff,
  kBigRedDigit,
};

// `slots` runs parallel to kList. The definitions after it lie outside the array, so neither
// bind() nor empty() touches them.
struct State {
  launcher::FilePtr lib;
  std::array<platform::ClassDefinitionPtr, WarResources::SLOT_COUNT> slots;
  platform::ClassDefinitionPtr faShiMomentum;
  platform::ClassDefinitionPtr bigHPDown;
  platform::ClassDefinitionPtr monsterAttackedBmd;
  platform::ClassDefinitionPtr playerAttackedBmd;
  platform::ClassDefinitionPtr momentumBmd;
};

// Asked anew at each call, so the accessors follow whichever context is current.
State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

const std::array<const char*, WarResources::SLOT_COUNT>& WarResources::list() { return kList; }

launcher::FilePtr& WarResources::Lib() { return state().lib; }

platform::ClassDefinitionPtr& WarResources::RoleTip() { return state().slots[kRoleTip]; }
platform::ClassDefinitionPtr& WarResources::Critical() { return state().slots[kCritical]; }
platform::ClassDefinitionPtr& WarResources::Block() { return state().slots[kBlock]; }
platform::ClassDefinitionPtr& WarResources::BackAttackRight() {
  return state().slots[kBackAttackRight];
}
platform::ClassDefinitionPtr& WarResources::BackAttackLeft() {
  return state().slots[kBackAttackLeft];
}
platform::ClassDefinitionPtr& WarResources::Dodge() { return state().slots[kDodge]; }
platform::ClassDefinitionPtr& WarResources::DoubleAttack() { return state().slots[kDoubleAttack]; }
platform::ClassDefinitionPtr& WarResources::TreeAttack() { return state().slots[kTreeAttack]; }
platform::ClassDefinitionPtr& WarResources::RoleJob() { return state().slots[kRoleJob]; }
platform::ClassDefinitionPtr& WarResources::RedDigit() { return state().slots[kRedDigit]; }
platform::ClassDefinitionPtr& WarResources::GreenDigit() { return state().slots[kGreenDigit]; }
platform::ClassDefinitionPtr& WarResources::LoseReport() { return state().slots[kLoseReport]; }
platform::ClassDefinitionPtr& WarResources::ViewResult() { return state().slots[kViewResult]; }
platform::ClassDefinitionPtr& WarResources::Stations() { return state().slots[kStations]; }
platform::ClassDefinitionPtr& WarResources::DefenseBmd() { return state().slots[kDefenseBmd]; }
platform::ClassDefinitionPtr& WarResources::EdgeUp() { return state().slots[kEdgeUp]; }
platform::ClassDefinitionPtr& WarResources::EdgeDown() { return state().slots[kEdgeDown]; }
platform::ClassDefinitionPtr& WarResources::Shadow() { return state().slots[kShadow]; }
platform::ClassDefinitionPtr& WarResources::Buff() { return state().slots[kBuff]; }
platform::ClassDefinitionPtr& WarResources::BigRedDigit() { return state().slots[kBigRedDigit]; }

// Compares exactly, case included: "Dodge" matches at index 5 and gives the same slot as Dodge().
// A non-null result only says that the name is known; the definition it points to may still be
// null.
platform::ClassDefinitionPtr* WarResources::slot(const std::string& name) {
  for (std::size_t i = 0; i < kList.size(); ++i) {
    if (name == kList[i]) return &state().slots[i];
  }
  return nullptr;
}

platform::ClassDefinitionPtr& WarResources::FaShiMomentum() { return state().faShiMomentum; }
platform::ClassDefinitionPtr& WarResources::BigHPDown() { return state().bigHPDown; }
platform::ClassDefinitionPtr& WarResources::MonsterAttackedBmd() {
  return state().monsterAttackedBmd;
}
platform::ClassDefinitionPtr& WarResources::PlayerAttackedBmd() {
  return state().playerAttackedBmd;
}
platform::ClassDefinitionPtr& WarResources::MomentumBmd() { return state().momentumBmd; }

std::string WarResources::bind() {
  State& s = state();
  // A missing library gives the same empty text as a full binding, so a caller that must tell them
  // apart has to check Lib() itself.
  if (!s.lib) return {};
  for (std::size_t i = 0; i < kList.size(); ++i) {
    // Only std::runtime_error and its subclasses become a message; other exceptions reach the
    // caller. Nothing is rolled back: if "Block" fails, slots 0 and 1 hold new definitions and
    // slots 2 to 19 keep what they had.
    try {
      s.slots[i] = s.lib->getClassByName(kList[i]);
    } catch (const std::runtime_error& e) {
      return e.what();
    }
  }
  return {};
}

void WarResources::empty() {
  for (auto& definition : state().slots) definition.reset();
}

platform::DisplayObjectPtr WarResources::instance(const platform::ClassDefinitionPtr& definition) {
  // A definition whose movie is null also gives null, just as an empty slot does.
  const auto movie = definition ? definition->movie() : nullptr;
  return movie ? movie->createDisplayObject(definition->name()) : nullptr;
}

platform::BitmapDataPtr WarResources::bitmapData(const platform::ClassDefinitionPtr& definition) {
  const auto movie = definition ? definition->movie() : nullptr;
  return movie ? movie->getBitmapData(definition->name()) : nullptr;
}

}  // namespace battle
