#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "hud/toolbar/TextLink.h"

// The reader of chat and report link texts: the fields, a name joined back from them and
// the report addresses built from them, which never carry a query or path part of the link's.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  const hud::TextLink link = hud::TextLink::read(text);
  if (link.join(0, link.size()) != text && link.size() != 0) __builtin_trap();
  for (const std::optional<std::string>& address :
       {link.playReportAddress("http://host/", "reports/"),
        link.copyReportAddress("http://host/")}) {
    if (!address) continue;
    if (std::count(address->begin(), address->end(), '&') != 1 ||
        address->find("..") != std::string::npos) {
      __builtin_trap();
    }
  }
  return 0;
}
