// The HUD's item-gain effects: the gain text over the middle of the stage and the icon's
// flight into the bag button.
#include "core/Structure.h"
#include "core/utils/FilterUtils.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/core/Event.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "scene/MapStatic.h"

namespace hud {

namespace {

// The text enters from this far below at alpha 0, stays, then rises as far while fading.
constexpr double kRise = 150;
constexpr double kStepMs = 500;

}  // namespace

struct ToolbarView::ItemTip {
  platform::TextFieldPtr field;
  platform::TweenPtr motion;
  platform::ListenerScope listeners;
};

void ToolbarView::playItemTip(const std::string& html) {
  if (_structure == nullptr) return;
  auto field = std::make_shared<platform::TextField>();
  field->setAutoSize(platform::TextFieldAutoSize::Left);
  field->setMouseEnabled(false);
  field->setHtmlText(html);
  field->setFilters({core::FilterUtils::itemTipFilter()});
  field->setX((scene::MapStatic::stageW() - static_cast<int>(field->textWidth()) - 4) >> 1);
  const double y = (scene::MapStatic::stageH() - static_cast<int>(field->textHeight()) - 200) >> 1;
  _structure->tipLayer()->addChild(field);

  // One even motion over the three steps: in, pause, out.
  auto tip = std::make_shared<ItemTip>();
  tip->field = field;
  platform::TextField* shown = field.get();
  tip->motion = std::make_shared<platform::Tween>(
      loop(),
      [shown, y](double ms) {
        if (ms < kStepMs) {
          shown->setY(y + kRise * (1 - ms / kStepMs));
          shown->setAlpha(ms / kStepMs);
        } else if (ms < 2 * kStepMs) {
          shown->setY(y);
          shown->setAlpha(1);
        } else {
          const double out = (ms - 2 * kStepMs) / kStepMs;
          shown->setY(y - kRise * out);
          shown->setAlpha(1 - out);
        }
      },
      platform::easing::none, 0, 3 * kStepMs, 3 * kStepMs, platform::Tween::Unit::Milliseconds);
  ItemTip* finished = tip.get();
  tip->listeners.listen(
      *tip->motion, platform::Tween::MOTION_FINISH, [this, finished](platform::Event&) {
        if (const auto parent = finished->field->parent()) parent->removeChild(finished->field);
        std::erase_if(m_itemTips, [finished](const auto& held) { return held.get() == finished; });
      });
  m_itemTips.push_back(std::move(tip));
}

void ToolbarView::playItemGetEffect(const std::string&, std::function<void()> doNext) {
  m_itemEffects.delay(loop(), std::move(doNext), 0);
}

}  // namespace hud
