#include "mission/DramaManage.h"

#include "platform/core/Event.h"
#include "scene/MapStatic.h"

namespace mission {

DramaManage::DramaManage() {
  m_listeners.listen(*this, platform::Event::ADDED_TO_STAGE, [this](platform::Event& event) {
    if (event.target() == this) scene::MapStatic::mapStage() = stage();
  });
}

}  // namespace mission
