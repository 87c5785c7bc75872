#pragma once

#include <string>

#include "core/mvc/window/BaseSpritePane.h"

namespace activity {

// A header of the calendar's event list, the symbol "EventItemSpace": the text `_desc` over
// the back `_bg`, frame 1 for the finished events, 2 for the unfinished.
class EventItemSpace : public core::BaseSpritePane {
 public:
  static constexpr int FINISHED_FRAME = 1;
  static constexpr int UNFINISHED_FRAME = 2;

  explicit EventItemSpace(int frame);

  platform::DisplayObjectContainerPtr content() const { return _spriteInstance; }
  void setText(const std::string& text);
  std::string text() const;

 protected:
  void configBaseUI() override;

 private:
  int m_frame;
};

}  // namespace activity
