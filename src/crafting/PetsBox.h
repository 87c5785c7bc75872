#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "crafting/PetRecruitCell.h"
#include "crafting/PetRecruitRow.h"

namespace shell {
class ITip;
}

namespace crafting {

class PlayerIcon;

// A row of the older recruit window, the symbol "PetsBox" of the "PetRecruit" movie: the step
// clip `_PetsInfo` (frame 1 reached, frame 2 not) with its label `_LevelInfo`, the take level
// `_txtTakeLevel`, the text `_Info` of a row without pets, and one PlayerIcon per pet, named
// "group" + (groupId × 3 + i) for the tutorial guide.
class PetsBox : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr int CELLS = 3;
  static constexpr double FIRST_CELL_X = 130;
  // Cells overlap by this much.
  static constexpr double CELL_OVERLAP = 30;

  explicit PetsBox(int groupId);
  ~PetsBox() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  int groupId() const { return m_groupId; }
  void setMyFame(std::int64_t reputation) { m_myFame = reputation; }
  void setTip(shell::ITip* tip) { m_tip = tip; }
  void setOnRecruit(PetRecruitCell::RecruitCallback callback) { m_onRecruit = std::move(callback); }
  void setData(const PetRecruitRow& row);
  const std::vector<std::shared_ptr<PlayerIcon>>& icons() const { return m_icons; }
  // Removes its hover tips and clears its cells.
  void clear();

 private:
  void clearIcons();

  int m_groupId;
  std::int64_t m_myFame = 0;
  shell::ITip* m_tip = nullptr;  // the run's tip service, not owned
  PetRecruitCell::RecruitCallback m_onRecruit;
  std::vector<std::shared_ptr<PlayerIcon>> m_icons;
  std::vector<platform::DisplayObjectPtr> m_tipTargets;
};

}  // namespace crafting
