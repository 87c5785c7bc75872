/*
 * Turns the arena data handed to it into texts, cards, tips and countdowns, and passes button
 * presses out through callbacks. configBaseUI() looks up the parts and wires the events, so it
 * must have run before data arrives. Two one-second timers drive the display between data calls:
 * one redraws the award line, the other counts the cool-down and its price. Opponent cards are
 * kept and refilled, and their presses carry the current price and challenge count along with the
 * record. The ranking window is made on first request and then reused.
 */
#include "challenge/arena/SuperSport.h"

#include <algorithm>

#include "battle/SuperSportWarLang.h"
#include "challenge/arena/PlayerLink.h"
#include "challenge/arena/RankWindow.h"
#include "challenge/arena/SuperPerson.h"
#include "challenge/arena/SuperSportLang.h"
#include "core/mvc/window/View.h"
#include "core/utils/HtmlText.h"
#include "core/utils/Lang.h"
#include "core/utils/TimeFormat.h"
#include "launcher/Config.h"
#include "platform/core/Timer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"
#include "ui/ChangeColor.h"
#include "ui/Label.h"
#include "ui/SymbolParts.h"

namespace challenge::arena {

namespace {

using core::HtmlText;

constexpr std::uint32_t kTipColor = 0xF8B551;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kNoticeColor = 0xFFF100;
constexpr std::uint32_t kWinColor = 0xFF9900;
constexpr std::uint32_t kLostColor = 0x009900;
constexpr std::uint32_t kIngotColor = 0xFFF200;
constexpr std::uint32_t kRise = 0x00FF00;
constexpr std::uint32_t kFall = 0xFF0000;
constexpr std::uint32_t kTextSize = 12;
constexpr int kMoneySize = 24;
constexpr double kFigureScale = 0.7;
constexpr double kFigureDX = -120;
constexpr double kFigureDY = 30;
constexpr double kMaskX = -48;
constexpr double kMaskY = -20;
constexpr double kMaskWidth = 596;
constexpr double kMaskHeight = 146;
constexpr double kCardBoxY = -20;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr const char* kAwardGiving = "奖励发放中";
constexpr const char* kAwardTaking = "领取时间";

platform::Loop& loop() { return core::View::getInstance().stage()->loop(); }

// Minutes and seconds; hours too from an hour on.
std::string clock(int seconds) {
  // Negative times count as zero. The hour part starts at exactly 3600 seconds; 3599 still shows
  // minutes and seconds.
  return core::TimeFormat::mainTime(std::max(seconds, 0), ":", seconds >= kSecondsPerHour);
}

// One unit per started minute, rounded up: 60 seconds cost 1, 61 cost (61 + 59) / 60 = 2, and zero
// or less costs 0.
int priceOf(int seconds) { return (std::max(seconds, 0) + kSecondsPerMinute - 1) / kSecondsPerMinute; }

std::string white(const std::string& text) { return HtmlText::format(text, kTextSize, kWhite); }

}  // namespace

SuperSport::SuperSport() { setSpriteInstance("SuperSport", ASSET); }

SuperSport::~SuperSport() { clear(); }

void SuperSport::configBaseUI() {
  core::TitleWindow::configBaseUI();
  m_fameName = ui::requirePart<ui::Label>(*this, "_FameName");
  m_fame = ui::requirePart<ui::Label>(*this, "_Fame");
  m_winCount = ui::requirePart<ui::Label>(*this, "_WinCount");
  m_ingot = ui::requirePart<platform::TextField>(*this, "_Ingot");
  m_coins = ui::requirePart<platform::TextField>(*this, "_Coins");
  m_playerMap = ui::requirePart<platform::DisplayObjectContainer>(*this, "_PlayerMap");
  m_sportPerson = ui::requirePart<platform::DisplayObjectContainer>(*this, "_SportPerson");
  m_pre = ui::requirePart(*m_sportPerson, "_pre");
  m_next = ui::requirePart(*m_sportPerson, "_next");
  m_addChallenge = ui::requirePart(*m_sportPerson, "_addChallenge");
  m_cdTime = ui::requirePart(*m_sportPerson, "_CDTime");
  m_cdTimeText = ui::requirePart<platform::TextField>(*m_sportPerson, "_CDTimeText");
  m_leftChallengeTimes = ui::requirePart<platform::TextField>(*m_sportPerson, "_LeftChallengeTimes");
  m_notice = ui::requirePart<platform::DisplayObjectContainer>(*this, "_Notice");
  m_noticeInfo = ui::requirePart<platform::TextField>(*m_notice, "_Info");
  m_winInfo = ui::requirePart<platform::TextField>(*m_notice, "_WinInfo");
  m_getAward = ui::requirePart(*m_notice, "_GetAward");
  const auto reports = ui::requirePart<platform::DisplayObjectContainer>(*this, "_SportReport");
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    ReportRow& row = m_rows[i];
    row.display = ui::requirePart<platform::DisplayObjectContainer>(
        *reports, "_Report" + std::to_string(i));
    row.info = ui::requirePart<platform::TextField>(*row.display, "_Info");
    // Rows stay hidden until getSportReportList() gives them a report.
    row.display->setVisible(false);
    m_listeners.listen(*ui::requirePart(*row.display, "_btnLink"), platform::MouseEvent::CLICK,
                       [this, i](platform::Event&) {
                         // The row is looked up by index at press time, so the listener set up
                         // once here follows later changes of the reports.
                         if (m_onViewReport && m_rows[i].record) m_onViewReport(m_rows[i].record);
                       });
    m_listeners.listen<platform::TextEvent>(*row.info, platform::TextEvent::LINK,
                                            [this](platform::TextEvent& event) {
                                              if (m_onTextLink) m_onTextLink(event.text);
                                            });
  }
  m_listeners.listen<platform::TextEvent>(*m_winInfo, platform::TextEvent::LINK,
                                          [this](platform::TextEvent& event) {
                                            if (m_onTextLink) m_onTextLink(event.text);
                                          });

