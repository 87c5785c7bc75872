#include "mission/drama/MCMSG.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace mission {

MCMSG::MCMSG(platform::MovieClipPtr clip) : m_clip(std::move(clip)) {
  if (!m_clip) return;
  m_text = std::dynamic_pointer_cast<platform::TextField>(m_clip->getChildByName("TFMsg"));
  m_ok = m_clip->getChildByName("BtnOK");
  m_clip->addFrameScript(1, [this] { listenToOk(); });
}

MCMSG::~MCMSG() {
  // The clip may outlive this box.
  if (m_clip) m_clip->addFrameScript(1, nullptr);
}

void MCMSG::listenToOk() {
  if (!m_ok) return;
  m_okListener.clear();
  m_okListener.listen(*m_ok, platform::MouseEvent::CLICK, [this](platform::Event&) {
    // The action may take the box away and replace the callback.
    const auto action = callback;
    if (action) action();
  });
}

void MCMSG::setMsg(const std::string& html) {
  if (!m_text) return;
  m_text->setHtmlText(html);
  m_text->setY(m_text->textHeight() > TALL_TEXT ? TALL_TEXT_Y : TEXT_Y);
}

}  // namespace mission
