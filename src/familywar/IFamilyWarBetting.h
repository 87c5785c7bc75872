#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"
#include "familywar/FamilyWarData.h"

namespace familywar {

// The bracket window as its controller drives it.
class IFamilyWarBetting : public core::IContent {
 public:
  using Callback = std::function<void()>;
  // A pair's button: the GUIDs of family A and family B (GUID_INVALID for no B), the flag (0
  // guess, 1 view) and the round (1 for the 16-pair round up to 5 for the final).
  using ViewCallback =
      std::function<void(const std::string& a, const std::string& b, int flag, int step)>;

  virtual void setOnClose(Callback callback) = 0;
  virtual void setOnView(ViewCallback callback) = 0;
  virtual void setOnViewRecord(Callback callback) = 0;
  // Shows the champion; none leaves the champion panel as it is.
  virtual void setWinner(const BracketEntry* winner) = 0;
  // Shows the record panel over the frame with that HTML text.
  virtual void updateBettingRecord(const std::string& html) = 0;
  // Shows round `round` (1 to 5) from its pair list and its stage.
  virtual void updateLineList(int round, const BracketRound& pairs, int stage) = 0;
  virtual void clear() = 0;
};

}  // namespace familywar
