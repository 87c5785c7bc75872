/*
 * Ends an effect's attachment in two ways: remove stops playback and drops all three listeners,
 * while release leaves the enterFrame listener on so the effect can play on. Both do nothing
 * without an effect, and each detached id becomes 0, so repeated calls detach nothing twice.
 */
#include "battle/role/Stunting.h"

#include <memory>

#include "battle/display/BitmapFrameClip.h"
#include "battle/display/TakeOff.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

namespace battle {

namespace {

void detach(const platform::DisplayObjectPtr& effect, platform::ListenerId& id) {
  if (id != 0) effect->removeEventListener(id);
  id = 0;
}

}  // namespace

void Stunting::remove() {
  if (!effect) return;
  if (const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(effect)) clip->stop();
  if (const auto clip = std::dynamic_pointer_cast<BitmapFrameClip>(effect)) clip->stop();
  detach(effect, finishHandler);
  detach(effect, enterFrame);
  detach(effect, middleHandler);
  takeOff(effect);
}

void Stunting::release() {
  if (!effect) return;
  detach(effect, middleHandler);
  detach(effect, finishHandler);
  takeOff(effect);
}

}  // namespace battle
