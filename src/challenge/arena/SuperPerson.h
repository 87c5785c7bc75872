#pragma once

#include <functional>
#include <memory>
#include <string>

#include "challenge/arena/SuperSportData.h"
#include "core/mvc/window/BaseSpritePane.h"
#include "core/mvc/window/IContent.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace platform {
class Timer;
}  // namespace platform
namespace shell {
class ITip;
}  // namespace shell
namespace ui {
class Image;
class Label;
}  // namespace ui

namespace challenge::arena {

// An opponent card of the arena strip (symbol "SuperPerson"): head picture, name link, rank and
// level, and the challenge button whose hover tip tells what a won and a lost challenge pay.
// It slides to a target x at 7 px every 10 ms.
class SuperPerson : public core::BaseSpritePane, public core::IContent {
 public:
  static constexpr const char* ASSET = "SuperSport";
  static constexpr double SPEED = 7;
  static constexpr int SLIDE_MS = 10;
  static constexpr int PLAY_SLIDE = 3;

  SuperPerson();
  ~SuperPerson() override;

  void update(const std::shared_ptr<SuperPersonData>& record);
  void setTip(shell::ITip* tip);
  void setOnChallengePerson(std::function<void(const std::shared_ptr<SuperPersonData>&)> fn) {
    m_onChallengePerson = std::move(fn);
  }
  void setOnTextLink(std::function<void(const std::string&)> fn) { m_onTextLink = std::move(fn); }
  // The slide target: +7 px a tick when it lies right of the card, else -7.
  void getPersonLive(double x);
  // Starts the slide, unless the card is set to slide and stands at its target already.
  void mcStart();
  // Stands the card still where it is, ending a slide.
  void stopSlide();
  // Shows the head picture of that address; the picture shown already stays.
  void loadIcon(const std::string& url);
  void clearIcon();
  void clear();

  int playType = 0;
  const std::shared_ptr<SuperPersonData>& personData() const { return m_personData; }
  double targetX() const { return m_target; }
  const platform::TextFieldPtr& rewardText() const { return m_rewardText; }
  platform::DisplayObjectContainerPtr content() const override { return _spriteInstance; }

 protected:
  void configBaseUI() override;

 private:
  void step();

  std::shared_ptr<SuperPersonData> m_personData;
  std::shared_ptr<ui::Label> m_rank;
  std::shared_ptr<ui::Label> m_name;
  std::shared_ptr<ui::Label> m_level;
  platform::DisplayObjectPtr m_btnTip;
  platform::DisplayObjectPtr m_light;
  platform::TextFieldPtr m_rewardText;
  std::shared_ptr<ui::Image> m_head;
  shell::ITip* m_tip = nullptr;  // the hover-tip service, lives for the run
  double m_target = 0;
  double m_speed = SPEED;
  std::unique_ptr<platform::Timer> m_slide;
  std::function<void(const std::shared_ptr<SuperPersonData>&)> m_onChallengePerson;
  std::function<void(const std::string&)> m_onTextLink;
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_slideListener;
};

}  // namespace challenge::arena
