#pragma once

#include <string>

#include "platform/core/Event.h"

namespace platform {

// LINK: a click on an "event:" link, text = what follows "event:".
// TEXT_INPUT: text typed into the focus object, before it is inserted.
class TextEvent : public Event {
 public:
  static constexpr const char* LINK = "link";
  static constexpr const char* TEXT_INPUT = "textInput";

  TextEvent(std::string type, std::string text, bool bubbles = true, bool cancelable = false)
      : Event(std::move(type), bubbles, cancelable), text(std::move(text)) {}

  std::string text;
};

}  // namespace platform
