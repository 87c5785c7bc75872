#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "InputScript.h"
#include "platform/core/declarations.h"
#include "platform/display/declarations.h"

// Plays an input script's steps in order on the loop: each at its time, later by as much as
// the presses and waits before it were met late. Keeps itself alive through its next timeout,
// so it goes with the loop.
class InputPlayer : public std::enable_shared_from_this<InputPlayer> {
 public:
  static void start(platform::Loop& loop, const platform::StagePtr& stage,
                    std::vector<InputScript::Step> steps, InputScript::Hooks hooks);

  InputPlayer(platform::Loop& loop, const platform::StagePtr& stage,
              std::vector<InputScript::Step> steps, InputScript::Hooks hooks);

 private:
  static constexpr std::int64_t kPollMs = 50;

  // Plays the steps that are due; schedules itself for the next one.
  void playDue();
  // False while a press, wait or gone step is not met yet.
  bool play(const InputScript::Step& step, const platform::StagePtr& stage);
  void scheduleNext();
  // Notes or checks the resident memory of a resident step.
  void resident(const InputScript::Step& step);

  platform::Loop& m_loop;
  std::weak_ptr<platform::Stage> m_stage;
  std::vector<InputScript::Step> m_steps;
  InputScript::Hooks m_hooks;
  std::size_t m_next = 0;
  // The loop's time the script's times count from; moves on by each wait's lateness.
  std::int64_t m_origin = 0;
  // The resident memories noted so far, in megabytes by name.
  std::map<std::string, double> m_resident;
};
