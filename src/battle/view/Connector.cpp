/*
 * Forwards the close code to onClose; with no handler set, it is dropped.
 */
#include "battle/view/Connector.h"

namespace battle {

void Connector::close(int code) {
  if (onClose) onClose(code);
}

}  // namespace battle
