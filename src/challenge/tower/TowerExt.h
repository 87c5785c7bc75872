#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "challenge/tower/ITower.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"

namespace items {
class ItemInfo;
}  // namespace items
namespace platform {
class Loop;
class TextField;
}  // namespace platform
namespace ui {
class Button;
class ScrollBar;
}  // namespace ui

namespace challenge::tower {

class TowerTree;

// The tower window (symbol "TowerExt" of the "TowerExt" movie), as large as the screen: the
// scrolling tree in its masked canvas, and three tabs: the next layer's panel with its six
// award fields, the award log and the top ten. It shows what its controller hands it.
class TowerExt : public core::TitleWindow, public ITower {
 public:
  static constexpr const char* ASSET = "TowerExt";
  // The automatic climb is offered while the shown layer is at most the best layer minus this.
  static constexpr int LIIMT = 10;
  static constexpr int AWARD_FIELDS = 6;
  static constexpr int TOP_ROWS = 10;

  explicit TowerExt(platform::Loop& loop);
  ~TowerExt() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setTip(shell::ITip* tip) override;
  void setOnClose(std::function<void()> callback) override { _onClose = std::move(callback); }
  void setOnStart(std::function<void()> callback) override;
  void setOnReset(std::function<void()> callback) override { _onReset = std::move(callback); }
  void setOnAuto(std::function<void()> callback) override { _onAuto = std::move(callback); }
  void setOnGetTop(std::function<void()> callback) override { _onGetTop = std::move(callback); }
  void setOnLookUp(std::function<void(const std::string&)> callback) override {
    _onLookUp = std::move(callback);
  }
  void setPlayerSign(const std::string& sign) override;
  void setLeftTimes(int value) override;
  void setIsStop(bool value) override;
  void setCurrentLayer(int value) override;
  void setMaxLayer(int value) override;
  void setReward(const std::string& html) override;
  void setFirstRefresh(bool value) override { _firstRefresh = value; }
  void setResetState(bool value) override;
  void setPackLeftNum(int value) override;
  void updateTopList(const std::vector<commerce::RankInfo>& list) override;
  bool autoState() const override { return _autoState; }
  void resetAutoState() override;
  void startAuto() override;
  void clear() override;

  // 0, 1, any other value 2.
  void tabIndex(int index);
  int shownTab() const { return m_tab; }
  TowerTree* tree() const { return _tree.get(); }
  const std::string& rowGuid(int row) const { return m_rowGuids[static_cast<std::size_t>(row)]; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void makeTree();
  void showAwards(int layer);
  void onAwardTap(int field);
  std::shared_ptr<platform::TextField> infoText(const std::string& name) const;

  platform::Loop& m_loop;
  mutable platform::DisplayObjectContainerPtr m_content;  // the wrapper, made on first use
  int _currentLayer = 0;
  int _maxLayer = 0;
  bool _autoState = false;
  bool _isStop = true;
  bool m_firstShown = false;  // the tree has been placed since the opening or the last reset
  bool _resetState = false;
  bool _firstRefresh = false;
  bool m_released = false;
  int m_tab = 0;
  std::unique_ptr<TowerTree> _tree;
  std::string _playerSign;
  platform::SpritePtr m_canvas;
  platform::SpritePtr m_info;
  platform::SpritePtr m_top;
  std::shared_ptr<ui::Button> _refresh;
  std::shared_ptr<ui::Button> _start;
  std::shared_ptr<ui::Button> _auto;
  std::array<platform::MovieClipPtr, 3> m_tabs;
  platform::MovieClipPtr _autoMC;
  std::shared_ptr<platform::TextField> _reward;
  platform::SpritePtr m_logHolder;
  std::shared_ptr<ui::ScrollBar> m_logScroll;
  std::array<std::shared_ptr<platform::TextField>, AWARD_FIELDS> m_awardFields;
  std::array<int, AWARD_FIELDS> m_awardIds{};
  std::array<std::unique_ptr<items::ItemInfo>, AWARD_FIELDS> m_awardInfos;
  std::array<platform::SpritePtr, TOP_ROWS> m_rows;
  std::array<std::string, TOP_ROWS> m_rowGuids;
  shell::ITip* _tip = nullptr;  // the hover-tip service, lives for the run
  std::function<void()> _onClose;
  std::function<void()> _onStart;
  std::function<void()> _onReset;
  std::function<void()> _onAuto;
  std::function<void()> _onGetTop;
  std::function<void(const std::string&)> _onLookUp;
  platform::ListenerScope m_listeners;
};

}  // namespace challenge::tower
