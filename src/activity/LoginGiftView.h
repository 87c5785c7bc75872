#pragma once

#include <memory>
#include <string>

#include "activity/LoginGiftData.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace activity {

class LoginGift;
class LoginGiftBox;

// The login gift window: fifteen day boxes, today's to claim, earlier ones to give to a
// friend. The list is asked for once a run; every later list reply moves the strip's button
// and redraws the window while it is open.
class LoginGiftView : public core::SubView {
 public:
  LoginGiftView();
  ~LoginGiftView() override;

  // The first call of the run asks for the list and keeps hearing it; later calls do nothing.
  void Request();
  // Refreshes the window when it is open; otherwise loads the movie once and opens it.
  void show() override;
  // Hands the days to the window.
  void update();
  // Takes the window off the window layer and drops its layout.
  void close() override;
  void clear() override;

  const std::shared_ptr<LoginGift>& layoutObject() const { return m_layout; }

 private:
  void loadComplete();
  // A list reply: the strip's button, then the window.
  void onList();
  void onGetGift(const LoginGiftItemInfoPtr& info);
  void onShowFriendList(const LoginGiftItemInfoPtr& info, LoginGiftBox& box);
  void onGiveToFriend(const std::string& guid, int day);

  bool m_requested = false;
  std::shared_ptr<LoginGift> m_layout;
  core::DataListener m_onList;
  core::DataListener m_onReward;
};

}  // namespace activity
