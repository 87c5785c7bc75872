#pragma once

#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "items/ItemBase.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"
#include "shell/paging/IPageGridItem.h"

namespace loot {

// A slot box of the dragon window (symbol "ItemBox"): an item's icon in a holder beneath the
// right-aligned, outlined count "TFNum", the light "MCLight" and the lock "MCLock". It takes
// the pointer as one piece. As a cell of the drop grid its datum is the item it shows.
class ItemBox : public core::BaseSpritePane, public shell::IPageGridItem {
 public:
  explicit ItemBox(const std::string& asset = "Dragon");
  ~ItemBox() override;

  int index = 0;

  // --- IPageGridItem
  platform::DisplayObjectPtr content() const override { return _spriteInstance; }
  Datum data() const override { return m_data; }
  // An item shows its count and icon; null empties the box.
  void setData(Datum datum) override;
  void clear() override { baseClear(); }

  // The item shown, or null.
  items::ItemPtr item() const;
  // Empty below 1.
  void setNum(int count);
  std::string numText() const;
  // The picture at that path; none empties the holder.
  void setIcon(const std::string& path);
  bool hasIcon() const;
  bool lock() const;
  void setLock(bool on);
  bool light() const;
  void setLight(bool on);

 protected:
  void configBaseUI() override;

 private:
  Datum m_data;
  platform::SpritePtr m_icon;
  platform::DisplayObjectPtr m_light;
  platform::DisplayObjectPtr m_lock;
  platform::TextFieldPtr m_num;
};

}  // namespace loot
