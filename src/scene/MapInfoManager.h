#pragma once

#include <memory>
#include <string>

#include "scene/MapInfo.h"

namespace scene {

// Hands out the scene records, one per scene for the run, and starts each one's loading on
// its first request. A record whose configuration fails to load or read is dropped, so the
// next request for that scene loads it again.
class MapInfoManager {
 public:
  MapInfoManager() = delete;

  // The town with that sign (its folder under "map/town/").
  static std::shared_ptr<MapInfo> getTownMapInfo(const std::string& sign,
                                                 MapInfo::Callback callback,
                                                 MapInfo::ErrorCallback onError = {});
  // The world-boss town with that id, in the folder its town row names.
  static std::shared_ptr<MapInfo> getWorldBossMapInfo(int townId, MapInfo::Callback callback,
                                                      MapInfo::ErrorCallback onError = {});
  // The mission's scene, in the mission's folder under "map/mission/"; the index has no effect.
  static std::shared_ptr<MapInfo> getMissionMapInfo(int missionId, int index,
                                                    MapInfo::Callback callback,
                                                    MapInfo::ErrorCallback onError = {});
};

}  // namespace scene
