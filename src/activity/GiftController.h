#pragma once

#include "activity/GiftData.h"
#include "core/mvc/registry/SubController.h"

namespace activity {

// The gift model's controller; it holds nothing of its own.
class GiftController : public core::SubControllerWithOwnData<GiftData> {};

}  // namespace activity
