#pragma once

#include <memory>

#include "core/mvc/window/SubView.h"

namespace chat {

class ChatWin;

// The chat window, the one place where the chat panel shows: opening it moves the panel into
// its frame; closing it takes both off the screen while the panel goes on working.
class ChatWinView : public core::SubView {
 public:
  static constexpr const char* LOADING_TEXT = "正在加载聊天资源";

  void show() override;
  void close() override;
  void clear() override;

  const std::shared_ptr<ChatWin>& layoutObject() const { return m_win; }

 private:
  void open();

  std::shared_ptr<ChatWin> m_win;  // null while the window is closed
};

}  // namespace chat
