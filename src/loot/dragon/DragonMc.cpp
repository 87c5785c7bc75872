/*
 * Keeps one of the dragon's three clips running at a time. The two idle calls set the wounded flag
 * and switch the clip, while a hit switches the clip but leaves the flag alone, so the hit's end
 * label can read it to choose the idle to return to.
 */
#include "loot/dragon/DragonMc.h"

#include "loot/dragon/ClipLabel.h"
#include "platform/display/MovieClip.h"
#include "ui/SymbolParts.h"

namespace loot {

DragonMc::DragonMc(int state) : m_type(state) {
  setSpriteInstance("Dragon" + std::to_string(state), ASSET);
}

DragonMc::~DragonMc() = default;

void DragonMc::configBaseUI() {
  m_idle = ui::requirePart<platform::MovieClip>(*this, "_m_IdleMC");
  m_atked = ui::requirePart<platform::MovieClip>(*this, "_m_AtkedMC");
  m_hurtIdle = ui::requirePart<platform::MovieClip>(*this, "_m_HurtIdleMC");
  for (const auto& pose : {m_idle, m_atked, m_hurtIdle}) {
    ClipLabel::rest(*pose);
    pose->setMouseChildren(false);
  }
  ClipLabel::on(*m_atked, HURT_COM, [this] { m_wounded ? hurted() : idle(); });
}

void DragonMc::show(const platform::MovieClipPtr& pose) {
  // The wanted clip is left out of this loop and restarted below, so asking for the pose already
  // showing plays it again from its start.
  for (const auto& each : {m_idle, m_atked, m_hurtIdle}) {
    if (each != pose) ClipLabel::rest(*each);
  }
  ClipLabel::playFromStart(*pose);
}

void DragonMc::idle() {
  m_wounded = false;
  show(m_idle);
}

void DragonMc::hurted() {
  m_wounded = true;
  show(m_hurtIdle);
}

void DragonMc::atked() { show(m_atked); }

std::string DragonMc::pose() const {
  for (const auto& each : {m_idle, m_atked, m_hurtIdle}) {
    if (each->visible()) return each->name();
  }
  return {};
}

void DragonMc::clear() {
  ClipLabel::off(*m_atked, HURT_COM);
  for (const auto& each : {m_idle, m_atked, m_hurtIdle}) ClipLabel::rest(*each);
  baseClear();
}

}  // namespace loot
