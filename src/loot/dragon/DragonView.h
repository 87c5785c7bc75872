#pragma once

#include <memory>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "loot/dragon/DragonCaveInfo.h"
#include "loot/dragon/DragonWindow.h"

namespace loot {

// The dragon caves window: it asks for the caves when it opens, enters the cave the server
// names, opens caves (asking with the price), attacks (asking, then the request 800 ms into
// the figure's attack) and picks drops one by one or all at once; it redraws from the dragon
// model after each push. The server decides every outcome.
class DragonView : public DragonWindow {
 public:
  DragonView();
  ~DragonView() override;

  // Opens the window, or redraws it when it is open.
  void show() override;
  void close() override;
  void clear() override;
  // Redraws from the model; held while the max-kill animation plays.
  void update() override;
  void playeMaxKill();

  bool answered() const { return m_answered; }

  // --- The layout's handlers
  void onInToCave(const DragonCaveInfoPtr& cave);

 private:
  void render();
  void onCaveList();
  void onFightResult();

  bool m_answered = false;
  core::DataListener m_onCaveList;
  core::DataListener m_onFightResult;
};

}  // namespace loot
