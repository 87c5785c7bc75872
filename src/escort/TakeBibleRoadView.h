#pragma once

#include <string>

#include "core/mvc/window/SubView.h"

namespace escort {

// The escort run's window, as far as its reward message goes.
class TakeBibleRoadView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}

  // Keeps the reward text and shows it in a message box; the escort battle window, which
  // would hold it back while it is open, is not built.
  void rewardTip(const std::string& text);
  const std::string& rewardTip() const { return m_rewardTip; }

 private:
  std::string m_rewardTip;
};

}  // namespace escort
