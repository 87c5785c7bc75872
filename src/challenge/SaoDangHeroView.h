#pragma once

#include <memory>
#include <optional>

#include "challenge/ISweepWindow.h"
#include "challenge/SweepView.h"
#include "platform/core/ListenerScope.h"

namespace challenge {

class SaoDangHero;

// The elite sweep window: sweeps the chooser's hero missions one after another, each asked
// once the previous one's end has come and 700 ms have passed since its request.
class SaoDangHeroView : public SweepView {
 public:
  using Choice = ISweepWindow::Choice;
  static constexpr int PACING_MS = 700;

  void show() override;
  // Stops the chain without a question.
  void close() override;
  void update() override;
  void onStart(const Choice& choice);
  void requstStart(const Choice& choice, int missionId);
  void requstStop();
  void requestClose();
  void reposition();

  const std::shared_ptr<SaoDangHero>& layout() const { return _saoDangHero; }

 private:
  void render();
  void startChain(const Choice& choice);
  void saoDangOne();
  // The update ends the mission this chain asked for last: an elite update naming it.
  bool endsAwaitedMission() const;

  std::shared_ptr<SaoDangHero> _saoDangHero;
  Choice _tempObj;
  bool _autoOneBackOk = true;
  bool _autoOneTimeOk = true;
  bool _canSaoDang = false;
  // The mission whose end the chain waits for; none outside a chain.
  std::optional<int> m_awaited;
  platform::ListenerScope _setTimeOutId;  // the pending pacing timer
};

}  // namespace challenge
