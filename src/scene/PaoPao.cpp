/*
 * Shows a text or a ready display object in the bubble and fades it out by the client clock. say()
 * fills and places the bubble, sets the time at which fading starts and ties onFrame() to the
 * frame event; onFrame() then lowers the alpha until the bubble leaves its parent. say() does not
 * add the bubble to a parent, so the caller does that.
 */
#include "scene/PaoPao.h"

#include <algorithm>

#include "launcher/NativeOperator.h"
#include "platform/core/Event.h"
#include "platform/core/Loop.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace scene {

PaoPao::PaoPao() { setSpriteInstance("MCPaoPao", "Map"); }

PaoPao::~PaoPao() = default;

void PaoPao::say(const Message& message, int ms) {
  const auto field = std::dynamic_pointer_cast<platform::TextField>(getChild("TFMsg"));
  const auto back = getChild("MCBack");
  if (field) field->setText("");
  double backHeight = 0;
  if (const auto* text = std::get_if<std::string>(&message)) {
    if (field) {
      field->setWidth(150);
      field->setHeight(100);
      field->setHtmlText(*text);
      // Shrinks the field to its text: a text 40 high gives a field of 45 and a background of 89.
      field->setHeight(field->textHeight() + 5);
      backHeight = field->height() + 44;
    }
  } else if (const auto& object = std::get<platform::DisplayObjectPtr>(message)) {
    _spriteInstance->addChild(object);
    backHeight = object->height() + 44;
  }
  if (back) back->setHeight(std::max<double>(backHeight, MIN_BACK));
  // Comes after the background is stretched, since the height read here depends on it; the taller
  // the bubble, the higher it starts.
  _spriteInstance->setY(5 - _spriteInstance->height());
  _spriteInstance->setAlpha(1);
  _spriteInstance->setVisible(true);
  time = launcher::NativeOperator::loop().getTimer() + ms;
  // Ends the listening of an earlier say(), so a repeated call starts its wait afresh.
  m_fade.clear();
  if (bAutoFade) {
    m_fade.listen(*_spriteInstance, platform::Event::ENTER_FRAME,
                  [this](platform::Event&) { onFrame(); });
  }
}

void PaoPao::onFrame() {
  if (!_spriteInstance->stage()) {
    m_fade.clear();
    return;
  }
  const std::int64_t now = launcher::NativeOperator::loop().getTimer();
  if (now <= time) return;
  // 500 ms past `time` the alpha is 0.5; the bubble goes shortly after 800 ms.
  const double alpha = 1 - double(now - time) * 0.001;
  _spriteInstance->setAlpha(alpha);
  if (alpha < 0.2) {
    m_fade.clear();
    _spriteInstance->setVisible(false);
    if (const auto parent = _spriteInstance->parent()) parent->removeChild(_spriteInstance);
  }
}

void PaoPao::clear() {
  m_fade.clear();
  baseClear();
}

}  // namespace scene
