#pragma once

#include <functional>
#include <string>
#include <vector>

#include "activity/LoginGiftData.h"
#include "chat/friend/FriendInfo.h"
#include "core/mvc/window/IContent.h"

namespace shell {
class ITip;
}  // namespace shell

namespace activity {

class LoginGiftBox;

// The login gift window as its controller reaches it.
class ILoginGift : public core::IContent {
 public:
  virtual void updateGiftList(const std::vector<LoginGiftItemInfoPtr>& list) = 0;
  virtual void updateFriendList(const std::vector<chat::FriendInfoPtr>& friends) = 0;
  // The give button: the chosen friend's GUID and the day number.
  virtual void setOnGiveToFrind(std::function<void(const std::string&, int)> fn) = 0;
  // The claim button of a day.
  virtual void setOnGetGift(std::function<void(const LoginGiftItemInfoPtr&)> fn) = 0;
  virtual void setOnClose(std::function<void()> fn) = 0;
  virtual void clear() = 0;
  virtual void setInfoStr(const std::string& text) = 0;
  virtual void setTip(shell::ITip* tip) = 0;
  // The friend chooser of a day's box.
  virtual void setOnShowFriendList(
      std::function<void(const LoginGiftItemInfoPtr&, LoginGiftBox&)> fn) = 0;
  // Opens the friend picker for that box.
  virtual void showFriendList(const LoginGiftItemInfoPtr& info, LoginGiftBox& box) = 0;
};

}  // namespace activity
