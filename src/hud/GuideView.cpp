/*
 * Defines the View getter that hands out the guide view through createObject.
 */
#include "hud/GuideView.h"

#include "core/mvc/window/View.h"

namespace core {

std::shared_ptr<hud::GuideView> View::guide() { return createObject<hud::GuideView>(); }

}  // namespace core
