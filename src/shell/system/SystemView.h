#pragma once

#include <memory>

#include "core/mvc/window/SubView.h"

namespace shell {

class System;

// The system menu: rankings, VIP, customer service, settings and exit.
class SystemView : public core::SubView {
 public:
  static constexpr const char* ASSET = "System";

  void show() override;
  void update() {}
  void close() override;
  void clear() override;

  const std::shared_ptr<System>& layoutObject() const { return m_system; }

 private:
  void open();
  void onExit();

  std::shared_ptr<System> m_system;  // null while the menu is closed
};

}  // namespace shell
