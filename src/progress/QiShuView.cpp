#include "progress/QiShuView.h"
#include "core/mvc/View.h"

#include "core/structure/PopUp.h"
#include "platform/display/Sprite.h"

namespace progress {

void QiShuView::show() {
  if (inStage()) return;
  if (!m_content) m_content = std::make_shared<platform::Sprite>();
  _popupLayer->addView(self(), m_content);
}

void QiShuView::close() { _popupLayer->closeView(*this); }

}  // namespace progress

namespace core {

std::shared_ptr<progress::QiShuView> View::qishu() { return createObject<progress::QiShuView>(); }

}  // namespace core
