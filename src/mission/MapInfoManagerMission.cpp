// The mission scene records, named and placed by the mission table.
#include <string>

#include "core/CustomObject.h"
#include "launcher/URI.h"
#include "mission/MissionType.h"
#include "scene/MapInfoManager.h"
#include "scene/MapStatic.h"

namespace scene {

// The second parameter is ignored; the id alone forms the request key.
std::shared_ptr<MapInfo> MapInfoManager::getMissionMapInfo(int missionId, int,
                                                           MapInfo::Callback callback,
                                                           MapInfo::ErrorCallback onError) {
  return request(
      Missions, std::to_string(missionId),
      [missionId](MapInfo& info) {
        const core::CustomObject::Record& mission = mission::MissionType::getMission(missionId);
        describe(info, MapStatic::TypeMission, core::CustomObject::field(mission, "name"),
                 launcher::URI::missionUrl(), mission::MissionType::getMissionSign(missionId),
                 core::CustomObject::field(mission, "sound"));
      },
      std::move(callback), std::move(onError));
}

}  // namespace scene
