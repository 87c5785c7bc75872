/*
 * Supplies the extension's fixed identifier to the GameEngineExtension constructor and adds no
 * other behaviour.
 */
#pragma once

#include "launcher/GameEngineExtension.h"

namespace launcher {

class PoGameEngineExtension : public GameEngineExtension {
 public:
  static constexpr const char* EXTENSION_ID = "com.vorn.ane.pogameengine";

  PoGameEngineExtension() : GameEngineExtension(EXTENSION_ID) {}
};

}  // namespace launcher
