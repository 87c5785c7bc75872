#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/window/BaseSpritePane.h"
#include "familywar/IFamilyWarBetting.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/Point.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace platform {
class ScrollRect;
}

namespace familywar {

class BettingRecord;
class FamilyWarRule;

// The bracket window. Its symbol "FamilyWarBetting" is the bracket content: the champion clip
// `winner` (`MCTitle`, `TFWinner`, `MCHead`, `MCLong`), a `close` button, and the pair clips
// "line16_1" to "line16_16", "line8_", "line4_", "line2_" and `line1_1`, each with the names
// `TFA` and `TFB`, the state `TFState`, the buttons `guess`, `selfView` and `otherView`, the
// lines `lineA` and `lineB` and the marks `guessA` and `guessB`. The content stands in the
// frame "Win" (`_rule`, `_record`, `_mask`) through a viewport the size of `_mask`, dragged to
// scroll.
class FamilyWarBetting : public core::BaseSpritePane, public IFamilyWarBetting {
 public:
  static constexpr const char* ASSET = "FamilyWarBetting";
  static constexpr int ROUNDS = FamilyWarData::ROUNDS;

  FamilyWarBetting();
  ~FamilyWarBetting() override;

  // --- IFamilyWarBetting
  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(Callback callback) override { m_onClose = std::move(callback); }
  void setOnView(ViewCallback callback) override { m_onView = std::move(callback); }
  void setOnViewRecord(Callback callback) override { m_onViewRecord = std::move(callback); }
  void setWinner(const BracketEntry* winner) override;
  void updateBettingRecord(const std::string& html) override;
  void updateLineList(int round, const BracketRound& pairs, int stage) override;
  void clear() override;

  // --- Read by tests
  const platform::SpritePtr& frame() const { return m_frame; }
  const platform::ScrollRect& viewport() const { return *m_viewport; }
  const std::shared_ptr<FamilyWarRule>& rulePanel() const { return m_rule; }
  const std::shared_ptr<BettingRecord>& recordPanel() const { return m_record; }

 protected:
  void configBaseUI() override;

 private:
  // A pair clip and the pair last shown in it.
  struct PairClip {
    platform::DisplayObjectContainerPtr clip;
    platform::TextFieldPtr tfa;  // null from round 2 on
    platform::TextFieldPtr tfb;
    platform::TextFieldPtr state;
    platform::DisplayObjectPtr guess;
    platform::DisplayObjectPtr otherView;
    platform::DisplayObjectPtr lineA;
    platform::DisplayObjectPtr lineB;
    BracketPair info;
  };

  void setUpPair(int round, int number, PairClip& pair);
  void onPairButton(const PairClip& pair, int round, int flag);
  void buildFrame();
  void startDrag();
  void drag();
  void stopDrag();
  void showRules();
  // Centres a panel over the frame's unscaled size.
  void centre(platform::DisplayObject& panel) const;

  std::array<std::vector<PairClip>, ROUNDS> m_rounds;
  platform::SpritePtr m_frame;
  std::unique_ptr<platform::ScrollRect> m_viewport;
  std::shared_ptr<FamilyWarRule> m_rule;
  std::shared_ptr<BettingRecord> m_record;
  // Where a drag began: the pointer in the frame and the viewport's offset then.
  platform::Point m_dragFrom;
  platform::Point m_offsetFrom;
  platform::ListenerScope m_dragListeners;
  platform::ListenerScope m_listeners;
  Callback m_onClose;
  ViewCallback m_onView;
  Callback m_onViewRecord;
};

}  // namespace familywar
