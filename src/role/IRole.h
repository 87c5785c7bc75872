#pragma once

#include <functional>

#include "items/IBox.h"
#include "platform/display/declarations.h"

namespace character {
struct PlayerRoleInfo;
}
namespace shell {
class ITip;
}

namespace role {

// The equipment window as its controller reaches it.
class IRole : public items::IBoxPack {
 public:
  virtual platform::DisplayObjectContainerPtr content() const = 0;
  virtual void setOnClose(std::function<void()> callback) = 0;
  // Keeps the service and registers the hover explanations.
  virtual void setTip(shell::ITip* tip) = 0;
  // Puts the head picture at the head placeholder.
  virtual void setRoleHead(platform::DisplayObjectPtr head) = 0;
  virtual void setOnShowPet(std::function<void()> callback) = 0;
  virtual void setTabVisible(bool on) = 0;
  virtual void focus(int tab) = 0;
  // The layer that holds the standing figure.
  virtual const platform::SpritePtr& bodyCanvas() const = 0;
  virtual void updateRoleInfo(const character::PlayerRoleInfo& info) = 0;
};

}  // namespace role
