#pragma once

#include <set>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace hud {

// The tutorial's model, as far as the unlocks it announces go.
class GuideData : public core::SubData {
 public:
  // Push 1000 (raw): an int32 unlock id. An id announced before in the run shows nothing;
  // another is announced with its row's picture. A short body changes nothing.
  void FunctionOpen(platform::ByteArray& body);

  bool isFunctionOpen(int id) const { return m_announced.count(id) != 0; }

 private:
  std::set<int> m_announced;
};

}  // namespace hud
