#include "loot/ChessType.h"

#include "launcher/Config.h"

namespace loot {

void ChessType::init() {
  Chesses_XML = launcher::Config::section("Chesses");
  ChessBonuses_XML = launcher::Config::section("ChessBonuses");
}

}  // namespace loot
