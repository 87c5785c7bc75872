/*
 * Wraps a curtain clip so that it shows a line of text and removes itself when played to its end;
 * without a clip or text field, setMsg does nothing.
 */
#include "mission/drama/MCHeiMu.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace mission {

MCHeiMu::MCHeiMu(platform::MovieClipPtr clip) : m_clip(std::move(clip)) {
  if (!m_clip) return;
  if (const auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
          m_clip->getChildByName("mc"))) {
    m_text = std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName("TFMsg"));
  }
  // A shorter clip ends at its last frame rather than looping over the drama.
  const int last = std::min(LAST_FRAME, m_clip->totalFrames());
  // The clip stores this script, so a strong pointer here would make it own itself and never be
  // freed. A 30-frame clip ends at frame 30.
  m_clip->addFrameScript(last, [weak = std::weak_ptr(m_clip)] {
    const auto clip = weak.lock();
    if (!clip) return;
    clip->stop();
    if (const auto parent = clip->parent()) parent->removeChild(clip);
  });
}

void MCHeiMu::setMsg(const std::string& text) {
  if (m_text) m_text->setText(text);
}

}  // namespace mission
