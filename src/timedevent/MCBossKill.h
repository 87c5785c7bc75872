#pragma once

#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"

namespace timedevent {

// The damage ranking's text, the symbol "MCBossKill" of the boss panel's asset: one html field
// `TFName` that grows with its text.
class MCBossKill : public core::BaseSpritePane, public core::IContent {
 public:
  MCBossKill();
  ~MCBossKill() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  void reset();
  // The ranking's html; the field's height follows its text.
  void html(const std::string& text);

 protected:
  void configBaseUI() override;
};

}  // namespace timedevent
