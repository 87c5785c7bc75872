#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/display/declarations.h"

namespace character {
struct PlayerInfo;
}
namespace scene {
struct NPCInfo;
struct PortalInfo;
}  // namespace scene

namespace town {

// What the town view asks of the town scene, on top of the scene engine's scene.
class ITownMap {
 public:
  using NpcCallback = std::function<void(const std::shared_ptr<scene::NPCInfo>&)>;
  using PortalCallback = std::function<void(const std::shared_ptr<scene::PortalInfo>&)>;
  // (the tapped player's record or null for the ground, stage x, stage y)
  using ClickCallback =
      std::function<void(const std::shared_ptr<character::PlayerInfo>&, double, double)>;

  virtual ~ITownMap() = default;

  virtual void onNpcSpeak(NpcCallback callback) = 0;
  virtual void onPortal(PortalCallback callback) = 0;
  // The NPC in talking range changed: its record, or null when none is.
  virtual void onNpcRange(NpcCallback callback) = 0;
  virtual void onMapClick(ClickCallback callback) = 0;
  // Walks to the mission portal (the hero portal when asked and present) and uses it.
  virtual void moveToPortal(bool hero) = 0;
  // Walks to that NPC and talks to it on arrival; nothing for an unknown id.
  virtual void moveToNPCAtId(int npcId) = 0;
  // Sets one NPC's quest mark; its record, or null for an unknown id.
  virtual std::shared_ptr<scene::NPCInfo> setNPCHead(int npcId, int mark) = 0;
  // Every NPC takes its mark from the map (NPC id → mark); an id not in it gets 0.
  virtual void resetNPCHead(const std::map<int, int>& marks) = 0;
  // The cap on other players shown; a recount follows.
  virtual void otherCount(int count) = 0;
  // The NPC's head layer, the target of tutorial arrows; null for an unknown id.
  virtual platform::SpritePtr getNPCHeadIcon(int npcId) const = 0;
  // Shows or hides every other player, for the rest of the run.
  virtual void otherVisible(bool visible) = 0;
};

}  // namespace town
