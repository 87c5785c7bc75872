/*
 * Joins an asset address only after its variable part passes a character and segment check; the
 * whole address is then checked again.
 */
#include "scene/AssetPath.h"

#include "launcher/Log.h"
#include "launcher/NativeOperator.h"

namespace scene {

namespace {

bool allowed(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '/' || c == '-';
}

bool safePart(std::string_view part) {
  if (part.empty()) return false;
  // The bound includes the end, so that "a/" yields a last, empty segment and is refused, while
  // "a" stops after one.
  for (std::size_t start = 0; start <= part.size();) {
    std::size_t end = part.find('/', start);
    if (end == std::string_view::npos) end = part.size();
    const std::string_view segment = part.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    for (char c : segment)
      if (!allowed(c)) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

std::string AssetPath::join(std::string_view folder, std::string_view part, std::string_view tail) {
  std::string address;
  if (safePart(part)) {
    address.append(folder).append(part).append(tail);
    // An empty answer from checkPath means the address is accepted.
    if (launcher::NativeOperator::checkPath(address).empty()) return address;
  }
  launcher::Log::error(0, "refused asset address: a part of ", part.size(), " bytes under ",
                       folder);
  return {};
}

}  // namespace scene
