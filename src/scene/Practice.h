#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/ListenerScope.h"
#include "platform/display/Sprite.h"
#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace scene {

// The practice panel shown while the own player meditates: today's experience, the time left
// of today's allowance and a speed-up button whose hover text prices the minutes left. Its
// content is the "Practice1" symbol of the "Map" movie, which must be loaded.
class Practice : public platform::Sprite {
 public:
  static constexpr int REST_Y = 480;

  static std::shared_ptr<Practice> create();
  ~Practice() override;

  // Meditation running: the content shows; today's time used up: it goes.
  void start();
  void end();
  void setExp(int exp);
  // The client-clock millisecond at which today's time runs out; the time texts follow it
  // every display frame until no second is left.
  void setPraticeTime(std::int64_t endTime);
  // Puts the panel at its resting y at once.
  void play();
  int toY() const { return m_toY; }
  void setToY(int y) { m_toY = y; }

  const platform::SpritePtr& content() const { return m_content; }
  platform::DisplayObjectPtr speed1() const;
  platform::DisplayObjectPtr speed24() const;
  // Whether the time texts still follow the clock.
  bool refreshing() const { return m_refreshing; }

  std::function<void()> onClose;
  // (kind, quarter-minutes left): kind 1 finishes the day's time at once.
  std::function<void(int kind, int units)> onSpeed;

 private:
  Practice() = default;
  void build();
  void refresh();
  // Whole seconds left, never below 0.
  std::int64_t secondsLeft() const;
  std::int64_t now() const;
  // The speed-up hover text's format ("$<1>": the minutes left), a mission text
  // (mission/PracticeLang.cpp).
  static std::string atOnceFormat();

  platform::SpritePtr m_content;
  platform::TextFieldPtr m_hover;
  int m_toY = REST_Y;
  std::int64_t m_endTime = 0;
  bool m_refreshing = false;
  platform::ListenerScope m_listeners;
  platform::ListenerScope m_frame;
};

}  // namespace scene
