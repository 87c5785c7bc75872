#include "activity/LoginGiftView.h"

#include "activity/Mod_LoginGift.h"
#include "core/mvc/connection/Data.h"

namespace activity {

void LoginGiftView::Request() {
  if (m_requested || _data == nullptr) return;
  m_requested = true;
  _data->call(Mod_LoginGift::REQUEST_GIFT_LIST, {}, {}, false);
}

}  // namespace activity
