/*
 * Carries a notice request through two steps: request() stores it and starts the asset load, then
 * the load's callback takes it out and shows it. The callback reaches its notice through the
 * getter stored in the request, which builds the notice if it is still missing. hideTip() and
 * reposition() pass over a notice not built yet.
 */
#include "shell/tip/Tip2View.h"

#include "core/Structure.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "shell/tip/HackToolTip.h"
#include "shell/tip/Tip2.h"
#include "shell/tip/Tip2ViewLang.h"

namespace shell {

namespace {

// The notice, made on first use on the tip layer and centred there.
template <class Notice>
Notice& made(std::shared_ptr<Notice>& notice, core::Structure* structure) {
  if (!notice) {
    // The size has to follow at once: a TipBase starts with an area of 0 × 0, and its show()
    // centres on the last size given.
    notice = core::Layout::getInstance().createLayoutObject<Notice>();
    if (structure != nullptr) notice->setOParent(structure->tipLayer());
    notice->reposition(core::Structure::stageWidth(), core::Structure::stageHeight());
  }
  return *notice;
}

}  // namespace

void Tip2View::showTip(const std::string& title, std::optional<std::string> content, int type) {
  request(Request{title, std::move(content), type, &Tip2View::tip});
}

void Tip2View::showHackToolTip(const std::string& title, std::optional<std::string> content,
                               int type) {
  request(Request{title, std::move(content), type, &Tip2View::hackToolTip});
}

void Tip2View::request(Request request) {
  m_request = std::move(request);
  loadAssets(
      "Tip2",
      [this] {
        // After two requests during one load, the first callback shows the newer; a further
        // callback finds nothing and returns.
        if (!m_request) return;
        // Taken out before show() runs, so a request stored meanwhile would not be wiped.
        const Request shown = std::move(*m_request);
        m_request.reset();
        (this->*shown.notice)().show(shown.title, shown.content, shown.type);
      },
      Tip2ViewLang::LoadInfo(), true);
}

void Tip2View::hideTip() {
  if (m_tip) m_tip->hide();
  if (m_hackToolTip) m_hackToolTip->hide();
}

void Tip2View::reposition() {
  const double width = core::Structure::stageWidth();
  const double height = core::Structure::stageHeight();
  if (m_tip) m_tip->reposition(width, height);
  if (m_hackToolTip) m_hackToolTip->reposition(width, height);
}

ITip2& Tip2View::tip() { return made(m_tip, _structure); }

ITip2& Tip2View::hackToolTip() { return made(m_hackToolTip, _structure); }

}  // namespace shell

namespace core {

std::shared_ptr<shell::Tip2View> View::tip2V() { return createObject<shell::Tip2View>(); }

}  // namespace core
