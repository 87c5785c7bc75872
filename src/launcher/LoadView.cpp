/*
 * Loads the text table, opens the login screen and then reads the banned-word list. The login
 * depends on the text table alone: a list that is unread or refused is only logged and leaves
 * shieldLoaded() false. When the text table fails, langFailed() arms show() for the next
 * connection and closes the present one.
 */
#include "launcher/LoadView.h"

#include "core/mvc/connection/Data.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "launcher/CliendAnd.h"
#include "launcher/Log.h"
#include "launcher/LoginView.h"
#include "launcher/NativeOperator.h"
#include "launcher/ServerType.h"
#include "platform/core/ByteArray.h"
#include "platform/core/WhileAlive.h"
#include "platform/formats/Lzma.h"
#include "shell/wordfilter/ShieldStr.h"

namespace launcher {

namespace {

constexpr std::size_t kMinShieldSize = 16;
constexpr std::size_t kSizeOffset = 5;

}  // namespace

void LoadView::show() {
  if (m_shown) return;
  m_shown = true;
  _view->loadResources(
      {"Lang"}, std::make_shared<core::LoadResponder>(
                    platform::whileAlive(this,
                                         [](LoadView& self) {
                                           // The texts are parsed before the login screen is
                                           // shown, and the word list is requested last, so it
                                           // does not hold up the login.
                                           ServerType::formatLangData(*self._view);
                                           self._view->getView<LoginView>()->show();
                                           self._view->hideLoadingText();
                                           self.readShield();
                                         }),
                    nullptr, platform::whileAlive(this, [](LoadView& self, const std::string&) {
                      self.langFailed();
                    })));
}

void LoadView::langFailed() {
  // Without this reset, the show() run by the next connection would return at its first check.
  m_shown = false;
  _data->onConnect(platform::whileAlive(this, [](LoadView& self) { self.show(); }));
  _data->close();
  if (CliendAnd* document = CliendAnd::instance()) document->showLogin(true);
}

std::optional<std::string> LoadView::decodeShield(const platform::ByteArray& bytes) {
  // The highest header byte touched below is at index 12, so this minimum keeps the fixed offsets
  // inside the buffer.
  if (bytes.length() < kMinShieldSize) return std::nullopt;
  const std::uint8_t* data = bytes.data();
  std::uint32_t size = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // The lowest byte comes first: 00 10 00 00 at offsets 5 to 8 reads as 0x1000, or 4096 bytes.
    size |= static_cast<std::uint32_t>(data[kSizeOffset + i]) << (8 * i);
  }
  // The header's upper size half is not trusted: the stream is decoded with the lower half.
  std::vector<std::uint8_t> stream(data, data + bytes.length());
  // Offsets 9 to 12 are cleared in a copy, because the caller's bytes are const.
  for (std::size_t i = 4; i < 8; ++i) stream[kSizeOffset + i] = 0;
  // Checked before decoding, so an oversized claim costs no decoding work; exactly 16 MiB is still
  // accepted.
  if (size > MAX_SHIELD_SIZE) return std::nullopt;
  const auto result = platform::Lzma::decodeAlone(stream.data(), stream.size(), size);
  // A stream that decodes to a different length than announced is refused whole, never used in
  // part.
  if (!result.ok() || result.bytes.size() != size) return std::nullopt;
  return std::string(result.bytes.begin(), result.bytes.end());
}

void LoadView::readShield() {
  NativeOperator::getResourceBuffer(
      SHIELD_PATH,
      platform::whileAlive(this,
                           [](LoadView& self, const platform::ByteArray& bytes) {
                             if (const auto text = decodeShield(bytes)) {
                               shell::ShieldStr::getInstance().unCompress1(*text, SHIELD_SEPARATOR);
                               self.m_shieldLoaded = true;
                             } else {
                               Log::warn(0, "shield.dat refused");
                             }
                           }),
      {}, [](const std::string&) { Log::warn(0, "shield.dat not read"); });
}

}  // namespace launcher
