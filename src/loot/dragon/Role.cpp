/*
 * Drives an attack figure through three clips, of which one shows at a time. Labels inside the
 * clips steer it: the ends of the jump and of the attack both lead back to the standing pose, and
 * the hit label in the attack runs the owner's callback. Only the standing clip carries the hover
 * filter.
 */
#include "loot/dragon/Role.h"

#include "core/utils/FilterUtils.h"
#include "platform/display/GlowFilter.h"
#include "loot/dragon/ClipLabel.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "ui/SymbolParts.h"

namespace loot {

namespace {

constexpr int kSymbolDigits = 10;

}  // namespace

Role::Role(int attackId) : m_attackId(attackId) {
  // The second modulo keeps the digit within 0 to 9 for negative ids too: 23 gives 3, while -3
  // leaves the remainder -3, becomes 7 after adding 10 and stays 7.
  const int digit = ((attackId % kSymbolDigits) + kSymbolDigits) % kSymbolDigits;
  setSpriteInstance("Role" + std::to_string(digit), ASSET);
}

Role::~Role() = default;

void Role::configBaseUI() {
  m_ready = ui::requirePart<platform::MovieClip>(*this, "ReadyRole");
  m_atk = ui::requirePart<platform::MovieClip>(*this, "AtkRole");
  m_jump = ui::requirePart<platform::MovieClip>(*this, "JumpRole");
  for (const auto& pose : {m_ready, m_atk, m_jump}) ClipLabel::rest(*pose);
  m_atk->setMouseEnabled(false);
  m_jump->setMouseEnabled(false);
  m_ready->setButtonMode(true);
  m_listeners.listen(*m_ready, platform::MouseEvent::MOUSE_OVER, [this](platform::Event&) {
    m_ready->setFilters({platform::BitmapFilterPtr(core::FilterUtils::filter4())});
  });
  m_listeners.listen(*m_ready, platform::MouseEvent::MOUSE_OUT,
                     [this](platform::Event&) { m_ready->setFilters({}); });
  ClipLabel::on(*m_jump, JUMP_COM, [this] { ready(); });
  ClipLabel::on(*m_atk, ATTACK, [this] {
    // The callback is copied before the call, so it stays alive even if it leads to clear(), which
    // empties m_onAttack.
    if (const auto hit = m_onAttack) hit();
  });
  ClipLabel::on(*m_atk, ATTACK_COM, [this] { ready(); });
}

void Role::show(const platform::MovieClipPtr& pose) {
  for (const auto& each : {m_ready, m_atk, m_jump}) {
    if (each != pose) ClipLabel::rest(*each);
  }
  ClipLabel::playFromStart(*pose);
}

void Role::jumpIn() { show(m_jump); }

void Role::ready() { show(m_ready); }

void Role::attack() { show(m_atk); }

std::string Role::pose() const {
  for (const auto& each : {m_ready, m_atk, m_jump}) {
    if (each->visible()) return each->name();
  }
  return {};
}

void Role::clear() {
  m_listeners.clear();
  // The label handlers capture this figure, so they are taken off before the sprite is given up.
  ClipLabel::off(*m_jump, JUMP_COM);
  ClipLabel::off(*m_atk, ATTACK);
  ClipLabel::off(*m_atk, ATTACK_COM);
  for (const auto& pose : {m_ready, m_atk, m_jump}) ClipLabel::rest(*pose);
  m_onAttack = nullptr;
  baseClear();
}

}  // namespace loot