  m_cardBox = std::make_shared<platform::Sprite>();
  m_cardBox->setY(kCardBoxY);
  m_cardMask = std::make_shared<platform::Sprite>();
  m_cardMask->graphics().beginFill(0, 1);
  // The mask spans x from -48 to 548. Slot 4 starts at 446 and is seen, while slot 5 starts at
  // 565, beyond the right edge, so cards wait there unseen until a slide brings them in.
  m_cardMask->graphics().drawRect(kMaskX, kMaskY, kMaskWidth, kMaskHeight);
  m_cardMask->graphics().endFill();
  m_sportPerson->addChild(m_cardBox);
  m_sportPerson->addChild(m_cardMask);
  // Box and mask share one parent, and a slide moves the cards inside the box, not the box, so the
  // visible area stays put.
  m_cardBox->setMask(m_cardMask);
  m_pre->setVisible(false);
  m_next->setVisible(false);

  const auto click = [this](const platform::DisplayObjectPtr& target, std::function<void()> fn) {
    m_listeners.listen(*target, platform::MouseEvent::CLICK,
                       [fn = std::move(fn)](platform::Event&) { fn(); });
  };
  click(m_cdTime, [this] {
    if (m_onClearCdTimer) m_onClearCdTimer(_clearCDCoin);
  });
  click(m_addChallenge, [this] {
    // Hands out the price last set by nextBuyPrice(), which can be the -1 that marks used-up
    // purchases; the receiver has to tell the two apart.
    if (m_onAddChallenge) m_onAddChallenge(_nextBuyPrice);
  });
  click(ui::requirePart(*this, "_Deploy"), [this] {
    if (m_onDeploy) m_onDeploy();
  });
  click(ui::requirePart(*this, "_CloseBtn"), [this] {
    // The ranking window is detached first, or it would still lie on top when this window is shown
    // again.
    if (_rankWin && _rankWin->content()->parent()) {
      _rankWin->content()->parent()->removeChild(_rankWin->content());
    }
    if (m_onClose) m_onClose();
  });
  click(ui::requirePart(*this, "_viewRank"), [this] { showRankWindow(); });
  click(m_pre, [this] {
    m_pre->setVisible(false);
    m_next->setVisible(true);
    // Puts card 0 in slot 0. The two paging buttons swap, so just one of them shows after a press.
    slide(0);
  });
  click(m_next, [this] {
    m_next->setVisible(false);
    m_pre->setVisible(true);
    // Brings the last five cards into view: with eight cards the start is 3, so card 3 goes to
    // slot 0 and card 7 to slot 4. Five or fewer give 0.
    slide(std::max<int>(0, static_cast<int>(_oldSportPersonList.size()) - size));
  });

