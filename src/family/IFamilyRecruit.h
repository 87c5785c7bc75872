#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"
#include "family/FamilyTabs.h"

namespace family {

// The applicants window as its controller reaches it.
class IFamilyRecruit : public core::IContent {
 public:
  using Callback = std::function<void()>;
  using SettingCallback = std::function<void(bool refuse)>;
  using HandleCallback = std::function<void(bool accept, const std::string& guid)>;

  virtual void setOnClose(Callback callback) = 0;
  virtual void setIinvite(Callback callback) = 0;
  virtual void setCancel(Callback callback) = 0;
  // The refuse-applications box's new tick state.
  virtual void setModifySetting(SettingCallback callback) = 0;
  // Accept or refuse of a row.
  virtual void setHanlde(HandleCallback callback) = 0;
  // The window tabs; the applicants tab is this window.
  virtual FamilyTabs& tabs() = 0;
  // Rebuilds the rows, the box and the invite button from the own family.
  virtual void update() = 0;
  // Ticks and shows the refuse-applications box from the own family.
  virtual void updateApplyBox() = 0;
  virtual void clear() = 0;
};

}  // namespace family
