/*
 * Runs the wash dialog: configBaseUI() collects the option and label controls by number and wires
 * the buttons. OK turns the checked option into an index, builds the confirmation from that
 * option's two texts, and passes pet id, index and text to the owner before closing.
 */
#include "role/RefreshBox.h"

#include "core/utils/Lang.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "role/RoleInfoViewLang.h"
#include "ui/ClickItem.h"
#include "ui/TxtComponent.h"

namespace role {

namespace {

// The four options form one radio group in the dialog.
constexpr const char* kGroup = "_refreshGroup";

// A control missing from the symbol yields an empty text, so the confirmation can still be built.
template <class T>
std::string textOf(const std::shared_ptr<T>& control) {
  return control ? control->text() : std::string();
}

}  // namespace

RefreshBox::RefreshBox() { setSpriteInstance("RefreshBox", ASSET); }

RefreshBox::~RefreshBox() = default;

void RefreshBox::configBaseUI() {
  for (std::size_t i = 0; i < OPTIONS; ++i) {
    const std::string number = std::to_string(i);
    m_options[i] = std::dynamic_pointer_cast<ui::ClickItem>(getChild("_r" + number));
    m_labels[i] = std::dynamic_pointer_cast<ui::TxtComponent>(getChild("_lb" + number));
    if (m_options[i]) m_options[i]->setGroup(kGroup);
  }
  // Checked once at build time, so the first opening starts with an option chosen.
  if (m_options[0]) m_options[0]->setChecked(true);
  if (const auto ok = getChild("_ok")) {
    m_listeners.listen(*ok, platform::MouseEvent::CLICK, [this](platform::Event&) {
      const int chosen = option();
      const auto index = static_cast<std::size_t>(chosen);
      // With option 2 chosen, the message is filled with the text of `_r2`, then that of `_lb2`.
      const std::string confirm =
          core::Lang::sprintf(RoleInfoViewLang::CONFIRM_REFRESH_POINT(), textOf(m_options[index]),
                              textOf(m_labels[index]));
      if (const OkCallback callback = m_onOk) callback(petId, chosen, confirm);
      close();
    });
  }
  if (const auto cancel = getChild("_close")) {
    m_listeners.listen(*cancel, platform::MouseEvent::CLICK, [this](platform::Event&) { close(); });
  }
}

// The result stays within 0 to 3, so the OK handler can index both arrays with it.
int RefreshBox::option() const {
  for (std::size_t i = 0; i < OPTIONS; ++i) {
    if (m_options[i] && m_options[i]->checked()) return static_cast<int>(i);
  }
  return 0;
}

void RefreshBox::close() {
  if (const auto parent = Instance()->parent()) parent->removeChild(Instance());
}

}  // namespace role
