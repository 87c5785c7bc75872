#pragma once

#include <memory>
#include <vector>

#include "activity/IActivitiesGiftWin.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace ui {
class DialogBox;
class ScrollBar;
}  // namespace ui

namespace activity {

class ActivitiesGiftItem;

// The reward contents window, the symbol "MC" of the "ActivitiesGift" movie: the frame `_Win`
// (its text is the title), the button `_BtnGet` that closes it, and the rows where `_item0`
// stood, scrolled inside 240 × 218 with the bar hidden.
class ActivitiesGiftWin : public core::TitleWindow, public IActivitiesGiftWin {
 public:
  static constexpr const char* ASSET = "ActivitiesGift";
  static constexpr double ROW_GAP = 7;
  static constexpr double SHOW_WIDTH = 240;
  static constexpr double SHOW_HEIGHT = 218;
  static constexpr int CONTENT_WIDTH = 250;

  ActivitiesGiftWin();
  ~ActivitiesGiftWin() override;

  // --- IActivitiesGiftWin
  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void setTitle(const std::string& title) override;
  void setData(const Rewards& rewards) override;
  void clear() override;

  // --- Read by tests
  const std::vector<std::shared_ptr<ActivitiesGiftItem>>& rows() const { return m_rows; }
  const platform::SpritePtr& rowLayer() const { return m_rowLayer; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void closeWindow();

  std::shared_ptr<ui::DialogBox> m_frame;
  platform::SpritePtr m_rowLayer;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  std::vector<std::shared_ptr<ActivitiesGiftItem>> m_rows;
  mutable platform::DisplayObjectContainerPtr m_content;
  std::function<void()> m_onClose;
  platform::ListenerScope m_listeners;
};

}  // namespace activity
