#pragma once

namespace core {

struct FontUtils {
  // The family every text format of the client names.
  static constexpr const char* GAME_FONT = "Verdana";
};

}  // namespace core
