#pragma once

#include <string>

namespace crafting {

// The mosaic tab's texts.
class MosaicViewLang {
 public:
  // Shown while the tab's movie loads.
  static std::string Loading();
  // Asks to spend three more of the stone ($<1> its colour, $<2> its name) on its next level.
  static std::string UpLevelConfirm(const std::string& colour, const std::string& name);
};

}  // namespace crafting
