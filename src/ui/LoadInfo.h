#pragma once

#include <cstdint>
#include <string>

namespace ui {

// A progress sink of the kit's load queues.
class LoadInfo {
 public:
  virtual ~LoadInfo() = default;

  bool active = false;
  std::string msg;
  double rate = 0;  // percent of the current file
  // Addresses of the current batch (batch queue); tasks still waiting (single queue).
  std::int32_t count = 0;
  std::int32_t num = 0;
};

}  // namespace ui
