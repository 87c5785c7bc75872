#pragma once

#include <memory>
#include <vector>

#include "challenge/tower/Record.h"
#include "core/mvc/window/TitleWindow.h"

namespace ui {
class ScrollBar;
}  // namespace ui

namespace challenge::tower {

// The simple tower window's reward-record panel (symbol "TowerRecord" of the "Tower" movie):
// one row per reward in a canvas that the scroll bar shows 200 × 306 of; its own close button
// takes it off the window.
class TowerRecord : public core::TitleWindow {
 public:
  static constexpr double SHOW_WIDTH = 200;
  static constexpr double SHOW_HEIGHT = 306;

  TowerRecord();
  ~TowerRecord() override;
  platform::SpritePtr content() const { return _spriteInstance; }
  void source(const std::vector<RewardEntry>& list);
  const std::vector<std::unique_ptr<Record>>& rows() const { return m_rows; }
  bool scrolls() const;

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  platform::SpritePtr m_canvas;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  std::vector<std::unique_ptr<Record>> m_rows;
  std::size_t m_shown = 0;
};

}  // namespace challenge::tower
