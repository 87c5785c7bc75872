#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "mission/reward/IMissionGet.h"
#include "platform/core/ListenerScope.h"

namespace mission {

// The box reward panel, the symbol "MissionGet" of the "MissionRank" movie: four item cells in
// place of the placeholders `_box0` to `_box3`, and the pick-up button `_ok`.
class MissionGet : public core::BaseSpritePane, public IMissionGet {
 public:
  static constexpr const char* ASSET = "MissionRank";
  static constexpr int BOX_COUNT = 4;

  MissionGet();
  ~MissionGet() override;

  platform::DisplayObjectContainerPtr content() const override;
  const std::vector<std::shared_ptr<MCBox>>& boxList() const override { return m_boxList; }
  void setOnPickup(std::function<void()> callback) override { m_onPickup = std::move(callback); }

 private:
  std::vector<std::shared_ptr<MCBox>> m_boxList;
  std::function<void()> m_onPickup;
  platform::ListenerScope m_listeners;
};

}  // namespace mission
