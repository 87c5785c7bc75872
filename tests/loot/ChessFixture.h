/*
 * Gives the chess tests a client whose tables come from XML literals and whose server answers are
 * written by hand. The fixture's constructor loads the config and the language texts, initialises
 * the types that read them and connects the client to a fake server. A test then builds a reply
 * body with the writer, sends it through push, and reads the outcome from the shared model or from
 * the request numbers that reached the server.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "character/Mod_Home.h"
#include "core/utils/LangManager.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "loot/ChessData.h"
#include "loot/ChessType.h"
#include "loot/Mod_Chess.h"
#include "platform/formats/Xml.h"
#include "support/BodyWriter.h"
#include "support/FakeGameServer.h"
#include "support/ServerExchange.h"

namespace loot::testing {

// Has to equal the id of the one commonitems row in kConfig.
inline constexpr int kStone = 12040001;

// Squares: stones on steps 3, 13, 33, 43 and 103, step 10 a rest point with a stone, step 20 a rest
// point, step 5 forward 2, step 50 a prize with its tip.
inline const char* kConfig = R"(<Config>
  <commonitems>
    <item id="12040001" name="幸运石" color="00aeef" icon="12040001" rule="2"/>
  </commonitems>
  <Chesses><Chess layer="1" steps="100"/></Chesses>
  <ChessBonuses>
    <ChessBonus step="3" stonetype="1" icon="stone.png" tip="-1"/>
    <ChessBonus step="5" forward="2" icon="forward.png" tip="前进"/>
    <ChessBonus step="10" stonetype="1" restpoint="10" icon="rest.png"/>
    <ChessBonus step="13" stonetype="1" icon="stone.png"/>
    <ChessBonus step="20" restpoint="20" icon="rest.png"/>
    <ChessBonus step="33" stonetype="1" icon="stone.png"/>
    <ChessBonus step="43" stonetype="1" icon="stone.png"/>
    <ChessBonus step="50" money="100" icon="money.png" tip="银币"/>
    <ChessBonus step="103" stonetype="1" icon="stone.png"/>
  </ChessBonuses>
</Config>)";

// Texts 1240 and 4507 are just their ids in brackets, so a test can tell which text was shown
// without depending on its wording.
inline const char* kLang = R"(<Language><Langs>
  <Lang id="11"><text>声望</text></Lang><Lang id="1"><text>银币</text></Lang>
  <Lang id="16"><text>宠物经验</text></Lang><Lang id="15"><text>人物经验</text></Lang>
  <Lang id="8"><text>体力</text></Lang><Lang id="3"><text>土灵珠</text></Lang>
  <Lang id="28"><text>牌魂</text></Lang><Lang id="1246"><text>行动力</text></Lang>
  <Lang id="1247"><text>获得</text></Lang>
  <Lang id="1240"><text>[1240]</text></Lang><Lang id="4507"><text>[4507]</text></Lang>
  <Lang id="1243"><text>前进</text></Lang><Lang id="1244"><text>后退</text></Lang>
  <Lang id="1245"><text>步</text></Lang>
</Langs></Language>)";

class ChessBody : public support::BodyWriter<ChessBody> {
 public:
  // Reply 451 with the taken flags as (word, bit) pairs.
  ChessBody& infos(int layer, int step, int points, int farthest,
                   const std::vector<std::pair<int, int>>& flags = {}) {
    i32(layer).i32(step).i32(points).i32(farthest);
    // All 32 words are written even without flags, which keeps the body length fixed. The pair (0,
    // 3) turns word 0 into 8; word and bit both have to lie in 0 to 31.
    std::vector<std::uint32_t> words(32);
    for (const auto& [word, bit] : flags) words[static_cast<std::size_t>(word)] |= 1U << bit;
    for (const std::uint32_t word : words) i32(static_cast<std::int32_t>(word));
    return *this;
  }
  // Reply 453 with the picks by slot.
  ChessBody& thrown(int points, int die, int step, int layer,
                    const std::vector<std::pair<int, int>>& picks = {}) {
    i32(points).i32(die).i32(step).i32(layer);
    // A slot without a pick carries id -1, and the second block of six is derived from the ids.
    // One pick in slot 2 therefore gives 0, 0, 1, 0, 0, 0 there.
    std::vector<int> ids(6, -1);
    for (const auto& [slot, id] : picks) ids[static_cast<std::size_t>(slot)] = id;
    for (const int id : ids) i32(id);
    for (const int id : ids) i32(id > 0 ? 1 : 0);
    return *this;
  }
  // Reply 455.
  ChessBody& moved(bool won, const std::vector<int>& amounts, int flag) {
    i8(0).i8(won ? 1 : 0);
    // Exactly eight amounts go out: a shorter list is filled up with zeros, and entries past the
    // eighth are ignored.
    for (std::size_t type = 0; type < 8; ++type) i32(type < amounts.size() ? amounts[type] : 0);
    return i8(flag);
  }
};

class ChessFixture : public shell::testing::WindowFixture {
 protected:
  ChessFixture() {
    // Comes before the init calls, because the types take their rows from this config.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    items::ItemType::init();
    ChessType::init();
    core::LangManager::init(platform::Xml::parse(kLang));
    data.registerTables();
    // EXPECT rather than ASSERT, since a fatal assertion returns from its function and does not
    // compile in a constructor.
    EXPECT_TRUE(support::connectClient(loop, data, game));
  }
  std::shared_ptr<ChessData> model() { return data.chess(); }
  void push(const core::ActionRecord& record, const ChessBody& body) {
    support::pushReply(loop, data, game, record, body.bytes());
  }
  const ChessInfo& square(int number) {
    // Squares count from 1 and the list from 0, so square 3 is read at index 2.
    return *model()->chessList()[static_cast<std::size_t>(number - 1)];
  }
  // The request numbers sent since the last call.
  std::vector<int> sentNumbers() {
    // Tests also call this and ignore the result, to drop the requests sent so far.
    std::vector<int> out;
    for (const auto& request :
         support::requestsBefore(loop, data, game, character::Mod_Home::HOME_UPLEVEL, {999})) {
      out.push_back(request.number);
    }
    return out;
  }

  // A layer map whose square k lies on cell k - 1: the first row and on.
  static std::string straightMap() {
    std::string cells;
    for (int cell = 0; cell < ChessData::MAX_STEP; ++cell) cells += (cell ? "," : "") + std::to_string(cell);
    return "<map layer=\"1\"><data data=\"" + cells + "\"/></map>";
  }

  support::FakeGameServer game;
};

}  // namespace loot::testing
