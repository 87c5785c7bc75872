#pragma once

#include "core/mvc/registry/SubController.h"
#include "progress/guide/MiJiData.h"

namespace progress {

// The daily guide's controller: its model is all it holds.
class MiJiController : public core::SubControllerWithOwnData<MiJiData> {};

}  // namespace progress
