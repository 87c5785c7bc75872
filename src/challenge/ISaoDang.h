#pragma once

#include <memory>

#include "challenge/ISweepWindow.h"

namespace challenge {

class SaoDangData;

// The sweep window as its view drives it.
class ISaoDang : public virtual ISweepWindow {
 public:
  // Shows the idle or the running state of the model's normal sweep.
  virtual void update(const std::shared_ptr<SaoDangData>& model) = 0;
};

}  // namespace challenge
