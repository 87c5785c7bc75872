#pragma once

#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "loot/dragon/DragonWindow.h"

namespace loot {

// The dragon king: for the whole run it keeps the king's button on the activity strip in step
// with the king's coming and going and reports its end in the chat; its window enters the
// king's cave, shows the king with its hit points and lets the player attack it and pick the
// drops. Closing the window leaves the king's cave.
class DragonKingView : public DragonWindow {
 public:
  DragonKingView();
  ~DragonKingView() override;

  // Starts the king watch; called at every scene entry.
  void initListener();
  void show() override;
  void close() override;
  void clear() override;
  void update() override;

  bool hpArrived() const { return m_hpArrived; }

 private:
  void render();
  void onKingHp();
  void onKingResult();
  void lightStrip();

  bool m_hpArrived = false;
  core::DataListener m_watcher;
  core::DataListener m_onKingHp;
};

}  // namespace loot
