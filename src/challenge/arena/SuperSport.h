/*
 * Declares the arena display as a passive view: data comes in through the overridden setters, and
 * what the player does goes out through stored callbacks. The state kept here is what the two
 * timers and the button presses need between data calls, such as seconds left, prices and the
 * texts of the tips. Callbacks may stay unset, since each is tested before it is called. The
 * read-only getters give out the displayed state without touching the display parts.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "challenge/arena/ISuperSport.h"
#include "core/mvc/window/TitleWindow.h"
#include "platform/core/ListenerScope.h"
#include "platform/text/declarations.h"

namespace platform {
class Timer;
}  // namespace platform
namespace ui {
class ChangeColor;
class Label;
}  // namespace ui

namespace challenge::arena {

class RankWindow;
class SuperPerson;

// The arena window's display (symbol "SuperSport"): own rank, fame and wins, money with
// blinking changes, the award line with its countdown, the opponent strip of five visible
// cards with its paging slide, challenges left with the buy button, the cool-down countdown
// with its clear price, the two newest reports and the ranking window on top of itself.
class SuperSport : public core::TitleWindow, public ISuperSport {
 public:
  static constexpr const char* ASSET = "SuperSport";
  // Cards seen at once. It decides both the opening position and how far the next button slides,
  // and the mask in the source file has to fit it.
  static constexpr int size = 5;
  static constexpr double SLOT_X0 = -30;
  // Distance between neighbouring slots, 17 steps of a card's 7 px. Slot 4 lies at -30 + 4 * 119 =
  // 446.
  static constexpr double SLOT_STEP = 119;
  static constexpr int TICK_MS = 1000;

  SuperSport();
  // Defined in the source file, because destroying the unique_ptr timers needs the full Timer
  // type, which is only declared here.
  ~SuperSport() override;

  // The x of card slot k (-5 to 9; 0 to 4 are seen).
  static double slotX(int k) { return SLOT_X0 + SLOT_STEP * k; }

  // Does nothing, so a call leaves the window where it is.
  void reposition(int, int, int, int, platform::Point) override {}
  void clear() override;
  void setTip(shell::ITip* tip) override;
  void addChallengeVisible(bool on) override;
  void loaderMap(const FigureRecord& record) override;
  void getAwardTimer(int seconds, int kind) override;
  void getWinCountData(const std::string& html) override;
  void isShowGetAwardBtn(bool on) override;
  void getPlayerData(const SuperSportRecord::MainData& data) override;
  void getNoticeData(const SuperSportRecord::AwardInfo& data) override;
  void renderIngot(std::int64_t value) override;
  void renderCoins(std::int64_t value) override;
  void setOnClose(Callback fn) override { m_onClose = std::move(fn); }
  void setOnViewRank(Callback fn) override { m_onViewRank = std::move(fn); }
  void setOnDeploy(Callback fn) override { m_onDeploy = std::move(fn); }
  void setOnShowInfo(TextCallback fn) override { m_onShowInfo = std::move(fn); }
  void getChallengePersonList(const PersonList& list) override;
  void nextBuyPrice(int price) override;
  void setOnChallengePerson(ChallengeCallback fn) override { m_onChallengePerson = std::move(fn); }
  void setOnClearCdTimer(PriceCallback fn) override { m_onClearCdTimer = std::move(fn); }
  void setOnAddChallenge(PriceCallback fn) override { m_onAddChallenge = std::move(fn); }
  void getChallengeNum(int left) override;
  void getClearTimer(int seconds) override;
  void getSportReportList(const ReportList& list) override;
  void setOnTextLink(TextCallback fn) override { m_onTextLink = std::move(fn); }
  void setOnViewReport(std::function<void(const std::shared_ptr<SportReportData>&)> fn) override {
    m_onViewReport = std::move(fn);
  }
  void updateRankList(const RankList& list) override;
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }

  // --- What the window shows, for its view and tests
  int clearPrice() const { return _clearCDCoin; }
  // Can be zero or negative, as getClearTimer() stores its argument unchanged.
  int cdLeft() const { return _challgeDownTimer; }
  // Empty until nextBuyPrice() has been called.
  const std::string& buyTip() const { return m_buyTip; }
  const std::string& clearTip() const { return m_clearTip; }
  const std::string& noticeLine() const { return m_noticeLine; }
  const std::vector<std::shared_ptr<SuperPerson>>& cards() const { return _oldSportPersonList; }
  const std::shared_ptr<RankWindow>& rankWindow() const { return _rankWin; }
  // The index must be 0 or 1 and is not checked. The pointer is null while the row is hidden.
  const std::shared_ptr<SportReportData>& reportRow(std::size_t i) const { return m_rows[i].record; }

 protected:
  void configBaseUI() override;

 private:
  // One report line: its parts are looked up once, while the record changes with each list and is
  // null for a hidden row.
  struct ReportRow {
    platform::DisplayObjectContainerPtr display;
    platform::TextFieldPtr info;
    std::shared_ptr<SportReportData> record;
  };

  void drawNotice(const std::string& label);
  void onNoticeTick();
  void onCoolDownTick();
  void showClearTime();
  // Moves the cards so that card `start` ends in slot 0 and those before it go to negative slots.
  void slide(int start);
  void showRankWindow();
  std::string reportLine(const SportReportData& report) const;

  std::shared_ptr<ui::Label> m_fameName;
  std::shared_ptr<ui::Label> m_fame;
  std::shared_ptr<ui::Label> m_winCount;
  platform::TextFieldPtr m_ingot;
  platform::TextFieldPtr m_coins;
  platform::DisplayObjectContainerPtr m_playerMap;
  platform::DisplayObjectContainerPtr m_sportPerson;
  platform::DisplayObjectPtr m_pre;
  platform::DisplayObjectPtr m_next;
  platform::DisplayObjectPtr m_addChallenge;
  platform::DisplayObjectPtr m_cdTime;
  platform::TextFieldPtr m_cdTimeText;
  platform::TextFieldPtr m_leftChallengeTimes;
  platform::DisplayObjectContainerPtr m_notice;
  platform::TextFieldPtr m_noticeInfo;
  platform::TextFieldPtr m_winInfo;
  platform::DisplayObjectPtr m_getAward;
  platform::SpritePtr m_cardBox;
  platform::SpritePtr m_cardMask;
  // Held so that the next loaderMap() can take it off the map; null when no figure is shown.
  platform::DisplayObjectPtr m_figure;

  // Cards in the order of the opponent list; the index gives a card its slot, so the order must
  // not change.
  std::vector<std::shared_ptr<SuperPerson>> _oldSportPersonList;
  std::array<ReportRow, 2> m_rows;
  std::shared_ptr<RankWindow> _rankWin;
  int _myRank = 0;
  int _awardCoin = 0;
  int _awardFame = 0;
  // Seconds left for the award line. getNoticeData() may store a negative value, which the drawing
  // shows as zero.
  int _awardTimer = 0;
  // Label the ticks put before the time; empty until getAwardTimer() has accepted a time.
  std::string _awardInfo;
  int _challgeDownTimer = 0;
  // Price for ending the cool-down now, derived from the seconds left and 0 when there is no
  // cool-down.
  int _clearCDCoin = 0;
  int _nextBuyPrice = 0;
  int _lostChallengeNum = 0;
  std::string m_buyTip;
  std::string m_clearTip;
  std::string m_noticeLine;
  std::int64_t m_ingotShown = 0;
  std::int64_t m_coinsShown = 0;
  // Tells a first value from a change, since 0 is also a valid amount to have shown.
  bool m_ingotSet = false;
  bool m_coinsSet = false;
  std::shared_ptr<ui::ChangeColor> m_ingotBlinker;
  std::shared_ptr<ui::ChangeColor> m_coinsBlinker;
  shell::ITip* m_tip = nullptr;  // the hover-tip service, lives for the run
  std::unique_ptr<platform::Timer> m_noticeTimer;
  // Runs only during a cool-down, unlike the notice timer.
  std::unique_ptr<platform::Timer> m_coolDownTimer;

  Callback m_onClose;
  Callback m_onViewRank;
  Callback m_onDeploy;
  TextCallback m_onShowInfo;
  TextCallback m_onTextLink;
  ChallengeCallback m_onChallengePerson;
  PriceCallback m_onClearCdTimer;
  PriceCallback m_onAddChallenge;
  std::function<void(const std::shared_ptr<SportReportData>&)> m_onViewReport;
  // Declared last and so destroyed first, which ends the listeners capturing `this` before the
  // timers and other members go.
  platform::ListenerScope m_listeners;
};

}  // namespace challenge::arena
