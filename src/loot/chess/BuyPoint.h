#pragma once

#include <functional>

#include "core/mvc/window/IContent.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/text/declarations.h"

namespace loot {

// The dice board's chosen-point dialog (symbol "BuyPoint" of "Chess"): the price sentence and
// six die faces; a tap on a face hands its point on. It decides nothing itself.
class BuyPoint : public core::TitleWindow, public core::IContent {
 public:
  static constexpr const char* ASSET = "Chess";
  static constexpr int MAX_POINT_NUM = 6;

  BuyPoint();
  ~BuyPoint() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(std::function<void()> fn) { m_onClose = std::move(fn); }
  void setOnSelectPoint(std::function<void(int point)> fn) { m_onSelectPoint = std::move(fn); }
  void updateBuyPointCost(int price);
  void clear();

 private:
  mutable platform::DisplayObjectContainerPtr m_content;
  platform::TextFieldPtr m_cost;
  std::function<void()> m_onClose;
  std::function<void(int)> m_onSelectPoint;
  platform::ListenerScope m_listeners;
};

}  // namespace loot
