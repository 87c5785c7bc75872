#pragma once

#include "formation/IconBase.h"

namespace formation {

// The unit icon of a formation slot (symbol "PlayerGrid").
class PlayerIcon : public IconBase {
 public:
  PlayerIcon();
};

}  // namespace formation
