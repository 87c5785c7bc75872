#pragma once

#include <memory>

#include "items/IBox.h"
#include "platform/display/declarations.h"

namespace platform {
class TextField;
}

namespace items {

// The bag and warehouse slot widget over one instance of the "MCPageBox" symbol (children
// MCLight, MCLock, TFNum). The icon holder sits 8 px in, under the count text.
class MCPageBox : public IBox {
 public:
  explicit MCPageBox(platform::DisplayObjectContainerPtr instance);

  platform::DisplayObjectContainerPtr content() const override { return m_instance; }
  void setItemId(int id) override { m_itemId = id; }
  int itemId() const { return m_itemId; }
  platform::SpritePtr icon() const override { return m_iconHolder; }
  void setIcon(const platform::SpritePtr& icon) override;
  void setLock(bool on) override;
  bool lock() const;
  void setNum(int count) override;
  void setItemName(const std::string&) override {}
  void setMoneyType(const std::string&) override {}
  void setItemPrice(int) override {}
  void setLockLight(bool on) override { setLight(on); }
  void setLight(bool on) override;
  void onMjLevelUp() override {}
  void setOnBuy(std::function<void()>) override {}

  const std::shared_ptr<platform::TextField>& numText() const { return m_num; }

 private:
  platform::DisplayObjectContainerPtr m_instance;
  platform::SpritePtr m_iconHolder;
  platform::DisplayObjectPtr m_light;
  platform::DisplayObjectPtr m_lockMark;
  std::shared_ptr<platform::TextField> m_num;
  int m_itemId = 0;
};

}  // namespace items
