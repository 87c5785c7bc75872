#pragma once

#include <functional>
#include <memory>
#include <string>

#include "scene/MapInfo.h"

namespace scene {

// Hands out the scene records, one per scene for the run, and starts each one's loading on
// its first request. A record whose configuration fails to load or read is dropped, so the
// next request for that scene loads it again. The getters read the tables of the scenes'
// folders: the towns' in town/MapInfoManagerTown.cpp, the missions' in
// mission/MapInfoManagerMission.cpp.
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

 private:
  // The run's caches, one per kind of scene.
  enum Cache { Towns, Bosses, Missions };

  // The record's kind, name, addresses in the folder under `root` (a refused folder gives
  // empty addresses, which load as failures) and its music.
  static void describe(MapInfo& info, int type, const std::string& name, const std::string& root,
                       const std::string& folder, const std::string& sound);
  // The cached record of the key, or a new one that `make` describes and that starts loading;
  // the callback waits on it either way.
  static std::shared_ptr<MapInfo> request(Cache cache, const std::string& key,
                                          const std::function<void(MapInfo&)>& make,
                                          MapInfo::Callback callback,
                                          MapInfo::ErrorCallback onError);
};

}  // namespace scene
