#include "mission/ChooseMissionView.h"

#include "core/mvc/window/View.h"

namespace core {

std::shared_ptr<mission::ChooseMissionView> View::chooseMission() {
  return createObject<mission::ChooseMissionView>();
}

}  // namespace core
