#pragma once

#include <memory>

#include "core/mvc/window/SubView.h"
#include "fatecard/hand/MingPaiController.h"
#include "items/ItemBase.h"

namespace fatecard {

class MingHunUpLevel;

// The soul level-up window: the chosen soul now and after its level-up and what it costs;
// its button asks, then sends the level-up. A free window that the hand window opens, keeps
// up to date and closes when the soul's level changed.
class MingHunUpLevelView : public core::SubView {
 public:
  MingHunUpLevelView();
  ~MingHunUpLevelView() override;

  // None closes the window.
  void selectItemMingHun(items::ItemPtr soul);
  const items::ItemPtr& selectItemMingHun() const { return _selectItemMingHun; }
  void show() override;
  // Shows the soul anew; nothing while the window is closed.
  void update();
  void close() override;
  void clear() override {}

  const std::shared_ptr<MingHunUpLevel>& layout() const { return _win; }

 private:
  void render();
  void upLevel(const MingPaiController::UpLevelCost& cost);

  items::ItemPtr _selectItemMingHun;
  std::shared_ptr<MingHunUpLevel> _win;
};

}  // namespace fatecard
