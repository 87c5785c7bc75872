/*
 * Makes TAVOSkin's class object the default skin class during init().
 */
#include "ui/BaseComponent.h"

#include "ui/TAVOSkin.h"

namespace ui {

void BaseComponent::init() { _defaultSkinClass = &TAVOSkin::skinClass(); }

}  // namespace ui
