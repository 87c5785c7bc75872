#pragma once

#include <memory>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "loot/dragon/DragonCaveInfo.h"
#include "platform/core/ListenerScope.h"

namespace loot {

class Dragon;
class DragonData;

// The dragon caves window: it asks for the caves when it opens, enters the cave the server
// names, opens caves (asking with the price), attacks (asking, then the request 800 ms into
// the figure's attack) and picks drops one by one or all at once; it redraws from the dragon
// model after each push. The server decides every outcome.
class DragonView : public core::SubView {
 public:
  static constexpr std::int64_t ATTACK_DELAY_MS = 800;

  DragonView();
  ~DragonView() override;

  // Opens the window, or redraws it when it is open.
  void show() override;
  void close() override;
  void clear() override;
  // Redraws from the model; held while the max-kill animation plays.
  void update();
  void updateItemList();
  void updateDropMsg();
  void playeMaxKill();

  const std::shared_ptr<Dragon>& layoutObject() const { return m_layout; }
  bool answered() const { return m_answered; }

  // --- The layout's handlers
  void onInToCave(const DragonCaveInfoPtr& cave);
  void onAttack(const DragonAttackInfoPtr& attack, int slot);
  void onPickUp(int tableId, int slot);
  void onAutoPickUp();

 private:
  void render();
  void send(const std::vector<int>& values);
  void onCaveList();
  void onFightResult();
  void renderMoney();
  std::shared_ptr<DragonData> model();

  std::shared_ptr<Dragon> m_layout;
  bool m_answered = false;
  core::DataListener m_onCaveList;
  core::DataListener m_onFightResult;
  core::DataListener m_onDropList;
  core::DataListener m_onDropMsg;
  core::DataListener m_onOperResult;
  platform::ListenerScope m_money;
  // The attack requests waiting for their figure's blow.
  platform::ListenerScope m_attacks;
};

}  // namespace loot
