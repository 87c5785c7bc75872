#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/window/IContent.h"
#include "formation/DeployData.h"

namespace shell {
class ITip;
}

namespace formation {

// The formation window's layout as its controller drives it: every gesture leaves as a
// callback, every change comes back as an update that replaces what is shown. A callback
// left unset does nothing.
class IDeploy : public core::IContent {
 public:
  using Callback = std::function<void()>;
  // From id, from slot (-1: the list), to id, to slot (-1: off the formation), kind (0 a unit
  // with GUID texts, 1 a skill with skill ids as text).
  using ChangeDeploy = std::function<void(const std::string& fromUid, int fromIndex,
                                          const std::string& toUid, int toIndex, int flag)>;

  // The hover-tip service for the floating texts, the skill tip and the count tip.
  virtual void setTip(shell::ITip* tip) = 0;
  virtual void setOnActive(Callback callback) = 0;
  virtual void setOnTakeOff(Callback callback) = 0;
  virtual void setOnUpgrade(Callback callback) = 0;
  virtual void setOnClose(Callback callback) = 0;
  virtual void setOnTakeOffMainRole(Callback callback) = 0;
  virtual void setOnChangeDeploy(ChangeDeploy callback) = 0;
  // The list position of the formation button clicked.
  virtual void setOnSelectDeploy(std::function<void(int)> callback) = 0;
  // A unit GUID (true) or a skill id as text (false) for the first free slot.
  virtual void setOnAddToDeploy(std::function<void(const std::string&, bool)> callback) = 0;
  // A free unit (true) or a learned free skill (false) was pressed in its list.
  virtual void setOnCheckHighlight(std::function<void(bool)> callback) = 0;
  // Flag 0 learns, 1 upgrades, with the skill id.
  virtual void setOnOperateSkill(std::function<void(int, int)> callback) = 0;

  virtual void updatePlayerList(const std::vector<DeployData::TeamEntry>& units) = 0;
  virtual void updateSkillList(const std::vector<DeployData::SkillEntry>& skills) = 0;
  virtual void updateDeployList(const std::vector<DeployData::Formation>& formations) = 0;
  // Null is ignored.
  virtual void updateDeployInfo(const DeployData::SlotList* slots) = 0;
  virtual void hightlightGrid(int index, bool isPlayer = true) = 0;
  virtual void updateTakeNum(int num, int numMax) = 0;
  // A text becomes the count's hover tip; none removes the count tips.
  virtual void updateTakeTip(const std::optional<std::string>& str) = 0;
  virtual void updateTakeInfo(const std::string& str) = 0;
  // The floating text over Activate once an activation is confirmed.
  virtual void showActiveSuccess() = 0;
  virtual void clear() = 0;
  // 0 units, 1 skills; any other value changes nothing.
  virtual void setCurrTab(int tab) = 0;
};

}  // namespace formation
