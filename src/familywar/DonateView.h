#pragma once

#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace familywar {

class Donate;

// The family donation window: the player gives earth spirit beads in whole thousands and sees
// the family's donation ranking. Each player detail reply redraws the open window.
class DonateView : public core::SubView {
 public:
  DonateView();
  ~DonateView() override;

  // Redraws the open window; otherwise opens it, loading its movie the first time.
  void show() override;
  // Both numbers, the entry back to "0" and the ranking of the tab shown.
  void update();
  // Takes the window off the window layer, then clears it.
  void close() override;
  // Drops the layout and stops listening to the player detail.
  void clear() override;

  const std::shared_ptr<Donate>& layoutObject() const { return m_layout; }

 private:
  void render();
  void onDonate(std::int32_t thousands);

  std::shared_ptr<Donate> m_layout;
  core::DataListener m_onDetailBack;
};

}  // namespace familywar
