/*
 * Walks the player's marker across the world map and reports the town it reaches. configBaseUI()
 * finds the town layer and the marker and wires the buttons; the owner then places the marker,
 * opens towns and supplies a figure, which starts the frame handler. A tap or a route only sets
 * the target and the moving flag, while frame() does the walking and calls the arrival callback.
 * The frame handler drops itself on arrival, so a further journey needs another
 * updatePlayerPosition().
 */
#include "town/world/World.h"

#include <algorithm>
#include <cmath>

#include "launcher/Config.h"
#include "platform/core/Event.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "scene/IWorldFrame.h"
#include "scene/MapStatic.h"
#include "town/TownType.h"

namespace town {

namespace {

constexpr const char* kFirstTown = "YueHeCun";
constexpr int kShutFrame = 1;
constexpr int kOpenFrame = 2;

bool listed(const std::vector<std::string>& signs, const std::string& sign) {
  return std::find(signs.begin(), signs.end(), sign) != signs.end();
}

// The highlight is optional: a button that is no container, or has no such child, is left as it
// is.
void showShive(const platform::DisplayObjectPtr& button, bool visible) {
  const auto clip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(button);
  if (!clip) return;
  if (const auto shive = clip->getChildByName("_Shive")) shive->setVisible(visible);
}

void showFrame(const platform::DisplayObjectPtr& button, int frame) {
  if (const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(button))
    clip->gotoAndStop(frame);
}

void setClickable(const platform::DisplayObjectPtr& button, bool hand) {
  const auto clip = std::dynamic_pointer_cast<platform::Sprite>(button);
  if (!clip) return;
  clip->setMouseEnabled(true);
  if (hand) clip->setButtonMode(true);
}

}  // namespace

World::World() { setSpriteInstance(ASSET, ASSET); }

World::~World() = default;

void World::configBaseUI() {
  _spriteInstance->setScaleX(launcher::Config::MapScaleX());
  _spriteInstance->setScaleY(launcher::Config::MapScaleY());
  m_towns = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(getChild("_WorldTown"));
  if (m_towns) {
    m_marker = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        m_towns->getChildByName("_PlayerIcon"));
  }
  for (const char* sign : TownType::TOWN_LIST) {
    const auto button = townButton(sign);
    if (!button) continue;
    // Every listed town starts hidden and shut; townOpen() brings back those the player may see.
    button->setVisible(false);
    showFrame(button, kShutFrame);
    m_buttons.listen(*button, platform::MouseEvent::CLICK,
                     [this, sign](platform::Event&) { tapped(sign); });
    m_buttons.listen(*button, platform::MouseEvent::ROLL_OVER,
                     [button](platform::Event&) { showShive(button, true); });
    m_buttons.listen(*button, platform::MouseEvent::ROLL_OUT,
                     [button](platform::Event&) { showShive(button, false); });
  }
  for (const char* name : {"_Close", "_CloseBtn"}) {
    if (const auto button = getChild(name)) {
      m_buttons.listen(*button, platform::MouseEvent::CLICK,
                       [this](platform::Event&) { closePressed(); });
    }
  }
}

// A button is named by an underscore and the town's sign, so "YueHeCun" is the child "_YueHeCun".
// The result is null when the town layer is missing.
platform::DisplayObjectPtr World::townButton(const std::string& sign) const {
  return m_towns ? m_towns->getChildByName("_" + sign) : nullptr;
}

void World::defaultTown(const std::string& sign) {
  const auto button = listed({TownType::TOWN_LIST.begin(), TownType::TOWN_LIST.end()}, sign)
                          ? townButton(sign)
                          : nullptr;
  if (button && m_marker) {
    m_marker->setX(button->x());
    m_marker->setY(button->y());
    // Equal positions make the first travelling frame face right, because frame() compares the
    // marker with m_previous.
    m_previous = {button->x(), button->y()};
  }
  // Stored even when no button was found, since autoTown() compares the start of a route with it.
  m_defaultTown = sign;
}

void World::townOpen(const std::vector<std::string>& signs) {
  if (const auto first = townButton(kFirstTown)) first->setVisible(true);
  for (const std::string& sign : signs) {
    const auto button = townButton(sign);
    if (!button) continue;
    button->setVisible(true);
    setClickable(button, false);
    showShive(button, true);
    showFrame(button, kShutFrame);
  }
}

