#pragma once

#include <string>

#include "platform/system/Clipboard.h"

namespace platform {

// The desktop's clipboard through SDL; needs SDL's video subsystem (a Window opened).
class SdlClipboard : public Clipboard {
 public:
  void setText(const std::string& text) override;
  std::string text() const override;
  void clear() override;
};

}  // namespace platform
