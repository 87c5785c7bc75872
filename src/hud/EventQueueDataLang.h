#pragma once

#include <string>

namespace hud {

// Texts of the timed queues.
class EventQueueDataLang {
 public:
  // "$<1>" the ingot price, "$<2>" the kind's name.
  static std::string AskOpenQueue();
  static std::string AskOpenQueue1();
  static std::string Building();
  static std::string Tech();
  static std::string IngotLack();
  static std::string VIPlevelLack();
  static std::string LevelLack();
  static std::string NoCave();
  // "$<1>" the price.
  static std::string AccelerateQueue();
  static std::string AccelerateQueueQiShu();
  static std::string UPing();
};

}  // namespace hud
