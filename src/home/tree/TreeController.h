#pragma once

#include "core/mvc/registry/SubController.h"
#include "home/tree/TreeData.h"

namespace home {

// The gold tree's query object: its model as `ownData`.
class TreeController : public core::SubControllerWithOwnData<TreeData> {};

}  // namespace home
