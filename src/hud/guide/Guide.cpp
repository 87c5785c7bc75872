/*
 * Drives the parts that both bubble shapes share: the symbol instance, the arrow bitmap, the
 * bobbing and the teardown. The constructor starts a frame listener at once, but bob() does
 * nothing until a subclass stores a direction in m_dir. clear() ends the bubble's life by stopping
 * that listener and dropping the arrow.
 */
#include "hud/guide/Guide.h"

#include "core/mvc/window/View.h"
#include "core/utils/FontUtils.h"
#include "platform/core/Event.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/movie/ClassDefinition.h"
#include "platform/movie/Movie.h"
#include "platform/text/TextField.h"

namespace hud {

Guide::Guide(const std::string& symbol) {
  setSpriteInstance(symbol, ASSET);
  _spriteInstance->setName(NAME);
  m_frames.listen(*_spriteInstance, platform::Event::ENTER_FRAME,
                  [this](platform::Event&) { bob(); });
}

void Guide::configBaseUI() {
  _Info = std::dynamic_pointer_cast<platform::TextField>(getChild("_Info"));
  // Added again, so the text lies above everything else of the symbol.
  if (_Info) _spriteInstance->addChild(_Info);
}

void Guide::placeArrow(const std::string& bitmapClass) {
  const auto definition = core::View::getInstance().getAssetsClass(ASSET, bitmapClass);
  const auto movie = definition ? definition->movie() : nullptr;
  // m_arrow is set even when the movie or the bitmap class is not found, so setDir() still runs,
  // on a bitmap without a picture.
  m_arrow = std::make_shared<platform::Bitmap>(movie ? movie->getBitmapData(bitmapClass) : nullptr);
  _spriteInstance->addChildAt(m_arrow, 0);
}

void Guide::clear() {
  if (_Info) _Info->setText("");
  m_specialObj.reset();
  if (m_arrow) {
    m_arrow->setBitmapData(nullptr);
    if (const auto parent = m_arrow->parent()) parent->removeChild(m_arrow);
    m_arrow.reset();
  }
  m_frames.clear();
  baseClear();
}

// m_offset times sense counts up from 0 to 7, then back to 0: fourteen moves, or 28 frames, for
// one full swing. Since sense flips both the step and the test, the limits are the same for every
// direction.
void Guide::bob() {
  if (m_dir.empty()) return;
  if (m_skip == 1) {
    m_skip = 0;
    return;
  }
  m_skip = 1;
  if (!_spriteInstance->parent()) return;
  // "left" and "top" swing to larger coordinates, the other directions to smaller ones.
  const int sense = (bobsInX() ? m_dir == Left : m_dir == Top) ? 1 : -1;
  const int delta = m_forward ? sense : -sense;
  m_offset += delta;
  if (m_forward && m_offset * sense > 6) {
    m_forward = false;
  } else if (!m_forward && m_offset * sense <= 0) {
    m_forward = true;
  }
  if (bobsInX()) {
    _spriteInstance->setX(_spriteInstance->x() + delta);
  } else {
    _spriteInstance->setY(_spriteInstance->y() + delta);
  }
}

platform::TextFormat Guide::infoFormat() {
  platform::TextFormat format;
  format.font = core::FontUtils::GAME_FONT;
  format.bold = true;
  format.leading = 0;
  format.align = platform::TextFormatAlign::Center;
  return format;
}

}  // namespace hud
