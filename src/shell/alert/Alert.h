#pragma once

#include <array>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"
#include "shell/alert/IAlert.h"
namespace ui {
class ClickItem;
}

namespace shell {

// The message box layout: the symbol "Alert" of the "Alert" asset movie with its message
// `_content`, the do-not-ask-again box `_checked` and the buttons `_yes`, `_no` and
// `_cancel` of one width. One box serves every caller; a new show replaces the question up,
// except a final box, which only its answer closes. The setters apply to the next show only.
class Alert : public core::BaseSpritePane, public IAlert {
 public:
  static constexpr double MESSAGE_WIDTH = 344;

  Alert();
  ~Alert() override;

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void setOParent(platform::DisplayObjectContainerPtr layer) override;
  void setTip(ITip* tip) override { m_tip = tip; }
  void setYesLabel(const std::string& label) override { m_labels[0] = label; }
  void setNoLabel(const std::string& label) override { m_labels[1] = label; }
  void setCancelLabel(const std::string& label) override { m_labels[2] = label; }
  void setYesEnabled(bool on) override { m_enabled[0] = on; }
  void setNoEnabled(bool on) override { m_enabled[1] = on; }
  void setCancelEnabled(bool on) override { m_enabled[2] = on; }
  void setYesLabelTip(const std::string& tip) override { m_tips[0] = tip; }
  void setNoLabelTip(const std::string& tip) override { m_tips[1] = tip; }
  void setCancelLabelTip(const std::string& tip) override { m_tips[2] = tip; }
  void setHasCheckbox(bool on) override { m_hasCheckbox = on; }
  bool checked() const override;
  bool visible() const override { return m_shown; }

  // Ignored while a final box is up.
  void show(const std::string& text, unsigned buttons = 1, Callback callback = {}) override;
  // Ignored while a final box is up.
  void hide() override;
  // Nothing while the box is down or its first button is disabled.
  void defaultCloseEvent() override;
  void reposition(int minWidth, int minHeight, int maxWidth, int maxHeight) override;

  // Makes the box up final: later shows and hides leave it, so its callback still runs.
  void setFinal();

 private:
  void formatMessage(const std::string& text);
  // Labels, hover tips, enabled flags and the check box back to their defaults.
  void resetSettings();
  void close();
  void answer(int index);
  bool shownEnabled(int index) const;

  platform::TextFieldPtr m_text;
  std::shared_ptr<ui::ClickItem> m_checked;
  std::array<platform::SpritePtr, 3> m_buttons;
  std::array<std::string, 3> m_labels;
  std::array<std::string, 3> m_tips;
  std::array<bool, 3> m_enabled{true, true, true};
  bool m_hasCheckbox = false;
  bool m_shown = false;
  bool m_final = false;
  unsigned m_first = 1;
  Callback m_callback;
  ITip* m_tip = nullptr;
  platform::DisplayObjectContainerPtr m_parent;
  int m_minWidth = 0;
  int m_minHeight = 0;
  int m_maxWidth = 0;
  int m_maxHeight = 0;
  double m_boxWidth = 0;
  double m_boxHeight = 0;
  double m_yesWidth = 0;
};

}  // namespace shell
