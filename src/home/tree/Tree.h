#pragma once

#include <memory>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "home/tree/ITree.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace platform {
class Timer;
}  // namespace platform
namespace shell {
class TextTip;
}  // namespace shell

namespace home {

// The gold tree, the symbol "McTree" of the "Tree" movie: the tree `_Icon` that takes the
// clicks, the watering bar `_McProBar` (frame n + 1 for n waterings) and the info text
// `_TxtInfo`. Before any update it is dimmed and takes no clicks; while it flowers a one
// second timer counts the time to maturity down in the info text.
class Tree : public core::BaseSpritePane, public ITree {
 public:
  static constexpr const char* ASSET = "Tree";
  // The cursor over a ripe own tree.
  static constexpr int CURSOR_KIND = 0;
  static constexpr int WATER_LIMIT = 20;
  static constexpr std::int64_t COUNT_DOWN_MS = 1000;

  Tree();
  ~Tree() override;

  // --- ITree
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  void setOnGain(Callback callback) override { m_onGain = std::move(callback); }
  void setOnWatering(Callback callback) override { m_onWatering = std::move(callback); }
  void setTip(shell::ITip* tip) override { m_tip = tip; }
  void setWaterNum(std::function<std::int64_t()> waterNum) override {
    m_waterNum = std::move(waterNum);
  }
  void update(const TreeInfoPtr& tree) override;
  void showTextTip(const std::string& text) override;

  // --- Read by tests
  int status() const { return m_status; }
  int barFrame() const;
  bool barVisible() const;
  std::string infoText() const;
  bool dimmed() const;
  bool counting() const;
  const platform::DisplayObjectPtr& icon() const { return m_icon; }
  const std::string& lastTextTip() const { return m_lastTextTip; }

 protected:
  void configBaseUI() override;

 private:
  void setStatus(int status);
  void tick();
  void onClick();
  void onHover(bool over);
  bool mine() const { return m_tree && m_tree->isMine; }

  shell::ITip* m_tip = nullptr;
  std::function<std::int64_t()> m_waterNum;
  TreeInfoPtr m_tree;
  int m_status = -1;
  platform::DisplayObjectPtr m_icon;
  std::shared_ptr<platform::MovieClip> m_bar;
  platform::TextFieldPtr m_info;
  std::unique_ptr<platform::Timer> m_timer;
  std::shared_ptr<shell::TextTip> m_textTip;
  std::string m_lastTextTip;
  platform::DisplayObjectPtr m_cursor;
  Callback m_onGain;
  Callback m_onWatering;
  platform::ListenerScope m_listeners;
};

}  // namespace home
