#pragma once

#include <functional>
#include <string>
#include <vector>

#include "chat/friend/FriendInfo.h"
#include "core/mvc/window/IContent.h"

namespace chat {

// The window of the recommendations and the added-me dialogs.
class IFriendRecommand : public core::IContent {
 public:
  virtual void setData(const std::vector<FriendInfoPtr>& records) = 0;
  virtual void setTitle(const std::string& title) = 0;

  std::function<void()> onAddAll;
  std::function<void(const FriendInfoPtr&)> onAddOne;
  std::function<void()> onClose;
};

}  // namespace chat
