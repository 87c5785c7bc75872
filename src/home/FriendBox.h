#pragma once

#include "chat/friend/McList.h"

namespace home {

// A row of the farm's friend panel: the friend row of the farm movie without the level, with
// the chosen mark `_Back2`; a row without a record hides.
class FriendBox : public chat::McList {
 public:
  FriendBox();
  ~FriendBox() override;

  void setRecord(const chat::FriendInfoPtr& entry);
  const chat::FriendInfoPtr& record() const { return m_record; }
  void setChosen(bool on);
  bool chosen() const;
  void clear();

 private:
  chat::FriendInfoPtr m_record;
  platform::DisplayObjectPtr m_back2;
};

}  // namespace home
