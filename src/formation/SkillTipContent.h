#pragma once

#include <array>

#include "platform/display/declarations.h"
#include "platform/text/declarations.h"

namespace formation {

// The tip of a formation skill: its three text blocks stacked top to bottom, each as large as
// its text, with a thin rule between them, in a container that ignores the pointer. One
// content serves every skill of a window and is refilled for each.
class SkillTipContent {
 public:
  static constexpr int SkillTipSize = 3;

  SkillTipContent();

  // Fills the blocks with the texts of the skill's tip.
  void compose(int skillId, bool learned);
  // Empties the blocks and the rules.
  void clear();
  const platform::SpritePtr& sprite() const { return m_sprite; }

 private:
  platform::SpritePtr m_sprite;
  std::array<platform::TextFieldPtr, SkillTipSize> m_texts;
};

}  // namespace formation
