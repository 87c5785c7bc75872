#include "progress/HeLuoData.h"

#include "core/CustomObject.h"
#include "core/RunContext.h"
#include "core/mvc/connection/Data.h"
#include "platform/core/ByteArray.h"
#include "progress/HeLuoType.h"

namespace progress {

namespace {

struct Chain {
  bool complateAll = false;
};

Chain& chain() { return core::RunContext::current().get<Chain>(); }

}  // namespace

std::string HeLuoInfo::getTargetInfo(bool forMini) const {
  if (forMini) return targetInfo;
  if (statue == HeLuoData::STATUS_CAN_COMPLATE) return targetInfo + "（可领取）";
  if (statue == HeLuoData::STATUS_COMPLATE) return targetInfo + "（已领取）";
  return targetInfo;
}

bool HeLuoData::complateAll() { return chain().complateAll; }

const std::vector<HeLuoInfo>& HeLuoData::list() {
  if (m_built) return m_list;
  m_built = true;
  for (int id = 0; id < HeLuoType::count(); ++id) {
    const HeLuoType::Record& row = HeLuoType::getHeLuo(id);
    m_list.push_back({id, core::CustomObject::field(row, "targetName"),
                      core::CustomObject::field(row, "targetDes"), STATUS_UN_OPEN});
  }
  return m_list;
}

HeLuoInfo HeLuoData::currHeLuo() {
  const auto& goals = list();
  if (currentIndex < 0 || currentIndex >= static_cast<std::int32_t>(goals.size())) return {};
  return goals[static_cast<std::size_t>(currentIndex)];
}

void HeLuoData::updateHeLuo(platform::ByteArray& body) {
  body.readInt();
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
}

}  // namespace progress

namespace core {

std::shared_ptr<progress::HeLuoData> Data::heLuo() { return createObject<progress::HeLuoData>(); }

}  // namespace core
