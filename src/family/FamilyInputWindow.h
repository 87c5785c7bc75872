#pragma once

#include "core/mvc/window/DisplayObjectWrapper.h"
#include "core/mvc/window/TitleWindow.h"
#include "family/ApplyCreateFamily.h"
#include "platform/core/Event.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "ui/SymbolParts.h"

namespace family {

// Base of the family's small windows over the interface I (with the callbacks onClose and
// Cancel): a symbol with the input field `_name` (empty at build, at most NAME_MAX_LENGTH
// characters) and the buttons `_ok` and `_cancel`. `_cancel` calls Cancel, the frame's close
// button onClose, `_ok` the subclass's okPressed. A subclass makes its symbol instance in its
// constructor and runs this configBaseUI from its own.
template <class I>
class FamilyInputWindow : public core::TitleWindow, public I {
 public:
  ~FamilyInputWindow() override { m_listeners.clear(); }

  platform::DisplayObjectContainerPtr content() const override {
    if (!m_content) m_content = core::DisplayObjectWrapper::create(_spriteInstance);
    return m_content;
  }
  const platform::TextFieldPtr& nameField() const { return m_name; }

  void clear() override {
    m_listeners.clear();
    I::onClose = nullptr;
    I::Cancel = nullptr;
  }

 protected:
  void configBaseUI() override {
    TitleWindow::configBaseUI();
    m_name = ui::requirePart<platform::TextField>(*this, "_name");
    m_name->setText("");
    m_name->setMaxChars(ApplyCreateFamily::NAME_MAX_LENGTH);
    m_listeners.listen(*ui::requirePart(*this, "_ok"), platform::MouseEvent::CLICK,
                       [this](platform::Event&) { okPressed(); });
    m_listeners.listen(*ui::requirePart(*this, "_cancel"), platform::MouseEvent::CLICK,
                       [this](platform::Event&) { run(I::Cancel); });
  }
  void onCloseHandler(platform::Event& event) override {
    TitleWindow::onCloseHandler(event);
    run(I::onClose);
  }
  virtual void okPressed() = 0;

  // Runs a copy: the callback may release this layout.
  template <class F, class... Args>
  static void run(const F& callback, const Args&... args) {
    if (const F copy = callback) copy(args...);
  }

 private:
  platform::TextFieldPtr m_name;
  mutable platform::DisplayObjectContainerPtr m_content;
  platform::ListenerScope m_listeners;
};

}  // namespace family
