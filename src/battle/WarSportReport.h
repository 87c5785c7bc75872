#pragma once

#include <string>
#include <string_view>

#include "battle/ResultPanelCallbacks.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace shell {
class ITip;
}

namespace battle {

// The sport result panel: the symbol "WarSportReport" of the registered asset
// "WarSportReport", with the outcome picture, the winner sentence, the award line and the
// quit, replay, copy and send-to-chat buttons. Each button calls its callback when set.
class WarSportReport : public core::BaseSpritePane,
                       public core::IContent,
                       public ResultPanelCallbacks {
 public:
  static constexpr const char* ASSET = "WarSportReport";

  // `tip` is the owner's hover-tip service, which outlives the panel; null gives no tips.
  explicit WarSportReport(shell::ITip* tip);
  ~WarSportReport() override;

  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }

  // The outcome picture stops at its frame "Win" or "Lose".
  void setIsWin(bool win);
  void setAwardText(const std::string& html);
  // Shows the sentence in place of the outcome and the award line, without copy and send.
  void setWinInfo(const std::string& html);
  // The buttons that the battle kind offers; outside a game neither copy nor send to chat.
  void showButtonsFor(std::string_view kind, bool inGame);

  // The sentence naming the winner and the loser; the names are escaped.
  static std::string winnerSentence(const std::string& winner, const std::string& loser);

  // Removes the listeners and the tips and lets everything go; a second call does nothing.
  void clear();

 private:
  shell::ITip* m_tip;  // the owner's, lives for the run
  platform::MovieClipPtr _Result;
  platform::TextFieldPtr _ResultText;
  platform::TextFieldPtr _AwardText;
  platform::DisplayObjectPtr _Quit;
  platform::DisplayObjectPtr _Replay;
  platform::DisplayObjectPtr _Copy;
  platform::DisplayObjectPtr _SendChat;
  platform::ListenerScope m_listeners;
};

}  // namespace battle
