#include "chat/friend/FriendMessage.h"

#include <algorithm>

#include "character/PlayerRoleInfo.h"
#include "chat/friend/FriendMessageBox.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace chat {

FriendMessage::FriendMessage()
    : m_content(std::make_shared<platform::Sprite>()), m_box(std::make_shared<FriendMessageBox>()) {
  const auto forward = [this](const Callback& callback) {
    return [this, &callback] {
      if (callback) callback(m_box->player());
    };
  };
  m_box->setOnAdd(forward(m_onAddFriend));
  m_box->setOnOpen(forward(m_onOpenMsg));
  m_box->setOnIgnore(forward(m_onIgnoreMsg));
  m_box->hide();
}

FriendMessage::~FriendMessage() = default;

platform::DisplayObjectContainerPtr FriendMessage::content() const { return m_content; }

void FriendMessage::msg(const PrivateLine& line) {
  if (m_box->content()->parent() == m_content) return;
  m_box->setMsg(line);
  m_content->addChild(m_box->content());
}

void FriendMessage::msgCount(std::size_t count) { m_box->setCount(count); }

void FriendMessage::playerInfo(const character::PlayerRoleInfo& info) {
  if (info.id == m_box->player()) m_box->setHead(info.fullHeadUrl);
}

// The design point keeps its distance from the right and bottom edges of the usable stage.
// The box's art and text lie right of and below its origin, so the box stands with its lower
// right corner on that point, and keeps what it has risen.
void FriendMessage::reposition(int minWidth, int minHeight, int maxWidth, int maxHeight,
                               platform::Point clip) {
  const platform::Stage* stage = m_content->stage();
  if (stage == nullptr) return;
  const double width = std::min<double>(stage->stageWidth(), maxWidth);
  const double height = std::min<double>(stage->stageHeight(), maxHeight);
  const double x = std::max(fromXY.x - clip.x, width - (minWidth - fromXY.x));
  const double y = std::max(fromXY.y - clip.y, height - (minHeight - fromXY.y));
  m_box->setX(x - m_box->width());
  m_box->setY(y - m_box->height() - m_box->risen());
}

void FriendMessage::hideBox() { m_box->hide(); }

}  // namespace chat
