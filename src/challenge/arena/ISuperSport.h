#pragma once

#include <functional>
#include <string>

#include "challenge/arena/SuperSportController.h"
#include "challenge/arena/SuperSportData.h"
#include "core/mvc/window/IContent.h"
#include "platform/display/Point.h"
#include "platform/display/declarations.h"

namespace shell {
class ITip;
}  // namespace shell

namespace challenge::arena {

// The arena's figure: the loaded figure and where it stands.
struct FigureRecord {
  std::string sign;
  double x = 0;
  double y = 10;
  platform::DisplayObjectPtr figure;
};

// The arena window's display, fed by its view.
class ISuperSport : public core::IContent {
 public:
  using Callback = std::function<void()>;
  using ChallengeCallback =
      std::function<void(const std::shared_ptr<SuperPersonData>&, int clearPrice, int left)>;
  using PriceCallback = std::function<void(int price)>;
  using TextCallback = std::function<void(const std::string&)>;

  virtual void reposition(int minWidth, int minHeight, int maxWidth, int maxHeight,
                          platform::Point clip) = 0;
  virtual void clear() = 0;
  virtual void setTip(shell::ITip* tip) = 0;
  virtual void addChallengeVisible(bool on) = 0;
  virtual void loaderMap(const FigureRecord& record) = 0;
  // Seconds above 0 set the award countdown and its label ("奖励发放中" for kind 0).
  virtual void getAwardTimer(int seconds, int kind) = 0;
  virtual void getWinCountData(const std::string& html) = 0;
  virtual void isShowGetAwardBtn(bool on) = 0;
  virtual void getPlayerData(const SuperSportRecord::MainData& data) = 0;
  virtual void getNoticeData(const SuperSportRecord::AwardInfo& data) = 0;
  virtual void renderIngot(std::int64_t value) = 0;
  virtual void renderCoins(std::int64_t value) = 0;
  virtual void setOnClose(Callback fn) = 0;
  virtual void setOnViewRank(Callback fn) = 0;
  virtual void setOnDeploy(Callback fn) = 0;
  virtual void setOnShowInfo(TextCallback fn) = 0;
  virtual void getChallengePersonList(const PersonList& list) = 0;
  virtual void nextBuyPrice(int price) = 0;
  virtual void setOnChallengePerson(ChallengeCallback fn) = 0;
  virtual void setOnClearCdTimer(PriceCallback fn) = 0;
  virtual void setOnAddChallenge(PriceCallback fn) = 0;
  virtual void getChallengeNum(int left) = 0;
  // Starts the cool-down countdown, or ends it for 0 or less.
  virtual void getClearTimer(int seconds) = 0;
  virtual void getSportReportList(const ReportList& list) = 0;
  virtual void setOnTextLink(TextCallback fn) = 0;
  // A replay button: the record of its report row.
  virtual void setOnViewReport(std::function<void(const std::shared_ptr<SportReportData>&)> fn) = 0;
  virtual void updateRankList(const RankList& list) = 0;
};

}  // namespace challenge::arena
