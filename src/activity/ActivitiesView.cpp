#include "activity/ActivitiesView.h"

#include <algorithm>

#include "challenge/arena/SuperSportView.h"
#include "challenge/tower/TowerExtView.h"
#include "core/Structure.h"
#include "core/mvc/window/View.h"
#include "formation/dantiao/DanTiaoView.h"
#include "hud/FunctionType.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace activity {

namespace {

constexpr int kNormalFrame = 1;
constexpr int kOverFrame = 2;
// The stage widths between which the strip follows the stage's right edge, the strip's
// distance from that edge and its leftmost place on the design stage.
constexpr double kMinWidth = 800;
constexpr double kMaxWidth = 1280;
constexpr double kRightGap = 217;
constexpr double kLeftmost = 583;
constexpr int kMinPerRow = 2;
constexpr int kMaxPerRow = 8;

// The windows the strip's buttons open and close, by key.
using Toggle = void (*)(core::View&);
const std::map<std::string, Toggle, std::less<>>& toggles() {
  static const std::map<std::string, Toggle, std::less<>> table{
      {hud::FunctionType::DanTiao, [](core::View& view) { view.dantiao()->switchSelf(); }},
      {hud::FunctionType::Tower, [](core::View& view) { view.towerExt()->switchSelf(); }},
      {hud::FunctionType::PK, [](core::View& view) { view.superSport()->switchSelf(); }},
  };
  return table;
}

bool onStrip(const std::string& type) {
  return std::find(ActivitiesView::SHOW_LIST.begin(), ActivitiesView::SHOW_LIST.end(), type) !=
         ActivitiesView::SHOW_LIST.end();
}

}  // namespace

ActivitiesView::ActivitiesView() = default;

ActivitiesView::~ActivitiesView() { m_listeners.clear(); }

void ActivitiesView::show() {
  if (inStage()) return;
  if (m_strip) {
    build();
    return;
  }
  loadAssets(ASSET, [this] { build(); }, "", true, true);
}

void ActivitiesView::build() {
  if (!m_strip) {
    m_strip = std::make_shared<platform::Sprite>();
    m_strip->setName("Activities");
    _ui = platform::DisplayObjectPtr(m_strip);
    for (const std::string& type : m_opened) addButton(type);
  }
  m_strip->setX(0);
  m_strip->setY(STRIP_Y);
  _view->toolbar()->content()->addChild(m_strip);
  reposition();
}

void ActivitiesView::close() {
  if (m_strip && m_strip->parent()) m_strip->parent()->removeChild(m_strip);
}

bool ActivitiesView::inStage() const { return m_strip && m_strip->parent(); }

void ActivitiesView::openActivity(const std::string& type, bool) {
  if (!hasActivity(type)) m_opened.push_back(type);
  if (m_strip) addButton(type);
}

void ActivitiesView::removeActivity(const std::string& type) {
  std::erase(m_opened, type);
  m_lit.erase(type);
  const auto at = std::find_if(m_clips.begin(), m_clips.end(),
                               [&type](const auto& entry) { return entry.first == type; });
  if (at == m_clips.end()) return;
  m_strip->removeChild(at->second);
  for (const platform::ListenerId id : m_clipListeners[type]) m_listeners.remove(id);
  m_clipListeners.erase(type);
  m_clips.erase(at);
  placeButtons();
}

void ActivitiesView::visibleBtnEffect(const std::string& type, const std::string&, bool on) {
  if (on) {
    m_lit.insert(type);
  } else {
    m_lit.erase(type);
  }
}

void ActivitiesView::onStartActivity(const std::string& type) {
  visibleBtnEffect(type, "", false);
  if (const auto toggle = toggles().find(type); toggle != toggles().end()) toggle->second(*_view);
}

platform::DisplayObjectPtr ActivitiesView::button(const std::string& type) const {
  for (const auto& [key, clip] : m_clips) {
    if (key == type) return clip;
  }
  return nullptr;
}

void ActivitiesView::addButton(const std::string& type) {
  if (!onStrip(type) || button(type)) return;
  const auto clip =
      std::dynamic_pointer_cast<platform::MovieClip>(_view->getAssetsObject(ASSET, type));
  if (!clip) return;
  clip->setName(type);
  clip->gotoAndStop(kNormalFrame);
  clip->setButtonMode(true);
  // The frames swap their children on hover: the clip itself takes the pointer, so a press
  // never lands on a child that the hover has just replaced.
  clip->setMouseChildren(false);
  auto& ids = m_clipListeners[type];
  ids.push_back(m_listeners.listen(*clip, platform::MouseEvent::CLICK,
                                   [this, type](platform::Event&) { onStartActivity(type); }));
  ids.push_back(m_listeners.listen(*clip, platform::MouseEvent::ROLL_OVER,
                                   [clip = clip.get()](platform::Event&) {
                                     clip->gotoAndStop(kOverFrame);
                                   }));
  ids.push_back(m_listeners.listen(*clip, platform::MouseEvent::ROLL_OUT,
                                   [clip = clip.get()](platform::Event&) {
                                     clip->gotoAndStop(kNormalFrame);
                                   }));
  m_strip->addChild(clip);
  m_clips.emplace_back(type, clip);
  placeButtons();
}

void ActivitiesView::reposition() {
  if (!m_strip) return;
  const double width = core::Structure::stageWidth();
  const double clipX = core::Structure::stageClip().x;
  m_strip->setX(std::max(kLeftmost - clipX, std::min(kMaxWidth, width) - kRightGap));
  placeButtons();
}

void ActivitiesView::placeButtons() {
  const double usable =
      std::max(kMinWidth, std::min(kMaxWidth, core::Structure::stageWidth())) -
      core::Structure::stageClip().x;
  const int perRow =
      std::clamp(static_cast<int>(usable / 100) - 3, kMinPerRow, kMaxPerRow);
  for (std::size_t i = 0; i < m_clips.size(); ++i) {
    const int slot = static_cast<int>(i);
    m_clips[i].second->setX(SLOT_WIDTH * (slot % perRow));
    m_clips[i].second->setY(SLOT_HEIGHT * (slot / perRow));
  }
}

}  // namespace activity

namespace core {

std::shared_ptr<activity::ActivitiesView> View::activities() {
  return createObject<activity::ActivitiesView>();
}

}  // namespace core
