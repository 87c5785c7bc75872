// The effects of an action: the skill name, the skill effect clip and its placement, the
// effects that stay with a unit, buffs, text banners and the defence burst.
#include <algorithm>

#include "battle/Battle.h"
#include "battle/IBattleOwner.h"
#include "battle/WarResources.h"
#include "battle/WarType.h"
#include "battle/display/BitmapFrameClip.h"
#include "battle/role/Defense.h"
#include "character/RoleStunt.h"
#include "core/CustomObject.h"
#include "platform/core/Event.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

namespace battle {

namespace {

constexpr const char* kFinish = "finish";
// Alpha steps per frame. A name takes about ten frames to appear and four to vanish: 0.7, 0.4,
// 0.1, then below zero.
constexpr double kNameRise = 0.1;
constexpr double kNameFall = 0.3;

// A library clip announces "finish" at its frame labelled so, else at its last frame.
void announceFinish(const platform::DisplayObjectPtr& effect) {
  const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(effect);
  if (!clip) return;
  int frame = clip->totalFrames();
  // The loop does not stop at a match, so with several labels of that name the last in the list
  // wins.
  for (const auto& label : clip->labels())
    if (label.name == kFinish) frame = label.frame;
  // The clip holds its own frame script, so a strong pointer captured here would keep the clip
  // alive through itself.
  clip->addFrameScript(frame, [weak = std::weak_ptr(clip)] {
    if (const auto self = weak.lock()) {
      platform::Event finish(kFinish);
      self->dispatchEvent(finish);
    }
  });
}

std::string urlOf(const WarValues::Buff& buff) { return core::CustomObject::field(buff, "url"); }

// The station of the same side numbered `number`.
std::string sameSide(const std::string& station, int number) {
  return station.substr(0, 1) + std::to_string(number);
}

// Where a skill of a placement kind is aimed, from the first target's station.
std::string placedStation(const std::string& station, int stuntType) {
  const int n = station.size() == 2 ? station[1] - '0' : 0;
  // Tested before the kind is looked at, so a station that is not one side character and a digit
  // from 1 to 9 comes back unchanged, whatever the kind.
  if (n < 1 || n > 9) return station;
  switch (stuntType) {
    // Keeps the place within a group of three and moves to the middle group: 7 % 3 is 1, so
    // station 7 aims at 4, and 3 aims at 6.
    case character::RoleStunt::HORIZONTAL: return sameSide(station, n % 3 == 1 ? 4 : n % 3 == 2 ? 5 : 6);
    // Keeps the group of three and moves to its middle: 1 to 3 give 2, 4 to 6 give 5, 7 to 9 give
    // 8.
    case character::RoleStunt::VERTICAL: return sameSide(station, n <= 3 ? 2 : n <= 6 ? 5 : 8);
    case character::RoleStunt::ALL: return sameSide(station, 5);
    // Empty tells playStuntMC to use the first target's own effect position instead of a station's
    // point.
    default: return "";
  }
}

}  // namespace

// The sprite table also holds unit sheets and boss frames, which are no effects and give null like
// an unknown sign. Both kinds of effect made here raise "finish" under the same name, so callers
// can wait for the end without knowing the kind.
platform::DisplayObjectPtr Battle::makeEffect(const std::string& sign) const {
  if (!m_owner || !WarType::hasStunt(m_warType)) return nullptr;
  const auto& sprites = m_owner->roleBitmapDatas();
  const auto it = sprites.find(sign);
  if (it == sprites.end()) return nullptr;
  if (const auto* frames = std::get_if<BitmapFrameClip::Frames>(&it->second)) {
    BitmapFrameClip::Settings settings;
    settings.data = *frames;
    settings.finishEvent = kFinish;
    return BitmapFrameClip::create(m_loop, settings);
  }
  if (const auto* definition = std::get_if<platform::ClassDefinitionPtr>(&it->second)) {
    platform::DisplayObjectPtr effect = WarResources::instance(*definition);
    if (effect) announceFinish(effect);
    return effect;
  }
  return nullptr;
}

void Battle::onFinish(const platform::DisplayObjectPtr& effect, Callback fn) {
  // The listener has to remove itself, but its id is known only once addEventListener has
  // returned. The shared cell lets the lambda read the id that is written after the lambda was
  // made.
  auto once = std::make_shared<platform::ListenerId>(0);
  *once = effect->addEventListener(kFinish, [weak = std::weak_ptr(effect), once, fn](platform::Event&) {
    // Removed before fn runs, so a clip that plays on and reaches its finish again does not run fn
    // a second time.
    if (const auto self = weak.lock()) self->removeEventListener(*once);
    fn();
  });
}

void Battle::removeOnFinish(const platform::DisplayObjectPtr& effect) {
  // Weak: the effect keeps the listener that would keep it.
  onFinish(effect, guard([weak = std::weak_ptr(effect)](Battle& self) {
    if (const auto shown = weak.lock()) self.removeEffect(shown);
  }));
}

void Battle::checkResources(const Role& unit, const std::string& sign) {
  if (m_owner) m_owner->confirm("没有 {" + unit.originStunt + ":" + sign + "} 资源！");
}

// Shows the skill's main clip and runs strike whether or not there is a clip to show, so the
// action goes on when the picture is missing. The result is true only when a clip was put up.
bool Battle::playStuntMC(const std::string& sign, int stuntType, const RolePtr& actor,
                         const std::vector<RolePtr>& targets, const Callback& strike) {
  const platform::DisplayObjectPtr clip = makeEffect(sign);
  // With no targets there is nothing to aim at: a clip that was made is dropped without a message,
  // as only a missing one is reported.
  if (!clip || targets.empty()) {
    if (!clip && m_owner->isAdvancedTester()) checkResources(*actor, sign);
    strike();
    return false;
  }
  addEffect(clip);
  clip->setScaleX(direction(*actor));
  const RolePtr& first = targets.front();
  const std::string station = placedStation(first->station, stuntType);
  const platform::Point at = station.empty() ? getRoleEffectPos(*first, sign) : stationPoint(station);
  clip->setX(at.x);
  clip->setY(at.y);
  // The early return above leaves this count alone, because without a clip no finish would come to
  // run the report taken from done().
  ++m_delayLimit;
  // Weak: the clip keeps this listener, and the actor keeps the clip among its effects.
  onFinish(clip, guard([weakClip = std::weak_ptr(clip), weakActor = std::weak_ptr(actor), sign,
                        report = done()](Battle& self) {
    if (const auto shown = weakClip.lock()) self.removeEffect(shown);
    if (const auto unit = weakActor.lock()) unit->commonStunt.erase(sign);
    report();
  }));
  // Kinds without a common station show a copy on each further target too. Those copies go into
  // the target's own firstStunt table and have no part in the report, which waits for the first
  // clip alone. They face as the actor does, not as their target.
  if (stuntType != character::RoleStunt::HORIZONTAL && stuntType != character::RoleStunt::VERTICAL &&
      stuntType != character::RoleStunt::ALL)
    for (std::size_t i = 1; i < targets.size(); ++i)
      playStondalone(sign, targets[i], false, MASTER, direction(*actor));
  // Started only now, with the finish listener in place, so that even a very short clip cannot end
  // unheard.
  if (auto frames = std::dynamic_pointer_cast<BitmapFrameClip>(clip))
    frames->playFromFrame(1);
  else if (auto movie = std::dynamic_pointer_cast<platform::MovieClip>(clip))
    movie->gotoAndPlay(1);
  strike();
  // The record carries no listeners: this clip neither follows the unit nor repeats, and its
  // finish handler above erases the entry by sign.
  Stunting record;
  record.sign = sign;
  record.effect = clip;
  actor->commonStunt[sign] = record;
  return true;
}

// Ties an effect to a unit: it is placed again at each frame, and at its finish it either starts
// over (loop) or is taken off through stopStondalone. The MASTER slot is kept in firstStunt, any
// other slot in beStunt.
void Battle::playStondalone(const std::string& sign, const RolePtr& unit, bool loop,
                            const std::string& slot, int direction) {
  auto& table = slot == MASTER ? unit->firstStunt : unit->beStunt;
  // A sign already in the table keeps playing and the new request is dropped, so a buff reported
  // again does not restart its loop.
  if (table.count(sign)) return;
  const platform::DisplayObjectPtr effect = makeEffect(sign);
  if (!effect) {
    checkResources(*unit, sign);
    return;
  }
  addEffect(effect);
  effect->setScaleX(direction);
  // Weak: the effect keeps its listeners, and the unit keeps the effect among its effects.
  const std::weak_ptr<platform::DisplayObject> weakEffect = effect;
  const std::weak_ptr<Role> weakUnit = unit;
  const auto place = [this, weakEffect, weakUnit, sign] {
    const auto shown = weakEffect.lock();
    const auto owner = weakUnit.lock();
    if (!shown || !owner) return;
    const platform::Point at = getRoleEffectPos(*owner, sign);
    shown->setX(at.x);
    shown->setY(at.y);
  };
  // Placed once at once, since the first ENTER_FRAME comes later and the effect would show at the
  // wrong spot until then.
  place();
  Stunting record;
  record.sign = sign;
  record.effect = effect;
  const Callback finished = guard([weakEffect, weakUnit, loop, slot, sign](Battle& self) {
    const auto shown = weakEffect.lock();
    const auto unit = weakUnit.lock();
    if (!shown || !unit) return;
    if (!loop) {
      // Goes through the unit's table rather than straight to the layer, because an entry left
      // behind would block the same sign at the check above.
      self.stopStondalone(unit, slot, sign);
    } else if (auto frames = std::dynamic_pointer_cast<BitmapFrameClip>(shown)) {
      frames->playFromFrame(1);
    } else if (auto movie = std::dynamic_pointer_cast<platform::MovieClip>(shown)) {
      movie->gotoAndPlay(1);
    }
  });
  // Both listener ids are stored in the record, which is what remains of them once this call
  // returns.
  record.finishHandler =
      effect->addEventListener(kFinish, [finished](platform::Event&) { finished(); });
  record.enterFrame = effect->addEventListener(platform::Event::ENTER_FRAME,
                                               [place](platform::Event&) { place(); });
  if (auto movie = std::dynamic_pointer_cast<platform::MovieClip>(effect)) {
    movie->gotoAndPlay(1);
  } else if (auto frames = std::dynamic_pointer_cast<BitmapFrameClip>(effect)) {
    frames->playFromFrame(1);
  }
  // The check at the top found no such sign, so an entry here can only have appeared during the
  // calls in between. It is removed before the assignment below would overwrite its listener ids.
  if (const auto old = table.find(sign); old != table.end()) old->second.remove();
  table[sign] = record;
}

void Battle::stopStondalone(const RolePtr& unit, const std::string& slot, const std::string& sign) {
  if (slot == MASTER)
    unit->removeFirstStunt(sign);
  else
    unit->removeBeStunt(sign);
}

// Takes from the report only the ids and looks up the rows in RoleStunt. A row with a url starts a
// looping effect, and one without still reaches addBuff, as does null for an unknown id. The tip
// comes last, after the buffs and effects have been brought up to date.
void Battle::renderBuffs(const RolePtr& unit, const std::vector<WarValues::Buff>& buffs) {
  for (const WarValues::Buff& buff : buffs) {
    const auto* known = character::RoleStunt::getBuffById(
        std::atoi(core::CustomObject::field(buff, "id").c_str()));
    if (known && !urlOf(*known).empty()) beAttack(unit, *known);
    unit->addBuff(known);
  }
  hideRoleOtherStunt(unit, buffs);
  updateRoleTip(unit);
}

void Battle::slaveBeAttacked(const RolePtr& unit, const std::vector<WarValues::Buff>& buffs) {
  renderBuffs(unit, buffs);
}

// The url serves as the sign in the sprite table and as the key in beStunt.
void Battle::beAttack(const RolePtr& unit, const WarValues::Buff& buff) {
  playStondalone(urlOf(buff), unit, true, SLAVE, direction(*unit));
}

void Battle::hideRoleOtherStunt(const RolePtr& unit, const std::vector<WarValues::Buff>& buffs) {
  std::vector<WarValues::Buff> known;
  for (const WarValues::Buff& buff : buffs)
    if (const auto* row = character::RoleStunt::getBuffById(
            std::atoi(core::CustomObject::field(buff, "id").c_str())))
      known.push_back(*row);
  unit->removeBeStuntExclude(known);
}

void Battle::addStuntTextEffect(const RolePtr& unit, const std::string& name) {
  auto text = std::make_shared<platform::TextField>();
  text->setSelectable(false);
  text->setAutoSize(platform::TextFieldAutoSize::Left);
  platform::TextFormat format;
  format.font = "Verdana";
  format.size = 18;
  format.bold = true;
  format.color = 0xFFEF00;
  text->setDefaultTextFormat(format);
  text->setText(name);
  text->setFilters({std::make_shared<platform::DropShadowFilter>(0, 45, 0xA40000, 1, 2, 2, 10),
                    std::make_shared<platform::GlowFilter>(0xFF0000, 1, 5, 5, 1)});
  addEffect(text, false);
  const platform::Point bar = unit->bloodTroughPosition();
  // The width can be used because the text, format and auto-size are already set. Facing left, the
  // name ends 50 before the bar's position: a width of 80 starts it at -130. Otherwise it begins
  // 50 after it.
  text->setX(unit->x() + bar.x + (unit->face() == Role::LEFT ? -50 - text->width() : 50));
  text->setY(unit->y() + bar.y + 20);
  text->setAlpha(0);
  if (const auto old = m_stuntTextEffects.find(unit); old != m_stuntTextEffects.end())
    removeEffect(old->second);
  m_stuntTextEffects[unit] = text;
  // The unit itself is the key, so the rise here and the fade in removeStuntTextEffect share one
  // entry in the scheduler.
  const FrameScheduler::Key key = std::shared_ptr<const void>(unit);
  m_owner->addFrameProcess(key, guard([text, key](Battle& self) {
    text->setAlpha(std::min(text->alpha() + kNameRise, 1.0));
    if (text->alpha() >= 1) self.m_owner->removeFrameProcess(key);
  }));
}

void Battle::removeStuntTextEffect(const RolePtr& unit) {
  // In a MultiWar this call leaves the name standing.
  if (m_warType == WarType::MultiWar) return;
  const auto found = m_stuntTextEffects.find(unit);
  if (found == m_stuntTextEffects.end()) return;
  const platform::TextFieldPtr text = found->second;
  // Forgotten before the fade begins, so the table does not list a name that is on its way out.
  // The frame callback holds the text until the fade ends.
  m_stuntTextEffects.erase(found);
  const FrameScheduler::Key key = std::shared_ptr<const void>(unit);
  // Replaces a rise still under way, since the key is the same; the two would otherwise pull the
  // alpha both ways. The fade starts from whatever alpha was reached.
  m_owner->addFrameProcess(key, guard([text, key](Battle& self) {
    text->setAlpha(text->alpha() - kNameFall);
    if (text->alpha() > 0) return;
    self.removeEffect(text);
    self.m_owner->removeFrameProcess(key);
  }));
}

void Battle::clearStuntTextEffects() { FrameScheduler::clearDict(m_stuntTextEffects); }

void Battle::textEffect(const Role& unit, const platform::ClassDefinitionPtr& banner,
                        const platform::Point& offset) {
  const platform::DisplayObjectPtr clip = WarResources::instance(banner);
  if (!clip) return;
  // Must be set up for removeOnFinish below to work: without the script a library clip would not
  // raise "finish" and would stay on the layer.
  announceFinish(clip);
  addEffect(clip);
  const platform::Point bar = unit.bloodTroughPosition();
  clip->setX(unit.x() + bar.x + offset.x);
  clip->setY(unit.y() + bar.y + offset.y);
  removeOnFinish(clip);
}

void Battle::critical(const Role& unit) {
  textEffect(unit, WarResources::Critical(), {unit.face() == Role::LEFT ? -65.0 : 65.0, 20});
}

void Battle::contiAttackEffect(const Role& unit, int count) {
  const bool left = unit.face() == Role::LEFT;
  // Other counts show no banner.
  if (count == 2)
    textEffect(unit, WarResources::DoubleAttack(), {left ? -110.0 : 20.0, 30});
  else if (count == 3)
    textEffect(unit, WarResources::TreeAttack(), {left ? -80.0 : 80.0, 30});
}

void Battle::backAttackEffect(const Role& unit) {
  const bool left = unit.face() == Role::LEFT;
  auto clip = std::dynamic_pointer_cast<platform::MovieClip>(
      WarResources::instance(left ? WarResources::BackAttackRight() : WarResources::BackAttackLeft()));
  if (!clip) return;
  // Held on its first frame while it is placed and given its listener; it then runs on from frame
  // 2.
  clip->gotoAndStop(1);
  announceFinish(clip);
  addEffect(clip);
  const platform::Point bar = unit.bloodTroughPosition();
  clip->setX(unit.x() + bar.x * m_myScaleX);
  clip->setY(unit.y() + (bar.y + 20) * m_myScaleY);
  removeOnFinish(clip);
  clip->gotoAndPlay(2);
}

void Battle::defenseEffect(const Role& unit) {
  if (!m_owner) return;
  const auto& pictures = m_owner->effectBitmapDatas();
  const auto picture = pictures.find("Defense");
  // A missing picture is passed as null and the burst is still made, so the rest of the sequence
  // is the same either way.
  auto burst = std::make_shared<Defense>(m_loop, picture == pictures.end() ? nullptr : picture->second);
  addEffect(burst);
  burst->setX(unit.x() + unit.attackedEffectPosition.x * m_myScaleX);
  burst->setY(unit.y() + unit.attackedEffectPosition.y * m_myScaleY);
  // A new burst has a facing of its own and is turned only when the unit's differs.
  if (burst->face() != unit.face()) burst->changeFace(true);
  // The burst keeps its stop handler, so a strong pointer in it would keep the burst alive.
  const std::weak_ptr<Defense> weak = burst;
  const Callback finished = guard([weak](Battle& self) {
    if (const auto shown = weak.lock()) {
      shown->clear();
      self.removeEffect(shown);
    }
  });
  burst->setStopHandler([finished](const std::string&) { finished(); });
  burst->defense(nullptr);
  burst->setStopFrame(burst->totalFrames());
}

}  // namespace battle
