#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"

namespace town {

// One row of the quest tree, an instance of "QuestLeafBase" of the "Quest" movie: a group
// heading with the open/close icon (`_Icon`, frame 1 closed, 2 open), or a quest row. The
// title `_Title` takes no input, so the whole row answers the pointer. One quest row of the
// run is the selected one, which keeps its highlight.
class QuestLeaf : public core::BaseSpritePane {
 public:
  // The gap between rows and between groups.
  static constexpr double OffY = 4;

  explicit QuestLeaf(bool hasIcon = false, int state = 0);
  ~QuestLeaf() override;

  const platform::SpritePtr& content() const { return Instance(); }
  // Receives the new open state of a heading; a quest row receives it too, and ignores it.
  void setOnClick(std::function<void(bool)> callback) { m_onClick = std::move(callback); }
  // The heading's name in bold, or the quest's name by its state, as HTML.
  void setText(const std::string& name);
  void addEvent();
  void removeEvent();
  void mark(bool on);
  bool marked() const { return m_marked; }
  // Given true shows the closed icon and reports false; given false the open icon and true.
  // A quest row then becomes the selected one.
  void open(bool opened);
  // The icon shows the open frame.
  bool opened() const;
  bool hasIcon() const { return m_hasIcon; }

  // The selected quest row of the run, or null.
  static QuestLeaf* selected();

 private:
  bool m_hasIcon;
  int m_state;
  bool m_marked = false;
  std::function<void(bool)> m_onClick;
  platform::ListenerScope m_events;
};

}  // namespace town
