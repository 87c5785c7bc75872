#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "character/PlayerData.h"
#include "core/mvc/registry/SubController.h"

namespace character {

// The own player's values as the windows read them, each read from the model at the call.
class PlayerController : public core::SubControllerWithOwnData<PlayerData> {
 public:
  static constexpr int mainPlayerRoleId = 3;

  // The own avatar record; null before the model exists.
  std::shared_ptr<PlayerInfo> playerInfo() const { return ownData ? ownData->avatarInfo : nullptr; }
  // The own attribute record; null before the model exists.
  PlayerRoleInfo* roleInfo() const { return ownData ? &ownData->roleInfo : nullptr; }
  // The own player's GUID text; empty before the login.
  std::string playerId() const { return ownData ? ownData->playerId : std::string(); }
  // "" before the first player detail.
  std::string name() const { return ownData ? ownData->roleInfo.name : std::string(); }
  // 0 before the first player detail.
  std::int64_t level() const { return ownData ? ownData->roleInfo.level : 0; }
  std::int64_t vipLevel() const { return ownData ? ownData->vipLevel : 0; }
  std::int64_t ingot() const { return ownData ? ownData->roleInfo.gold : 0; }
  std::int64_t coins() const { return ownData ? ownData->roleInfo.money : 0; }
  std::int64_t mainRoleId() const { return ownData ? ownData->mainRoleId : 1; }
  int townId() const { return ownData ? ownData->townId : 1; }
  int lastTownId() const { return ownData ? ownData->lastTownId : 1; }
  std::int64_t familyCityId() const { return ownData ? ownData->familycity : -1; }
  int logined() const { return ownData ? ownData->logined : 0; }
  void setLogined(int state) {
    if (ownData) ownData->logined = state;
  }
  int created() const { return ownData ? ownData->created : 0; }
  void setCreated(int code) {
    if (ownData) ownData->created = code;
  }
  int enterTownState() const { return ownData ? ownData->enterTownState : 0; }
  std::int64_t hp() const { return ownData ? ownData->hp : 0; }
  std::int64_t maxHp() const { return ownData ? ownData->maxHp : 0; }
  std::int64_t exp() const { return ownData ? ownData->exp : 0; }
  std::int64_t power() const { return ownData ? ownData->power : 0; }
  bool inSelfTown() const { return true; }
  // The own fate-card hand; none before the model has one.
  std::shared_ptr<fatecard::MingPaiData> MingPai() const;
  // The wall clock in whole seconds (no message tells the server's offset); 0 outside the
  // registry.
  std::int64_t serverTime() const;

  static std::string removeNickNameSuffix(const std::string& name) {
    return PlayerData::removeNickNameSuffix(name);
  }
  // The four luck-stone suits in suit order; a suit's stone of grade g has the table id
  // 12040001 + suit + 10 × g.
  static constexpr std::array<const char*, 4> ZhuanYunShiTypeNames{"万", "条", "筒", "花"};
  struct LuckStone {
    int num = 0;  // held in the bag plus the storage
    std::string name;
  };
  // Per suit its three stones by grade (defined with the card-flipping room, which shows them).
  std::vector<std::vector<LuckStone>> getZhuanYunShiNum() const;

  // The own player arrives in a town.
  void setNewMapId(int town) {
    if (ownData) ownData->townId = town;
  }
};

}  // namespace character
