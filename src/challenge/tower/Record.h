#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"

namespace platform {
class TextField;
}  // namespace platform
namespace ui {
class Image;
}  // namespace ui

namespace challenge::tower {

// One reward as the simple tower window's record panel lists it.
struct RewardEntry {
  std::string itemName;     // HTML
  std::int64_t itemNum = 0;  // 0 shows the name alone
  std::optional<std::string> icon;
};

// A row of the record panel (symbol "Record" of the "Tower" movie): the reward's name and
// count in _txt over its icon; it takes no taps.
class Record : public core::BaseSpritePane {
 public:
  static constexpr const char* ASSET = "Tower";
  Record();
  ~Record() override;
  platform::SpritePtr content() const { return _spriteInstance; }
  void setData(const RewardEntry& entry);
  const std::shared_ptr<ui::Image>& icon() const { return m_icon; }

 protected:
  void configBaseUI() override;

 private:
  std::shared_ptr<platform::TextField> _txt;
  std::shared_ptr<ui::Image> m_icon;
};

}  // namespace challenge::tower
