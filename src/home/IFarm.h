#pragma once

#include <functional>
#include <string>
#include <vector>

#include "chat/friend/FriendInfo.h"
#include "core/mvc/window/IContent.h"
#include "home/FarmController.h"
#include "home/FarmInfo.h"

namespace shell {
class ITip;
}  // namespace shell

namespace home {

// The farm window's layout as its view drives it.
class IFarm : public core::IContent {
 public:
  using Callback = std::function<void()>;

  virtual void setOnClose(Callback callback) = 0;
  virtual void setOnFieldClik(std::function<void(const FieldInfoPtr&)> callback) = 0;
  virtual void setOnSeedItemClick(std::function<void(const FarmController::SeedEntry&)> cb) = 0;
  virtual void setOnQuanTou(Callback callback) = 0;
  virtual void setOnQingChu(Callback callback) = 0;
  virtual void setOnQuanShou(Callback callback) = 0;
  virtual void setOnMsg(Callback callback) = 0;
  virtual void setOnSelectedFriend(std::function<void(const chat::FriendInfoPtr&)> cb) = 0;
  virtual void setOnBack(Callback callback) = 0;
  // The shared hover tip, handed on to the tool bars, the seed window and the friend panel.
  virtual void setTip(shell::ITip* tip) = 0;
  // Builds the twelve fields; after setOnFieldClik.
  virtual void init() = 0;
  // Shows the farm; nothing for null.
  virtual void update(const FarmInfoPtr& farm) = 0;
  virtual void setFieldData(const std::vector<FieldInfoPtr>& fields) = 0;
  virtual void updateToolBar() = 0;
  virtual void showSeedWin(const std::vector<FarmController::SeedEntry>& seeds) = 0;
  virtual void showTextTip(const std::string& text) = 0;
  virtual void updateFriend(const std::vector<chat::FriendInfoPtr>& friends) = 0;
  virtual void setFriendSelectItem(const chat::FriendInfoPtr& record) = 0;
  virtual bool visibleFrient() const = 0;
  virtual void setVisibleFrient(bool on) = 0;
  virtual void updateTLZ(long long count) = 0;
  virtual void isCanFarm(bool on) = 0;
  virtual void isCanTree(bool on) = 0;
};

}  // namespace home
