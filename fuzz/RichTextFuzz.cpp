// Feeds arbitrary bytes to the rich text field as documents, split at zero bytes so that one
// input appends several. A refused document changes nothing; every picture shown stands on a
// gap of the text, and the field never holds more pictures than its cap.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/display/Shape.h"
#include "platform/text/RichTextField.h"
#include "platform/text/TextField.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 16 * 1024;
  if (size > kMaxInput) return 0;
  platform::RichTextField field([](const std::string& src) -> platform::DisplayObjectPtr {
    if (src.size() % 2 != 0) return nullptr;
    auto box = std::make_shared<platform::Shape>();
    box->graphics().beginFill(0);
    box->graphics().drawRect(0, 0, static_cast<double>(src.size()), 10);
    return box;
  });
  field.setSize(150, 70);
  field.setPlaceholderMargin(1);
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\0');
    const std::string_view document = rest.substr(0, end);
    const int before = field.textField()->length();
    const std::size_t shown = field.sprites().size();
    if (!field.appendXml(document) &&
        (field.textField()->length() != before || field.sprites().size() != shown)) {
      std::abort();
    }
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  if (field.sprites().size() > platform::RichTextField::kMaxSprites) std::abort();
  for (const auto& placed : field.sprites()) {
    if (placed.index < 0 || placed.index >= field.textField()->length()) std::abort();
  }
  return 0;
}
