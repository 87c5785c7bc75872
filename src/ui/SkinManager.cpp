/*
 * Keeps the global skin and a weak list of controls in state taken from the current run context.
 * Setting a skin swaps it in first and notifies afterwards, so handlers already get the new one
 * from getSkin.
 */
#include "ui/SkinManager.h"

#include <vector>

#include "core/RunContext.h"
#include "ui/DEWEvent.h"
#include "ui/Skin.h"
#include "ui/SkinAble.h"

namespace ui {

namespace {

struct State {
  SkinPtr defaultSkin;
  std::vector<std::weak_ptr<SkinAble>> components;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

SkinPtr SkinManager::getSkin() { return state().defaultSkin; }

void SkinManager::setSkin(const SkinClass& skinClass) {
  State& s = state();
  // Replacing a skin with one of the same class drops the old one instead of chaining it, so
  // repeating a class doesn't lengthen the chain.
  if (s.defaultSkin && !s.defaultSkin->isInstanceOf(skinClass)) {
    s.defaultSkin = skinClass.create(s.defaultSkin);
  } else {
    s.defaultSkin = skinClass.create();
  }
  // Registrations made during the broadcast are told from the next change on.
  const auto components = s.components;
  std::erase_if(s.components, [](const auto& weak) { return weak.expired(); });
  for (const auto& weak : components) {
    if (auto control = weak.lock()) {
      DEWEvent event(DEWEvent::SKIN_CHANGE);
      control->onChangeSkin(event);
    }
  }
}

void SkinManager::addComponent(const std::shared_ptr<SkinAble>& control) {
  if (control) state().components.push_back(control);
}

}  // namespace ui
