#pragma once

#include "platform/core/ListenerScope.h"
#include "platform/display/Sprite.h"

namespace mission {

// The drama player, handed out by the scene-object factory. Shown on a stage, it makes that
// stage the scenes' stage.
class DramaManage : public platform::Sprite {
 public:
  DramaManage();

 private:
  platform::ListenerScope m_listeners;
};

}  // namespace mission
