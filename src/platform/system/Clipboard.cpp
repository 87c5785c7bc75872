/*
 * Defining the destructor here gives the class's vtable a single home.
 */
#include "platform/system/Clipboard.h"

namespace platform {

Clipboard::~Clipboard() = default;

}  // namespace platform
