#pragma once

#include "core/mvc/registry/SubData.h"

namespace timedevent {

// The nightmare tower's model, as far as the own player's detail moves it: the current layer,
// the one before it and the best one.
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

 private:
  int m_currLayer = 0;
  int m_preLayer = 0;
  bool m_layerChanged = false;
};

}  // namespace timedevent
