// The HUD's item-gain effects: the gain text over the middle of the stage and the icon's
// flight into the bag button.
#include <utility>
#include <vector>

#include "core/Structure.h"
#include "core/mvc/window/View.h"
#include "core/utils/FilterUtils.h"
#include "hud/FunctionType.h"
#include "hud/toolbar/IToolbar.h"
#include "hud/toolbar/QuestGoods.h"
#include "hud/toolbar/ToolbarView.h"
#include "launcher/File.h"
#include "launcher/URI.h"
#include "platform/core/Event.h"
#include "platform/core/WhileAlive.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "scene/MapStatic.h"

namespace hud {

namespace {

// The text enters from this far below at alpha 0, stays, then rises as far while fading.
constexpr double kRise = 150;
constexpr double kStepMs = 500;
// The icon flight's movie, kept under this resource name once loaded.
constexpr const char* kItemEffect = "ItemEffect";
constexpr const char* kItemEffectMovie = "quest_goods";
// The flight's origin stands this far left of and above the bag button's point.
constexpr platform::Point kFlightOffset{67, 147};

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

void ToolbarView::playItemGetEffect(const std::string& icon, std::function<void()> doNext) {
  const bool withMovie = !_view->hasResource(kItemEffect);
  std::vector<std::string> paths{icon};
  if (withMovie) {
    paths.push_back(launcher::URI::addonsUrl() + kItemEffectMovie + launcher::URI::MOVIE_SUFFIX);
  }
  // The gain queue goes on once the flight is over, or at once when it cannot fly.
  auto next = std::make_shared<std::function<void()>>(std::move(doNext));
  const auto goOn = [next] {
    if (const auto run = std::exchange(*next, nullptr)) run();
  };
  launcher::File::loadList(
      paths,
      platform::whileAlive(
          this,
          [withMovie, goOn](ToolbarView& self, const std::vector<launcher::FilePtr>& files) {
            if (withMovie && files.size() > 1) self._view->addResource(kItemEffect, files[1]);
            if (!self.flyIcon(files.empty() ? nullptr : files.front()->bitmap(), goOn)) goOn();
          }),
      {}, {}, [goOn](int) { goOn(); });
}

bool ToolbarView::flyIcon(const platform::BitmapDataPtr& icon,
                          const std::function<void()>& doNext) {
  const auto file = _view->getResourceFile(kItemEffect);
  // A flight that could never leave the stage would hold the gain queue up for good.
  if (!icon || !file || !file->hasDefinition(QuestGoods::CLASS_NAME) || !m_layout ||
      content()->stage() == nullptr) {
    return false;
  }
  const auto clip =
      std::dynamic_pointer_cast<platform::MovieClip>(file->getClassObject(QuestGoods::CLASS_NAME));
  if (!clip) return false;
  const auto goods = QuestGoods::create(clip, icon);
  goods->setMouseEnabled(false);
  goods->setMouseChildren(false);
  goods->onEnterFrame = [layout = std::weak_ptr(m_layout), shown = goods.get()] {
    const auto toolbar = layout.lock();
    if (!toolbar) return;
    const platform::Point pack = toolbar->getFunctionPoint(FunctionType::Pack);
    const platform::Point offset = core::Structure::stageOffset();
    shown->setX(pack.x - kFlightOffset.x - offset.x);
    shown->setY(pack.y - kFlightOffset.y - offset.y);
  };
  auto left = std::make_shared<platform::ListenerId>();
  *left = m_itemEffects.listen(*goods, platform::Event::REMOVED_FROM_STAGE,
                               [this, left, doNext](platform::Event&) {
                                 m_itemEffects.remove(*left);
                                 doNext();
                               });
  content()->addChild(goods);
  return true;
}

}  // namespace hud
