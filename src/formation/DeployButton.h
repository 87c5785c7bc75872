#pragma once

#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace formation {

// One button of the formation list (symbol "DeployButton"): its label, the light that the
// pointer or the selection turns on, and the in-use mark of the active formation.
class DeployButton : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr const char* ASSET = "Deploy";

  DeployButton();

  const std::string& text() const { return _text; }
  // Stores the label and shows it as plain text.
  void setText(const std::string& value);
  void setHtmlText(const std::string& value);
  bool selected() const { return _selected; }
  void setSelected(bool value);
  // Shows the stored label again and shows or hides the in-use mark.
  void setActive(bool value);
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void clear();

 protected:
  void configBaseUI() override;

 private:
  platform::InteractiveObjectPtr _Shine;
  platform::InteractiveObjectPtr _mcUsed;
  platform::TextFieldPtr _Name;
  std::string _text;
  bool _selected = false;
  platform::ListenerScope m_pointer;
};

}  // namespace formation
