/*
 * Forward-declares launcher classes and two shared pointer types, so headers can name them without
 * full definitions.
 */
#pragma once

#include <memory>

namespace launcher {

class AssetsConfig;
class Config;
class Cookie;
class File;
class NativeOperator;
class SoundEffect;
class SoundManager;
class URI;

using CookiePtr = std::shared_ptr<Cookie>;
using FilePtr = std::shared_ptr<File>;

}  // namespace launcher
