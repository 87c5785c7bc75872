#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"
#include "familywar/FamilyWarData.h"

namespace familywar {

// The bet dialog as its controller drives it.
class IFamilyWarGuess : public core::IContent {
 public:
  // The chosen side (0 family A, 1 family B), the currency (0 silver, 1 ingots), the amount.
  using GuessCallback = std::function<void(int side, int currency, int amount)>;
  // 0 for family A, 1 for family B.
  using SideCallback = std::function<void(int side)>;

  virtual void setOnClose(std::function<void()> callback) = 0;
  virtual void setOnGuess(GuessCallback callback) = 0;
  virtual void setOnLookUp(SideCallback callback) = 0;
  // Shows or hides the stake and bet buttons together.
  virtual void setCanGuess(bool canGuess) = 0;
  // Fills the stakes of round `step` (1 to 5) and chooses its ingot stake.
  virtual void setStep(int step) = 0;
  virtual void update(const PairInfo& a, const PairInfo& b) = 0;
  virtual void clear() = 0;
};

}  // namespace familywar
