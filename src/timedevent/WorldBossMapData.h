#pragma once

#include "core/mvc/registry/SubData.h"
#include "core/protocols/Value.h"

namespace timedevent {

// The world-boss event's state, as push 925 reports it: whether it runs and its scene.
class WorldBossMapData : public core::SubData {
 public:
  // Push 925: the open flag (not 0 while the event runs) and the boss scene's id.
  void activitySwitch(const core::ValueList& values);

  bool isOpen() const { return m_open; }
  int bossMapId() const { return m_bossMapId; }

 private:
  bool m_open = false;
  int m_bossMapId = 0;
};

}  // namespace timedevent
