/*
 * Puts the notice banner on the stage and takes it off when its queue runs empty. The first
 * showMessage loads the assets and creates the layout, which is then kept, so later messages go
 * straight to showNotice. The layout reports back through its close callback, which calls close.
 */
#include "shell/notice/NoticeView.h"

#include "core/Structure.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/View.h"
#include "platform/core/Loop.h"
#include "platform/display/Stage.h"
#include "shell/notice/Notice.h"

namespace shell {

NoticeView::~NoticeView() {
  // The layout is kept for the run; it must not call back into a view that has gone.
  if (_notice) _notice->setOnClose({});
}

void NoticeView::showMessage(const std::string& msg, int time) {
  _msg = msg;
  _time = time;
  if (_notice) {
    showNotice(_msg, _time);
    return;
  }
  loadAssets(
      "Notice",
      [this] {
        // Several loads may be under way at once; only the first to finish creates the layout.
        if (!_notice) {
          _notice = core::Layout::getInstance().createLayoutObject<Notice>();
          _notice->setOnClose([this] { close(); });
        }
        showNotice(_msg, _time);
      },
      "", true, true);
}

void NoticeView::showNotice(const std::string& msg, int time) {
  auto& stage = *_view->stage();
  if (_view->inWar()) {
    // The text and time are captured by value, so a later showMessage can't change a waiting
    // notice. Each retry checks inWar again.
    m_retries.delay(
        stage.loop(), [this, msg, time] { showNotice(msg, time); }, WAR_RETRY_MS);
    return;
  }
  const auto banner = _notice->content();
  // Placed only while off the stage, so this check comes before addChild. A stage 1000 wide gives
  // x = (1000 - 420) >> 1 = 290.
  if (banner->stage() == nullptr) {
    banner->setX((stage.stageWidth() - BANNER_WIDTH) >> 1);
    banner->setY(BANNER_TOP + core::Structure::stageOffset().y);
  }
  stage.addChild(banner);
  _notice->show(msg, time);
}

void NoticeView::close() {
  // Nothing to take off before the first layout exists.
  if (!_notice) return;
  const auto banner = _notice->content();
  if (const auto parent = banner->parent()) parent->removeChild(banner);
}

}  // namespace shell

namespace core {

std::shared_ptr<shell::NoticeView> View::notice() { return createObject<shell::NoticeView>(); }

}  // namespace core
