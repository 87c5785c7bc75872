#pragma once

#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/text/declarations.h"

namespace home {

// One message row, the symbol "MsgItem" of the "msg_win" movie: the time in `_TxtTime`, the
// message in `_TxtMsg`, split at the line's first "|".
class MsgItem : public core::BaseSpritePane, public core::IContent {
 public:
  MsgItem();
  ~MsgItem() override;

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void setLine(const std::string& line);
  const std::string& line() const { return m_line; }

 protected:
  void configBaseUI() override;

 private:
  std::string m_line;
  platform::TextFieldPtr m_time;
  platform::TextFieldPtr m_msg;
};

}  // namespace home
