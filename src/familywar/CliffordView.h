#pragma once

#include <cstdint>
#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace character {
class PlayerData;
}  // namespace character
namespace core {
class View;
}  // namespace core

namespace familywar {

class Clifford;

// The family prayer wheel: a prayer spends family contribution and the server draws one of
// ten prizes, which the wheel then spins to. The scene's item tips wait while the window is
// open, so the prize's gain tips follow the spin. Auto mode prays again after each spin until
// a check fails or the player stops it.
class CliffordView : public core::SubView {
 public:
  // What the check before a prayer gives.
  static constexpr int CAN_CLIFFORD = 0;
  static constexpr int CONTRIBUTE_LACK = -1;
  static constexpr int NO_TIMES = -2;
  static constexpr int NO_FAMILY = -3;
  static constexpr int PACK_FULL = -4;

  CliffordView();
  ~CliffordView() override;

  // Redraws the open window; otherwise opens it, loading its movie the first time. Asks for
  // the own family's detail while the model has no record of it.
  void show() override;
  // Spins the open (or taken away) wheel to the drawn slot.
  void play(int resultIndex);
  // The counters and the prizes of the family level.
  void update();
  // Refused with a tip while the wheel is not idle.
  void close() override;
  void clear() override;

  void onClifford();
  void onAutoClifford();
  int checkCanClifford() const;

  // The player model's reaction to the prayer's success: the wheel plays the slot, no tip.
  static bool onPrayed(character::PlayerData& player, core::View* view, std::int32_t slot);

  const std::shared_ptr<Clifford>& layoutObject() const { return m_layout; }

 private:
  void render();
  void onPlayCom();
  void askDonate();
  void showItemTips(bool on);
  // Whether the wheel is idle; else the refusal tip shows.
  bool idleOrTip();

  std::shared_ptr<Clifford> m_layout;
  core::DataListener m_onUpdate;
};

}  // namespace familywar
