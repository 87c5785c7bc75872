#pragma once

#include "commerce/MarketData.h"
#include "core/mvc/registry/SubController.h"

namespace commerce {

// The market's query object: the activity strip and the daily guide read the market model
// through its ownData.
class MarketController : public core::SubControllerWithOwnData<MarketData> {};

}  // namespace commerce
