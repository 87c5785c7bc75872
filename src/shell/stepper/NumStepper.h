#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace shell {

// A whole number between two bounds: the symbol "NumStepper" with the digit field `_Txt`
// between the buttons `_BtnMin`, `_BtnPrev`, `_BtnNext` and `_BtnMax`. Every written value
// and every typed change ends in a "change" event from content.
class NumStepper : public core::BaseSpritePane, public core::IContent {
 public:
  explicit NumStepper(const std::string& assetName = "market_win");

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  // Shows or hides _BtnMin and _BtnMax together.
  void showBtnMinMax(bool shown);

  std::int32_t minnum() const { return m_min; }
  // A value below the new bound becomes the bound.
  void setMinnum(std::int32_t bound);
  // Ignored when negative or below the lower bound; a value above the new bound becomes it.
  void setMaxnum(std::int32_t bound);
  // The field's text as a number, 0 when empty.
  std::int32_t value() const;
  // Not clamped: callers write values within the bounds.
  void setValue(std::int32_t number);

  // Releases the pane and detaches the stepper from the symbol's children.
  void clear();

 protected:
  void configBaseUI() override;

 private:
  void onTextChange();
  void updateButtons();

  platform::TextFieldPtr m_text;
  platform::InteractiveObjectPtr m_btnMin;
  platform::InteractiveObjectPtr m_btnPrev;
  platform::InteractiveObjectPtr m_btnNext;
  platform::InteractiveObjectPtr m_btnMax;
  std::int32_t m_min = 0;
  std::int32_t m_max = 0;
  platform::ListenerScope m_listeners;
};

}  // namespace shell
