#pragma once

#include "core/mvc/SubView.h"
#include "platform/display/declarations.h"

namespace progress {

// The research window.
class QiShuView : public core::SubView {
 public:
  // Opens the research window; nothing when it is already open.
  void show() override;
  void close() override;
  void clear() override {}

 private:
  platform::SpritePtr m_content;
};

}  // namespace progress
