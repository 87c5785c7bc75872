#pragma once

#include <memory>

#include "chat/friend/IFriendAdd.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/text/declarations.h"

namespace ui {
class Label;
}  // namespace ui

namespace chat {

// The add-by-name dialog (symbol "AddFriend"), shown inside the friend window. Only an empty
// name is refused here; every other verdict is the server's.
class FriendAdd : public core::TitleWindow, public IFriendAdd {
 public:
  FriendAdd();
  ~FriendAdd() override;

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  const platform::TextFieldPtr& nameField() const { return m_name; }
  const std::shared_ptr<ui::Label>& info() const { return m_info; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void add();
  void close();

  platform::TextFieldPtr m_name;
  std::shared_ptr<ui::Label> m_info;
  platform::ListenerScope m_listeners;
};

}  // namespace chat
