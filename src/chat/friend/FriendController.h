#pragma once

#include "chat/friend/FriendData.h"
#include "core/mvc/registry/SubController.h"

namespace chat {

// The friend model's query object for the farm and the login gift.
class FriendController : public core::SubControllerWithOwnData<FriendData> {};

}  // namespace chat
