#include "chat/FriendListView.h"

namespace chat {

// The dialog is part of the friend window, which this client does not have yet; until then a
// tap on a friend-request message only takes the message away.
void FriendListView::confirmWhichAddMe() {}

}  // namespace chat
