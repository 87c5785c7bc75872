#pragma once

namespace platform {

class Json;
class Lzma;
class Md5;
class Xml;

}  // namespace platform
