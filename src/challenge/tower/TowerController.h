#pragma once

#include "challenge/tower/TowerData.h"
#include "core/mvc/registry/SubController.h"

namespace challenge::tower {

// The tower's query object: the windows read the tower model through its ownData.
class TowerController : public core::SubControllerWithOwnData<TowerData> {};

}  // namespace challenge::tower
