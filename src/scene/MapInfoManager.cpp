#include "scene/MapInfoManager.h"

#include <map>
#include <utility>

#include "core/CustomObject.h"
#include "core/RunContext.h"
#include "launcher/URI.h"
#include "mission/MissionType.h"
#include "scene/AssetPath.h"
#include "scene/MapStatic.h"
#include "town/TownType.h"

namespace scene {

namespace {

using core::CustomObject;

template <class Key>
using Cache = std::map<Key, std::shared_ptr<MapInfo>>;

struct State {
  Cache<std::string> towns;
  Cache<std::string> bosses;
  Cache<int> missions;
};

State& state() { return core::RunContext::current().get<State>(); }

// The town row of a sign or an id; none when the town table has no such row.
const CustomObject::Record* townBySign(const std::string& sign) {
  for (const auto& [id, town] : town::TownType::towns())
    if (town.at("url") == sign) return &town;
  return nullptr;
}

const CustomObject::Record* townById(int id) { return town::TownType::getTown(id); }

// The record's kind, name, addresses in the folder under `root` (a refused folder gives
// empty addresses, which load as failures) and its music.
void describe(MapInfo& info, int type, const std::string& name, const std::string& root,
              const std::string& folder, const std::string& sound) {
  info.type = type;
  info.name = name;
  info.url = AssetPath::join(root, folder, "/map");
  info.urlMini = AssetPath::join(root, folder, "/miniJPG.jpg");
  info.urlXML = AssetPath::join(root, folder, "/config.xml");
  if (!sound.empty()) info.urlSound = AssetPath::join(launcher::URI::soundUrl(), sound);
}

// The cached record of the key, or a new one that `make` describes and that starts loading;
// the callback waits on it either way.
template <class Key, class Make>
std::shared_ptr<MapInfo> request(Cache<Key> State::*which, const Key& key, Make make,
                                 MapInfo::Callback callback, MapInfo::ErrorCallback onError) {
  const auto [slot, made] = (state().*which).try_emplace(key);
  if (made) {
    slot->second = std::make_shared<MapInfo>();
    make(*slot->second);
    slot->second->loadXML([which, key, weak = std::weak_ptr<MapInfo>(slot->second)] {
      Cache<Key>& cache = state().*which;
      const auto found = cache.find(key);
      if (found != cache.end() && found->second == weak.lock()) cache.erase(found);
    });
  }
  const std::shared_ptr<MapInfo> info = slot->second;
  info->onComplete(std::move(callback), std::move(onError));
  return info;
}

}  // namespace

std::shared_ptr<MapInfo> MapInfoManager::getTownMapInfo(const std::string& sign,
                                                        MapInfo::Callback callback,
                                                        MapInfo::ErrorCallback onError) {
  return request(
      &State::towns, sign,
      [&sign](MapInfo& info) {
        const CustomObject::Record* town = townBySign(sign);
        describe(info, MapStatic::TypeTown, town ? town->at("name") : "", launcher::URI::townUrl(),
                 sign, town ? town->at("sound") : "");
      },
      std::move(callback), std::move(onError));
}

std::shared_ptr<MapInfo> MapInfoManager::getWorldBossMapInfo(int townId, MapInfo::Callback callback,
                                                             MapInfo::ErrorCallback onError) {
  const CustomObject::Record* town = townById(townId);
  const std::string name = town ? town->at("name") : "";
  const std::string folder = town ? town->at("url") : "";
  return request(
      &State::bosses, name + folder,
      [&](MapInfo& info) {
        describe(info, MapStatic::TypeBoss, name, launcher::URI::townUrl(), folder,
                 town ? town->at("sound") : "");
      },
      std::move(callback), std::move(onError));
}

std::shared_ptr<MapInfo> MapInfoManager::getMissionMapInfo(int missionId, int,
                                                           MapInfo::Callback callback,
                                                           MapInfo::ErrorCallback onError) {
  return request(
      &State::missions, missionId,
      [missionId](MapInfo& info) {
        const CustomObject::Record& mission = mission::MissionType::getMission(missionId);
        describe(info, MapStatic::TypeMission, mission.at("name"), launcher::URI::missionUrl(),
                 mission::MissionType::getMissionSign(missionId), mission.at("sound"));
      },
      std::move(callback), std::move(onError));
}

}  // namespace scene
