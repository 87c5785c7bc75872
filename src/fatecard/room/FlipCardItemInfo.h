#pragma once

#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace fatecard {

// One prize line of the card-flipping room: symbol "ItemInfo" of its movie with the HTML
// text `_name`, the won mark `_check` (frame 1 won, frame 2 not) and the needed mark
// `_McIsNeed`.
class FlipCardItemInfo : public core::BaseSpritePane {
 public:
  FlipCardItemInfo();
  ~FlipCardItemInfo() override;

  const platform::SpritePtr& content() const { return _spriteInstance; }
  void name(const std::string& html);
  void check(bool won);
  void isNeed(bool needed);
  void clear();

 protected:
  void configBaseUI() override;

 private:
  platform::TextFieldPtr m_name;
  platform::MovieClipPtr m_check;
  platform::DisplayObjectPtr m_need;
};

}  // namespace fatecard
