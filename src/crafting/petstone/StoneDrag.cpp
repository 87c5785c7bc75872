/*
 * Carries a picture of a display object along with the pointer and reports where it was let go.
 * start draws the source and listens on the stage, so moves and the release count outside the
 * layer too; follow runs on each move, and release ends the drag and hands over the point. The
 * layer is held weakly, and its presence marks a drag as running.
 */
#include "crafting/petstone/StoneDrag.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/DrawToBitmap.h"

namespace crafting {

StoneDrag::StoneDrag() = default;
StoneDrag::~StoneDrag() { m_listeners.clear(); }

bool StoneDrag::start(const platform::DisplayObjectContainerPtr& layer,
                      const platform::DisplayObject& source, Drop onDrop) {
  platform::Stage* stage = layer ? layer->stage() : nullptr;
  if (active() || stage == nullptr) return false;
  if (!m_pixels) {
    m_pixels = std::make_shared<platform::BitmapData>(SIZE, SIZE, true, 0);
    m_picture = std::make_shared<platform::Bitmap>(m_pixels);
    m_holder = std::make_shared<platform::Sprite>();
    m_holder->setMouseEnabled(false);
    m_holder->setMouseChildren(false);
    m_holder->addChild(m_picture);
  }
  // The bitmap is reused, so the last stone's pixels have to go before the next is drawn.
  m_pixels->fillRect(m_pixels->rect(), 0);
  platform::drawToBitmap(*m_pixels, source);
  m_layer = layer;
  m_onDrop = std::move(onDrop);
  layer->addChild(m_holder);
  follow();
  m_listeners.listen(*stage, platform::MouseEvent::MOUSE_MOVE,
                     [this](platform::Event&) { follow(); });
  m_listeners.listen(*stage, platform::MouseEvent::MOUSE_UP,
                     [this](platform::Event&) { release(); });
  return true;
}

void StoneDrag::follow() {
  const auto layer = m_layer.lock();
  if (!layer || layer->stage() == nullptr) return;
  const auto at = layer->globalToLocal(layer->stage()->pointer());
  // Half of SIZE centres it: a pointer at x 120 puts the holder at 95.
  m_holder->setX(at.x - SIZE / 2.0);
  m_holder->setY(at.y - SIZE / 2.0);
}

void StoneDrag::release() {
  const auto layer = m_layer.lock();
  platform::Point at;
  if (layer && layer->stage() != nullptr) at = layer->globalToLocal(layer->stage()->pointer());
  // Taken out before stop, which empties m_onDrop; with the drag already over, the handler can
  // start another one.
  const Drop drop = std::move(m_onDrop);
  stop();
  if (drop) drop(at);
}

void StoneDrag::stop() {
  m_listeners.clear();
  if (m_holder && m_holder->parent()) m_holder->parent()->removeChild(m_holder);
  m_layer.reset();
  m_onDrop = nullptr;
}

}  // namespace crafting
