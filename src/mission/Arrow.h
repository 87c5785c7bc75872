#pragma once

#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"

namespace mission {

// The guide arrow of the mission chooser, the symbol `Arrow` of the "ChooseMission" movie: the
// label `_Info` and the pointing graphic `_Mc`. It takes no pointer input.
class Arrow : public core::BaseSpritePane, public core::IContent {
 public:
  // Where the label stands when the graphic is mirrored to point from the right.
  static constexpr double MIRRORED_INFO_X = -192;

  Arrow();
  ~Arrow() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  void setInfo(const std::string& text);
  // Mirrors the graphic left to right and moves the label to its left.
  void setMirrored(bool on);
  bool mirrored() const;
  void clear();
};

}  // namespace mission
