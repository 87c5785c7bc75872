#pragma once

#include "core/mvc/window/PlaceholderView.h"

namespace activity {

// The login gift window; so far it asks for the list at the first town entry of the run.
class LoginGiftView : public core::PlaceholderView {
 public:
  // The first call of the run asks for the login gift list; later calls do nothing.
  void Request();

 private:
  bool m_requested = false;
};

}  // namespace activity