// Call it after townOpen() for the same signs: it takes the highlight off again and replaces the
// shut frame 1 with the open frame 2. In the reverse order the towns would end up looking shut.
void World::townAllowed(const std::vector<std::string>& signs) {
  for (const std::string& sign : signs) {
    const auto button = townButton(sign);
    if (!button) continue;
    showShive(button, false);
    setClickable(button, true);
    showFrame(button, kOpenFrame);
  }
}

void World::autoTown(const std::vector<std::string>& route) {
  if (route.size() >= 2 && m_defaultTown == route[0]) travelTo(route[1]);
}

void World::tapped(const std::string& sign) {
  const auto button = townButton(sign);
  // The cast drops the fraction, so an offset of 0.9 on both axes still counts as standing on the
  // town, while 1.0 on either starts a journey.
  if (button && m_marker && static_cast<int>(m_marker->x() - button->x()) == 0 &&
      static_cast<int>(m_marker->y() - button->y()) == 0) {
    if (m_onArrived) m_onArrived(sign);
    return;
  }
  travelTo(sign);
}

// The destination becomes m_defaultTown at departure, so currentTown() already names it while the
// marker is on its way. A tap on another town during a journey redirects the marker from where it
// is.
void World::travelTo(const std::string& sign) {
  m_moving = true;
  m_defaultTown = sign;
  m_endTown = sign;
}

void World::updatePlayerPosition(const std::shared_ptr<scene::IWorldFrame>& figure) {
  // A distance left over below ARRIVED_BELOW would count as an arrival on the next frame.
  m_distance.reset();
  figure->updateBodyUrl(scene::MapStatic::STAND);
  figure->setDirection(1);
  const auto content = figure->content();
  content->setScaleX(1);
  content->setScaleY(1);
  if (const auto icon = m_marker ? std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                                       m_marker->getChildByName("_Icon"))
                                 : nullptr) {
    icon->addChild(content);
  }
  m_figures.push_back(figure);
  startFrames();
}

void World::startFrames() {
  // One frame listener at most; a second one would double the marker's speed.
  if (!m_frames.empty()) return;
  m_frames.listen(*_spriteInstance, platform::Event::ENTER_FRAME,
                  [this](platform::Event&) { frame(); });
}

void World::frame() {
  if (!m_figures.empty()) m_figures.front()->pass(FRAME_MS);
  if (m_marker) m_marker->setMouseEnabled(false);
  if (m_moving && m_marker) {
    const auto target = townButton(m_defaultTown);
    // Without a button for the target both offsets are 0, so the distance is 0 and the journey
    // arrives in this same frame.
    const double dx = target ? target->x() - m_marker->x() : 0;
    const double dy = target ? target->y() - m_marker->y() : 0;
    m_distance = std::hypot(dx, dy);
    if (!m_figures.empty()) {
      const auto& figure = m_figures.front();
      figure->updateBodyUrl(scene::MapStatic::RUN);
      // The marker moves only after this comparison, so the direction follows the previous frame's
      // step: on a journey to the left the first frame still faces right and the second turns.
      figure->setDirection(m_marker->x() >= m_previous.x ? 1 : -1);
    }
    m_previous = {m_marker->x(), m_marker->y()};
    // Moves STEP units along the straight line: with offsets (60, 80) the distance is 100 and the
    // marker moves by (3, 4). The test avoids a division by zero, and the minimum keeps the marker
    // from overshooting.
    if (*m_distance > 0) {
      const double step = std::min(STEP, *m_distance);
      m_marker->setX(m_marker->x() + dx / *m_distance * step);
      m_marker->setY(m_marker->y() + dy / *m_distance * step);
    }
  }
  // The distance was measured before this frame's step. A journey of 102 units reads 102, 97 and
  // so on down to 27 in its sixteenth frame, and arrives there with 22 units left.
  if (m_distance && *m_distance < ARRIVED_BELOW) {
    m_frames.clear();
    m_distance.reset();
    if (!m_figures.empty()) m_figures.front()->updateBodyUrl(scene::MapStatic::STAND);
    // The moving flag must fall before the callback, because the receiver closes the map from
    // inside it and close() returns early while the flag is set.
    clear();
    if (m_onArrived) m_onArrived(m_endTown);
  }
}

void World::closePressed() {
  if (!m_moving && m_onClose) m_onClose();
}

void World::close() {
  if (m_moving) return;
  if (!m_figures.empty()) {
    const auto content = m_figures.front()->content();
    // The figure belongs to the owner as well, so it is taken out of this marker and can be placed
    // in the next layout.
    if (const auto parent = content->parent()) parent->removeChild(content);
  }
  m_figures.clear();
  m_buttons.clear();
  m_frames.clear();
}

}  // namespace town
