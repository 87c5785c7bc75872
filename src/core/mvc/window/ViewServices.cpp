/*
 * Forwards the view's loading and tip requests to optional callbacks in m_services, and answers
 * questions about the player's means and the open windows. A missing display callback makes its
 * request do nothing. The spending checks read the amounts afresh on each call and, on a
 * shortfall, report through showTip(), so a check can have a visible effect as well as a result.
 */
#include <cmath>

#include "core/OperatorTipLang.h"
#include "core/Structure.h"
#include "core/mvc/window/SubView.h"
#include "core/mvc/window/View.h"
#include "core/mvc/window/ViewLang.h"
#include "core/utils/HtmlFormat.h"
#include "platform/display/Stage.h"

namespace core {

namespace {

// Cost kinds the spending checks understand.
constexpr int GIFT_PACK_OTHER_GIFT_MONEY = 0;
constexpr int GIFT_PACK_OTHER_GIFT_GOLD = 1;
constexpr int GIFT_PACK_OTHER_GIFT_TU_LING_ZHU = 8;

constexpr std::int64_t kTipSize = 14;
constexpr std::uint32_t kTipColor = 0x00AEEF;

}  // namespace

void View::show() {
  if (m_services.showLoad) m_services.showLoad();
}

void View::showLoading(const std::string& text, int percent, int current, int total) {
  if (m_services.showLoading) m_services.showLoading(text, percent, current, total);
}

void View::hideLoading() {
  if (m_services.hideLoading) m_services.hideLoading();
}

// Only text is wrapped in the tip's size and colour; content and type pass through unchanged.
void View::showTip(const std::string& text, const std::optional<std::string>& content, int type) {
  if (m_services.showTip) {
    m_services.showTip(HtmlFormat::format(text, kTipSize, kTipColor, true), content, type);
  }
}

void View::hideTip() {
  if (m_services.hideTip) m_services.hideTip();
}

// Without a playerAmounts callback the checks compare against a default-constructed PlayerAmounts.
View::PlayerAmounts View::amounts() const {
  return m_services.playerAmounts ? m_services.playerAmounts() : PlayerAmounts{};
}

bool View::coinEnough(std::int64_t cost) {
  // A cost equal to the amount held passes; the same holds for the other two checks.
  if (amounts().money >= cost) return true;
  showTip(OperatorTipLang::COIN_NOT_ENOUGH());
  return false;
}

bool View::ingotEnough(std::int64_t cost) {
  if (amounts().gold >= cost) return true;
  showTip(OperatorTipLang::INGOT_NOT_ENOUGH());
  return false;
}

bool View::tlzEnough(std::int64_t cost) {
  if (amounts().earthBeads >= cost) return true;
  showTip(OperatorTipLang::TLZ_NOT_ENOUGH());
  return false;
}

bool View::checkCostEnough(std::int64_t cost, int kind) {
  switch (kind) {
    case GIFT_PACK_OTHER_GIFT_MONEY:
      return coinEnough(cost);
    case GIFT_PACK_OTHER_GIFT_GOLD:
      return ingotEnough(cost);
    case GIFT_PACK_OTHER_GIFT_TU_LING_ZHU:
      return tlzEnough(cost);
    // An unknown kind counts as not affordable and, unlike a shortfall, shows no tip.
    default:
      return false;
  }
}

bool View::vipEnabled() {
  // With no callback to ask, the feature counts as enabled; only an explicit false leads to the
  // tip.
  if (!m_services.vipLevelEnabled || m_services.vipLevelEnabled()) return true;
  showTip(ViewLang::VipEnabled());
  return false;
}

void View::hideLoadingText() {
  // Index 0 is the bottom child of the stage; the count is checked first because an empty stage
  // has none.
  if (_stage->numChildren() > 0) _stage->getChildAt(0)->setVisible(false);
}

bool View::inWar() const {
  static const char* const kBattleViews[] = {"superSportWar", "danTiaoWar",   "war",
                                             "towerWar",      "worldBossWar", "takeBibleWar"};
  for (const char* key : kBattleViews) {
    // The cast yields null for an absent object or one that is not a SubView, and such keys are
    // skipped. A window that exists but is off stage does not count either.
    const auto window = std::dynamic_pointer_cast<SubView>(objectAt(key));
    if (window && window->inStage()) return true;
  }
  return false;
}

}  // namespace core
