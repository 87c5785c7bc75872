#include "shell/tip/Tip2View.h"

#include "core/Structure.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "shell/tip/Tip2.h"
#include "shell/tip/Tip2ViewLang.h"

namespace shell {

void Tip2View::showTip(const std::string& title, std::optional<std::string> content, int type) {
  m_request = Request{title, std::move(content), type};
  loadAssets(
      "Tip2",
      [this] {
        if (!m_request) return;
        const Request request = std::move(*m_request);
        m_request.reset();
        tip().show(request.title, request.content, request.type);
      },
      Tip2ViewLang::LoadInfo(), true);
}

void Tip2View::hideTip() {
  if (m_tip) m_tip->hide();
}

void Tip2View::reposition() {
  if (m_tip) m_tip->reposition(core::Structure::stageWidth(), core::Structure::stageHeight());
}

ITip2& Tip2View::tip() {
  if (!m_tip) {
    m_tip = core::Layout::getInstance().createLayoutObject<Tip2>();
    if (_structure != nullptr) m_tip->setOParent(_structure->tipLayer());
    reposition();
  }
  return *m_tip;
}

}  // namespace shell

namespace core {

std::shared_ptr<shell::Tip2View> View::tip2V() { return createObject<shell::Tip2View>(); }

}  // namespace core
