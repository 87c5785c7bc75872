#pragma once

#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"

namespace platform {
class TextField;
}  // namespace platform
namespace ui {
class Image;
}  // namespace ui

namespace challenge::tower {

// A line-up card as the simple tower window shows it.
struct CardEntry {
  std::string name;
  int level = 0;
  int power = 0;
  std::string icon;
};

// A line-up card (symbol "TowerPlayerIcon" of the "Tower" movie): name, level and power labels
// and the unit's head picture; it takes no taps.
class TowerPlayerIcon : public core::BaseSpritePane {
 public:
  TowerPlayerIcon();
  ~TowerPlayerIcon() override;
  platform::SpritePtr content() const { return _spriteInstance; }
  void setData(const CardEntry& entry);

 protected:
  void configBaseUI() override;

 private:
  std::shared_ptr<platform::TextField> _name;
  std::shared_ptr<platform::TextField> _level;
  std::shared_ptr<platform::TextField> _power;
  std::shared_ptr<ui::Image> m_icon;
};

}  // namespace challenge::tower
