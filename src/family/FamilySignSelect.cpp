/*
 * Builds a grid of tappable logo pictures with one highlight above them and reports a tap by the
 * logo's id. The pictures are borrowed from a shared icon cache, so setSigns and clear both hand
 * the old ones back through releaseSigns. Taps on the logos have a listener scope of their own, so
 * rebuilding the grid leaves the frame's close listener in place.
 */
#include "family/FamilySignSelect.h"

#include <string>

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/mvc/window/View.h"
#include "family/Family.h"
#include "items/BoxIconCache.h"
#include "launcher/URI.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/Image.h"
#include "ui/SymbolParts.h"

namespace family {

namespace {

std::string signUrl(int logo) {
  return launcher::URI::familyIconUrl() + std::to_string(logo) + ".jpg";
}

}  // namespace

FamilySignSelect::FamilySignSelect() { setSpriteInstance(ASSET, ASSET); }

FamilySignSelect::~FamilySignSelect() {
  *m_alive = false;
  m_signListeners.clear();
  m_listeners.clear();
}

platform::DisplayObjectContainerPtr FamilySignSelect::content() const {
  if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
  return m_content;
}

void FamilySignSelect::configBaseUI() {
  m_select = ui::requirePart<platform::DisplayObjectContainer>(*this, "_select");
  m_bg = ui::requirePart(*this, "_bg");
  m_bg->setVisible(false);
  m_listeners.listen(*m_bg, platform::Event::CLOSE, [this](platform::Event& event) {
    event.stopImmediatePropagation();
    // Runs a copy, because the callback may lead to clear, which resets onClose while it is still
    // running.
    if (const auto callback = onClose) callback();
  });
  setSigns();
}

void FamilySignSelect::showBg(bool on) { m_bg->setVisible(on); }

// Can run again on a built picker: the old logos go back first, and removeChildren also takes off
// the old highlight before a new one is made.
void FamilySignSelect::setSigns() {
  releaseSigns();
  m_select->removeChildren();
  for (int i = 0; i < Family::MAX_SIGN_NUM; ++i) {
    const int logo = i + 1;
    auto sign = items::BoxIconCache::getOut(signUrl(logo), true);
    sign->setX((i % SIGNS_PER_ROW) * SIGN_SPACE);
    // Ids count from 1 but cells from 0: logo 7 is i = 6, so column 1 of row 1, at x 110, y 110.
    sign->setY((i / SIGNS_PER_ROW) * SIGN_SPACE);
    sign->setButtonMode(true);
    m_signListeners.listen(*sign, platform::MouseEvent::CLICK,
                           [this, logo](platform::Event&) { choose(logo); });
    m_select->addChild(sign);
    m_signs.push_back(std::move(sign));
  }
  m_light = core::View::getInstance().getAssetsObject(ASSET, "LightMc");
  if (const auto light = std::dynamic_pointer_cast<platform::Sprite>(m_light)) {
    // Taps go through to the logo under it.
    light->setMouseEnabled(false);
    light->setMouseChildren(false);
  }
  // Added last, so it is drawn over the logos. It starts on the first logo's cell without running
  // onSelect.
  m_select->addChild(m_light);
  m_light->setX(0);
  m_light->setY(0);
}

void FamilySignSelect::choose(int logo) {
  // The callback may close the picker and release it. This copy of the flag outlives the picker,
  // and it is tested before any member is read.
  const std::shared_ptr<bool> alive = m_alive;
  if (const auto callback = onSelect) callback(logo);
  if (!*alive || !m_light) return;
  const auto& sign = m_signs.at(static_cast<std::size_t>(logo - 1));
  m_light->setX(sign->x());
  m_light->setY(sign->y());
}

void FamilySignSelect::releaseSigns() {
  // Goes first, so that a picture back in the cache no longer reports taps to this picker.
  m_signListeners.clear();
  for (const auto& sign : m_signs) {
    if (const auto parent = sign->parent()) parent->removeChild(sign);
    items::BoxIconCache::putIn(sign);
  }
  m_signs.clear();
}

void FamilySignSelect::clear() {
  *m_alive = false;
  m_listeners.clear();
  releaseSigns();
  if (m_light && m_light->parent()) m_light->parent()->removeChild(m_light);
  m_light = nullptr;
  if (m_content && m_content->parent()) m_content->parent()->removeChild(m_content);
  onSelect = nullptr;
  onClose = nullptr;
  baseClear();
}

}  // namespace family
