#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chat/friend/FriendInfo.h"
#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace chat {

class FriendRecommand;

// The recommendations dialog: the players the server recommends, each with an add button,
// and add all. It refreshes on every friend list, which drops the new friends, and closes
// when its list is empty. The added-me dialog is the same dialog over another list.
class FriendRecommandView : public core::SubView {
 public:
  FriendRecommandView();
  ~FriendRecommandView() override;

  void show() override;
  void close() override;
  void clear() override {}

  const std::shared_ptr<FriendRecommand>& window() const { return m_win; }

 protected:
  virtual std::vector<FriendInfoPtr>& list();
  virtual std::string loadingText() const;
  // Titles the window once, when it is made; the symbol's title stays otherwise.
  virtual void titleWindow(FriendRecommand&) {}
  // Whether every show refreshes, or only one that puts the dialog on the window layer.
  virtual bool refreshesOnEveryShow() const { return false; }
  // After add all went out.
  virtual void afterAddAll();

 private:
  void render();
  void refresh();
  void addAll();

  std::shared_ptr<FriendRecommand> m_win;
  core::DataListener m_onList;
};

}  // namespace chat
