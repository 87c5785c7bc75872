#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ListenerScope.h"
#include "scene/MapSprite.h"
#include "town/map/ITownMap.h"

namespace scene {
class AvatarBase;
class MapNpcAvatar;
class MapPortalAvatar;
}  // namespace scene

namespace town {

// The town scene: the interactive scene with talking range, walks to tapped NPCs and portals
// that act on arrival, the space key's talk, the hand cursor over NPCs and portals, the cap on
// other players shown, the hide-others switch and the town name's fade.
class TownMap : public scene::MapSprite, public ITownMap {
 public:
  static constexpr int MAX_SHOWN = 200;
  // Removals closer together than this after a recount do not recount.
  static constexpr std::int64_t RECOUNT_AFTER_MS = 2000;
  // The appear effect plays for players shown after this client clock.
  static constexpr std::int64_t MINE_ADD_TIME = 16777215;
  static constexpr int NAME_Y = 80;
  static constexpr std::int64_t FADE_STEP_MS = 50;
  static constexpr std::int64_t FADE_IN_MS = 1000;
  static constexpr std::int64_t FADE_OUT_FROM_MS = 4000;
  static constexpr std::int64_t FADE_END_MS = 5000;

  TownMap();
  ~TownMap() override;

  void onNpcSpeak(NpcCallback callback) override { _onNpcSpeak = std::move(callback); }
  void onPortal(PortalCallback callback) override { _onPortal = std::move(callback); }
  void onNpcRange(NpcCallback callback) override { _onNpcRange = std::move(callback); }
  void onMapClick(ClickCallback callback) override { _onMapClick = std::move(callback); }
  void moveToPortal(bool hero) override;
  void moveToNPCAtId(int npcId) override;
  std::shared_ptr<scene::NPCInfo> setNPCHead(int npcId, int mark) override;
  void resetNPCHead(const std::map<int, int>& marks) override;
  void otherCount(int count) override;
  platform::SpritePtr getNPCHeadIcon(int npcId) const override;
  void otherVisible(bool visible) override;

  void initMapinfo(const scene::MapInfo& info) override;
  void backMovie(scene::IMapMovie* movie) override;
  void addPlayer(const std::shared_ptr<character::PlayerInfo>& record) override;
  void removePlayer(const std::string& guid) override;
  void clear() override;

  // Where taps and way finding aim around a target: a number in [0, 1) per call.
  std::function<double()> random;
  // The NPC now in talking range, null when none is.
  const std::shared_ptr<scene::MapNpcAvatar>& speakNpc() const { return _speakNpc; }
  // The NPC or portal the current walk ends at, null when none.
  const std::shared_ptr<scene::AvatarBase>& autoObj() const { return _autoObj; }
  int nowCount() const { return _nowCount; }
  // The hide-others switch, shared by every town scene of the run.
  static bool& miniMapVisible();

 protected:
  void updateFrame2(int elapsed, int tick, bool walkEnd) override;
  void mapClickHandler(platform::MouseEvent& event) override;
  void UserMoveTo(int x, int y, int kind) override;
  void keySpaceDown(platform::Event& event) override;

 private:
  bool inTalkRange(const scene::AvatarBase& figure) const;
  bool inPortalRange(const scene::AvatarBase& portal) const;
  void speakNPC();
  void walkToNpc(const std::shared_ptr<scene::MapNpcAvatar>& npc, int kind);
  void walkToPortal(const std::shared_ptr<scene::MapPortalAvatar>& portal, int kind, int yFrom);
  void reCount();
  void fadeStep(std::int64_t start);

  NpcCallback _onNpcSpeak;
  PortalCallback _onPortal;
  NpcCallback _onNpcRange;
  ClickCallback _onMapClick;
  std::shared_ptr<scene::AvatarBase> _autoObj;
  std::shared_ptr<scene::MapNpcAvatar> _speakNpc;
  int _maxCount = MAX_SHOWN;
  int _nowCount = 0;
  std::int64_t _upTime = 0;
  platform::ListenerScope _timeoutId;
  // Player GUIDs in the order their figures were made, the own one included.
  std::vector<std::string> _order;
};

}  // namespace town
