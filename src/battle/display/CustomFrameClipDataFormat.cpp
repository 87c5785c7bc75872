/*
 * Resets a format's points and frame list; sizes, frame count and flips stay.
 */
#include "battle/display/CustomFrameClipDataFormat.h"

namespace battle {

void CustomFrameClipDataFormat::clear() {
  regPoint = {};
  offset = {};
  frames.reset();
}

}  // namespace battle
