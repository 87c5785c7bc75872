#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/mvc/registry/SubData.h"
#include "platform/core/declarations.h"

namespace town {

// The NPC services' model: the last opened shop and its goods.
class NpcData : public core::SubData {
 public:
  // A buy condition of a good; label -1 is none.
  struct Condition {
    std::int32_t label = -1;
    std::int32_t data = 0;
  };
  struct Good {
    std::int32_t tableId = 0;
    std::int32_t price = 0;
    std::int32_t num = 0;
    std::int32_t develop = 0;
    std::vector<Condition> conditions;  // those whose label is not -1, at most five
  };
  static constexpr int CONDITION_COUNT = 5;

  // Reply 134 (raw): NPC id, shop id, money kind (int8), good count, then per good its table
  // id, price, stock, research state and five conditions. Three records bind the reply, so
  // a frame already read (same serial) is skipped; a short body changes nothing.
  void OpenShop(platform::ByteArray& body, std::uint64_t serial);

  std::int32_t _npcId = 0;
  std::int32_t _shopId = 0;
  // The shop's currency kind (ShopEnum).
  std::int32_t _shopSaleType = 0;
  std::vector<Good> goods;
  std::int32_t ShopItemMount = 0;

 private:
  std::uint64_t m_shopSerial = 0;
};

}  // namespace town
