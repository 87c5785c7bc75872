#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/mvc/window/IContent.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace ui {
class ClickItem;
}  // namespace ui

namespace escort::road {

// The speed-up dialog over the road (symbol "SpeedWin"): two offers for the role, 10 minutes
// off for its `accelerateslow` ingots or 20 minutes for its `acceleratefaster`, each chosen by
// its radio button or its text. Confirming hands the chosen offer's text and option (0 or 1)
// to `onConfirm`; with no choice made it is the 20-minute offer.
class SpeedWin : public core::TitleWindow, public core::IContent {
 public:
  static constexpr const char* ASSET = "TakeBibleRoad";
  static constexpr int LOW = 0;
  static constexpr int HIGH = 1;

  SpeedWin();
  ~SpeedWin() override;

  // Fills both offers with the role's prices.
  void currentRole(int roleId);
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }
  // Takes the dialog off its parent; it can be shown again.
  void close();
  // Closes for good: no clicks, no children, no callback.
  void clear();

  std::function<void(const std::string& text, int option)> onConfirm;

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  void choose(int option);
  void confirm();

  platform::TextFieldPtr _t0;
  platform::TextFieldPtr _t1;
  std::shared_ptr<ui::ClickItem> _r0;
  std::shared_ptr<ui::ClickItem> _r1;
  platform::ListenerScope m_listeners;
};

}  // namespace escort::road
