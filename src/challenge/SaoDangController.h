#pragma once

#include "challenge/SaoDangData.h"
#include "core/mvc/registry/SubController.h"

namespace challenge {

// The sweep's query object: it exposes the sweep model and offers nothing else.
class SaoDangController : public core::SubControllerWithOwnData<SaoDangData> {};

}  // namespace challenge
