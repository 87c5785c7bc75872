#pragma once

#include <memory>

#include "challenge/ISaoDang.h"
#include "challenge/SweepWindow.h"

namespace shell {
class NumStepper;
}  // namespace shell

namespace challenge {

// The sweep window (symbol "MC" of "SaoDang"): besides what both sweep windows show, the free
// bag slots, the mode choice `_Radios` with its round stepper and cost line, and the rounds
// left `_McTime` while a sweep runs.
class SaoDang : public SweepWindow, public ISaoDang {
 public:
  static constexpr const char* ASSET = "SaoDang";

  SaoDang();
  ~SaoDang() override;

  void update(const std::shared_ptr<SaoDangData>& model) override;
  void updateMsg() override;

  const std::shared_ptr<shell::NumStepper>& stepper() const { return m_stepper; }

 protected:
  void configBaseUI() override;
  Choice choice() const override;

 private:
  void writeCost();

  platform::DisplayObjectPtr m_radios;
  std::shared_ptr<ui::ClickItem> m_r0;
  std::shared_ptr<ui::ClickItem> m_r2;
  platform::TextFieldPtr m_txtCost;
  platform::DisplayObjectPtr m_time;
  platform::TextFieldPtr m_timeText;
  platform::TextFieldPtr m_packSpace;
  platform::TextFieldPtr m_monsterText;
  std::shared_ptr<shell::NumStepper> m_stepper;
  platform::ListenerScope m_stepperListeners;
};

}  // namespace challenge
