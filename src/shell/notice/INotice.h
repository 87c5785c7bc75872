#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/IContent.h"

namespace shell {

// The notice banner's layout: a queue of messages that fade in, stay and fade out in turn.
class INotice : public core::IContent {
 public:
  // Called once each time the queue runs empty.
  virtual void setOnClose(std::function<void()> callback) = 0;
  // Appends a message (HTML) to the queue and starts playing when nothing plays.
  virtual void show(const std::string& msg, int time) = 0;
};

}  // namespace shell
