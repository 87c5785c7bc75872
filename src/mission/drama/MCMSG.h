#pragma once

#include <functional>
#include <string>

#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace mission {

// The message box of the dramas, over the clip "MCMSG" of the shared drama movie: the HTML
// text `TFMsg` and the OK button `BtnOK`. Once the clip's first frame has run, OK calls
// `callback`.
class MCMSG {
 public:
  static constexpr const char* CLASS_NAME = "MCMSG";
  // A text taller than this, in pixels, sits at TALL_TEXT_Y, a lower one at TEXT_Y.
  static constexpr double TALL_TEXT = 30;
  static constexpr double TALL_TEXT_Y = 220;
  static constexpr double TEXT_Y = 235;

  explicit MCMSG(platform::MovieClipPtr clip);
  ~MCMSG();
  MCMSG(const MCMSG&) = delete;
  MCMSG& operator=(const MCMSG&) = delete;

  void setMsg(const std::string& html);
  const platform::MovieClipPtr& clip() const { return m_clip; }
  const platform::TextFieldPtr& text() const { return m_text; }

  std::function<void()> callback;

 private:
  void listenToOk();

  platform::MovieClipPtr m_clip;
  platform::TextFieldPtr m_text;
  platform::DisplayObjectPtr m_ok;
  platform::ListenerScope m_okListener;
};

}  // namespace mission
