#pragma once

#include "activity/LoginGiftData.h"
#include "core/mvc/registry/SubController.h"

namespace activity {

// The login gift's controller; it holds nothing of its own.
class LoginGiftController : public core::SubControllerWithOwnData<LoginGiftData> {};

}  // namespace activity
