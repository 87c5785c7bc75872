#pragma once

#include "core/mvc/registry/SubController.h"
#include "hud/GuideData.h"

namespace hud {

// The tutorial's controller: the scene reads the items handed out through it.
class GuideController : public core::SubControllerWithOwnData<GuideData> {};

}  // namespace hud
