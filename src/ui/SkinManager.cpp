#include "ui/SkinManager.h"

#include "ui/DEWEvent.h"
#include "ui/Skin.h"
#include "ui/SkinAble.h"

namespace ui {

void SkinManager::setSkin(const SkinClass& skinClass) {
  if (s_defaultSkin && !s_defaultSkin->isInstanceOf(skinClass)) {
    s_defaultSkin = skinClass.create(s_defaultSkin);
  } else {
    s_defaultSkin = skinClass.create();
  }
  // Registrations made during the broadcast are told from the next change on.
  const auto components = s_components;
  std::erase_if(s_components, [](const auto& weak) { return weak.expired(); });
  for (const auto& weak : components) {
    if (auto control = weak.lock()) {
      DEWEvent event(DEWEvent::SKIN_CHANGE);
      control->onChangeSkin(event);
    }
  }
}

void SkinManager::addComponent(const std::shared_ptr<SkinAble>& control) {
  if (control) s_components.push_back(control);
}

void SkinManager::reset() {
  s_defaultSkin.reset();
  s_components.clear();
}

}  // namespace ui
