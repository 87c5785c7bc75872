#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/mvc/window/TitleWindow.h"
#include "mission/reward/IMissionReward.h"
#include "platform/core/ListenerScope.h"
#include "platform/text/declarations.h"

namespace mission {

class MCMarkNum;

// The mission result window, the symbol "MissionReward" of its movie: the score `_AllScore1`
// rolls up beside the limit `_AllScore2`, the prestige gained shows in `_reward`, then the
// grade clip `_star` fades in and the leave button `_quit` appears.
class MissionReward : public core::TitleWindow, public IMissionReward {
 public:
  static constexpr const char* ASSET = "MissionReward";
  // Opacity the grade gains each frame once the score stands.
  static constexpr double STAR_FADE_STEP = 0.08;

  MissionReward();
  ~MissionReward() override;

  platform::DisplayObjectContainerPtr content() const override;
  void setOnClose(std::function<void()> callback) override { m_onClose = std::move(callback); }
  void update(const MissionData::Reward& record) override;
  // Hides `_quit`, drops the record, empties the reward text and stops the roll-up.
  void clear();

  const std::shared_ptr<MCMarkNum>& score() const { return m_score; }
  const std::shared_ptr<MCMarkNum>& limit() const { return m_limit; }
  const platform::MovieClipPtr& star() const { return m_star; }
  const platform::TextFieldPtr& rewardText() const { return m_reward; }
  const platform::DisplayObjectPtr& quit() const { return m_quit; }

 protected:
  void configBaseUI() override;
  void onCloseHandler(platform::Event& event) override;

 private:
  // One frame of the roll-up: a score step, else a fade step, else the end.
  void playFrame();
  void closeHandler(platform::Event& event);
  // Puts a new number clip where the placeholder of that name stood.
  std::shared_ptr<MCMarkNum> replacePlaceholder(const char* name);

  std::shared_ptr<MCMarkNum> m_score;
  std::shared_ptr<MCMarkNum> m_limit;
  platform::MovieClipPtr m_star;
  platform::TextFieldPtr m_reward;
  platform::DisplayObjectPtr m_quit;
  std::optional<MissionData::Reward> m_record;
  mutable platform::DisplayObjectContainerPtr m_content;  // the wrapper, made on first use
  std::function<void()> m_onClose;
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_frames;
};

}  // namespace mission
