#pragma once

#include <optional>

#include "core/mvc/window/SubView.h"

namespace town {

// The town scene.
class TownMapView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}

  // Shows (true) or hides the other players in the town; kept for the run.
  void otherVisible(bool visible);
  bool otherVisible() const { return m_otherVisible; }
  // While the town is shown, walks the player to that NPC; otherwise nothing.
  void moveToNPCAtId(int npcId);
  // The NPC the player was last sent to; none before the first walk.
  std::optional<int> npcTarget() const { return m_npcTarget; }

 private:
  bool m_otherVisible = true;
  std::optional<int> m_npcTarget;
};

}  // namespace town
