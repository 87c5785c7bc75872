#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"

namespace chat {

// One row of the write window's friend picker, the symbol "FriendBox" of the "MailSendRead"
// movie: the friend's name `_Name` and the highlight `_Light` while the pointer is over it.
class FriendBox : public core::BaseSpritePane {
 public:
  FriendBox(std::string guid, const std::string& name);
  ~FriendBox() override;

  const std::string& guid() const { return m_guid; }
  const std::string& friendName() const { return m_name; }
  void setOnTap(std::function<void()> callback) { m_onTap = std::move(callback); }
  void clear();

 protected:
  void configBaseUI() override;

 private:
  std::string m_guid;
  std::string m_name;
  std::function<void()> m_onTap;
  platform::ListenerScope m_listeners;
};

}  // namespace chat
