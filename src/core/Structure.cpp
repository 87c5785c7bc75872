/*
 * Builds the six stacked layers of the stage and works out the usable stage area from the pixel
 * size. One object is kept per run context: getInstance makes it, and the static getters without
 * arguments go through instance(), so they throw until it exists. The functions ending in For hold
 * the size rules as plain integer arithmetic, which the stage-reading getters and reposition
 * share. reposition moves the layers first and lets the window layer lay itself out a little
 * later.
 */
#include "core/Structure.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/RunContext.h"
#include "core/Shortcut.h"
#include "core/structure/PopUp.h"
#include "platform/core/Loop.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"

namespace core {

namespace {

struct Slot {
  std::unique_ptr<Structure> structure;
};

// The owner sits in the current RunContext, not in a static, so the static functions here answer
// for whichever context is current.
std::unique_ptr<Structure>& single() { return RunContext::current().get<Slot>().structure; }

struct Margin {
  double x, y, width, height;
};

// Four black rectangles framing the 1280×720 area in the tip layer's coordinates.
constexpr Margin kMargins[] = {
    {-600, -200, 2500, 200},
    {1280, 0, 1000, 1000},
    {-600, 720, 2500, 1000},
    {-1000, 0, 1000, 1000},
};

}  // namespace

Structure& Structure::getInstance(platform::Stage* stage, View* view) {
  if (!single()) single() = std::make_unique<Structure>(stage, view);
  return *single();
}

bool Structure::hasInstance() { return single() != nullptr; }

Structure& Structure::instance() {
  if (!single()) throw std::logic_error("Structure is not created yet");
  return *single();
}

void Structure::destroyInstance() { single().reset(); }

Structure::Structure(platform::Stage* stage, View* view) : m_stage(stage), m_view(view) {
  m_mouse = std::make_shared<platform::Sprite>();
  m_tipLayer = std::make_shared<platform::Sprite>();
  m_alertLayer = std::make_shared<platform::Sprite>();
  m_popupLayer = std::make_shared<PopUp>(view);
  m_content = std::make_shared<platform::Sprite>();
  m_bgLayer = std::make_shared<platform::Sprite>();

  // The order of this list is the stacking order: a later child is drawn over the earlier ones, so
  // m_mouse ends on top.
  for (const auto& layer :
       {m_bgLayer, m_content, std::static_pointer_cast<platform::Sprite>(m_popupLayer),
        m_alertLayer, m_tipLayer, m_mouse}) {
    m_stage->addChild(layer);
  }
  m_popupLayer->structure = this;

  // The top layer covers the others; with mouse input left on, whatever it carries would catch
  // clicks meant for the layers below.
  m_mouse->setMouseEnabled(false);
  m_mouse->setMouseChildren(false);
  m_tipLayer->setMouseEnabled(false);
  m_popupLayer->setMouseEnabled(false);
  m_content->setTabEnabled(false);
  m_content->setTabChildren(false);
  m_popupLayer->setTabEnabled(false);
  m_popupLayer->setTabChildren(false);

  // The hook is reached through a static function and can outlive this object, so it holds the
  // window layer weakly and answers nullptr once the layer is gone.
  Shortcut::getRelatedView() = [popup = std::weak_ptr<PopUp>(m_popupLayer)](
                                   const platform::DisplayObjectPtr& object) -> IView* {
    const auto layer = popup.lock();
    return layer ? layer->getRelatedView(object) : nullptr;
  };
}

Structure::~Structure() {
  for (const auto& layer :
       {m_bgLayer, m_content, std::static_pointer_cast<platform::Sprite>(m_popupLayer),
        m_alertLayer, m_tipLayer, m_mouse}) {
    if (layer->parent()) m_stage->removeChild(layer);
  }
}

double Structure::stageWidthFor(int width) {
  // Subtracting the clip undoes the lower clamp down to the floor: 700 gives 800 - 100 = 700, 400
  // gives 800 - 300 = 500, and 1500 gives 1280. The result stays within 500 to 1280.
  return std::min(maxStageWidth, std::max(minStageWidth, width)) - stageClipFor(width, 0).x;
}

double Structure::stageHeightFor(int height) {
  // Same rule with the height limits: 450 gives 480 - 30 = 450 and 300 gives 480 - 80 = 400.
  return std::min(maxStageHeight, std::max(minStageHeight, height)) - stageClipFor(0, height).y;
}

platform::Point Structure::stageClipFor(int width, int height) {
  // The part of the minimum size that does not fit, zero from the minimum up. Width 700 clips 100;
  // at 500 or less the clip stops at 300.
  const int x = width < minStageWidth ? minStageWidth - std::max(floorStageWidth, width) : 0;
  const int y = height < minStageHeight ? minStageHeight - std::max(floorStageHeight, height) : 0;
  return {static_cast<double>(x), static_cast<double>(y)};
}

platform::Point Structure::stageOffsetFor(int width, int height) {
  // Half of what exceeds the maximum, which centres the area: width 1500 gives 110. Odd excess
  // rounds down, so 1501 also gives 110.
  const int x = width > maxStageWidth ? (width - maxStageWidth) / 2 : 0;
  const int y = height > maxStageHeight ? (height - maxStageHeight) / 2 : 0;
  return {static_cast<double>(x), static_cast<double>(y)};
}

double Structure::stageWidth() { return stageWidthFor(instance().m_stage->stageWidth()); }

double Structure::stageHeight() { return stageHeightFor(instance().m_stage->stageHeight()); }

platform::Point Structure::stageOffset() {
  const auto* stage = instance().m_stage;
  return stageOffsetFor(stage->stageWidth(), stage->stageHeight());
}

platform::Point Structure::stageClip() {
  const auto* stage = instance().m_stage;
  return stageClipFor(stage->stageWidth(), stage->stageHeight());
}

void Structure::drawMark() {
  auto& graphics = m_tipLayer->graphics();
  for (const auto& margin : kMargins) {
    graphics.beginFill(0x000000, 1);
    graphics.drawRect(margin.x, margin.y, margin.width, margin.height);
    graphics.endFill();
  }
}

void Structure::reposition() {
  const platform::Point offset = stageOffsetFor(m_stage->stageWidth(), m_stage->stageHeight());
  for (const auto& layer :
       {m_bgLayer, m_content, std::static_pointer_cast<platform::Sprite>(m_popupLayer),
        m_alertLayer, m_tipLayer, m_mouse}) {
    layer->setX(offset.x);
    layer->setY(offset.y);
  }
  // The lambda captures this, so the pending call is tied to m_timeouts, a member of the same
  // object.
  m_timeouts.delay(
      m_stage->loop(), [this] { m_popupLayer->reposition(); }, POPUP_REPOSITION_DELAY_MS);
}

}  // namespace core
