#pragma once

#include <string>

#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace mission {

// The black curtain of the dramas, over the clip "MCHeiMu" of the shared drama movie, whose
// child `mc` holds the line `TFMsg`. Played from frame 1, the clip stops at frame LAST_FRAME
// and takes itself off its parent: a curtain lasts 1.5 s at 30 frames a second.
class MCHeiMu {
 public:
  static constexpr const char* CLASS_NAME = "MCHeiMu";
  static constexpr int LAST_FRAME = 45;

  explicit MCHeiMu(platform::MovieClipPtr clip);

  // The curtain's line, plain text.
  void setMsg(const std::string& text);
  const platform::MovieClipPtr& clip() const { return m_clip; }
  const platform::TextFieldPtr& text() const { return m_text; }

 private:
  platform::MovieClipPtr m_clip;
  platform::TextFieldPtr m_text;
};

}  // namespace mission
