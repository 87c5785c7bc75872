#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/mvc/window/IContent.h"
#include "formation/DanTiaoData.h"
#include "platform/display/Point.h"

namespace shell {
class ITip;
}  // namespace shell

namespace formation::dantiao {

// The line-up window as its controller drives it.
class IDanTiaoConfig : public core::IContent {
 public:
  // (source id, source slot, target id, target slot, kind): pet GUIDs for kind 0, skill ids
  // as decimal text for kind 1; slot -1 is the list as source and taking off as target.
  using ChangePosition =
      std::function<void(const std::string&, int, const std::string&, int, int)>;

  virtual void setOnClose(std::function<void()> callback) = 0;
  virtual void setTip(shell::ITip* tip) = 0;
  virtual void reposition(int minWidth, int minHeight, int maxWidth, int maxHeight,
                          platform::Point clip) = 0;
  // Reads the first eight slots.
  virtual void updateDanTiaoConfigInfo(const DanTiaoData::LineUp& list,
                                       std::int64_t strength) = 0;
  virtual void updatePetList(const std::vector<DanTiaoData::PetEntry>& list) = 0;
  virtual void updateSkillList(const std::vector<DanTiaoData::SkillEntry>& list) = 0;
  virtual void setOnChangePosition(ChangePosition callback) = 0;
  // Shows that slot open and empty; numbers outside 0 to 7 are ignored.
  virtual void setOpenGridIndex(int index) = 0;
};

}  // namespace formation::dantiao
