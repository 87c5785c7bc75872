/*
 * Builds a number from a library clip and fills its holder with glyph clips. The constructor finds
 * the clip and holder, show() splits the value into digits, and renderHp() adds one glyph at a
 * time, which place() positions. Without a holder, renderHp() adds nothing.
 */
#include "battle/HPNumber.h"

#include <cmath>

#include "battle/WarResources.h"
#include "launcher/File.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

namespace battle {

HPNumber::HPNumber(const Look& look) : m_glyph(look.glyph) {
  const launcher::FilePtr& lib = WarResources::Lib();
  if (!lib || !lib->hasDefinition(look.clip)) return;
  auto clip = std::dynamic_pointer_cast<platform::MovieClip>(lib->getClassObject(look.clip));
  if (!clip) return;
  clip->addFrameScript(look.finishFrame, [weak = std::weak_ptr(clip)] {
    if (const auto self = weak.lock()) {
      platform::Event finish(FINISH);
      self->dispatchEvent(finish);
    }
  });
  m_holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      clip->getChildByName(look.holder));
  _spriteInstance = std::move(clip);
}

void HPNumber::show(std::int64_t value) {
  // Negated as unsigned, since the lowest 64-bit value has no positive counterpart.
  const std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  const int count = static_cast<int>(digits.size()) + 1;
  const double centre = (count - 1) / 2.0;
  for (int i = 0; i < count; ++i) renderHp(i, digits, centre);
}

void HPNumber::renderHp(int index, const std::string& digits, double centre) {
  if (!m_holder) return;
  const auto glyph =
      std::dynamic_pointer_cast<platform::MovieClip>(WarResources::instance(m_glyph()));
  if (!glyph) return;
  // place() reads the width, so glyphs are measured on frame 1 before their digit is chosen.
  glyph->gotoAndStop(1);
  m_holder->addChild(glyph);
  place(*glyph, index, centre);
  if (index == 0) {
    glyph->gotoAndStop(SIGN_FRAME);
    return;
  }
  const int digit = digits.at(static_cast<std::size_t>(index - 1)) - '0';
  glyph->gotoAndStop(digit == 0 ? ZERO_FRAME : digit);
}

void HPNumber::place(platform::DisplayObject& glyph, int index, double centre) const {
  // Three digits and the sign have centre 1.5 and slots -1.5 to 1.5; four digits have centre 2 and
  // slots -1.5 to 2.5.
  const double slot = std::fmod(centre, 2) == 0 ? index - (centre - 0.5) : index - centre;
  glyph.setX(slot * (glyph.width() / 2 + 5) - 5);
}

}  // namespace battle
