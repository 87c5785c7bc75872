#pragma once

#include <cstdint>

#include "core/mvc/connection/Data.h"

namespace support {

// The data root that tells how many frames it has routed, taken or refused by their readers,
// so a test can wait for a reply that changes nothing and runs no listener.
class RoutedData : public core::Data {
 public:
  using core::Data::Data;
  std::uint64_t framesRouted() const { return m_frameSerial; }
};

}  // namespace support
