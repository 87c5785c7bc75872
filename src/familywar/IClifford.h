#pragma once

#include <cstdint>
#include <functional>

#include "core/CustomObject.h"
#include "core/mvc/window/IContent.h"
#include "family/FamilyTabs.h"

namespace shell {
class ITip;
}  // namespace shell

namespace familywar {

// The prayer wheel as its controller reaches it.
class IClifford : public core::IContent {
 public:
  static constexpr int MODE_NORMAL = 0;
  static constexpr int MODE_AUTO = 1;

  // The ten prizes of a prize row (item0..item9, num0..num9).
  virtual void updateRandomItems(const core::CustomObject::Record& row) = 0;
  // The hover-tip service of the slots.
  virtual void setTip(shell::ITip* tip) = 0;
  virtual int mode() const = 0;
  virtual void setMode(int mode) = 0;
  // Spins towards the slot; a slot outside 0..9 is not played.
  virtual void play(int index) = 0;
  virtual void visibleResetBtn(bool visible) = 0;
  // The counters from the own family and the player's contribution.
  virtual void update(std::int64_t contribute) = 0;
  virtual family::FamilyTabs& tabs() = 0;
  virtual void clear() = 0;

  std::function<void()> onclose;
  std::function<void()> onClifford;
  std::function<void()> onAutoClifford;
  std::function<void()> onCancelAuto;
  // After the prize shows in the centre box.
  std::function<void()> onPlayCom;
};

}  // namespace familywar
