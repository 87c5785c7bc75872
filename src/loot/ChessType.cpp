/*
 * Turns the "Chesses" and "ChessBonuses" configuration sections into two row tables, layers keyed
 * by "layer" and squares by "step". The getters look rows up in these tables, so init has to run
 * before them, once the configuration is loaded.
 */
#include "loot/ChessType.h"

#include "core/RowCache.h"
#include "core/RunContext.h"
#include "launcher/Config.h"

namespace loot {

namespace {

using Rows = core::RowCache<int, core::CustomObject::Record>;

struct ChessRows {
  Rows layers;
  Rows squares;
};

// The tables belong to the current run context, so init and the getters must run under the same
// one; another context has its own tables.
ChessRows& rows() { return core::RunContext::current().get<ChessRows>(); }

// An absent stone, icon or tip reads as the configuration's "none".
void noneWhenAbsent(core::CustomObject::Record& record) {
  for (const char* name : {"stonetype", "icon", "tip"}) {
    // Applied to square rows only; layer rows keep empty fields as they are.
    if (record[name].empty()) record[name] = "-1";
  }
}

}  // namespace

void ChessType::init() {
  Chesses_XML = launcher::Config::section("Chesses");
  ChessBonuses_XML = launcher::Config::section("ChessBonuses");
  rows().layers = {Chesses_XML, "Chess", core::numberKey("layer"),
                   core::formatRecord({"layer", "steps", "startstep", "endstep", "energy", "cost",
                                       "award", "awardnum"})};
  rows().squares = {
      ChessBonuses_XML, "ChessBonus", core::numberKey("step"),
      core::formatRecord({"step", "stonetype", "stonenum", "restpoint", "reputation", "money",
                          "expPet", "exp", "action", "tulingzhu", "hunli", "energy", "forward",
                          "back", "monstgroup", "icon", "tip"},
                         noneWhenAbsent)};
}

const core::CustomObject::Record& ChessType::getChess(int layer) { return rows().layers.get(layer); }

const core::CustomObject::Record& ChessType::getChessBonu(int step) {
  return rows().squares.get(step);
}

}  // namespace loot
