/*
 * Keeps the goal records in step with the last push from the server. updateHeLuo() stores the push
 * before anything else, and applyPush() turns it into statuses, either at once or from list() when
 * the rows are built later. The flag for the whole chain lives in the run context, so it can be
 * read without a model.
 */
#include "progress/HeLuoData.h"

#include "core/CustomObject.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "core/utils/NumberText.h"
#include "platform/core/ByteArray.h"
#include "progress/HeLuoType.h"

namespace progress {

namespace {

struct Chain {
  bool complateAll = false;
};

Chain& chain() { return core::RunContext::current().get<Chain>(); }

// The numbers of a comma list; a piece that is no number counts 0, an empty list has none.
std::vector<int> numbers(const std::string& list) {
  std::vector<int> out;
  for (const std::string& piece : core::CustomObject::splitList(list)) {
    out.push_back(core::NumberText::readInt(piece));
  }
  return out;
}

}  // namespace

bool HeLuoData::complateAll() { return chain().complateAll; }

const std::vector<HeLuoInfo>& HeLuoData::list() {
  // The first push can come while the configuration still loads: the rows are built once
  // they are there, and take the last push's state then.
  if (m_list.empty() && HeLuoType::count() > 0) {
    // Ids run from 0 without gaps, so a goal's id equals its place in m_list; currHeLuo() and
    // applyPush() both depend on that.
    for (int id = 0; id < HeLuoType::count(); ++id) {
      const HeLuoType::Record& row = HeLuoType::getHeLuo(id);
      m_list.push_back({id, core::CustomObject::field(row, "targetName"),
                        core::CustomObject::field(row, "targetDes"),
                        core::CustomObject::field(row, "targetDetial"), STATUS_UN_OPEN,
                        numbers(core::CustomObject::field(row, "items")),
                        numbers(core::CustomObject::field(row, "itemsNum"))});
    }
    if (m_pushed) applyPush();
  }
  return m_list;
}

HeLuoInfo HeLuoData::currHeLuo() {
  const auto& goals = list();
  // The server's index is stored unchecked, so it may lie past the last goal.
  if (currentIndex < 0 || currentIndex >= static_cast<std::int32_t>(goals.size())) return {};
  return goals[static_cast<std::size_t>(currentIndex)];
}

bool HeLuoData::updateHeLuo(platform::ByteArray& body) {
  constexpr std::size_t kIntBytes = 4;
  if (body.bytesAvailable() < 3 * kIntBytes) return false;
  const std::int32_t count = body.readInt();
  // The count covers the index and the state, so it must be at least 2; a count of 3 needs 12 more
  // bytes, of which the last 4 stay unread. Widening to 64 bits keeps a huge count from wrapping
  // round and passing.
  if (count < 2 || static_cast<std::uint64_t>(count) * kIntBytes > body.bytesAvailable()) {
    return false;
  }
  m_pushedIndex = body.readInt();
  m_pushedState = body.readInt();
  m_pushed = true;
  if (m_pushedIndex == -1) chain().complateAll = true;
  // The call that builds the rows already applies the push, and repeating it changes nothing; on
  // later pushes list() only returns the rows, so this call does the work.
  if (!list().empty()) applyPush();
  return true;
}

void HeLuoData::applyPush() {
  const auto last = static_cast<std::int32_t>(m_list.size()) - 1;
  // With 10 goals, index -1 makes goal 9 current, and the loop marks 0 to 8 and then 9 itself as
  // complete. Index 4 completes 0 to 3, leaves 5 to 9 unopened and gives goal 4 its status from
  // the pushed state.
  currentIndex = m_pushedIndex == -1 ? last : m_pushedIndex;
  for (HeLuoInfo& goal : m_list) {
    if (goal.id < currentIndex) {
      goal.statue = STATUS_COMPLATE;
    } else if (goal.id > currentIndex) {
      goal.statue = STATUS_UN_OPEN;
    } else if (m_pushedIndex == -1) {
      goal.statue = STATUS_COMPLATE;
    } else {
      goal.statue = m_pushedState == 1 ? STATUS_CAN_COMPLATE : STATUS_UN_COMPLATE;
    }
  }
}

}  // namespace progress

namespace core {

std::shared_ptr<progress::HeLuoData> Data::heLuo() { return createObject<progress::HeLuoData>(); }

}  // namespace core
