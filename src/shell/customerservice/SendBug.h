#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"
#include "shell/customerservice/ISendBug.h"

namespace ui {
class ClickItem;
class ScrollBar;
}  // namespace ui

namespace shell {

class SendBugItem;

// The customer-service window: the symbol "Win" of the "SendBug" movie with the four kind
// buttons, the question field, send and cancel, and the list of earlier questions in the area
// that `_mcArea` marks.
class SendBug : public core::TitleWindow, public ISendBug {
 public:
  static constexpr int TYPE_BUG = 0;
  static constexpr int TYPE_COMPLAINT = 1;
  static constexpr int TYPE_SUGGEST = 2;
  static constexpr int TYPE_OTHER = 3;
  // The radio button of each kind, by kind.
  static const std::array<const char*, 4> KIND_BUTTONS;
  // Characters a question may hold.
  static constexpr int MAX_QUESTION_CHARS = 500;
  static constexpr double ROW_GAP = 5;

  SendBug();
  ~SendBug() override;

  // --- ISendBug
  platform::DisplayObjectContainerPtr content() const override;
  void setOnSend(SendCallback callback) override { m_onSend = std::move(callback); }
  void setOnClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void updateMyMsg(const std::vector<std::string>& rows) override;
  void cleanTextInput() override;
  void setEnableBtnSend(bool on) override;
  void setVisibleTextNone(bool on) override;
  void clear() override;

  // --- Read by tests
  int kind() const { return m_kind; }
  const std::vector<std::shared_ptr<SendBugItem>>& rows() const { return m_rows; }
  const platform::SpritePtr& listLayer() const { return m_listLayer; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void choose(int kind);
  void removeRows();

  std::array<std::shared_ptr<ui::ClickItem>, 4> m_kindButtons;
  platform::DisplayObjectPtr m_btnSend;
  platform::DisplayObjectPtr m_btnCancel;
  platform::TextFieldPtr m_txtInput;
  platform::DisplayObjectPtr m_txtNone;
  platform::SpritePtr m_listLayer;
  std::shared_ptr<ui::ScrollBar> m_scrollBar;
  std::vector<std::shared_ptr<SendBugItem>> m_rows;
  mutable platform::DisplayObjectContainerPtr m_content;  // the wrapper, made on first use
  int m_kind = TYPE_BUG;
  SendCallback m_onSend;
  std::function<void()> m_onClose;
  platform::ListenerScope m_radioListeners;
  platform::ListenerScope m_listeners;
};

}  // namespace shell
