#include "home/FriendBox.h"

#include "home/Farm.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/Sprite.h"
#include "ui/SymbolParts.h"

namespace home {

// The row's symbol is set up by the base, whose configuration runs before this class exists;
// the chosen mark is found here.
FriendBox::FriendBox() : chat::McList(Farm::ASSET) {
  setShowLevel(false);
  const auto back2 = ui::requirePart<platform::InteractiveObject>(*this, "_Back2");
  back2->setMouseEnabled(false);
  back2->setVisible(false);
  m_back2 = back2;
}

FriendBox::~FriendBox() = default;

void FriendBox::setRecord(const chat::FriendInfoPtr& entry) {
  m_record = entry;
  setVisible(entry != nullptr);
  if (entry) setFriendData(entry);
}

void FriendBox::setChosen(bool on) { m_back2->setVisible(on); }

bool FriendBox::chosen() const { return m_back2->visible(); }

void FriendBox::clear() {
  m_record = nullptr;
  chat::McList::clear();
  baseClear();
}

}  // namespace home
