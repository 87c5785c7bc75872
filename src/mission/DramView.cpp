#include "mission/DramView.h"

#include "core/mvc/window/View.h"
#include "platform/display/Sprite.h"

namespace mission {

DramView::DramView() : m_holder(std::make_shared<platform::Sprite>()) {}

DramView::~DramView() = default;

void DramView::init(int, const std::string&, bool) {}

void DramView::play(int videoId, bool, EndAction, bool, bool) { m_id = videoId; }

void DramView::play(int videoId, bool toWar, std::function<void()> onEnd, bool isSee,
                    bool isQuest) {
  play(videoId, toWar, EndAction([onEnd](bool) {
         if (onEnd) onEnd();
       }),
       isSee, isQuest);
}

void DramView::Clear() {}

void DramView::clearQuestDrama() {}

void DramView::close() {}

bool DramView::inStage() const { return m_holder->parent() != nullptr; }

}  // namespace mission

namespace core {

std::shared_ptr<mission::DramView> View::drama() {
  return createObject<mission::DramView>();
}

}  // namespace core
