#pragma once

#include "core/mvc/SubView.h"

namespace chat {

// The mail window.
class MailView : public core::SubView {
 public:
  void show() override {}
  void close() override {}
  void clear() override {}
};

}  // namespace chat
