#pragma once

#include "activity/FindBackData.h"
#include "core/mvc/registry/SubController.h"

namespace activity {

// The find-back model's controller; it holds nothing of its own.
class FindBackController : public core::SubControllerWithOwnData<FindBackData> {};

}  // namespace activity
