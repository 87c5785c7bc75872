#pragma once

#include <memory>

#include "core/mvc/connection/DataListener.h"
#include "core/mvc/window/SubView.h"

namespace escort::ready {

class TakeBibleReady;

// The escort preparation window's controller: shows the model's role for the next escort,
// refreshes it for ingots or straight to the best role, and starts the escort. The layout and
// its refresh listener are made on the first showing and kept for the run.
class TakeBibleReadyView : public core::SubView {
 public:
  static constexpr const char* ASSET = "TakeBibleReady";
  static constexpr int REFRESH_PRICE = 10;

  void show() override;
  void close() override;
  void clear() override {}

  const std::shared_ptr<TakeBibleReady>& layout() const { return m_layout; }

 private:
  void build();
  void showRole();
  void onRefreshAngel();
  void onStartEscort();
  void onRefreshTop();

  std::shared_ptr<TakeBibleReady> m_layout;
  core::DataListener m_roleListener;
};

}  // namespace escort::ready