  m_ingotBlinker = std::make_shared<ui::ChangeColor>(loop());
  m_coinsBlinker = std::make_shared<ui::ChangeColor>(loop());
  m_noticeTimer = std::make_unique<platform::Timer>(loop(), TICK_MS);
  m_listeners.listen(*m_noticeTimer, platform::Timer::TIMER,
                     [this](platform::Event&) { onNoticeTick(); });
  // The award timer runs from here until clear(), whether or not an award time is known. The
  // cool-down timer below waits for getClearTimer() to start it.
  m_noticeTimer->start();
  m_coolDownTimer = std::make_unique<platform::Timer>(loop(), TICK_MS);
  m_listeners.listen(*m_coolDownTimer, platform::Timer::TIMER,
                     [this](platform::Event&) { onCoolDownTick(); });
}

void SuperSport::clear() {
  // Each card is cleared before the list lets go of it, which ends its slide and takes its tip
  // target away even if someone else still holds the card.
  for (const auto& card : _oldSportPersonList) card->clear();
  _oldSportPersonList.clear();
  m_listeners.clear();
  if (m_tip) {
    // The part checks allow this to run when configBaseUI() never did, as the destructor calls it
    // in any case.
    if (m_addChallenge) m_tip->removeTarget(m_addChallenge);
    if (m_cdTime) m_tip->removeTarget(m_cdTime);
    if (m_noticeInfo) m_tip->removeTarget(m_noticeInfo);
    if (m_ingot) m_tip->removeTarget(m_ingot);
    if (m_coins) m_tip->removeTarget(m_coins);
  }
  // After this the data methods skip their tip updates until setTip() gives a service again.
  m_tip = nullptr;
  if (m_noticeTimer) m_noticeTimer->stop();
  if (m_coolDownTimer) m_coolDownTimer->stop();
  if (m_ingotBlinker) m_ingotBlinker->clear();
  if (m_coinsBlinker) m_coinsBlinker->clear();
}

void SuperSport::setTip(shell::ITip* tip) {
  m_tip = tip;
  if (!m_tip) return;
  // The texts are those known so far; nextBuyPrice() and showClearTime() register theirs again on
  // a change. Cards take the tip service when they are made, so this call has to come before
  // getChallengePersonList().
  m_tip->addTarget(m_addChallenge, m_buyTip);
  m_tip->addTarget(m_cdTime, m_clearTip);
  m_tip->addTarget(m_noticeInfo, SuperSportLang::AUTO_REWARD());
}

void SuperSport::addChallengeVisible(bool on) { m_addChallenge->setVisible(on); }

void SuperSport::loaderMap(const FigureRecord& record) {
  // The former figure leaves before the new one is taken, so no two stand on the map. A record
  // without a figure just empties the place.
  if (m_figure && m_figure->parent()) m_figure->parent()->removeChild(m_figure);
  m_figure = record.figure;
  if (!m_figure) return;
  m_figure->setScaleX(kFigureScale);
  m_figure->setScaleY(kFigureScale);
  // The offsets apply to the record's position unscaled: x 200 becomes 80 and y 100 becomes 130.
  m_figure->setX(record.x + kFigureDX);
  m_figure->setY(record.y + kFigureDY);
  m_playerMap->addChild(m_figure);
}

