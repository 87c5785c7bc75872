#pragma once

#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"
#include "shell/tip/ITip2.h"

namespace shell {

// A notice of the "Tip2" asset movie: a symbol with the title `_Title`, the content
// `_Content` and the icon clip `_Icon`, centred on its area, shown for one second. It takes
// no pointer input, so taps reach what lies under it.
class TipBase : public core::BaseSpritePane, public ITip2 {
 public:
  static constexpr std::int64_t HOLD_MS = 1000;

  ~TipBase() override;

  void setOParent(platform::DisplayObjectContainerPtr layer) override;
  void show(const std::string& title, const std::optional<std::string>& content, int type) override;
  void hide() override;
  void reposition(double width, double height) override;

  const platform::TextFieldPtr& title() const { return m_title; }
  const platform::TextFieldPtr& contentText() const { return m_content; }
  const platform::MovieClipPtr& icon() const { return m_icon; }

 protected:
  explicit TipBase(const std::string& symbol);

 private:
  void place();

  platform::TextFieldPtr m_title;
  platform::TextFieldPtr m_content;
  platform::MovieClipPtr m_icon;
  platform::DisplayObjectContainerPtr m_parent;
  double m_width = 0;
  double m_height = 0;
  platform::ListenerScope m_hold;  // the delay that takes the notice down
};

}  // namespace shell
