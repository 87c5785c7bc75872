#pragma once

#include "core/mvc/registry/SubController.h"
#include "familywar/FamilyFuncListData.h"

namespace familywar {

// The family activity list's controller: its model only.
class FamilyFuncListController : public core::SubControllerWithOwnData<FamilyFuncListData> {};

}  // namespace familywar
