#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/RunContext.h"
#include "platform/core/ByteArray.h"
#include "town/QuestType.h"
#include "town/TaskData.h"

// One raw reader of the quest state (VORN_QUEST_REPLY: 507, 511, 514 or 515). The input is
// read first as a whole quest state (507), then the rest (all of it when that failed) as the
// chosen reply, so updates find accepted quests. A reader that ends early must leave the
// lists as they were. Each input starts from a fresh run.
namespace {

using Reader = void (town::TaskData::*)(platform::ByteArray&);

constexpr Reader reader() {
  switch (VORN_QUEST_REPLY) {
    case 507:
      return &town::TaskData::UpdateTask;
    case 511:
      return &town::TaskData::AcceptedTask;
    case 514:
      return &town::TaskData::UpdateTaskParams;
    default:
      return &town::TaskData::UpdateTaskStatus;
  }
}

struct Snapshot {
  std::size_t accepted, completed, special, acceptable;
  town::TaskData::Flags flags;
  bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot() {
  using T = town::TaskData;
  return {T::AcceptedList().size(), T::CompletedList().size(), T::SpecialTaskList().size(),
          T::AcceptableList().size(), T::QuestDataFlag()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kMaxInput = 64 * 1024;
  if (size > kMaxInput) return 0;
  core::RunContext run;
  town::QuestType::init();
  town::TaskData quests;
  const std::uint8_t* rest = bytes;
  std::size_t restSize = size;
  try {
    platform::ByteArray state(bytes, size);
    state.setEndian(platform::Endian::Little);
    quests.UpdateTask(state);
    rest += state.position();
    restSize -= state.position();
  } catch (const platform::EndOfDataError&) {
    // A state that ends early changes nothing.
  }
  if (town::TaskData::AcceptedList().size() > town::TaskData::MAX_ACCEPT_NUM ||
      town::TaskData::SpecialTaskList().size() > town::TaskData::MAX_SPECIAL_NUM) {
    std::abort();
  }
  platform::ByteArray body(rest, restSize);
  body.setEndian(platform::Endian::Little);
  const Snapshot before = snapshot();
  try {
    (quests.*reader())(body);
  } catch (const platform::EndOfDataError&) {
    if (!(snapshot() == before)) std::abort();
  }
  for (const auto& quest : town::TaskData::AcceptedList()) {
    if (quest->conditionList.size() > town::TaskData::MAX_QUEST_PARAMETER) std::abort();
  }
  return 0;
}
