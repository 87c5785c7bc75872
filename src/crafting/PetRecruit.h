#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/mvc/window/IContent.h"
#include "core/mvc/window/TitleWindow.h"
#include "crafting/PetRecruitCell.h"
#include "crafting/PetRecruitRow.h"
#include "platform/core/ListenerScope.h"

namespace shell {
class ITip;
}
namespace ui {
class ScrollBar;
}

namespace crafting {

class PetsBox;

// The older recruit window, the symbol "Win" of the "PetRecruit" movie: the frame `_Win`, the
// player's reputation `_TxtMyFame`, carried pets and slots `_TxtMyPetNum`, and a column of
// PetsBox rows on a list layer, scrolled by touch in a 661 × 367 area.
class PetRecruit : public core::TitleWindow, public core::IContent {
 public:
  static constexpr double LIST_X = 23;
  static constexpr double LIST_Y = 54;
  static constexpr double LIST_WIDTH = 661;
  static constexpr double LIST_HEIGHT = 367;
  static constexpr int WIDTH = 730;
  static constexpr int HEIGHT = 472;

  PetRecruit();
  ~PetRecruit() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(std::function<void()> callback) { m_onClose = std::move(callback); }
  void setOnRecruit(PetRecruitCell::RecruitCallback callback) { m_onRecruit = std::move(callback); }
  void setTip(shell::ITip* tip) { m_tip = tip; }
  void updateMyPetNum(int current, int maximum);
  void upateMyFame(std::int64_t reputation);
  // Replaces the rows by new ones of these records.
  void updatePetList(const std::vector<PetRecruitRow>& rows);
  const std::vector<std::shared_ptr<PetsBox>>& rows() const { return m_rows; }
  const platform::SpritePtr& listLayer() const { return m_listLayer; }
  void clear();

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void setLabel(const char* child, const std::string& text) const;
  void removeRows();

  std::int64_t m_myFame = 0;
  shell::ITip* m_tip = nullptr;  // the run's tip service, not owned
  platform::SpritePtr m_listLayer;
  std::shared_ptr<ui::ScrollBar> m_scrollBar;
  std::vector<std::shared_ptr<PetsBox>> m_rows;
  mutable platform::DisplayObjectContainerPtr m_content;
  std::function<void()> m_onClose;
  PetRecruitCell::RecruitCallback m_onRecruit;
};

}  // namespace crafting
