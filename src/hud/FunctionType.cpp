/*
 * Keeps the function bar's state for the run: which buttons are open, which wait for their
 * animation, and which feature switches are on. A name normally travels from barNameOf through
 * open and takeOpen to renderOpenList, and only that last step, or updateOpenedList, makes it
 * count as opened. Both rebuild the open list through inBarOrder, which keeps it sorted and free
 * of duplicates.
 */
#include "hud/FunctionType.h"

#include <algorithm>
#include <array>

#include "core/RunContext.h"
#include "hud/FunctionEnum.h"

namespace hud {

namespace {

// Relies on ActiveEnabled being the last enumerator: 11 + 1 gives 12 slots. A switch added after
// it would index past the array unless this changes too.
constexpr std::size_t kSwitches = FunctionType::ActiveEnabled + 1;

struct State {
  std::vector<std::string> opened{FunctionType::Body, FunctionType::Pack, FunctionType::QuestBtn};
  std::vector<std::string> queued;
  std::array<bool, kSwitches> switches{};
};

State& state() { return core::RunContext::current().get<State>(); }

// The names in bar order, each once; names that are not bar names are dropped.
std::vector<std::string> inBarOrder(const std::vector<std::string>& names) {
  std::vector<std::string> ordered;
  // Walking the full list rather than the input sorts, removes duplicates and drops unknown names
  // in one pass: {Pack, Body, Pack, "X"} becomes {Body, Pack}.
  for (const auto& name : FunctionType::FullList()) {
    if (std::find(names.begin(), names.end(), name) != names.end()) ordered.push_back(name);
  }
  return ordered;
}

struct BarUnlock {
  int id;
  const char* name;
};

// Deploy has no entry, so barNameOf never yields it; Body, Pack and QuestBtn need none because
// they start open.
constexpr BarUnlock kBarUnlocks[] = {
    {FunctionEnum::PRACTICE, FunctionType::Practice},
    {FunctionEnum::FRIEND, FunctionType::Friend},
    {FunctionEnum::VODAI, FunctionType::Vodai},
    {FunctionEnum::QIANG_HUA, FunctionType::Strengthen},
    {FunctionEnum::QI_SHU, FunctionType::QiShu},
    {FunctionEnum::LING_TIAN, FunctionType::Farm},
    {FunctionEnum::JIA_ZU, FunctionType::Faction},
    {FunctionEnum::LING_SHI, FunctionType::LingShi},
};

}  // namespace

const std::vector<std::string>& FunctionType::FullList() {
  static const std::vector<std::string> list{Body,  Pack, QiShu,   Deploy, Strengthen, LingShi,
                                             Vodai, Farm, Faction, Friend, Practice,   QuestBtn};
  return list;
}

// Refers to the live list, which later openings change; copy it to keep a snapshot.
const std::vector<std::string>& FunctionType::DefaultList() { return state().opened; }

const std::vector<std::string>& FunctionType::tempOpenList() { return state().queued; }

int FunctionType::functionIndex(const std::string& name) {
  const auto& full = FullList();
  const auto found = std::find(full.begin(), full.end(), name);
  return found == full.end() ? -1 : static_cast<int>(found - full.begin());
}

bool FunctionType::isOpened(const std::string& name) {
  const auto& opened = state().opened;
  return std::find(opened.begin(), opened.end(), name) != opened.end();
}

void FunctionType::open(const std::string& name) {
  auto& queued = state().queued;
  // Tests only the waiting names, not the opened ones. A name already taken out can therefore be
  // queued again.
  if (std::find(queued.begin(), queued.end(), name) == queued.end()) queued.push_back(name);
}

std::optional<std::string> FunctionType::takeOpen() {
  auto& queued = state().queued;
  if (queued.empty()) return std::nullopt;
  // The text is moved out before the erase, which destroys the front element.
  std::string first = std::move(queued.front());
  queued.erase(queued.begin());
  return first;
}

std::pair<std::vector<std::string>, std::vector<std::string>> FunctionType::renderOpenList(
    const std::string& name) {
  auto& opened = state().opened;
  // Copied before the list is replaced, so the caller can compare both states. At start, adding
  // Farm turns {Body, Pack, QuestBtn} into {Body, Pack, Farm, QuestBtn}.
  auto before = opened;
  auto names = opened;
  names.push_back(name);
  opened = inBarOrder(names);
  return {std::move(before), opened};
}

void FunctionType::updateOpenedList(std::vector<std::string>& names) {
  if (names.empty()) return;
  auto& opened = state().opened;
  // The assignment below replaces the whole list, so the names already open have to be merged in
  // first or their buttons would be lost.
  names.insert(names.end(), opened.begin(), opened.end());
  opened = inBarOrder(names);
  names.clear();
}

std::optional<std::string> FunctionType::barNameOf(int functionId) {
  for (const auto& unlock : kBarUnlocks) {
    if (unlock.id == functionId) return unlock.name;
  }
  return std::nullopt;
}

const std::vector<std::string>& FunctionType::SortActivites() {
  // A search from the front finds DanTiao at index 3 and ExpPool at 17; their second places are 12
  // and 19.
  static const std::vector<std::string> list{LoginGift,      PetFly,      FindBack,
                                             DanTiao,        Chess,       MengYan,
                                             FamilyFuncList, PK,          TakeBibleActivity,
                                             BossWar,        NewHandGift, DailySalary,
                                             DanTiao,        Calendar,    Tower,
                                             ZhaoCai,        DuoBao,      ExpPool,
                                             HERO_MISSION,   ExpPool,     Dragon,
                                             DragonKing,     FamilyWar,   MiJi};
  return list;
}

bool FunctionType::enabled(Switch feature) { return state().switches[feature]; }

void FunctionType::enable(Switch feature) { state().switches[feature] = true; }

}  // namespace hud
