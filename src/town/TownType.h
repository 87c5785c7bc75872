#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/CustomObject.h"

namespace town {

// The towns of the game configuration (section `towns`, rows `town`): id, name, url (the
// sign), desc, type, lock and sound as texts, by id. The rows are read once and the section
// is released, so a second init changes nothing. Numbers are compared as numbers; an empty
// attribute reads as 0.
class TownType {
 public:
  using Record = core::CustomObject::Record;

  // The sign of the first town.
  static constexpr const char* YueHeCun = "YueHeCun";
  // The towns with a button on the world map, in its order.
  static constexpr std::array<const char*, 8> TOWN_LIST = {
      "YueHeCun", "DaLiang",     "ChangAn",       "TianWaiCun",
      "KunLun",   "ChiGuanXing", "HuZhongShiJie", "TianMoJie"};
  // Town kinds that the client tells apart.
  static constexpr int TYPE_TOWN = 0;
  static constexpr int TYPE_WORLD_BOSS = 2;
  // The `lock` of a town that is always open.
  static constexpr int ALWAYS_OPEN = -1;

  static void init();

  // The run's table by town id.
  static std::map<int, Record>& towns();
  // Null for an id without a row.
  static const Record* getTown(int id);
  // "" for an id without a row.
  static std::string getName(int id);
  static std::string getSign(int id);
  // The first town (by id) whose sign matches; 0 when none.
  static int getIdBySign(const std::string& sign);
  static std::string getNameBySign(const std::string& sign);
  // The towns of that kind, by id.
  static std::vector<int> getIdByType(int type);
  // The towns open at the level (lock -1 or at most the level), by lock ascending.
  static std::vector<const Record*> getOpenTownList(int playerLevel);

  // A number attribute of a row: "-1" is -1, an empty or missing one 0.
  static int number(const Record& town, const std::string& name);
};

}  // namespace town
