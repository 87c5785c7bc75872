#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace character {
struct PlayerInfo;
}

namespace town {

// The scene player store of the town module: every player known in the scene, those admitted
// for display, and the arrivals, refreshes, moves and removals waiting for the scene view.
// It draws nothing; the scene views take the lists after each reply and empty them. Each raw
// reader reads its whole frame before it changes anything, so a short frame changes nothing.
class MapData : public core::SubData {
 public:
  using PlayerPtr = std::shared_ptr<character::PlayerInfo>;
  using PlayerMap = std::map<std::string, PlayerPtr, std::less<>>;
  using GuidMap = std::map<std::string, std::string, std::less<>>;
  using GuidList = std::vector<std::string>;
  static constexpr int DEFAULT_MAX_COUNT = 500;

  // Reply 104 (raw): GUID, mask, then the field group of each set bit 0 to 13. The own
  // player's record is the player data's; others are admitted up to the display cap.
  void RequestBaseAttr(platform::ByteArray& body);
  // Push 122 (raw): GUID, then for another player kind, stop flag and the target (design
  // units) when the player is known.
  void moveTo(platform::ByteArray& body);
  // Push 117: the GUID of a player who left the scene.
  void removeplayer(const std::string& guid);
  // The record of the GUID, made and entered into allList when there is none.
  PlayerPtr getPlayerInfo(const std::string& guid);
  // Empties every list; the cap and the first-entry flag keep their values.
  void clearPlayer();

  // The display cap and the first-entry flag, shared by the run.
  static int& maxCount();
  static bool& FirstEnterTown();

  PlayerMap allList;
  PlayerMap showList;
  GuidMap entownList;
  GuidList updateList;
  GuidMap moveList;
  GuidList removeList;
  int showCount = 0;

 private:
  PlayerPtr ownRecord() const;
  std::string ownGuid() const;
};

}  // namespace town
