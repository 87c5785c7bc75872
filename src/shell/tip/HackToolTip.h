#pragma once

#include "shell/tip/TipBase.h"

namespace shell {

// The notice that warns about cheating tools: the symbol "HackToolTip" of the "Tip2" movie.
class HackToolTip : public TipBase {
 public:
  HackToolTip() : TipBase("HackToolTip") {}
};

}  // namespace shell