void SuperSport::getAwardTimer(int seconds, int kind) {
  // Zero or less is ignored, so a running countdown and its label stay as they were.
  if (seconds <= 0) return;
  _awardTimer = seconds;
  // Kind 0 picks the first label and any other kind the second. The text shows from the next tick
  // on, as nothing is drawn here.
  _awardInfo = kind == 0 ? kAwardGiving : kAwardTaking;
}

void SuperSport::getWinCountData(const std::string& html) { m_winInfo->setHtmlText(html); }

void SuperSport::isShowGetAwardBtn(bool on) { m_getAward->setVisible(on); }

void SuperSport::getPlayerData(const SuperSportRecord::MainData& data) {
  m_fameName->setText(std::to_string(data.myRank));
  m_fame->setText(std::to_string(data.fame));
  m_winCount->setText(std::to_string(data.winCount));
  // Kept for the award line, which names the rank. A line drawn earlier shows the old rank until
  // the next notice tick.
  _myRank = data.myRank;
}

void SuperSport::getNoticeData(const SuperSportRecord::AwardInfo& data) {
  _awardCoin = data.awardCoin;
  _awardFame = data.awardFame;
  _awardTimer = data.awardTime;
  // Draws at once with a label of its own, so the line doesn't wait a second for the timer; later
  // ticks use the label that getAwardTimer() stores.
  drawNotice(SuperSportLang::GetAwardTime());
  if (_awardTimer > 0) getAwardTimer(_awardTimer, 1);
}

void SuperSport::drawNotice(const std::string& label) {
  std::string line = core::Lang::sprintf(SuperSportLang::RankAward(), _myRank);
  // An amount of zero or less is left out together with its word and comma, so a rank without an
  // award shows just the rank text and the time.
  if (_awardCoin > 0) line += std::to_string(_awardCoin) + SuperSportLang::Coin() + "，";
  if (_awardFame > 0) line += std::to_string(_awardFame) + SuperSportLang::Fame() + "，";
  line += label + core::TimeFormat::mainTime(std::max(_awardTimer, 0), ":");
  m_noticeLine = line;
  m_noticeInfo->setHtmlText(HtmlText::format(line, kTextSize, kNoticeColor, "", true));
}

void SuperSport::onNoticeTick() {
  // The count stops at 0, but the line is still redrawn each second, so a changed rank or label
  // gets through.
  if (_awardTimer > 0) --_awardTimer;
  drawNotice(_awardInfo);
}

void SuperSport::renderIngot(std::int64_t value) {
  if (m_tip) m_tip->addTarget(m_ingot, battle::SuperSportWarLang::Ingot() + ":" + std::to_string(value));
  const std::uint32_t blink = m_ingotSet && value < m_ingotShown ? kRise : kFall;
  m_ingotBlinker->textColorForIngot(m_ingot, static_cast<double>(value), blink, kIngotColor,
                                    kMoneySize);
  m_ingotShown = value;
  m_ingotSet = true;
}

void SuperSport::renderCoins(std::int64_t value) {
  if (m_tip) m_tip->addTarget(m_coins, battle::SuperSportWarLang::Coin() + ":" + std::to_string(value));
  // A drop from 500 to 450 blinks in kFall. The first value has nothing to be compared with and
  // takes kRise, as does an equal one.
  const std::uint32_t blink = m_coinsSet && value < m_coinsShown ? kFall : kRise;
  m_coinsBlinker->textColorForCoins(m_coins, static_cast<double>(value), blink, kWhite,
                                    kMoneySize);
  m_coinsShown = value;
  m_coinsSet = true;
}

