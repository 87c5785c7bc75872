#include "home/tree/TreeInfo.h"

#include <algorithm>

#include "platform/core/Loop.h"

namespace home {

TreeInfo::TreeInfo(bool mine, const platform::Loop* clock) : isMine(mine), m_clock(clock) {}

std::int64_t TreeInfo::nowMs() const { return m_clock == nullptr ? 0 : m_clock->getTimer(); }

int TreeInfo::matureTime() const {
  // The seconds received less the time passed since the whole second they were set in.
  const std::int64_t leftMs = m_matureTime * 1000 - (nowMs() - m_setAt * 1000);
  return leftMs <= 0 ? 0 : static_cast<int>(leftMs / 1000);
}

void TreeInfo::setMatureTime(std::uint32_t seconds) {
  m_matureTime = seconds;
  m_setAt = nowMs() / 1000;
}

bool TreeInfo::hasWaterer(const std::string& guid) const {
  return std::any_of(waterPlayersList.begin(), waterPlayersList.end(),
                     [&guid](const Waterer& waterer) { return waterer.guid == guid; });
}

}  // namespace home
