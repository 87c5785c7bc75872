#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"
#include "loot/dragon/DragonCaveInfo.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/WhileAlive.h"

namespace loot {

class Dragon;
class DragonData;

// What the caves window and the king window share: the dragon layout built in a mode with the
// attack and pick-up handlers, the drop, result and money listeners, the attack that goes out
// 800 ms into the figure's blow (the window's own combat operation) and the requests of
// module 21. The server decides every outcome.
class DragonWindow : public core::SubView {
 public:
  static constexpr std::int64_t ATTACK_DELAY_MS = 800;

  ~DragonWindow() override;

  // Redraws from the model.
  virtual void update() = 0;
  // Redraws the drop grid from the model's drop list, then the messages.
  void updateItemList();
  // The window has no place for the drop messages; reading the new drops marks them as seen.
  void updateDropMsg();

  const std::shared_ptr<Dragon>& layoutObject() const { return m_layout; }

  // --- The layout's handlers
  void onAttack(const DragonAttackInfoPtr& attack, int slot);
  void onPickUp(int tableId, int slot);
  void onAutoPickUp();

 protected:
  // `combat`: the operation an attack sends.
  explicit DragonWindow(int combat);

  std::shared_ptr<DragonData> model();
  void send(const std::vector<int>& values);
  // Creates the layout (the pooled one, or a fresh one), inits it for the mode, gives it the
  // close, attack and pick-up handlers and follows the drops, the results and the money.
  void buildLayout(int mode, bool pooled);
  // Cancels a waiting attack, stops listening and drops the layout.
  void releaseLayout();

  template <class Self>
  static core::DataListener heard(Self* self, void (Self::*handler)()) {
    return core::DataListener(
        platform::whileAlive(self, [handler](Self& window) { (window.*handler)(); }));
  }

  std::shared_ptr<Dragon> m_layout;

 private:
  void renderMoney();

  int m_combat;
  core::DataListener m_onDropList;
  core::DataListener m_onDropMsg;
  core::DataListener m_onOperResult;
  platform::ListenerScope m_money;
  // The attack request waiting for its figure's blow.
  platform::ListenerScope m_attacks;
};

}  // namespace loot
