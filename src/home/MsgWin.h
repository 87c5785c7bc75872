#pragma once

#include <memory>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "home/IMsgWin.h"
#include "platform/display/declarations.h"

namespace ui {
class ScrollBar;
}  // namespace ui

namespace home {

class MsgItem;

// The farm message window, the symbol "MC" of the "msg_win" movie: the frame `_Win`, the
// empty-list text `_TxtNone` and a layer of touching rows clipped to 539 × 288 that scrolls
// with the wheel. Rows taken off wait in a pool and are reused before new ones are made.
class MsgWin : public core::TitleWindow, public IMsgWin {
 public:
  static constexpr const char* ASSET = "msg_win";
  static constexpr double SHOW_WIDTH = 539;
  static constexpr double SHOW_HEIGHT = 288;

  MsgWin();
  ~MsgWin() override;

  // --- IMsgWin
  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void update(const std::deque<std::string>& lines) override;
  void clear();

  // --- Read by tests
  const std::vector<std::shared_ptr<MsgItem>>& rows() const { return m_rows; }
  std::size_t pooled() const { return m_pool.size(); }
  const platform::SpritePtr& rowLayer() const { return m_layer; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  std::vector<std::shared_ptr<MsgItem>> m_rows;
  std::vector<std::shared_ptr<MsgItem>> m_pool;
  platform::DisplayObjectPtr m_none;
  platform::SpritePtr m_layer;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  mutable platform::DisplayObjectContainerPtr m_content;
  std::function<void()> m_onClose;
};

}  // namespace home
