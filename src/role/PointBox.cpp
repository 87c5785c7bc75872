/*
 * Runs the dialog in which a number of growth points is typed for one pet. initPoint() sets the
 * limit, each change of the field is cut back to that limit, and OK passes the pet id and the
 * number to the owner's callback before the dialog leaves its parent.
 */
#include "role/PointBox.h"

#include "core/utils/NumberText.h"
#include "platform/core/Event.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace role {

PointBox::PointBox() { setSpriteInstance("PointBox", ASSET); }

PointBox::~PointBox() = default;

void PointBox::configBaseUI() {
  m_point = std::dynamic_pointer_cast<platform::TextField>(getChild("_point"));
  if (m_point) {
    m_point->setRestrict("0-9");
    m_listeners.listen(*m_point, platform::Event::CHANGE,
                       [this](platform::Event&) { onTextChange(); });
  }
  if (const auto ok = getChild("_ok")) {
    m_listeners.listen(*ok, platform::MouseEvent::CLICK, [this](platform::Event&) {
      // The local copy keeps the callable alive should the owner replace m_onOk during the call.
      if (const OkCallback callback = m_onOk) callback(petId, typed());
      close();
    });
  }
  if (const auto cancel = getChild("_close")) {
    m_listeners.listen(*cancel, platform::MouseEvent::CLICK, [this](platform::Event&) { close(); });
  }
}

void PointBox::initPoint(std::int32_t points) {
  m_max = points;
  if (m_point) m_point->setText(std::to_string(points));
}

void PointBox::setFocus() {
  if (m_point && m_point->stage() != nullptr) m_point->stage()->setFocus(m_point);
}

// Without a number field the result is 0.
std::int32_t PointBox::typed() const {
  return m_point ? core::NumberText::readInt(m_point->text()) : 0;
}

// With a maximum of 120, "250" becomes "120", while "120" and "007" come back as typed.
std::string PointBox::corrected(const std::string& typed, std::int32_t max) {
  return core::NumberText::readInt(typed) > max ? std::to_string(max) : typed;
}

void PointBox::onTextChange() {
  const std::string text = m_point->text();
  const std::string shown = corrected(text, m_max);
  // Written back only when the correction changed something, so an accepted entry is left alone.
  if (shown != text) m_point->setText(shown);
}

void PointBox::close() {
  if (const auto parent = Instance()->parent()) parent->removeChild(Instance());
}

}  // namespace role
