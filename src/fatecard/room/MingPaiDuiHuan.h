#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mvc/window/TitleWindow.h"
#include "platform/display/Sprite.h"

namespace shell {
class ITip;
}

namespace ui {
class ScrollBar;
}

namespace fatecard {

class MingHunExchangeInfo;

// The sprite that holds the soul exchange window's symbol; it always reports 430 high, so
// the pop-up layer lays the window out as 430 high whatever it holds.
class MingPaiDuiHuanWrapper : public platform::Sprite {
 public:
  static constexpr double HEIGHT = 430;
  double height() const override { return HEIGHT; }
};

// The soul exchange window's body: symbol "MingPaiDuiHuan" of its movie. The soul chips held
// and one row per exchangeable soul in a scrolled container; the rows are pooled and reused
// by position for the run.
class MingPaiDuiHuan : public core::TitleWindow {
 public:
  static constexpr const char* ASSET = "MingPaiDuiHuan";
  static constexpr int SPACE = 0;

  // One exchangeable soul: name, colour (six hex digits), description, chips needed and the
  // exchange id sent.
  struct Entry {
    std::string name;
    std::string color;
    std::string caption;
    int exchangechip = 0;
    int index = 0;
  };

  MingPaiDuiHuan();
  ~MingPaiDuiHuan() override;

  // The wrapper, made on first request.
  platform::DisplayObjectContainerPtr content();
  void onClose(std::function<void()> callback) { m_onClose = std::move(callback); }
  void onExChange(std::function<void(int id, int num)> callback) {
    m_onExChange = std::move(callback);
  }
  void setData(const std::vector<Entry>& list);
  // "命魂碎片:" and the chips; every pooled row's button normal when the chips reach its price.
  void updateStatus(std::int64_t chips);
  void tip(shell::ITip* service);

  // Pooled row i, made when missing.
  MingHunExchangeInfo& getInfoByIndex(std::size_t i);
  void Exchange(const MingHunExchangeInfo& row);
  const platform::SpritePtr& rows() const { return m_rows; }
  std::size_t pooled() const { return _exchangeList.size(); }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  std::vector<std::shared_ptr<MingHunExchangeInfo>> _exchangeList;
  std::shared_ptr<MingPaiDuiHuanWrapper> m_wrapper;
  platform::SpritePtr m_rows;
  std::shared_ptr<ui::ScrollBar> m_scroll;
  shell::ITip* m_tip = nullptr;
  std::function<void()> m_onClose;
  std::function<void(int, int)> m_onExChange;
};

}  // namespace fatecard
