#pragma once

#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"

namespace familywar {

// The bracket's bet record panel, the symbol "BettingRecord": the HTML text `_txt` and the
// button `_close`, which takes the panel off its parent.
class BettingRecord : public core::BaseSpritePane {
 public:
  BettingRecord();
  ~BettingRecord() override;

  void setText(const std::string& html);

 protected:
  void configBaseUI() override;

 private:
  platform::ListenerScope m_listeners;
};

}  // namespace familywar
