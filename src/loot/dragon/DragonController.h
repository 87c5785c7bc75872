#pragma once

#include "core/mvc/registry/SubController.h"
#include "loot/DragonData.h"

namespace loot {

// The dragon caves' sub-controller: it holds the dragon model and nothing else.
class DragonController : public core::SubControllerWithOwnData<DragonData> {};

}  // namespace loot
