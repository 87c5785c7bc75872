#pragma once

#include <memory>

#include "crafting/PetRecruitViewBase.h"

namespace crafting {

class PetRecruitPhone;

// The recruit window that the NPC dialog's recruit service opens: the pets up to the player's
// level, three a page, each recruited with one tap. Its layout exists only while it is open.
class PetRecruitPhoneView : public PetRecruitViewBase {
 public:
  static constexpr const char* ASSET = "PetRecruitPhone";
  static constexpr const char* LOAD_TEXT = "加载宠物招募资源";

  PetRecruitPhoneView();
  ~PetRecruitPhoneView() override;

  // Builds the window, or refreshes it when open, and tells the server the player enters the
  // zoo.
  void show() override;
  // Redraws reputation, carried pets and the list while the window is built.
  void update() override;
  void close() override;
  // Drops the listeners and the layout.
  void clear() override;

  const std::shared_ptr<PetRecruitPhone>& layoutObject() const { return m_layout; }

 private:
  void build();

  std::shared_ptr<PetRecruitPhone> m_layout;
};

}  // namespace crafting
