#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace scene {

// The speech bubble over a figure: the symbol "MCPaoPao" of the "Map" library, whose
// background "MCBack" stretches to the message in "TFMsg". It stays fully shown until `time`,
// then fades by one alpha unit a second and goes below 0.2.
class PaoPao : public core::BaseSpritePane {
 public:
  using Message = std::variant<std::string, platform::DisplayObjectPtr>;
  static constexpr int MIN_BACK = 65;

  PaoPao();
  ~PaoPao() override;

  void say(const Message& message, int ms = 5000);
  void clear();
  const platform::SpritePtr& content() const { return Instance(); }

  // Client-clock millisecond at which fading starts.
  std::int64_t time = 0;
  bool bAutoFade = true;

 private:
  void onFrame();

  platform::ListenerScope m_fade;
};

}  // namespace scene
