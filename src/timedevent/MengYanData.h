#pragma once

#include <memory>

#include "battle/WarData.h"
#include "core/mvc/registry/SubData.h"
#include "platform/core/ByteArray.h"

namespace timedevent {

// The nightmare tower's model: the current layer, the one before it and the best one, as the own
// player's detail moves them, and the report of the last fight.
class MengYanData : public core::SubData {
 public:
  int currLayer() const { return m_currLayer; }
  // Keeps the layer before it and flags the change.
  void setCurrLayer(int layer) {
    m_preLayer = m_currLayer;
    m_layerChanged = true;
    m_currLayer = layer;
  }
  int preLayer() const { return m_preLayer; }
  bool layerChanged() const { return m_layerChanged; }

  int historyLayer = 0;

  // Reply 994: the fight's report, read from the body's start into the one report model.
  void parseWar(platform::ByteArray& body);
  const std::shared_ptr<battle::WarData>& warData() const { return m_warData; }

 private:
  int m_currLayer = 0;
  int m_preLayer = 0;
  bool m_layerChanged = false;
  std::shared_ptr<battle::WarData> m_warData = std::make_shared<battle::WarData>();
};

}  // namespace timedevent
