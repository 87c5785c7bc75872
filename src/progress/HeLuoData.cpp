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
  if (m_built) return m_list;
  m_built = true;
  for (int id = 0; id < HeLuoType::count(); ++id) {
    const HeLuoType::Record& row = HeLuoType::getHeLuo(id);
    m_list.push_back({id, core::CustomObject::field(row, "targetName"),
                      core::CustomObject::field(row, "targetDes"),
                      core::CustomObject::field(row, "targetDetial"), STATUS_UN_OPEN,
                      numbers(core::CustomObject::field(row, "items")),
                      numbers(core::CustomObject::field(row, "itemsNum"))});
  }
  return m_list;
}

HeLuoInfo HeLuoData::currHeLuo() {
  const auto& goals = list();
  if (currentIndex < 0 || currentIndex >= static_cast<std::int32_t>(goals.size())) return {};
  return goals[static_cast<std::size_t>(currentIndex)];
}

bool HeLuoData::updateHeLuo(platform::ByteArray& body) {
  constexpr std::size_t kIntBytes = 4;
  if (body.bytesAvailable() < 3 * kIntBytes) return false;
  const std::int32_t count = body.readInt();
  if (count < 2 || static_cast<std::uint64_t>(count) * kIntBytes > body.bytesAvailable()) {
    return false;
  }
  const std::int32_t index = body.readInt();
  const std::int32_t state = body.readInt();
  list();
  const auto last = static_cast<std::int32_t>(m_list.size()) - 1;
  currentIndex = index == -1 ? last : index;
  for (HeLuoInfo& goal : m_list) {
    if (goal.id < currentIndex) {
      goal.statue = STATUS_COMPLATE;
    } else if (goal.id > currentIndex) {
      goal.statue = STATUS_UN_OPEN;
    } else if (index == -1) {
      goal.statue = STATUS_COMPLATE;
    } else {
      goal.statue = state == 1 ? STATUS_CAN_COMPLATE : STATUS_UN_COMPLATE;
    }
  }
  if (index == -1) chain().complateAll = true;
  return true;
}

}  // namespace progress

namespace core {

std::shared_ptr<progress::HeLuoData> Data::heLuo() { return createObject<progress::HeLuoData>(); }

}  // namespace core
