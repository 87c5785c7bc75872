/*
 * Names the system types for headers that need no definitions.
 */
#pragma once

#include <memory>

namespace platform {

class Application;
class Clipboard;

using ClipboardPtr = std::shared_ptr<Clipboard>;

}  // namespace platform
