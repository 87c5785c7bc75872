#pragma once

#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/text/declarations.h"

namespace shell {

// One row of the customer-service list: the symbol "SendBugItem" of the "SendBug" movie with
// its text `_txt` and the separator `_mcLine` under it.
class SendBugItem : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr double LINE_GAP = 5;

  SendBugItem();

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void setText(const std::string& html);
  void clear() { baseClear(); }

 protected:
  void configBaseUI() override;

 private:
  platform::TextFieldPtr m_txt;
  platform::DisplayObjectPtr m_line;
};

}  // namespace shell
