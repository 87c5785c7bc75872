#pragma once

#include <memory>

namespace launcher {

class AssetsConfig;
class Config;
class Cookie;
class File;
class LoadResponder;
class NativeOperator;
class SoundEffect;
class SoundManager;
class URI;

using CookiePtr = std::shared_ptr<Cookie>;
using FilePtr = std::shared_ptr<File>;
using LoadResponderPtr = std::shared_ptr<LoadResponder>;

}  // namespace launcher
