/*
 * Shows the five escort roles as pictures, with the time and rewards of the current one, and
 * passes button clicks on to callbacks. configBaseUI has to bind the parts before the other
 * methods touch them. tip also supplies the level source on which the rewards depend, so it
 * belongs before currentRole. clear takes back the listeners and tip targets.
 */
#include "escort/ready/TakeBibleReady.h"

#include <cstdlib>
#include <sstream>

#include "character/ExpType.h"
#include "core/CustomObject.h"
#include "core/utils/Lang.h"
#include "escort/TakeBibleRoadViewLang.h"
#include "escort/TakeBibleType.h"
#include "escort/road/TakeBibleRoadLang.h"
#include "launcher/Config.h"
#include "launcher/ServerConfig.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"
#include "ui/SymbolParts.h"

namespace escort::ready {

namespace {

using core::CustomObject;

// Ordered by role id, starting at 1, so the picture of a role is at index id - 1.
constexpr std::array<const char*, TakeBibleReady::ROLES> kPictures{"_BLMMc", "_SWJMc", "_ZBJMc",
                                                                   "_SWKMc", "_TSMc"};
constexpr int kLit = 2;
constexpr int kDark = 1;

// Seconds as minutes, with the fraction only where there is one ("30", "20.5").
std::string minutes(int seconds) {
  // The stream's default format drops trailing zeros and keeps six significant digits: 1800 gives
  // "30" and 1000 gives "16.6667".
  std::ostringstream out;
  out << static_cast<double>(seconds) / 60;
  return out.str();
}

}  // namespace

TakeBibleReady::TakeBibleReady() { setSpriteInstance("TakeBibleReady", ASSET); }

// clear may have run before; the second run then finds m_tip null and has no targets to remove.
TakeBibleReady::~TakeBibleReady() { clear(); }

void TakeBibleReady::configBaseUI() {
  core::TitleWindow::configBaseUI();
  _spriteInstance->setScaleX(launcher::Config::MapScaleX());
  _spriteInstance->setScaleY(launcher::Config::MapScaleY());
  for (std::size_t i = 0; i < kPictures.size(); ++i) {
    m_pictures[i] = ui::requirePart<platform::MovieClip>(*this, kPictures[i]);
    // Role 1 is lit until currentRole names another, in line with the model's starting role.
    m_pictures[i]->gotoAndStop(i == 0 ? kLit : kDark);
  }
  _EscortTime = ui::requirePart<platform::TextField>(*this, "_EscortTime");
  _MoneyReward = ui::requirePart<platform::TextField>(*this, "_MoneyReward");
  _RepReward = ui::requirePart<platform::TextField>(*this, "_RepReward");
  _CurrentRole = ui::requirePart<platform::TextField>(*this, "_CurrentRole");
  _RefreshAngel = ui::requirePart(*this, "_RefreshAngel");
  _StartEscort = ui::requirePart(*this, "_StartEscort");
  _BtnRefreshTop = ui::requirePart(*this, "_BtnRefreshTop");
  m_close = ui::requirePart(*this, "_close");
}

void TakeBibleReady::tip(shell::ITip* tip, std::function<int()> level) {
  m_tip = tip;
  // Stored before the null test, because currentRole needs the level even when there is no tip.
  m_level = std::move(level);
  if (!m_tip) return;
  m_tip->addTarget(_BtnRefreshTop, core::Lang::sprintf(TakeBibleRoadViewLang::FreshToTopTip(),
                                                       launcher::ServerConfig::TakeBibleRefreshCost));
  for (int id = 1; id <= ROLES; ++id) setRoleTip(id);
}

void TakeBibleReady::setRoleTip(int roleId) {
  if (m_tip && m_level) {
    // The level is asked for at each call, not remembered. roleId must be 1 to ROLES, as it
    // indexes the array directly.
    m_tip->addTarget(m_pictures[roleId - 1], TakeBibleType::getRoleTip(roleId, m_level()));
  }
}

void TakeBibleReady::init() {
  const auto on = [this](const platform::DisplayObjectPtr& button, std::function<void()>& fn) {
    // Captures the callback member by reference, so a callback set or replaced after init is the
    // one that runs, and an unset one is skipped.
    m_listeners.listen(*button, platform::MouseEvent::CLICK, [&fn](platform::Event&) {
      if (fn) fn();
    });
  };
  on(_RefreshAngel, m_onRefreshAngel);
  on(_StartEscort, m_onStartEscort);
  on(_BtnRefreshTop, m_onRefreshTop);
  on(m_close, m_onClose);
  for (int id = 1; id <= ROLES; ++id) {
    // The text is rebuilt on each hover, so it follows a level gained since tip was called.
    m_listeners.listen(*m_pictures[id - 1], platform::MouseEvent::ROLL_OVER,
                       [this, id](platform::Event&) { setRoleTip(id); });
  }
}

void TakeBibleReady::currentRole(int roleId) {
  m_role = roleId;
  // Comes before the lookup: for a role without a row the pictures still change, while the texts
  // keep their former values.
  light(roleId);
  const CustomObject::Record* role = TakeBibleType::getRole(roleId);
  if (role == nullptr) return;
  const auto& levels = character::ExpType::USER_CONFIG();
  // Without a level source level 0 is looked up; if the level has no row, both rewards show 0.
  const auto row = levels.find(m_level ? m_level() : 0);
  const int baseMoney = row != levels.end() ? row->second.money : 0;
  const int baseRep = row != levels.end() ? row->second.fram : 0;
  // The configuration holds the time in seconds; 1230 shows as 20.5 before the unit.
  _EscortTime->setText(minutes(std::atoi(CustomObject::field(*role, "time").c_str())) +
                       road::TakeBibleRoadLang::Branch());
  _MoneyReward->setText(std::to_string(TakeBibleType::reward(baseMoney, CustomObject::field(*role, "money"))));
  _RepReward->setText(std::to_string(TakeBibleType::reward(baseRep, CustomObject::field(*role, "reputation"))));
  _CurrentRole->setHtmlText(road::TakeBibleRoadLang::CurrentRole() + "  <font color='#" +
                            CustomObject::field(*role, "color") + "'>【" +
                            CustomObject::field(*role, "name") + "】</font>");
}

void TakeBibleReady::light(int roleId) {
  for (int id = 1; id <= ROLES; ++id) m_pictures[id - 1]->gotoAndStop(id == roleId ? kLit : kDark);
}

// No role has id 0, so the comparison in light fails for every picture.
void TakeBibleReady::darkenAll() { light(0); }

int TakeBibleReady::pictureFrame(int roleId) const { return m_pictures[roleId - 1]->currentFrame(); }

void TakeBibleReady::visiableRefreshBtn(bool shown) { _BtnRefreshTop->setVisible(shown); }

// The targets must be removed while m_tip is still set. Setting it to null afterwards makes
// setRoleTip do nothing until tip is called again.
void TakeBibleReady::clear() {
  m_listeners.clear();
  if (m_tip) {
    m_tip->removeTarget(_BtnRefreshTop);
    for (const auto& picture : m_pictures) {
      // A picture is null if configBaseUI never bound it.
      if (picture) m_tip->removeTarget(picture);
    }
  }
  m_tip = nullptr;
}

}  // namespace escort::ready
