#pragma once

#include "battle/view/SuperWarView.h"

namespace battle {

// The world boss's battles: the own main role's sheet loads first, the boss's music plays, and
// the backdrop is the caller's capture of the map. Nothing loaded is freed between fights; the
// map frees it all when the player leaves it.
class WorldBossWarView : public SuperWarView {
 public:
  WorldBossWarView();

  // Monster id of the boss, which names its music.
  int worldBossId = 0;

  void start() override;
  void addonWarIcon(ResourceList& list) override;
  void createTarget() override;
  void onCloseHandler(bool win) override;
};

}  // namespace battle
