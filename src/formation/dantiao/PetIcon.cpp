/*
 * Moves the base's picture holder down among the symbol's children and resizes each picture when
 * its load completes, not when it is added.
 */
#include "formation/dantiao/PetIcon.h"

#include "platform/display/Sprite.h"
#include "ui/Image.h"

namespace formation::dantiao {

PetIcon::PetIcon() : IconBase("PetIcon") { build(); }

void PetIcon::configBaseUI() {
  IconBase::configBaseUI();
  _spriteInstance->setChildIndex(_Icon, 1);
}

void PetIcon::pictureAdded(ui::Image& picture) {
  picture.onComplete = [](ui::Image& loaded) {
    loaded.setWidth(SIZE);
    loaded.setHeight(SIZE);
  };
}

}  // namespace formation::dantiao
