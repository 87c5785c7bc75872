#pragma once

#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace crafting {

// The forge's slot widget over the symbol "ItemBox" of a loaded asset movie: an item picture
// in a holder, the count text "TFNum" drawn over it, the lock mark "MCLock" and the highlight
// "MCLight". The widget takes the pointer as one piece.
class ItemBox : public core::BaseSpritePane {
 public:
  static constexpr double ICON_INSET = 3;
  static constexpr std::uint32_t ENOUGH_COLOUR = 0x00FF00;
  static constexpr std::uint32_t SHORT_COLOUR = 0xFFFFFF;

  explicit ItemBox(const std::string& asset = "Equip");
  ~ItemBox() override;

  platform::SpritePtr content() const { return Instance(); }
  const platform::SpritePtr& icon() const { return m_icon; }
  // Replaces the holder's picture; none empties it.
  void setIcon(const platform::DisplayObjectPtr& picture);
  bool lock() const;
  void setLock(bool on);
  // The count when it is 1 or more, else no text.
  void setNum(int count);
  // held/needed, green when enough is held, white otherwise.
  void setNum(int held, int needed);
  std::string numText() const;
  bool light() const { return m_light; }
  void setLight(bool on);
  void clear();

  int itemId = 0;
  int itemStar = 0;
  int id = 0;

 protected:
  void configBaseUI() override;

 private:
  platform::SpritePtr m_icon;
  platform::DisplayObjectPtr m_lightClip;
  platform::DisplayObjectPtr m_lockClip;
  platform::TextFieldPtr m_num;
  bool m_light = false;
};

}  // namespace crafting
