#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace commerce {

// A shop window as the bag sees it: while it is open the bag's slots offer sales, and it
// opens the bag beside it. It sells to the shop it names.
class ShopWindow : public core::PlaceholderView {
 public:
  void show() override;
  void close() override;

  int npcId = 0;
  int shopId = 0;
};

// The NPC shop.
class ShopView : public ShopWindow {};

// The family shop.
class FamilyShopView : public ShopWindow {};

}  // namespace commerce
