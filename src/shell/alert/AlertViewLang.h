/*
 * Gives the message box's standard texts as strings returned by value.
 */
#pragma once

#include <string>

namespace shell {

class AlertViewLang {
 public:
  static std::string Confirm();
  static std::string Cancel();
  static std::string Closed();
};

}  // namespace shell
