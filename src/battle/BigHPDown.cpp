/*
 * Gives HPNumber the look of a heavy hit and replaces its centred layout with one running left to
 * right.
 */
#include "battle/BigHPDown.h"

#include "battle/WarResources.h"
#include "platform/display/DisplayObject.h"

namespace battle {

BigHPDown::BigHPDown() : HPNumber({"BigHPDown", "_DownHp", &WarResources::BigRedDigit, 24}) {}

void BigHPDown::place(platform::DisplayObject& glyph, int index, double) const {
  glyph.setX(glyph.width() * 4 / 5 * index);
  glyph.setY(-glyph.height());
}

}  // namespace battle
