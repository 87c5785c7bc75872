/*
 * Runs the sport result panel: the constructor attaches the symbol, finds its children by name and
 * wires tips and clicks, the setters fill and show the parts, and clear() undoes the wiring. The
 * setters skip a child that was not found. Two of them set the visibility of the copy and send
 * buttons, so the later call decides.
 */
#include "battle/WarSportReport.h"

#include <map>

#include "battle/WarLang.h"
#include "battle/WarType.h"
#include "platform/display/MovieClip.h"
#include "platform/text/HtmlEscape.h"
#include "platform/text/TextField.h"
#include "shell/tip/ITip.h"

namespace battle {

namespace {

// What a kind's panel offers besides quit, which every kind offers.
struct Offer {
  bool replay;
  bool copyAndSend;
};
// std::less<> lets a string_view be looked up without building a std::string. Kinds not listed
// here get kOtherKinds.
const std::map<std::string, Offer, std::less<>> kOffers{{WarType::WorldBossWar, {false, false}},
                                                        {WarType::DanTiaoWar, {true, false}},
                                                        {WarType::TowerWar, {true, false}},
                                                        {WarType::ChessWar, {true, false}},
                                                        {WarType::MengYanWar, {true, false}}};
constexpr Offer kOtherKinds{true, true};

void show(const platform::DisplayObjectPtr& child, bool on) {
  if (child) child->setVisible(on);
}

// The name is escaped before the tags are put around it, so a "<" in a name shows as text and
// cannot open a tag.
std::string gold(const std::string& name) {
  return "<font color=\"#fdc689\">" + platform::escapeHtml(name) + "</font>";
}

}  // namespace

WarSportReport::WarSportReport(shell::ITip* tip) : m_tip(tip) {
  setSpriteInstance("WarSportReport", ASSET);
  // The casts give null for a child of another type, which then counts as missing.
  _Result = std::dynamic_pointer_cast<platform::MovieClip>(getChild("_Result"));
  _ResultText = std::dynamic_pointer_cast<platform::TextField>(getChild("_ResultText"));
  _AwardText = std::dynamic_pointer_cast<platform::TextField>(getChild("_AwardText"));
  _Quit = getChild("_Quit");
  _Replay = getChild("_Replay");
  _Copy = getChild("_Copy");
  _SendChat = getChild("_SendChat");
  if (m_tip != nullptr) {
    if (_Replay) m_tip->addTarget(_Replay, WarLang::REPLAY());
    if (_Copy) m_tip->addTarget(_Copy, WarLang::COPY());
    if (_SendChat) m_tip->addTarget(_SendChat, WarLang::SEND_CHAT());
  }
  callOnClick(m_listeners, _Quit, &WarSportReport::onQuit);
  callOnClick(m_listeners, _Replay, &WarSportReport::onReplay);
  callOnClick(m_listeners, _Copy, &WarSportReport::onCopy);
  callOnClick(m_listeners, _SendChat, &WarSportReport::onSendChat);
}

WarSportReport::~WarSportReport() { clear(); }

void WarSportReport::setIsWin(bool win) {
  if (_Result) _Result->gotoAndStop(win ? "Win" : "Lose");
}

void WarSportReport::setAwardText(const std::string& html) {
  if (_AwardText) _AwardText->setHtmlText(html);
}

// Nothing here shows the outcome picture again: a later setIsWin() moves its frame but leaves it
// hidden.
void WarSportReport::setWinInfo(const std::string& html) {
  show(_Result, false);
  show(_AwardText, false);
  show(_SendChat, false);
  show(_Copy, false);
  if (_ResultText) _ResultText->setHtmlText(html);
}

// Sets each button on or off, so it can be called again for another kind. In a game TowerWar shows
// quit and replay, while SportWar, which is not in the table, shows all four; outside a game
// SportWar keeps quit and replay.
void WarSportReport::showButtonsFor(std::string_view kind, bool inGame) {
  const auto found = kOffers.find(kind);
  const Offer offer = found != kOffers.end() ? found->second : kOtherKinds;
  show(_Quit, true);
  show(_Replay, offer.replay);
  show(_Copy, offer.copyAndSend && inGame);
  show(_SendChat, offer.copyAndSend && inGame);
}

std::string WarSportReport::winnerSentence(const std::string& winner, const std::string& loser) {
  return gold(winner) + " 战胜了 " + gold(loser) + "，获得了胜利！";
}

// The tips must go before the buttons are reset, since removeTarget needs them. The destructor
// calls this again after an explicit clear(); by then m_tip is null and the tip service is not
// touched.
void WarSportReport::clear() {
  m_listeners.clear();
  if (m_tip != nullptr) {
    for (const auto* button : {&_Replay, &_Copy, &_SendChat}) {
      if (*button) m_tip->removeTarget(*button);
    }
  }
  m_tip = nullptr;
  _Result.reset();
  _ResultText.reset();
  _AwardText.reset();
  _Quit.reset();
  _Replay.reset();
  _Copy.reset();
  _SendChat.reset();
  clearCallbacks();
  baseClear();
}

}  // namespace battle
