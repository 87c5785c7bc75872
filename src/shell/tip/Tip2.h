#pragma once

#include "shell/tip/TipBase.h"

namespace shell {

// The pop-up notice: the symbol "Tip2".
class Tip2 : public TipBase {
 public:
  Tip2() : TipBase("Tip2") {}
};

}  // namespace shell
