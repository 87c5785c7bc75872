#pragma once

#include "formation/dantiao/IconBase.h"

namespace formation::dantiao {

// A pet's icon of the line-up window (symbol "PetIcon"): the picture sits second from the
// bottom, under the symbol's upper children, fitted to the icon's square once loaded.
class PetIcon : public IconBase {
 public:
  static constexpr double SIZE = 44;

  PetIcon();

 protected:
  void configBaseUI() override;
  void pictureAdded(ui::Image& picture) override;
};

}  // namespace formation::dantiao
