#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/window/BaseSpritePane.h"
#include "platform/display/declarations.h"
#include "platform/movie/declarations.h"

namespace battle {

// A number that rises over a unit and fades: one new instance of a clip of the battle library
// whose timeline carries the motion, with digit glyphs laid into its digit holder. The clip
// dispatches "finish" on itself when it reaches its end frame. Without the battle library
// (or without the clip in it) there is no content and nothing is shown.
class HPNumber : public core::BaseSpritePane {
 public:
  static constexpr const char* FINISH = "finish";
  // Glyph frames: 1 to 9 the digits 1 to 9, then 0, then the sign before the number.
  static constexpr int ZERO_FRAME = 10;
  static constexpr int SIGN_FRAME = 11;

  // The clip instance, which the caller puts on its effect layer; null without content.
  const platform::SpritePtr& content() const { return Instance(); }
  // Lays out the sign and the digits of the value's magnitude.
  void show(std::int64_t value);
  // Adds and places glyph `index` (0: the sign) of `digits` around `centre`.
  void renderHp(int index, const std::string& digits, double centre);

 protected:
  struct Look {
    const char* clip;
    const char* holder;
    platform::ClassDefinitionPtr& (*glyph)();
    int finishFrame;
  };
  explicit HPNumber(const Look& look);

  // Places a new glyph that still shows its first frame. Slots one glyph's half width plus
  // 5 apart, centred on the anchor; numbers of 4 or 8 digits half a slot to the right.
  virtual void place(platform::DisplayObject& glyph, int index, double centre) const;

 private:
  platform::ClassDefinitionPtr& (*m_glyph)();
  platform::DisplayObjectContainerPtr m_holder;
};

}  // namespace battle
