#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/IContent.h"
#include "platform/display/declarations.h"

namespace items {

// A slot widget that a slot grid drives; its content is the widget's display object.
class IBox : public core::IContent {
 public:
  virtual void setItemId(int id) = 0;
  // The holder of the item picture.
  virtual platform::SpritePtr icon() const = 0;
  // Puts the sprite in the holder in place of what it held; null empties it.
  virtual void setIcon(const platform::SpritePtr& icon) = 0;
  virtual void setLock(bool on) = 0;
  virtual void setNum(int count) = 0;
  virtual void setItemName(const std::string& html) = 0;
  virtual void setMoneyType(const std::string& name) = 0;
  virtual void setItemPrice(int price) = 0;
  // Shows or hides the price label; a slot without one ignores it.
  virtual void setPriceVisible(bool) {}
  // Highlight kept while the slot's menu or tip is open.
  virtual void setLockLight(bool on) = 0;
  // Hover highlight.
  virtual void setLight(bool on) = 0;
  // The level-up button of a soul-item tile shown in the slot.
  virtual void onMjLevelUp() = 0;
  virtual void setOnBuy(std::function<void()> callback) = 0;
};

// A slot widget with an upgrade button (the equipment slots).
class IBoxUpdateUI {
 public:
  virtual ~IBoxUpdateUI() = default;
  virtual void setUpdateVisible(bool on) = 0;
  virtual void setOnUpdateEquip(std::function<void()> callback) = 0;
  virtual platform::DisplayObjectPtr btnUpdate() const = 0;
};

// The layout of a window that holds slots; a drop on it outside an open slot is no drop.
class IBoxPack {
 public:
  virtual ~IBoxPack() = default;
  virtual const std::vector<std::shared_ptr<IBox>>& boxList() const = 0;
};

}  // namespace items
