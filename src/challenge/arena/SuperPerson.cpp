/*
 * Fills a card with one opponent's data, reports presses on it through callbacks and moves it
 * sideways with a timer of its own. update() can run again on the same card, which keeps its
 * picture while the address stays the same. A slide needs getPersonLive() for target and direction
 * first, then mcStart(); step() ends it at the target. clear() undoes the tip, the listeners, the
 * picture and the timer.
 */
#include "challenge/arena/SuperPerson.h"

#include <algorithm>

#include "challenge/arena/PlayerLink.h"
#include "challenge/arena/SuperSportLang.h"
#include "core/mvc/window/View.h"
#include "core/utils/FontUtils.h"
#include "core/utils/HtmlText.h"
#include "platform/core/Timer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"
#include "shell/tip/ITip.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/SymbolParts.h"

namespace challenge::arena {

namespace {

constexpr int kHeadIndex = 3;
constexpr std::uint32_t kRewardSize = 18;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kAmount = 0xFFF200;

// Money 100 and fame 5 give "100", the coin word, a comma, "5" and the fame word.
std::string amounts(int money, int fame) {
  return std::to_string(money) + SuperSportLang::Coin() + "," + std::to_string(fame) +
         SuperSportLang::Fame();
}

}  // namespace

SuperPerson::SuperPerson() { setSpriteInstance("SuperPerson", ASSET); }

SuperPerson::~SuperPerson() { clear(); }

void SuperPerson::configBaseUI() {
  m_rank = ui::requirePart<ui::Label>(*this, "_Rank");
  m_name = ui::requirePart<ui::Label>(*this, "_Name");
  m_level = ui::requirePart<ui::Label>(*this, "_Level");
  m_btnTip = ui::requirePart(*this, "_btnTip");
  m_light = ui::requirePart(*this, "_Light");
  m_light->setVisible(false);
  m_rewardText = std::make_shared<platform::TextField>();
  m_rewardText->setAutoSize(platform::TextFieldAutoSize::Left);
  m_listeners.listen(*m_btnTip, platform::MouseEvent::ROLL_OVER,
                     [this](platform::Event&) { m_light->setVisible(true); });
  m_listeners.listen(*m_btnTip, platform::MouseEvent::ROLL_OUT,
                     [this](platform::Event&) { m_light->setVisible(false); });
  m_listeners.listen(*m_btnTip, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // The record is read at press time, so a refilled card reports its new opponent, and one
    // updated with null reports nothing.
    if (m_onChallengePerson && m_personData) m_onChallengePerson(m_personData);
  });
  m_listeners.listen<platform::TextEvent>(*m_name, platform::TextEvent::LINK,
                                          [this](platform::TextEvent& event) {
                                            if (m_onTextLink) m_onTextLink(event.text);
                                          });
}

void SuperPerson::update(const std::shared_ptr<SuperPersonData>& record) {
  m_personData = record;
  // A null record leaves the old texts and picture standing; only the press is disabled, through
  // the null m_personData.
  if (!record || !_spriteInstance) return;
  loadIcon(record->url);
  m_name->setHtmlText(playerLink(record->playerId, record->name, true));
  m_rank->setText(std::to_string(record->rank));
  m_level->setText(SuperSportLang::Level() + std::to_string(record->level));
  using core::HtmlText;
  m_rewardText->setHtmlText(
      HtmlText::format(SuperSportLang::SucChallengeReward(), kRewardSize, kWhite) + "<br>" +
      HtmlText::format(amounts(record->sucMoney, record->sucRep), kRewardSize, kAmount) + "<br>" +
      HtmlText::format(SuperSportLang::FailChallengeReward(), kRewardSize, kWhite) + "<br>" +
      HtmlText::format(amounts(record->failMoney, record->failRep), kRewardSize, kAmount));
  platform::TextFormat format;
  format.font = core::FontUtils::GAME_FONT;
  format.leading = 3;
  m_rewardText->setTextFormat(format);
}

void SuperPerson::setTip(shell::ITip* tip) {
  m_tip = tip;
  // The tip gets the text field itself, which update() rewrites in place, so new rewards need no
  // second addTarget() call.
  if (m_tip && m_btnTip) m_tip->addTarget(m_btnTip, platform::DisplayObjectPtr(m_rewardText));
}

void SuperPerson::getPersonLive(double x) {
  m_target = x;
  m_speed = x > this->x() ? SPEED : -SPEED;
}

void SuperPerson::mcStart() {
  // Direction and target are not worked out here. A card already set to slide and standing at its
  // target gets no timer run.
  if (playType == PLAY_SLIDE && x() == m_target) return;
  playType = PLAY_SLIDE;
  if (!m_slide) {
    m_slide = std::make_unique<platform::Timer>(core::View::getInstance().stage()->loop(),
                                                SLIDE_MS);
    m_slideListener.listen(*m_slide, platform::Timer::TIMER, [this](platform::Event&) { step(); });
  }
  m_slide->start();
}

void SuperPerson::step() {
  double next = x() + m_speed;
  const bool arrived = m_speed > 0 ? next >= m_target : next <= m_target;
  // The last step is cut to the target, so the card can't overshoot: 10 px away, it moves 7 and
  // then 3. This also makes the exact comparison in mcStart() hold after a slide.
  if (arrived) next = m_target;
  setX(next);
  if (!arrived) return;
  m_slide->stop();
  playType = 0;
}

void SuperPerson::stopSlide() {
  if (m_slide) m_slide->stop();
  playType = 0;
}

void SuperPerson::loadIcon(const std::string& url) {
  if (m_head && m_head->url == url) return;
  clearIcon();
  m_head = ui::Image::create(url);
  // The index is capped at the child count, as a larger one is out of range: with two children the
  // picture goes in at 2, on top.
  _spriteInstance->addChildAt(
      m_head, std::min(kHeadIndex, _spriteInstance->numChildren()));
}

void SuperPerson::clearIcon() {
  if (!m_head) return;
  m_head->clearThis();
  if (_spriteInstance) _spriteInstance->removeChild(m_head);
  m_head.reset();
}

void SuperPerson::clear() {
  // The tip target goes while m_tip is still known. The checks here and below let the destructor
  // run this again after an explicit clear().
  if (m_tip && m_btnTip) m_tip->removeTarget(m_btnTip);
  m_tip = nullptr;
  m_listeners.clear();
  clearIcon();
  m_slideListener.clear();
  if (m_slide) m_slide->stop();
  m_slide.reset();
}

}  // namespace challenge::arena
