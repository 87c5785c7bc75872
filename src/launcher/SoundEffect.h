#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/sound/declarations.h"

namespace launcher {

// The interface sounds by id. The table of files is fixed; entries play only once registered
// and loaded, and the game registers none.
class SoundEffect {
 public:
  static constexpr int Button = 0;
  static constexpr int MissionChest = 1;
  static constexpr int SellItem = 2;
  static constexpr int AcceptQuest = 3;
  static constexpr int ResearchUpgrade = 4;
  static constexpr int LevelUp = 5;
  static constexpr int Equip = 6;
  static constexpr int CompleteQuest = 7;
  static constexpr int AchievementComplete = 8;

  // The file of an id under `url`; "" for an unknown id.
  static std::string fileOf(int id);
  // Adds an id of the table to the sounds that load() fetches.
  static void registerSound(int id);
  // Requests every registered sound from url + file + "?v=" + onVersion(url + file), straight
  // from the resource server.
  static void load();
  // Plays a loaded sound once at gameVolume / 100; nothing while muted.
  static void play(int id);
  static bool isLoaded(int id);

  // The sound folder's address and the version of a sound's path.
  static const std::string& url();
  static void setUrl(std::string url);
  using VersionOf = std::function<std::string(const std::string& path)>;
  static void setOnVersion(VersionOf onVersion);

 private:
  struct Entry;
  struct State;
  static State& state();
  static std::map<int, Entry>& entries();
};

}  // namespace launcher
