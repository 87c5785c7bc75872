#pragma once

#include <functional>
#include <memory>

#include "core/mvc/window/SubView.h"

namespace familywar {

class FamilyIncense;

// The incense offering window: the day's offering in one of three modes, and an extra
// offering bought for ingots. The scene views run its update after every incense counters
// push.
class FamilyIncenseView : public core::SubView {
 public:
  FamilyIncenseView();
  ~FamilyIncenseView() override;

  // Opens the window; nothing when it is open.
  void show() override;
  void render();
  // Shows the player's counters and the own family's level; nothing while the window is
  // closed or the own family's record is not there.
  void update();
  void close() override;
  void clear() override;

  const std::shared_ptr<FamilyIncense>& layoutObject() const { return m_layout; }

 private:
  void onOk(int option);
  void onBuy();
  // Checks what the mode costs; ingots are asked for first. Runs `send` once it may go.
  void pay(int mode, std::function<void()> send);

  std::shared_ptr<FamilyIncense> m_layout;
};

}  // namespace familywar
