#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/mvc/window/IContent.h"
#include "town/NpcData.h"

namespace town {

// The NPC dialog's layout as its view drives it.
class INPCDialog : public core::IContent {
 public:
  // The events to show, ranked as the NPC model lists them.
  virtual void setData(std::vector<NpcData::EventPtr> events) = 0;
  virtual void setNpcId(int id) = 0;
  virtual int npcId() const = 0;
  // Plain texts; the layout escapes them.
  virtual void setNpcName(const std::string& name) = 0;
  virtual void setNpcMsg(const std::string& message) = 0;
  // The portrait's address; "" shows none.
  virtual void setNpcIcon(const std::string& url) = 0;
  virtual void setOnClose(std::function<void()> callback) = 0;
  virtual void setOnFeature(std::function<void(const NpcData::Event&)> callback) = 0;
  virtual void setOnAccept(std::function<void(int questId)> callback) = 0;
  virtual void setOnComplete(std::function<void(int questId)> callback) = 0;
  // Lays out the first page and the links.
  virtual void show() = 0;
};

}  // namespace town
