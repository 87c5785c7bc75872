#pragma once

#include <cstdint>
#include <string>

#include "core/CustomObject.h"
#include "platform/display/declarations.h"

namespace crafting {

// One pet the zoo offers for recruiting, built from the game configuration at its position,
// with the recruit state the server last reported.
class PetRecruitInfo {
 public:
  using Record = core::CustomObject::Record;

  // The offer at that position (`posId` of `PetRecruits`), its pet kind and random-attribute
  // row.
  explicit PetRecruitInfo(int position);

  bool isOpen(std::int64_t reputation) const { return reputation >= fame; }
  bool hadRecruit() const;
  // The hover text with the player's coins and reputation of this moment.
  std::string tipStr() const;

  // -1 until the first report; 4 once recruited.
  int state = -1;
  std::string name;
  std::uint32_t nameColor = 0xFFFFFF;
  std::string desc;
  std::string icon;
  int tableId = 0;
  // The price as the configuration writes it.
  std::string costValue;
  std::string costName;
  int grow = 0;
  // The reputation needed.
  std::int64_t fame = 0;
  Record config;
  int pos = 0;
  std::int64_t takeLevel = 0;
  int attack = 0;
  int attackEffect = 0;
  int defense = 0;
  int defenseEffect = 0;
  int hp = 0;
  int hpEffect = 0;
  Record petattrConfig;
  Record petRandomConfig;
  // An empty sprite that no window fills.
  platform::SpritePtr tipSp;
};

}  // namespace crafting
