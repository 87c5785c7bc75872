/*
 * Forward declarations and shared_ptr aliases for naming networking classes without their headers.
 */
#pragma once

#include <memory>

namespace platform {

class Socket;
class URLLoader;
class URLRequest;

using SocketPtr = std::shared_ptr<Socket>;
using URLLoaderPtr = std::shared_ptr<URLLoader>;

}  // namespace platform
