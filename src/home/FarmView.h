#pragma once

#include <string>

#include "core/mvc/window/SubView.h"

namespace home {

// The farm window's view, so far only its entry point: it keeps the owner asked for; the
// window itself comes with the farm.
class FarmView : public core::SubView {
 public:
  // Keeps the owner and shows the farm of that owner.
  void requestEnterFarm(const std::string& guid);
  void show() override {}
  void close() override {}
  void clear() override {}

  // The owner of the last request; "ffffffffffffffff" before any.
  const std::string& ownerGuid() const { return m_ownerGuid; }

 private:
  std::string m_ownerGuid = "ffffffffffffffff";
};

}  // namespace home
