#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "items/IBox.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace familywar {

// A prize slot of the prayer wheel over the symbol "ItemBox" of a loaded movie: the item
// picture in a holder at (2, 2), the outlined count "TFNum" over it, the lock mark "MCLock" and
// the light "MCLight", whose alpha the wheel drives. The widget takes the pointer as one piece.
class ItemBox : public core::BaseSpritePane, public items::IBox {
 public:
  static constexpr double ICON_INSET = 2;

  explicit ItemBox(const std::string& asset = "Equip");
  ~ItemBox() override;

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  platform::SpritePtr icon() const override { return m_icon; }
  void setIcon(const platform::SpritePtr& icon) override;
  void setItemId(int id) override { itemId = id; }
  bool lock() const;
  void setLock(bool on) override;
  // The count when it is 1 or more, else no text.
  void setNum(int count) override;
  // a/b.
  void setNum(int a, int b);
  std::string numText() const;
  void setLight(bool on) override;
  void setLockLight(bool on) override { setLight(on); }
  const platform::DisplayObjectPtr& lightClip() const { return m_light; }
  void clear();

  // Without effect on this widget.
  void setItemName(const std::string&) override {}
  void setMoneyType(const std::string&) override {}
  void setItemPrice(int) override {}
  void onMjLevelUp() override {}
  void setOnBuy(std::function<void()>) override {}

  int itemId = 0;
  int itemStar = 0;

 protected:
  void configBaseUI() override;

 private:
  platform::SpritePtr m_icon;
  platform::DisplayObjectPtr m_light;
  platform::DisplayObjectPtr m_lock;
  platform::TextFieldPtr m_num;
};

}  // namespace familywar
