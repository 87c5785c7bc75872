/*
 * Hangs scripts on clip frames by label name, and starts or rests whole clips.
 */
#include "loot/dragon/ClipLabel.h"

#include <stdexcept>
#include <string>

namespace loot {

namespace {

// The first label with this name wins; a name not found throws.
int frameOf(const platform::MovieClip& clip, std::string_view label) {
  for (const platform::FrameLabel& each : clip.labels()) {
    if (each.name == label) return each.frame;
  }
  throw std::logic_error("clip " + clip.name() + " has no label " + std::string(label));
}

}  // namespace

void ClipLabel::on(platform::MovieClip& clip, std::string_view label, std::function<void()> script) {
  clip.addFrameScript(frameOf(clip, label), std::move(script));
}

void ClipLabel::off(platform::MovieClip& clip, std::string_view label) {
  // The empty function replaces the script. The label is looked up again, so a missing one throws
  // here too.
  clip.addFrameScript(frameOf(clip, label), {});
}

void ClipLabel::playFromStart(platform::MovieClip& clip) {
  clip.setVisible(true);
  clip.gotoAndPlay(1);
}

void ClipLabel::rest(platform::MovieClip& clip) {
  clip.stop();
  clip.setVisible(false);
}

}  // namespace loot
