#pragma once

#include <string>

#include "core/mvc/window/BaseSpritePane.h"

namespace fatecard {

// A soul's icon: the symbol of the "MaJiang" movie named by the soul row's `icon`.
class MingHunRes : public core::BaseSpritePane {
 public:
  explicit MingHunRes(const std::string& icon);

  const platform::SpritePtr& content() const { return _spriteInstance; }
  // Forgets the symbol's entry in the registry of made symbols.
  void release();
};

}  // namespace fatecard
