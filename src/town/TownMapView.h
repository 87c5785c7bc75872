#pragma once

#include <optional>

#include "town/map/MapViewBase.h"

namespace town {

// The town scene view.
class TownMapView : public MapViewBase {
 public:
  void init() override;
  // Makes the town the current scene and asks to enter it.
  void gotoTownAtId(int townId, bool fromWar = true);
  void prepareEnterTownCallback() override;

  // Shows (true) or hides the other players in the town; kept for the run.
  void otherVisible(bool visible);
  bool otherVisible() const { return m_otherVisible; }
  // While the town is shown, walks the player to that NPC; otherwise nothing.
  void moveToNPCAtId(int npcId);
  // The NPC the player was last sent to; none before the first walk.
  std::optional<int> npcTarget() const { return m_npcTarget; }

 protected:
  // Once the own record has arrived the town stands.
  void RequestBaseAttrCallback(bool fromWar) override;
  void enterMapComplete() override;

 private:
  bool m_otherVisible = true;
  std::optional<int> m_npcTarget;
};

}  // namespace town