void SuperSport::getChallengePersonList(const PersonList& list) {
  // The cards are refilled in place, so a redraw of the same opponents changes no picture;
  // a longer list adds cards, a shorter one drops the spare ones.
  while (_oldSportPersonList.size() > list.size()) {
    _oldSportPersonList.back()->clear();
    // The display has to leave the box before pop_back(), since the card is what gives access to
    // it.
    m_cardBox->removeChild(_oldSportPersonList.back()->content());
    _oldSportPersonList.pop_back();
  }
  const int n = static_cast<int>(list.size());
  // The strip opens on the last five: with seven opponents start is 2, card 2 stands in slot 0 and
  // card 0 in slot -2 at x -268, outside the mask.
  const int start = std::max(0, n - size);
  for (int i = 0; i < n; ++i) {
    // The index rises by one a pass, so it meets the list size exactly when a card is lacking, and
    // card i keeps matching record i.
    if (static_cast<std::size_t>(i) == _oldSportPersonList.size()) {
      auto card = std::make_shared<SuperPerson>();
      card->setTip(m_tip);
      card->setOnChallengePerson([this](const std::shared_ptr<SuperPersonData>& record) {
        // Price and challenge count are read at press time, so they follow the countdown and later
        // getChallengeNum() calls.
        if (m_onChallengePerson) m_onChallengePerson(record, _clearCDCoin, _lostChallengeNum);
      });
      card->setOnTextLink([this](const std::string& link) {
        if (m_onTextLink) m_onTextLink(link);
      });
      m_cardBox->addChild(card->content());
      _oldSportPersonList.push_back(std::move(card));
    }
    SuperPerson& card = *_oldSportPersonList[static_cast<std::size_t>(i)];
    card.update(list[static_cast<std::size_t>(i)]);
    // A slide still running would pull the card on towards its old target at the next tick, so it
    // ends before the new place is set.
    card.stopSlide();
    card.setX(slotX(i - start));
  }
  // As the strip opens at its end, there are hidden cards on the left only, and none at all with
  // five or fewer.
  m_pre->setVisible(start > 0);
  m_next->setVisible(false);
}

void SuperSport::slide(int start) {
  for (std::size_t i = 0; i < _oldSportPersonList.size(); ++i) {
    SuperPerson& card = *_oldSportPersonList[i];
    // Marking the card as sliding first lets mcStart() skip one that already stands at its target.
    // The target must also be set before the start, as it decides the direction.
    card.playType = SuperPerson::PLAY_SLIDE;
    card.getPersonLive(slotX(static_cast<int>(i) - start));
    card.mcStart();
  }
}

void SuperSport::nextBuyPrice(int price) {
  _nextBuyPrice = price;
  // A price of -1 means that no more challenges can be bought, so the tip gives that message in
  // place of a price.
  if (price == -1) {
    m_buyTip = white(SuperSportLang::FullBuyTimes());
  } else {
    m_buyTip = white("消耗") +
               HtmlText::format(std::to_string(price) + " 元宝<br>", kTextSize, kTipColor) +
               white("购买挑战次数");
  }
  if (m_tip) m_tip->addTarget(m_addChallenge, m_buyTip);
}

void SuperSport::getChallengeNum(int left) {
  _lostChallengeNum = left;
  // Only the text is held at 0; the stored count keeps a negative value and goes to the challenge
  // callback as it is.
  m_leftChallengeTimes->setText(left <= 0 ? "0" : std::to_string(left));
}

void SuperSport::getClearTimer(int seconds) {
  _challgeDownTimer = seconds;
  m_cdTimeText->setText(clock(seconds));
  if (seconds > 0) {
    // The price follows the countdown from the moment it is set.
    _clearCDCoin = priceOf(seconds);
    showClearTime();
    m_cdTimeText->setVisible(true);
    m_cdTime->setVisible(true);
    m_coolDownTimer->start();
  } else {
    _clearCDCoin = 0;
    m_cdTimeText->setVisible(false);
    m_cdTime->setVisible(false);
    m_coolDownTimer->stop();
  }
}

