#pragma once

#include <functional>
#include <string>

#include "core/mvc/BaseSpritePane.h"
#include "core/mvc/IContent.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace shell {

// The message box layout: the symbol "Alert" of the "Alert" asset movie with its message
// `_content` and the buttons `_yes`, `_no` and `_cancel`.
class Alert : public core::BaseSpritePane, public core::IContent {
 public:
  using Callback = std::function<void(unsigned button)>;

  Alert();
  ~Alert() override;

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void setOParent(platform::DisplayObjectContainerPtr layer) { m_parent = std::move(layer); }
  // Labels for the next show; they return to their defaults when the box hides.
  void setYesLabel(const std::string& label) { m_labels[0] = label; }
  void setNoLabel(const std::string& label) { m_labels[1] = label; }
  void setCancelLabel(const std::string& label) { m_labels[2] = label; }
  // Up from a show to the next hide.
  bool visible() const { return m_shown; }

  void show(const std::string& text, unsigned buttons = 1, Callback callback = {});
  // Closes the box without calling the callback.
  void hide();
  // Hides the box, then answers with its first button.
  void defaultCloseEvent();
  unsigned firstButton() const { return m_first; }

 private:
  void answer(unsigned button);
  static const char* const kButtonNames[3];
  static const char* const kDefaultLabels[3];

  platform::TextFieldPtr m_text;
  platform::DisplayObjectPtr m_buttons[3];
  std::string m_labels[3];
  platform::DisplayObjectContainerPtr m_parent;
  Callback m_callback;
  unsigned m_first = 1;
  bool m_shown = false;
  double m_boxWidth = 0;
  double m_buttonWidth = 0;
};

}  // namespace shell
