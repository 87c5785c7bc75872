/*
 * Binds the shared extension bridge to one fixed extension id and adds no behaviour of its own.
 */
#pragma once

#include "launcher/GameEngineExtension.h"

namespace launcher {

class KuGameEngineExtension : public GameEngineExtension {
 public:
  static constexpr const char* EXTENSION_ID = "com.vorn.ane.kugameengine";

  KuGameEngineExtension() : GameEngineExtension(EXTENSION_ID) {}
};

}  // namespace launcher
