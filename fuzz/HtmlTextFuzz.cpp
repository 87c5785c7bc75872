// Reads arbitrary bytes as text-field HTML. The parse never fails, the runs cover the text
// without gaps, writing the runs back and reading them again gives the same text, and short
// inputs also go through layout, every per-character query and a run of edits in an input
// field driven by the input's own bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/display/KeyboardEvent.h"
#include "platform/display/TextEvent.h"
#include "platform/text/HtmlParser.h"
#include "platform/text/HtmlWriter.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kMaxInput = 16 * 1024;
  if (size > kMaxInput) return 0;
  const std::string_view html(reinterpret_cast<const char*>(data), size);
  const platform::TextFormat base = platform::TextFormat::defaults();
  const platform::StyledText text = platform::HtmlParser::parse(html, base);

  // `covered` is where the next run must begin. Runs 0–3 and 3–5 pass for a text of length 5,
  // while 0–3 and 4–5 abort at the second run. Empty text without runs passes, as 0 equals 0.
  std::size_t covered = 0;
  for (const platform::TextRun& run : text.runs()) {
    if (run.begin != covered || run.end <= run.begin) std::abort();
    covered = run.end;
  }
  if (covered != text.length()) std::abort();

  // Only the characters are compared, so formats may change on the round trip without an abort.
  const platform::StyledText again =
      platform::HtmlParser::parse(platform::HtmlWriter::write(text), base);
  if (again.text() != text.text()) std::abort();

  if (size <= 256) {
    platform::TextLayoutOptions options;
    options.width = 60;
    options.wordWrap = (size & 1) != 0;
    const platform::TextLayout layout(text, options);
    // The bound is inclusive because a caret can also stand after the last character.
    for (std::size_t i = 0; i <= text.length(); ++i) {
      (void)layout.charBoundaries(i);
      (void)layout.caretRect(i);
    }
    (void)layout.charIndexAtPoint(10, 5);
    (void)layout.caretIndexAtPoint(30, 20);
    (void)layout.selectionRects(0, text.length());

    platform::TextField field;
    field.setType(platform::TextFieldType::Input);
    field.setMultiline(true);
    field.setWordWrap(options.wordWrap);
    field.setWidth(50);
    field.setHeight(30);
    field.setMaxChars(40);
    field.setHtmlText(std::string(html));
    static constexpr int kKeys[] = {
        platform::Keyboard::BACKSPACE, platform::Keyboard::DELETE, platform::Keyboard::LEFT,
        platform::Keyboard::RIGHT,     platform::Keyboard::UP,     platform::Keyboard::DOWN,
        platform::Keyboard::HOME,      platform::Keyboard::END,    platform::Keyboard::ENTER};
    // Each edit takes two bytes, an action and its argument, so at most 32 edits run and an odd
    // last byte is left out.
    for (std::size_t i = 0; i + 1 < size && i < 64; i += 2) {
      const std::uint8_t op = data[i];
      const std::uint8_t arg = data[i + 1];
      if (op % 4 == 0) {
        // Both ends range from -2 to 13, so negative, reversed and too large selections occur: arg
        // 47 gives 13 and 0.
        field.setSelection(arg % 16 - 2, arg / 16 - 2);
      } else if (op % 4 == 1) {
        // `i` is below `size`, so `substr` cannot throw; it yields up to four bytes, which may cut
        // a UTF-8 sequence.
        platform::TextEvent typed(platform::TextEvent::TEXT_INPUT,
                                  std::string(html.substr(i, arg % 5)), true, true);
        field.dispatchEvent(typed);
      } else {
        platform::KeyboardEvent key(platform::KeyboardEvent::KEY_DOWN, 0,
                                    kKeys[arg % std::size(kKeys)]);
        // Bit 3 is independent of the two bits that pick the action: op 2 sends a plain key, op 10
        // a shifted one.
        key.shiftKey = (op & 8) != 0;
        field.dispatchEvent(key);
      }
      // Checked after every edit, so an abort points at the edit that broke the order or left an
      // index past the text.
      if (field.selectionBeginIndex() > field.selectionEndIndex() ||
          field.selectionEndIndex() > field.length() || field.caretIndex() > field.length())
        std::abort();
    }
    (void)field.htmlText();
    (void)field.bottomScrollV();
  }
  return 0;
}
