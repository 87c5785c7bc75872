#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "family/FamilyEvent.h"
#include "platform/core/ListenerScope.h"

namespace family {

// One row of the event log, the symbol "EventBox" of the "FamilyEvent" movie: the event line
// with its links, its age, and a highlight while the pointer is over the row.
class EventBox : public core::BaseSpritePane, public core::IContent {
 public:
  using LinkCallback = std::function<void(const std::string&)>;

  EventBox();
  ~EventBox() override;

  platform::DisplayObjectContainerPtr content() const override { return Instance(); }
  const std::optional<FamilyEvent>& data() const { return m_data; }
  // Draws the event; none draws nothing.
  void setData(std::optional<FamilyEvent> event);
  void clear();

  LinkCallback onTextLink;

 protected:
  void configBaseUI() override;

 private:
  std::optional<FamilyEvent> m_data;
  platform::ListenerScope m_listeners;
};

}  // namespace family
