#pragma once

#include <functional>
#include <memory>

#include "chat/IChatWin.h"
#include "core/mvc/window/TitleWindow.h"

namespace core {
class DisplayObjectWrapper;
}

namespace chat {

// The chat window: the symbol `Win` of the "ChatWin" movie, whose frame `_win` closes it.
class ChatWin : public core::TitleWindow, public IChatWin {
 public:
  static constexpr const char* ASSET = "ChatWin";

  ChatWin();

  // A wrapper round the symbol, made on the first call with the symbol's size then.
  platform::DisplayObjectContainerPtr content() const override;
  void onClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void clear() override { baseClear(); }

 protected:
  void onCloseHandler(platform::Event& event) override;

 private:
  std::function<void()> m_onClose;
  mutable std::shared_ptr<core::DisplayObjectWrapper> m_content;
};

}  // namespace chat
