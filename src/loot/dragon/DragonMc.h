#pragma once

#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/display/declarations.h"

namespace loot {

// The dragon of one state (symbol "Dragon" + state): idle, wounded idle, or the hit animation
// that ends ("hurt_com") in the pose its wounded flag names. Exactly one pose shows once the
// first pose is asked for.
class DragonMc : public core::BaseSpritePane {
 public:
  static constexpr const char* ASSET = "Dragon";
  static constexpr const char* HURT_COM = "hurt_com";

  explicit DragonMc(int state);
  ~DragonMc() override;

  int type() const { return m_type; }
  bool wounded() const { return m_wounded; }
  void idle();
  void hurted();
  void atked();
  platform::DisplayObjectPtr content() const { return _spriteInstance; }
  // The pose showing now: "_m_IdleMC", "_m_HurtIdleMC", "_m_AtkedMC" or "" before the first.
  std::string pose() const;
  void clear();

 protected:
  void configBaseUI() override;

 private:
  void show(const platform::MovieClipPtr& pose);

  int m_type;
  bool m_wounded = false;
  platform::MovieClipPtr m_idle;
  platform::MovieClipPtr m_atked;
  platform::MovieClipPtr m_hurtIdle;
};

}  // namespace loot
