#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "challenge/ISweepWindow.h"
#include "challenge/SaoDangData.h"
#include "core/mvc/window/TitleWindow.h"
#include "items/ItemLinkTip.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace ui {
class ClickItem;
class ScrollBar;
}  // namespace ui

namespace challenge {

class SaoDangItem;

// What both sweep layouts share (symbol "MC" of their movie): the buttons, the auto-sell box,
// the text list in `_McMonster`, the hint `_TxtTip` and the award log in the area `_mcArea`
// marks, with its pool of rows, its round marker "McFighting" and the item tooltips of its
// links.
class SweepWindow : public core::TitleWindow,
                    public virtual ISweepWindow,
                    public std::enable_shared_from_this<SweepWindow> {
 public:
  static constexpr double ITEM_GAP_Y = 5;
  static constexpr double MARKER_X = 15;

  ~SweepWindow() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void setOnStart(std::function<void(const Choice&)> callback) override {
    m_onStart = std::move(callback);
  }
  void setOnStop(std::function<void()> callback) override { m_onStop = std::move(callback); }
  void setOnGotoEquip(std::function<void()> callback) override {
    m_onGotoEquip = std::move(callback);
  }
  void setTip(shell::ITip* tip) override { m_tip = tip; }
  void clearMsg() override;
  void reposition(int minWidth, int minHeight, int maxWidth, int maxHeight,
                  platform::Point clip) override;

  // --- Read by tests
  const platform::SpritePtr& logLayer() const { return m_logLayer; }
  const std::vector<std::shared_ptr<SaoDangItem>>& rows() const { return m_rows; }
  const platform::MovieClipPtr& marker() const { return m_marker; }

 protected:
  explicit SweepWindow(std::string assetName);
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;
  // What Start hands on.
  virtual Choice choice() const = 0;

  // Rebuilds the rows from the log, then marks the round being fought.
  void rebuildLog(const SaoDangData::Log& log, int round);
  void placeMarker(int round);
  void removeMarker();
  bool logEmpty() const { return m_rows.empty(); }
  void setList(const std::string& text);
  // The auto-sell box takes no taps and is grey while locked.
  void lockCheckBox(bool locked);
  static void enable(const platform::DisplayObjectPtr& control, bool on);
  bool autoSell() const;

  std::shared_ptr<SaoDangData> m_model;  // given at the first update
  platform::DisplayObjectPtr m_btnStart;
  platform::DisplayObjectPtr m_btnClose;
  platform::DisplayObjectPtr m_btnCancel;
  platform::DisplayObjectPtr m_txtTip;
  std::shared_ptr<ui::ClickItem> m_checkBox;

 private:
  void showItemTip(const std::string& link);

  std::string m_assetName;
  mutable platform::DisplayObjectContainerPtr m_content;  // the wrapper, made on first use
  platform::DisplayObjectContainerPtr m_list;             // `_McMonster`
  platform::TextFieldPtr m_listText;
  std::shared_ptr<ui::ScrollBar> m_listBar;
  platform::SpritePtr m_logLayer;
  platform::Point m_logPlace;
  std::shared_ptr<ui::ScrollBar> m_logBar;
  std::vector<std::shared_ptr<SaoDangItem>> m_rows;
  std::vector<std::shared_ptr<SaoDangItem>> m_pool;
  platform::MovieClipPtr m_marker;
  platform::TextFieldPtr m_markerText;
  items::ItemLinkTip m_itemTip;
  shell::ITip* m_tip = nullptr;  // the hover-tip service, lives for the run
  std::function<void()> m_onClose;
  std::function<void(const Choice&)> m_onStart;
  std::function<void()> m_onStop;
  std::function<void()> m_onGotoEquip;
  platform::ListenerScope m_listeners;
};

}  // namespace challenge
