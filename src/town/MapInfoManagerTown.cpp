// The town and world-boss scene records, named and placed by the town table.
#include "core/CustomObject.h"
#include "launcher/URI.h"
#include "scene/MapInfoManager.h"
#include "scene/MapStatic.h"
#include "town/TownType.h"

namespace scene {

namespace {

using core::CustomObject;

// The town row of a sign; none when the town table has no such row.
const CustomObject::Record* townBySign(const std::string& sign) {
  // Towns are keyed by id, so finding one by its sign means scanning the rows; the first match
  // wins. The pointer refers into the town table and is not owned by the caller.
  for (const auto& [id, town] : town::TownType::towns())
    if (town.at("url") == sign) return &town;
  return nullptr;
}

}  // namespace

// The sign serves as both the request key and the scene folder. Without a matching row the record
// is still requested, with name and sound left blank.
std::shared_ptr<MapInfo> MapInfoManager::getTownMapInfo(const std::string& sign,
                                                        MapInfo::Callback callback,
                                                        MapInfo::ErrorCallback onError) {
  return request(
      Towns, sign,
      [&sign](MapInfo& info) {
        const CustomObject::Record* town = townBySign(sign);
        describe(info, MapStatic::TypeTown, town ? town->at("name") : "", launcher::URI::townUrl(),
                 sign, town ? town->at("sound") : "");
      },
      std::move(callback), std::move(onError));
}

// The row is looked up before the request because the key needs it: name and folder are joined, so
// name "A" with folder "b" gives "Ab". Boss scenes use the Bosses group, apart from the Towns
// group, although both load from the town address.
std::shared_ptr<MapInfo> MapInfoManager::getWorldBossMapInfo(int townId, MapInfo::Callback callback,
                                                             MapInfo::ErrorCallback onError) {
  const CustomObject::Record* town = town::TownType::getTown(townId);
  const std::string name = town ? town->at("name") : "";
  const std::string folder = town ? town->at("url") : "";
  return request(
      Bosses, name + folder,
      [&](MapInfo& info) {
        describe(info, MapStatic::TypeBoss, name, launcher::URI::townUrl(), folder,
                 town ? town->at("sound") : "");
      },
      std::move(callback), std::move(onError));
}

}  // namespace scene
