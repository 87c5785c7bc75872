#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "crafting/PetRecruitEntry.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/ColorTransform.h"

namespace ui {
class Image;
}

namespace crafting {

// What both recruit windows' pet cells share: the picture in `_Icon` at (2, 2), the name and
// the three aptitudes (`_TxtName`, `_TxtAttack`, `_TxtDefense`, `_TxtHp`), the recruit button
// `_BtnRecruit`, the highlight `_Shive` while the pointer is over the cell and the recruited
// mark `_McHadRecruit`. A locked pet (reputation short) shows a dim red picture, a recruited
// one a grey picture and the mark; either greys the button, which then takes no taps.
class PetRecruitCell : public core::BaseSpritePane {
 public:
  using RecruitCallback = std::function<void(const PetRecruitEntry&)>;

  // The picture's treatments: each channel × 0.6 and red + 87 for a locked pet.
  static const platform::ColorTransform& lockedTransform();

  ~PetRecruitCell() override;

  void setOnRecruit(RecruitCallback callback) { m_onRecruit = std::move(callback); }
  const std::optional<PetRecruitEntry>& entry() const { return m_entry; }
  const std::shared_ptr<ui::Image>& picture() const { return m_picture; }
  // Whether the button takes taps.
  bool recruitable() const;

 protected:
  PetRecruitCell(const std::string& symbol, const std::string& asset);
  void configBaseUI() override;
  // Draws the entry's picture, name, aptitudes and look; none hides the cell.
  void draw(std::optional<PetRecruitEntry> entry);
  void setText(const char* child, const std::string& text) const;
  // Drops the listeners, the picture and the callback, and the registration of the pane.
  void clearCell();

 private:
  void showPicture(const std::string& url);
  void dropPicture();
  void recruit();

  std::optional<PetRecruitEntry> m_entry;
  std::shared_ptr<ui::Image> m_picture;
  RecruitCallback m_onRecruit;
  platform::ListenerScope m_listeners;
};

}  // namespace crafting
