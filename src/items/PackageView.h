#pragma once

#include "core/mvc/SubView.h"
#include "platform/display/declarations.h"

namespace items {

// The bag window.
class PackageView : public core::SubView {
 public:
  // Opens the bag window; nothing when it is already open.
  void show() override;
  void close() override;
  void clear() override {}

 private:
  platform::SpritePtr m_content;
};

}  // namespace items
