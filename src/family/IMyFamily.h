#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"
#include "platform/display/declarations.h"

namespace family {

struct FamilyTabs;

// The own family window as its controller reaches it.
class IMyFamily : public core::IContent {
 public:
  using Callback = std::function<void()>;
  using TextCallback = std::function<void(const std::string&)>;

  // Draws everything from the own family's record; nothing changes without one.
  virtual void updateFamily() = 0;
  // The level clip shows that level's frame.
  virtual void updateFamilyLevel(int level) = 0;
  // The bar against the threshold, and the level-up button with its glow once it is reached.
  virtual void updateExp(std::uint32_t exp, std::int64_t threshold) = 0;
  // The applicants tab's glow, on or off.
  virtual void setRecruitShine(bool on) = 0;
  // The event panel, where the event log's content stands.
  virtual platform::DisplayObjectContainerPtr eventLayer() const = 0;
  virtual void clear() = 0;

  virtual void setOnClose(Callback callback) = 0;
  // Runs the callback at once too, so the event log is built as soon as the window is wired.
  virtual void setOnFamilyEvent(Callback callback) = 0;
  virtual void setOnExit(Callback callback) = 0;
  virtual void setOnLand(Callback callback) = 0;
  virtual void setOnShop(Callback callback) = 0;
  // The notice field's text.
  virtual void setOnChangeNotice(TextCallback callback) = 0;
  // The group number field's text.
  virtual void setOnChangeKT(TextCallback callback) = 0;
  // The level-up button beside the bar.
  virtual void setOnLevelUp(Callback callback) = 0;
  // The leader panel's buttons.
  virtual void setOnUplevel(Callback callback) = 0;
  virtual void setOnDissolve(Callback callback) = 0;
  virtual void setOnChangeLogo(Callback callback) = 0;
  virtual void setOnChangeName(Callback callback) = 0;
  // The window tabs the family windows share.
  virtual FamilyTabs& tabs() = 0;
};

}  // namespace family
