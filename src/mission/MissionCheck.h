#pragma once

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"

namespace mission {

// The detail pane of a mission box, the symbol `MissionCheck` of the "ChooseMission" movie:
// name `_Name`, cost `_Power`, awards `_AwardItem`, separators `_Line1` and `_Line2`, and the
// grade `_Rank` with its caption `_RankLabel`. The boxes fill it.
class MissionCheck : public core::BaseSpritePane, public core::IContent {
 public:
  MissionCheck();
  ~MissionCheck() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  void clear();
};

}  // namespace mission
