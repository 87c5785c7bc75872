#pragma once

#include <memory>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "progress/research/IQiShu.h"

namespace shell {
class PageGrid;
}  // namespace shell

namespace progress {

class QiShuBox;

// The research window, the symbol "Win" of the "QiShu" movie: the paged grid of nine cells,
// the earth-bead count, the science queue's cool-down, the formation button and the text
// shown when there is nothing to research. Cells are named "item0" to "item8" in grid order.
class QiShu : public core::TitleWindow, public IQiShu {
 public:
  static constexpr const char* ASSET = "QiShu";
  static constexpr int COLUMNS = 3;
  static constexpr int ROWS = 3;
  static constexpr int GAP_X = 15;
  static constexpr int GAP_Y = 10;
  static constexpr double GRID_X = 78;
  static constexpr double GRID_Y = 83;
  // Above this many seconds the cool-down shows red.
  static constexpr int COOL_RED_ABOVE = 1200;

  QiShu();
  ~QiShu() override;

  // --- IQiShu
  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setOnItemClick(EntryCallback callback) override { m_onItemClick = std::move(callback); }
  void setOnGoto(Callback callback) override { m_onGoto = std::move(callback); }
  void setTip(shell::ITip* tip) override { m_tip = tip; }
  void update(const QiShuController::Entries& entries) override;
  void showAllItemBtn() override;
  void enabledOneBtn(const QiShuController::Entry& entry, bool on) override;
  void flashBtn(bool on) override { m_queueFree = on; }
  void updateTLZ(std::int64_t count) override;
  void updateCoolTime(int seconds) override;
  void clear() override;

  // --- Read by tests
  const std::vector<std::shared_ptr<QiShuBox>>& boxes() const { return m_boxes; }
  bool queueFree() const { return m_queueFree; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  std::shared_ptr<shell::PageGrid> m_grid;
  std::vector<std::shared_ptr<QiShuBox>> m_boxes;
  mutable platform::DisplayObjectContainerPtr m_content;
  shell::ITip* m_tip = nullptr;
  bool m_queueFree = false;
  Callback m_onClose;
  Callback m_onGoto;
  EntryCallback m_onItemClick;
  platform::ListenerScope m_listeners;
};

}  // namespace progress