void SuperSport::onCoolDownTick() {
  // The tick that reaches 0 still shows the zero clock; the following one comes here, hides the
  // countdown and stops the timer.
  if (_challgeDownTimer <= 0) {
    getClearTimer(0);
    return;
  }
  --_challgeDownTimer;
  m_cdTimeText->setText(clock(_challgeDownTimer));
  // Worked out anew on each tick, so it falls as a minute is used up: going from 61 to 60 seconds
  // takes it from 2 to 1.
  _clearCDCoin = priceOf(_challgeDownTimer);
  showClearTime();
}

void SuperSport::showClearTime() {
  m_clearTip = HtmlText::format(core::Lang::sprintf(SuperSportLang::ClearCd(), _clearCDCoin),
                                kTextSize, kTipColor) +
               "<br>";
  // The tip is registered as finished text, so a new price reaches it only through another
  // addTarget() call.
  if (m_tip) m_tip->addTarget(m_cdTime, m_clearTip);
}

std::string SuperSport::reportLine(const SportReportData& report) const {
  std::string line;
  // The line names the other side: the defender when the player attacked, otherwise the attacker.
  if (report.isYou) {
    line = white(SuperSportLang::AttackPlayer()) +
           playerLink(report.defensePlayerId, report.defensePlayerName, false) + white("，");
  } else {
    line = playerLink(report.attackPlayerId, report.attackPlayerName, false) +
           white(SuperSportLang::PlayerAttack() + "，");
  }
  line += report.isWin ? HtmlText::format(SuperSportLang::Win(), kTextSize, kWinColor)
                       : HtmlText::format(SuperSportLang::Lost(), kTextSize, kLostColor);
  // isRankUp is a code with three outcomes, not a yes or no: 0 takes the up text and 1 the down
  // text, both with the new rank, and any other value says the rank is unchanged.
  switch (report.isRankUp) {
    case 0:
      line += white(SuperSportLang::UpRank() + std::to_string(report.newRank) + " ");
      break;
    case 1:
      line += white(SuperSportLang::DownRank() + std::to_string(report.newRank) + " ");
      break;
    default:
      line += white(SuperSportLang::UnChanged());
      break;
  }
  return line;
}

void SuperSport::getSportReportList(const ReportList& list) {
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    ReportRow& row = m_rows[i];
    // The rows follow the list: a row without a report hides.
    row.record = i < list.size() ? list[i] : nullptr;
    row.display->setVisible(row.record != nullptr);
    // Reports past the second row are ignored. A null entry hides its row just as a short list
    // does.
    if (row.record) row.info->setHtmlText(reportLine(*row.record));
  }
}

void SuperSport::showRankWindow() {
  if (!_rankWin) {
    _rankWin = std::make_shared<RankWindow>();
    _rankWin->onShowInfo = [this](const std::string& guid) {
      if (m_onShowInfo) m_onShowInfo(guid);
    };
  }
  const auto& rank = _rankWin->content();
  // The ranking window is placed in this window's own units, so the map scale is divided out: a
  // width of 1000 at scale 1.25 counts as 800, and a 500 wide ranking window goes to x 150.
  const int width = static_cast<int>(_spriteInstance->width() / launcher::Config::MapScaleX());
  const int height = static_cast<int>(_spriteInstance->height() / launcher::Config::MapScaleY());
  rank->setX((width - static_cast<int>(rank->width())) >> 1);
  // The fixed height is used, not the measured one, so the rows on the page don't shift the
  // window.
  rank->setY((height - static_cast<int>(RankWindow::HEIGHT)) >> 1);
  _spriteInstance->addChild(rank);
  // The request goes out last, so that a reply coming straight back through updateRankList() finds
  // the window made.
  if (m_onViewRank) m_onViewRank();
}

void SuperSport::updateRankList(const RankList& list) {
  // A list that comes before the first opening is dropped, not kept for later.
  if (_rankWin) _rankWin->update(list);
}

}  // namespace challenge::arena
