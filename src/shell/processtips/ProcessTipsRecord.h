#pragma once

#include <memory>
#include <string>
#include <variant>

#include "launcher/declarations.h"
#include "platform/display/declarations.h"

namespace shell {

// One progress prompt, made afresh from the kinds' table for every opening.
struct ProcessTipsRecord {
  int type = 0;
  // The icon's name until its movie has loaded, then the loaded icon itself.
  std::variant<std::string, platform::DisplayObjectPtr> icon;
  std::string title;
  std::string content;
  std::string action;
  double prior = 0;            // the smaller value goes first
  launcher::FilePtr iconFile;  // keeps the loaded icon's movie alive
};

using ProcessTipsRecordPtr = std::shared_ptr<ProcessTipsRecord>;

}  // namespace shell
