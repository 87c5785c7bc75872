#pragma once

#include <optional>
#include <string>

#include "core/mvc/window/SubView.h"
#include "platform/core/declarations.h"

namespace launcher {

// The first step after the connection: the text table, then the login, with the banned-word
// list read alongside.
class LoadView : public core::SubView {
 public:
  static constexpr const char* SHIELD_PATH = "shield.dat";
  static constexpr const char* SHIELD_SEPARATOR = "||";
  // The list's own size limit; it names its size in bytes 5 to 8.
  static constexpr std::size_t MAX_SHIELD_SIZE = 16u << 20;

  // Once per run, unless the text table's movie fails to load: the connection then closes
  // and the login screen shows its error, whose button connects again and so runs this
  // step again.
  void show() override;
  void close() override {}
  void clear() override {}

  // The list as text: an LZMA-alone stream whose output length is the 32-bit value of
  // bytes 5 to 8. Nothing for input shorter than 16 bytes or a stream that does not decode.
  static std::optional<std::string> decodeShield(const platform::ByteArray& bytes);
  bool shieldLoaded() const { return m_shieldLoaded; }

 private:
  void readShield();
  void langFailed();

  bool m_shown = false;
  bool m_shieldLoaded = false;
};

}  // namespace launcher
