#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/text/declarations.h"

namespace town {

// The gift-code window: the symbol "keyDlg" of the "Keys" movie with its dialog frame, the
// code field `_key` and the buttons `_ok` and `_cancel`.
class Keys : public core::TitleWindow, public core::IContent {
 public:
  Keys();
  ~Keys() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnAccept(std::function<void()> callback) { m_onAccept = std::move(callback); }
  void setOnClose(std::function<void()> callback) { m_onClose = std::move(callback); }
  // The typed code.
  std::string code() const;
  // Removes the listeners and leaves the sprite registry.
  void clear();

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  platform::TextFieldPtr m_key;
  mutable platform::DisplayObjectContainerPtr m_content;  // the wrapper, made on first use
  std::function<void()> m_onAccept;
  std::function<void()> m_onClose;
  platform::ListenerScope m_listeners;
};

}  // namespace town
