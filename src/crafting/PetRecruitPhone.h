#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/mvc/window/IContent.h"
#include "core/mvc/window/TitleWindow.h"
#include "crafting/PetRecruitItem.h"

namespace shell {
class PageGrid;
}

namespace crafting {

// The recruit window, the symbol "Win" of the "PetRecruitPhone" movie: the frame `_Win`, the
// player's reputation `_TxtMyFame`, carried pets and slots `_TxtMyPetNum`, and the paged list
// of three cells a page ("group0", its cells "item0" to "item2"), which stands where the first
// cell `_item0` stood. The frame's close button lies above the list.
class PetRecruitPhone : public core::TitleWindow, public core::IContent {
 public:
  static constexpr int CELLS = 3;
  static constexpr int CELL_GAP = 40;
  static constexpr const char* GRID_NAME = "group0";

  PetRecruitPhone();
  ~PetRecruitPhone() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(std::function<void()> callback) { m_onClose = std::move(callback); }
  void setOnRecruit(PetRecruitCell::RecruitCallback callback) { m_onRecruit = std::move(callback); }
  void upateMyFame(std::int64_t reputation);
  void updateMyPetNum(int current, int maximum);
  // The list goes to the paged grid, which stays on its page as far as it has one.
  void updatePetList(const std::vector<PetRecruitEntry>& list);
  const std::shared_ptr<shell::PageGrid>& grid() const { return m_grid; }
  std::int64_t myFame() const { return _myFame; }
  void clear();

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void setLabel(const char* child, const std::string& text) const;

  std::int64_t _myFame = 0;
  std::shared_ptr<shell::PageGrid> m_grid;
  std::vector<std::shared_ptr<PetRecruitItem>> m_items;
  mutable platform::DisplayObjectContainerPtr m_content;
  std::function<void()> m_onClose;
  PetRecruitCell::RecruitCallback m_onRecruit;
};

}  // namespace crafting
