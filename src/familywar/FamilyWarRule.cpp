/*
 * Builds the rules panel from a symbol in the betting window's asset and, on close, detaches it
 * from its parent after the base handler has run.
 */
#include "familywar/FamilyWarRule.h"

#include "familywar/FamilyWarBetting.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"

namespace familywar {

FamilyWarRule::FamilyWarRule() { setSpriteInstance("FamilyWarRule", FamilyWarBetting::ASSET); }

FamilyWarRule::~FamilyWarRule() { baseClear(); }

void FamilyWarRule::onCloseHandler(platform::Event& event) {
  TitleWindow::onCloseHandler(event);
  // The parent is read only now and may be null, in which case nothing is left to detach.
  if (const auto parent = Instance()->parent()) parent->removeChild(Instance());
}

}  // namespace familywar
