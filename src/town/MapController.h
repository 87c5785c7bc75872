/*
 * Forwards the scene views' reads and writes to one MapData, keeping no state of its own. Getters
 * hand out references into that store, so a view must finish walking a list before it sets a new
 * one or calls clearPlayer.
 */
#pragma once

#include <memory>
#include <string>

#include "core/mvc/registry/SubController.h"
#include "town/MapData.h"

namespace town {

// The scene views' way to the scene player store: they read its lists and empty each after use
// by setting an empty one.
class MapController : public core::SubControllerWithOwnData<MapData> {
 public:
  std::shared_ptr<MapData> data() const { return ownData; }
  int showCount() const { return ownData->showCount; }
  const MapData::PlayerMap& allList() const { return ownData->allList; }
  const MapData::PlayerMap& showList() const { return ownData->showList; }
  const MapData::GuidList& updateList() const { return ownData->updateList; }
  const MapData::GuidMap& entownList() const { return ownData->entownList; }
  void entownList(MapData::GuidMap list) { ownData->entownList = std::move(list); }
  const MapData::GuidMap& moveList() const { return ownData->moveList; }
  void moveList(MapData::GuidMap list) { ownData->moveList = std::move(list); }
  const MapData::GuidList& removeList() const { return ownData->removeList; }
  void removeList(MapData::GuidList list) { ownData->removeList = std::move(list); }
  // Not a pure lookup: an unknown GUID gets a new blank record in allList.
  MapData::PlayerPtr getPlayerInfo(const std::string& guid) { return ownData->getPlayerInfo(guid); }
  void clearPlayer() { ownData->clearPlayer(); }
  static int maxCount() { return MapData::maxCount(); }
  // Lowering the cap removes nobody already displayed; it is checked only when a further player
  // arrives.
  static void maxCount(int count) { MapData::maxCount() = count; }
};

}  // namespace town
