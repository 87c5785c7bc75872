#pragma once

#include "core/mvc/registry/SubController.h"
#include "loot/ChessData.h"

namespace loot {

// The dice board's sub-controller: it holds the board model and nothing else.
class ChessController : public core::SubControllerWithOwnData<ChessData> {};

}  // namespace loot
