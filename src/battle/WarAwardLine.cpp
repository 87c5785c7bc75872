/*
 * Wraps both amounts in HTML font tags before substitution, so the result needs a display that
 * reads HTML.
 */
#include "battle/WarAwardLine.h"

#include "core/utils/Lang.h"

namespace battle {

namespace {

std::string green(int amount) {
  return "<font color=\"#00ff00\">" + std::to_string(amount) + "</font>";
}

}  // namespace

std::string warAwardLine(const std::string& text, int coin, int fame) {
  return core::Lang::sprintf(text, green(coin), green(fame));
}

}  // namespace battle
