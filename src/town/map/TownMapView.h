#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "town/map/MapViewBase.h"

namespace scene {
class MapInfo;
struct NPCInfo;
struct PortalInfo;
}  // namespace scene

namespace town {

class TownMap;

// The town scene view: enters towns, builds the one town scene of the run with the town's
// NPCs and portals, and answers the scene's
// talks, ranges and portals. Other features reach the town through it.
class TownMapView : public MapViewBase {
 public:
  // Players shown in the first town below the level that lifts its lower cap.
  static constexpr const char* FIRST_TOWN = "YueHeCun";
  static constexpr int FIRST_TOWN_LEVEL = 10;
  static constexpr int FIRST_TOWN_CAP = 70;
  static constexpr int TOWN_CAP = 500;
  static constexpr int FAMILY_GUARD_ID = -2;
  // The family guard's place in scene pixels (276, 493 in design units).
  static constexpr int GUARD_X = 207;
  static constexpr int GUARD_Y = 369;
  // Close the sweep first.
  static constexpr int SWEEP_OPEN_TEXT = 1279;

  TownMapView();
  ~TownMapView() override;

  void init() override;
  // Enters the town (0: the last town, or town 1 when there is none): the view becomes the
  // current scene, the loading window shows and the entry request goes out.
  void gotoTownAtId(int townId = 0, bool fromWar = true);
  void prepareEnterTownCallback() override;

  // Above the scene, moved with the camera: tutorial arrows placed on it stay on their NPCs.
  const platform::SpritePtr& guideLayer() const { return m_guideLayer; }
  // While the town is shown, walks the player to that NPC and talks on arrival.
  void moveToNPCAtId(int npcId);
  // The NPC the player was last sent to; none before the first walk.
  std::optional<int> npcTarget() const { return m_npcTarget; }
  // While the town is shown, walks to the mission portal (or the hero portal) and uses it.
  void moveToPortal(bool hero = false);
  platform::SpritePtr getNPCHeadIcon(int npcId) const;
  // While the town is shown, every NPC takes its quest mark from the map.
  void resetNPCHead(const std::map<int, int>& marks);
  // Shows (true) or hides the other players in the town, on screen or not; kept for the run.
  void otherVisible(bool visible);
  bool otherVisible() const { return m_otherVisible; }
  void otherCount(int count);
  // Asks to leave the family city and enters the town the answer names.
  void leaveFamilyCity();
  // In the family city, adds (or refreshes) the family guardian of the own family's level.
  void updateFamilyGuard();

  const std::shared_ptr<TownMap>& town() const { return m_town; }
  const std::shared_ptr<scene::MapInfo>& mapInfo() const { return m_mapInfo; }

 protected:
  // Sets the display cap once the request has gone out.
  void prepareEnterTown(int townId, bool fromWar) override;
  void enterTown() override;
  void RequestBaseAttrCallback(bool fromWar) override;
  void enterMapComplete() override;
  void retryEnter() override { gotoTownAtId(_id, false); }

 private:
  void loadTown();
  void townInfoComplete(const std::shared_ptr<scene::MapInfo>& info);
  void buildTown();
  void addNpcs();
  bool inFamilyCity() const;
  // In the own family's city: the guardian now, or once the own family's detail arrives.
  void checkFamilyGuard();
  void onNpcSpeak(const std::shared_ptr<scene::NPCInfo>& npc);
  void onNpcRange(const std::shared_ptr<scene::NPCInfo>& npc);
  void onPortal(const std::shared_ptr<scene::PortalInfo>& portal);

  std::shared_ptr<TownMap> m_town;
  platform::SpritePtr m_guideLayer;
  std::shared_ptr<scene::MapInfo> m_mapInfo;
  bool m_loadStarted = false;
  bool m_otherVisible = true;
  std::optional<int> m_npcTarget;
  core::DataListener m_leaveListener;
  core::DataListener m_guardListener;  // stays on the family details
};

}  // namespace town
