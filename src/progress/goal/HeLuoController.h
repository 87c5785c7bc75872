#pragma once

#include "core/mvc/registry/SubController.h"
#include "progress/HeLuoData.h"

namespace progress {

// The goal chain's controller: its model is all it holds.
class HeLuoController : public core::SubControllerWithOwnData<HeLuoData> {};

}  // namespace progress
