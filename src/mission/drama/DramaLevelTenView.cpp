#include "mission/drama/DramaLevelTenView.h"

namespace mission {

DramaLevelTenView::DramaLevelTenView() : StoryView("DramaLevelTen") {}

void DramaLevelTenView::finish() {
  // The action may open other windows; closing clears it, so it runs from a copy.
  const auto action = m_onFinish;
  if (action) action();
  close();
}

void DramaLevelTenView::clear() {
  StoryView::clear();
  m_onFinish = nullptr;
}

}  // namespace mission

namespace core {

std::shared_ptr<mission::DramaLevelTenView> View::dramaLevelTen() {
  return createObject<mission::DramaLevelTenView>();
}

}  // namespace core
