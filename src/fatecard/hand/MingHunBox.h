#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "items/IBox.h"

namespace fatecard {

// A soul slot of the hand window's soul bag and card cells: symbol "MingHunBox" of the
// "MingPaiView" movie with its lock mark and an icon holder at (2, 2). Counts, names and
// prices are not shown; a soul's level-up button is its tile's own.
class MingHunBox : public core::BaseSpritePane, public items::IBox {
 public:
  static constexpr const char* ASSET = "MingPaiView";

  MingHunBox();
  ~MingHunBox() override;

  // --- IBox
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void setItemId(int id) override { m_itemId = id; }
  int itemId() const { return m_itemId; }
  platform::SpritePtr icon() const override { return m_icon; }
  // Holds the picture centred in the slot, 3 units above the middle; null empties the holder.
  void setIcon(const platform::SpritePtr& icon) override;
  void setLock(bool on) override;
  void setNum(int) override {}
  void setItemName(const std::string&) override {}
  void setMoneyType(const std::string&) override {}
  void setItemPrice(int) override {}
  void setLockLight(bool) override {}
  void setLight(bool) override {}
  void onMjLevelUp() override;
  void setOnBuy(std::function<void()>) override {}

  void level(int) {}
  void onLevelUp(std::function<void()> callback) { m_onLevelUp = std::move(callback); }
  bool locked() const;
  void clear();

 protected:
  void configBaseUI() override;

 private:
  platform::DisplayObjectPtr m_lock;
  platform::SpritePtr m_icon;
  std::function<void()> m_onLevelUp;
  int m_itemId = 0;
  double m_width = 0;
  double m_height = 0;
};

}  // namespace fatecard
