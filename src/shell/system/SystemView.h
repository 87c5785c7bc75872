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
  // The exit question in the message box; yes ends the app. The menu's exit asks it, and the
  // desktop's back key. Nothing while the box's movie is not loaded or the box is up.
  void askToExit();

 private:
  void open();

  std::shared_ptr<System> m_system;  // null while the menu is closed
};

}  // namespace shell
