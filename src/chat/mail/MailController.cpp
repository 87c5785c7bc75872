/*
 * Defines the registry accessor that hands out the mail box's controller.
 */
#include "chat/mail/MailController.h"

#include "core/mvc/registry/Controller.h"

namespace core {

std::shared_ptr<chat::MailController> Controller::mailCtrl() {
  return createObject<chat::MailController>();
}

}  // namespace core
