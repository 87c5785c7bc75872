#pragma once

#include <memory>

#include "challenge/ISweepWindow.h"
#include "challenge/SweepView.h"

namespace challenge {

class SaoDang;

// The sweep window of one normal mission: starts, follows and stops its sweep. Every update
// of a running sweep brings the window back; the town's mission portal asks whether it is
// open.
class SaoDangView : public SweepView {
 public:
  using Choice = ISweepWindow::Choice;

  // Follows the update push to re-open the window; the scene views call it at each entry,
  // and a second call adds nothing.
  void init();
  void show() override;
  // The player's close: asks first while a sweep runs.
  void close() override;
  void update() override;
  void onStart(const Choice& choice);
  void requstStart(const Choice& choice);
  void requstStop();
  void requestClose();
  void reposition();

  const std::shared_ptr<SaoDang>& layout() const { return _saoDang; }

 private:
  void render();
  void reopen();
  void gotoEquip();
  // Runs next at once, or after the player confirmed stopping a running sweep.
  void confirmStop(std::function<void()> next);

  std::shared_ptr<SaoDang> _saoDang;
  // Cleared by a re-opening from an update, so that it keeps the log.
  bool _canClearMsg = true;
  core::DataListener m_reopen;
};

}  // namespace challenge
