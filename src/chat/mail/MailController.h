#pragma once

#include <vector>

#include "chat/mail/MailData.h"
#include "core/mvc/registry/SubController.h"

namespace chat {

// The mail box's query object over the mail model.
class MailController : public core::SubControllerWithOwnData<MailData> {
 public:
  const std::vector<MailInfoPtr>& getMailList() const { return ownData->mailList(); }
};

}  // namespace chat
