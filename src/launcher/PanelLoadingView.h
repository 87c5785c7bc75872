#pragma once

#include <memory>
#include <string>

#include "core/mvc/window/SubView.h"

namespace launcher {

class PanelLoading;

// The small loading panel over the windows (a free window), with the window layer's mask
// swallowing taps beneath it while it stands.
class PanelLoadingView : public core::SubView {
 public:
  static constexpr const char* POSITION_SIGN = "launcher::PanelLoadingView";

  // Prepares the panel without showing it.
  void show() override;
  // Shows the panel when needed, then its progress.
  void updatePanelLoading(const std::string& info, int progress, int currentCount = 1,
                          int totalCount = 1);
  // Also when the panel is not shown.
  void close() override;
  void clear() override;
  const std::shared_ptr<PanelLoading>& layout() const { return m_layout; }

 private:
  void createLayout();

  std::shared_ptr<PanelLoading> m_layout;
};

}  // namespace launcher
