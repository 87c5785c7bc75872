#pragma once

#include <functional>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/declarations.h"

namespace loot {

// An attack figure of the dragon window (symbol "Role" + the style's last digit): its entry
// jump ("jump_com" at the end), the standing pose, and the attack with its hit moment
// ("attack") and end ("attack_com"). A tap anywhere on it reaches it in every pose.
class Role : public core::BaseSpritePane {
 public:
  static constexpr const char* ASSET = "Dragon";
  static constexpr const char* JUMP_COM = "jump_com";
  static constexpr const char* ATTACK = "attack";
  static constexpr const char* ATTACK_COM = "attack_com";

  explicit Role(int attackId);
  ~Role() override;

  int attackId() const { return m_attackId; }
  void jumpIn();
  void ready();
  void attack();
  // Run at the hit moment of each attack.
  void setOnAttack(std::function<void()> callback) { m_onAttack = std::move(callback); }
  platform::DisplayObjectPtr content() const { return _spriteInstance; }
  // The pose showing now: "JumpRole", "ReadyRole", "AtkRole" or "".
  std::string pose() const;
  void clear();

 protected:
  void configBaseUI() override;

 private:
  void show(const platform::MovieClipPtr& pose);

  int m_attackId;
  std::function<void()> m_onAttack;
  platform::MovieClipPtr m_ready;
  platform::MovieClipPtr m_atk;
  platform::MovieClipPtr m_jump;
  platform::ListenerScope m_listeners;
};

}  // namespace loot
