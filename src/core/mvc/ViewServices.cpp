/*
 * Gives the UI its shared services. Loading screens and tips forward to optional hooks in
 * m_services, and a hook that is not set turns the call into a no-op. The spending and VIP checks
 * ask such hooks too, and show a tip when a known check refuses. The rest works on the stage
 * itself: hiding its first child, looking for an open battle window and placing the info text
 * under the game area.
 */
#include <cmath>

#include "core/OperatorTipLang.h"
#include "core/Structure.h"
#include "core/mvc/SubView.h"
#include "core/mvc/View.h"
#include "core/mvc/ViewLang.h"
#include "core/utils/FontUtils.h"
#include "core/utils/HtmlFormat.h"
#include "launcher/URI.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

namespace core {

namespace {

// Cost kinds the spending checks understand.
constexpr int GIFT_PACK_OTHER_GIFT_MONEY = 0;
constexpr int GIFT_PACK_OTHER_GIFT_GOLD = 1;
constexpr int GIFT_PACK_OTHER_GIFT_TU_LING_ZHU = 8;

constexpr std::int64_t kTipSize = 14;
constexpr std::uint32_t kTipColor = 0x00AEEF;
constexpr std::uint32_t kInfoColor = 0x999999;
constexpr double kInfoSize = 13;
constexpr double kInfoGap = 10;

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

// Only the text gets the tip size and colour; the content and the type reach the hook unchanged.
void View::showTip(const std::string& text, const std::string& content, int type) {
  if (m_services.showTip) {
    m_services.showTip(HtmlFormat::format(text, kTipSize, kTipColor, true), content, type);
  }
}

void View::hideTip() {
  if (m_services.hideTip) m_services.hideTip();
}

// Without the hook a default PlayerAmounts stands in, so the spending checks still have something
// to compare.
View::PlayerAmounts View::amounts() const {
  return m_services.playerAmounts ? m_services.playerAmounts() : PlayerAmounts{};
}

// An amount equal to the cost passes: with 100 money a cost of 100 returns true, while 101 shows
// the tip and returns false.
bool View::coinEnough(std::int64_t cost) {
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

// A kind other than 0, 1 and 8 is refused without a tip, so a new kind needs its own case here.
bool View::checkCostEnough(std::int64_t cost, int kind) {
  switch (kind) {
    case GIFT_PACK_OTHER_GIFT_MONEY:
      return coinEnough(cost);
    case GIFT_PACK_OTHER_GIFT_GOLD:
      return ingotEnough(cost);
    case GIFT_PACK_OTHER_GIFT_TU_LING_ZHU:
      return tlzEnough(cost);
    default:
      return false;
  }
}

// A missing hook counts as enabled; the tip shows only when the hook itself answers no.
bool View::vipEnabled() {
  if (!m_services.vipLevelEnabled || m_services.vipLevelEnabled()) return true;
  showTip(ViewLang::VipEnabled());
  return false;
}

void View::hideLoadingText() {
  if (_stage->numChildren() > 0) _stage->getChildAt(0)->setVisible(false);
}

bool View::inWar() const {
  static const char* const kBattleViews[] = {"superSportWar", "danTiaoWar",   "war",
                                             "towerWar",      "worldBossWar", "takeBibleWar"};
  for (const char* key : kBattleViews) {
    // The cast gives null for an object that is not a SubView as well as for a null one, and both
    // are passed over.
    const auto window = std::dynamic_pointer_cast<SubView>(objectAt(key));
    if (window && window->inStage()) return true;
  }
  return false;
}

// The text field is built on the first call only; later calls just move it, so this can run again
// whenever the layout changes.
void View::reposition() {
  if (!_info) {
    _info = std::make_shared<platform::TextField>();
    _stage->addChild(_info);
    _info->setTextColor(kInfoColor);
    _info->setSelectable(false);
    _info->setMultiline(true);
    _info->setAutoSize(platform::TextFieldAutoSize::Left);
    _info->setHtmlText(launcher::URI::parameter("publish"));
    platform::TextFormat format;
    format.font = FontUtils::GAME_FONT;
    format.size = kInfoSize;
    format.align = platform::TextFormatAlign::Center;
    _info->setTextFormat(format);
    _info->addEventListener(platform::TextEvent::LINK, [this](platform::Event& event) {
      const auto* link = dynamic_cast<platform::TextEvent*>(&event);
      if (link != nullptr && link->text == "Favorite") addToFavorite();
    });
  }
  // The cast drops the fraction to keep the text on whole coordinates: a stage 1000 wide and a
  // text 301 wide give 349.
  _info->setX(static_cast<int>((_stage->stageWidth() - _info->width()) / 2));
  _info->setY(static_cast<int>(Structure::stageOffset().y + Structure::stageHeight() + kInfoGap));
}

}  // namespace core
