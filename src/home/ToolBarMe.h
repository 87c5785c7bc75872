#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"

namespace shell {
class ITip;
}  // namespace shell

namespace home {

// A farm tool bar of clip buttons (frame 1 idle, frame 2 under the pointer and pressed): each
// click reports the button's name. The own farm's bar is the symbol "ToolBar".
class ToolBarMe : public core::BaseSpritePane {
 public:
  using Pressed = std::function<void(const std::string& name)>;
  struct Button {
    const char* name;
    std::string (*tip)();
  };

  ToolBarMe(Pressed pressed, shell::ITip* tip);
  ~ToolBarMe() override;

 protected:
  ToolBarMe(const char* symbol, std::vector<Button> buttons, Pressed pressed, shell::ITip* tip);
  void configBaseUI() override;

 private:
  std::vector<Button> m_buttons;
  Pressed m_pressed;
  shell::ITip* m_tip;
  std::vector<platform::DisplayObjectPtr> m_tipped;
  platform::ListenerScope m_listeners;
};

// The friend's farm's bar, the symbol "ToolBarOther"; its `touqu_btn` stays hidden.
class ToolBarFriend : public ToolBarMe {
 public:
  ToolBarFriend(Pressed pressed, shell::ITip* tip);
};

}  // namespace home
