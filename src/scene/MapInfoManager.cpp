/*
 * Finds a scene record by cache and key, or creates it, has the caller describe it and starts its
 * loading. A later request for the same key joins the same record, whose own waiting list answers
 * it. The table lives in the run context, and an entry leaves it when its load fails.
 */
#include "scene/MapInfoManager.h"

#include <map>
#include <utility>

#include "core/RunContext.h"
#include "launcher/URI.h"
#include "scene/AssetPath.h"

namespace scene {

namespace {

// The records by cache and key.
struct State {
  std::map<std::pair<int, std::string>, std::shared_ptr<MapInfo>> records;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

void MapInfoManager::describe(MapInfo& info, int type, const std::string& name,
                              const std::string& root, const std::string& folder,
                              const std::string& sound) {
  info.type = type;
  info.name = name;
  info.url = AssetPath::join(root, folder, "/map");
  info.urlMini = AssetPath::join(root, folder, "/miniJPG.jpg");
  info.urlXML = AssetPath::join(root, folder, "/config.xml");
  // A scene without a sound keeps an empty urlSound instead of the bare sound folder's address.
  if (!sound.empty()) info.urlSound = AssetPath::join(launcher::URI::soundUrl(), sound);
}

std::shared_ptr<MapInfo> MapInfoManager::request(Cache cache, const std::string& key,
                                                 const std::function<void(MapInfo&)>& make,
                                                 MapInfo::Callback callback,
                                                 MapInfo::ErrorCallback onError) {
  const auto [slot, made] = state().records.try_emplace({cache, key});
  if (made) {
    slot->second = std::make_shared<MapInfo>();
    make(*slot->second);
    slot->second->loadXML([cache, key, weak = std::weak_ptr<MapInfo>(slot->second)] {
      auto& records = state().records;
      const auto found = records.find({cache, key});
      // Comparing with the weak pointer drops the very record that failed; a newer record under
      // the same key stays.
      if (found != records.end() && found->second == weak.lock()) records.erase(found);
    });
  }
  const std::shared_ptr<MapInfo> info = slot->second;
  info->onComplete(std::move(callback), std::move(onError));
  return info;
}

}  // namespace scene
