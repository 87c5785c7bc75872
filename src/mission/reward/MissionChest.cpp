/*
 * Drives the chest clip by scripts on two of its frames. initChest plays from frame 1 until the
 * wait frame's script stops the clip and turns clicks on; goto1 then plays on to the last frame,
 * where the other script stops it.
 */
#include "mission/reward/MissionChest.h"

#include "platform/display/MovieClip.h"

namespace mission {

MissionChest::MissionChest() {
  setSpriteInstance("MissionChest", ASSET);
  m_clip = std::dynamic_pointer_cast<platform::MovieClip>(_spriteInstance);
  if (!m_clip) return;
  m_clip->addFrameScript(WAIT_FRAME, [this] { waitForOpen(); });
  m_clip->addFrameScript(LAST_FRAME, [this] { stopHandler(); });
}

MissionChest::~MissionChest() {
  // The clip may outlive this layout.
  if (!m_clip) return;
  m_clip->addFrameScript(WAIT_FRAME, nullptr);
  m_clip->addFrameScript(LAST_FRAME, nullptr);
}

void MissionChest::initChest() {
  if (!m_clip) return;
  setClickable(false);
  m_clip->gotoAndPlay(1);
}

void MissionChest::goto1() {
  // OPEN_FRAME lies just past WAIT_FRAME, so the waiting script does not halt the opening.
  if (m_clip) m_clip->gotoAndPlay(OPEN_FRAME);
}

void MissionChest::waitForOpen() {
  m_clip->stop();
  setClickable(true);
}

void MissionChest::stopHandler() { m_clip->stop(); }

void MissionChest::setClickable(bool on) {
  m_clip->setMouseEnabled(on);
  m_clip->setButtonMode(on);
}

}  // namespace mission
