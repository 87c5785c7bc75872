// The dice board: the board state, throws (a paid one, a chained move, the move after a fight,
// the step to the next layer and the chosen-point throw), the landing square's prize or fight,
// and the stones picked on the walk into the bag.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "character/PlayerDetailAttrEnum.h"
#include "core/OperatorResult.h"
#include "devserver/Accounts.h"
#include "devserver/GameSession.h"
#include "devserver/LootStore.h"
#include "loot/Mod_Chess.h"
#include "platform/core/ByteArray.h"

namespace devserver {

using loot::Mod_Chess;

namespace {

// These numbers travel both ways: onChessMoveResult sends the flag that fits the square, and
// onChessThrow reads one from the client's next request. Reordering them changes the protocol.
enum Flag { kNormal, kChained, kAfterFight, kNextLayer };
// Both the most stones one move picks up and the number of slots in the throw's reply.
constexpr int kPicks = 6;
// Room for 32 * 32 = 1024 steps in the board's bitmap.
constexpr int kFlagWords = 32;
// The result message has eight award amounts; the two constants below are indexes into them.
constexpr int kAwardTypes = 8;
constexpr int kMoneyAward = 1;
constexpr int kExpAward = 3;
constexpr int kFallBack = 3;
constexpr int kLastStep = LootStore::BOARD_SQUARES * LootStore::BOARD_LAYERS;

platform::ByteArray littleEndian() {
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  return body;
}

// Steps count from 1 across all layers. Subtracting 1 first keeps a layer's last square in its own
// layer: with S squares a layer, step S gives 1 and step S + 1 gives 2.
int layerOf(int step) { return (step - 1) / LootStore::BOARD_SQUARES + 1; }
int firstOf(int layer) { return (layer - 1) * LootStore::BOARD_SQUARES + 1; }
int lastOf(int layer) { return layer * LootStore::BOARD_SQUARES; }

}  // namespace

void GameSession::onChessEnter(const core::ValueList&) {
  if (m_role.empty()) return log("refused " + describe(Mod_Chess::REQUEST_ENTER) + ": no role");
  log("answered " + describe(Mod_Chess::REQUEST_ENTER) + ": the board");
  sendBoard();
}

void GameSession::sendBoard() {
  LootStore& loot = m_accounts.loot();
  const LootStore::Board board = loot.board(m_role);
  std::array<std::uint32_t, kFlagWords> words{};
  for (const int step : loot.taken(m_role)) {
    // A step below 1 would give a negative shift and one above 1024 an index past the array, so
    // both are left out.
    if (step < 1 || step > kFlagWords * 32) continue;
    // One bit for each taken step, lowest bit first: step 1 is bit 0 of word 0, step 32 is bit 31
    // of it, and step 33 is bit 0 of word 1.
    words[static_cast<std::size_t>((step - 1) / 32)] |= 1U << ((step - 1) % 32);
  }
  platform::ByteArray body = littleEndian();
  body.writeInt(layerOf(board.step));
  body.writeInt(board.step);
  body.writeInt(board.points);
  body.writeInt(board.farthest);
  for (const std::uint32_t word : words) body.writeUnsignedInt(word);
  sendFrame(Mod_Chess::REQUEST_ENTER.protocol_res, body);
}

// The client names the kind of move, but the target comes from the stored board. Changes to the
// local board are saved by moveOnBoard, so each accepted case must end there; a case that breaks
// out falls to the log line at the end and leaves the board as it was.
void GameSession::onChessThrow(const core::ValueList& values) {
  const std::string name = describe(Mod_Chess::REQUEST_RANDOM);
  if (m_role.empty()) return log("refused " + name + ": no role");
  const int flag = static_cast<int>(values.at(0).asInt());
  LootStore& loot = m_accounts.loot();
  LootStore::Board board = loot.board(m_role);
  const int layer = layerOf(board.step);
  const LootStore::BoardSquare here = LootStore::square(board.step);
  switch (flag) {
    case kNormal: {
      if (board.points < LootStore::THROW_COST) {
        log("refused " + name + ": " + std::to_string(board.points) + " action points");
        return sendResult(core::OperatorResult::CHESS_ACTION_NOT_ENOUGH, 0);
      }
      board.points -= LootStore::THROW_COST;
      board.throws += 1;
      // The die follows the throw counter rather than chance. Counting first, throw 1 gives 2,
      // throw 5 gives 6 and throw 6 gives 1.
      const int die = board.throws % 6 + 1;
      return moveOnBoard(board, die, board.step + die);
    }
    // Follows the arrow the player stands on. It costs no action points and reports die 0.
    case kChained:
      if (here.kind == LootStore::Square::Forward) return moveOnBoard(board, 0, board.step + here.amount);
      if (here.kind == LootStore::Square::Back) return moveOnBoard(board, 0, board.step - here.amount);
      break;
    case kAfterFight: {
      // A lost fight sends the player three squares back, but not out of the layer: from its
      // second square the move ends on its first. Otherwise the target is the present step, and
      // moveOnBoard walks nowhere.
      const int to = board.lostFight ? std::max(firstOf(layer), board.step - kFallBack) : board.step;
      // Cleared before the move, which stores it, so one defeat sets the player back once.
      board.lostFight = false;
      return moveOnBoard(board, 0, to);
    }
    case kNextLayer:
      // Moving up needs the player to stand on the layer's last square, and the top layer has
      // nowhere further to go.
      if (board.step == lastOf(layer) && layer < LootStore::BOARD_LAYERS) {
        return moveOnBoard(board, 0, firstOf(layer + 1));
      }
      break;
    default:
      break;
  }
  log("refused " + name + ": flag " + std::to_string(flag) + " on step " + std::to_string(board.step));
}

// Walks the board to the target, picks up stones, stores the board and answers the throw. It also
// saves whatever the caller changed in the board, such as points, throws or lostFight.
void GameSession::moveOnBoard(LootStore::Board& board, int die, int to) {
  LootStore& loot = m_accounts.loot();
  const int layer = layerOf(board.step);
  // A throw past the layer's end stops on the next layer's first square.
  if (to > lastOf(layer)) to = layer < LootStore::BOARD_LAYERS ? firstOf(layer + 1) : lastOf(layer);
  // Needed for moves backwards: an arrow of 5 back from step 2 would reach -3 and ends on step 1.
  to = std::clamp(to, 1, kLastStep);
  const std::vector<int> taken = loot.taken(m_role);
  std::vector<int> picks;
  const int way = to > board.step ? 1 : -1;
  // Visits the squares after the start up to and including the target, in either direction: 10 to
  // 13 visits 11, 12, 13 and 10 to 7 visits 9, 8, 7. With target and start equal the loop ends at
  // once.
  for (int step = board.step + way; step != to + way && picks.size() < kPicks; step += way) {
    if (LootStore::square(step).kind != LootStore::Square::Stone) continue;
    if (std::find(taken.begin(), taken.end(), step) != taken.end()) continue;
    ItemStore& items = m_accounts.items();
    const int free = items.firstFree(m_role, ItemStore::BAG);
    // With the bag full the walk stops collecting, and the stones left behind are not marked, so a
    // later pass can still pick them up. The free place is asked for again at each stone because
    // the one before has filled a place.
    if (free < 0) break;
    items.put(m_role, {ItemStore::BAG, free, m_accounts.newGuid(), LootStore::STONE_ITEM, 1, 0});
    loot.take(m_role, step);
    picks.push_back(LootStore::STONE_ITEM);
  }
  board.step = to;
  // Falling back lowers the step but not the farthest one reached.
  board.farthest = std::max(board.farthest, to);
  loot.setBoard(m_role, board);
  log("answered " + describe(Mod_Chess::REQUEST_RANDOM) + ": die " + std::to_string(die) +
      " to step " + std::to_string(to) + ", " + std::to_string(picks.size()) + " stones");
  platform::ByteArray body = littleEndian();
  body.writeInt(board.points);
  body.writeInt(die);
  body.writeInt(to);
  body.writeInt(layerOf(to));
  // The reply has six item slots followed by six counts, however many stones were found. Two
  // stones give two item ids and four times -1, then 1, 1, 0, 0, 0, 0.
  for (int i = 0; i < kPicks; ++i) {
    body.writeInt(i < static_cast<int>(picks.size()) ? picks[static_cast<std::size_t>(i)] : -1);
  }
  for (int i = 0; i < kPicks; ++i) body.writeInt(i < static_cast<int>(picks.size()) ? 1 : 0);
  sendFrame(Mod_Chess::REQUEST_RANDOM.protocol_res, body);
  if (!picks.empty()) sendContainer(ItemStore::BAG);
}

// Settles the square the player now stands on and tells the client which flag to send next.
void GameSession::onChessMoveResult(const core::ValueList&) {
  const std::string name = describe(Mod_Chess::REQUEST_MOVE_RESULT);
  if (m_role.empty()) return log("refused " + name + ": no role");
  using Attr = character::PlayerDetailAttrEnum;
  LootStore& loot = m_accounts.loot();
  LootStore::Board board = loot.board(m_role);
  const LootStore::BoardSquare square = LootStore::square(board.step);
  const std::vector<int> taken = loot.taken(m_role);
  // Stones, prizes and won fights share one list of taken steps, so a square found in it has
  // nothing left to give.
  const bool fresh = std::find(taken.begin(), taken.end(), board.step) == taken.end();
  const int layer = layerOf(board.step);
  std::array<int, kAwardTypes> amounts{};
  bool fight = false;
  bool won = false;
  int flag = kNormal;
  switch (square.kind) {
    case LootStore::Square::Money:
    case LootStore::Square::Exp:
      if (!fresh) break;
      won = true;
      // Marking the step makes the prize a single one: asking again finds it no longer fresh and
      // awards nothing.
      loot.take(m_role, board.step);
      if (square.kind == LootStore::Square::Money) {
        amounts[kMoneyAward] = square.amount;
        RoleStats stats = m_accounts.stats(m_role);
        stats.silver += square.amount;
        m_accounts.setStats(m_role, stats);
        sendOwnDelta({{Attr::HUMAN_DETAIL_ATTR_MONEY, stats.silver}});
      } else {
        amounts[kExpAward] = square.amount;
      }
      break;
    case LootStore::Square::Forward:
    case LootStore::Square::Back:
      flag = kChained;
      break;
    case LootStore::Square::Fight:
      fight = fresh;
      // A fight already won leaves the flag at kNormal, so the player can throw on from there.
      if (fresh) flag = kAfterFight;
      break;
    default:
      if (board.step == lastOf(layer) && layer < LootStore::BOARD_LAYERS) flag = kNextLayer;
      break;
  }
  log("answered " + name + ": step " + std::to_string(board.step) + ", flag " + std::to_string(flag));
  platform::ByteArray body = littleEndian();
  body.writeByte(fight ? 1 : 0);
  body.writeByte(won ? 1 : 0);
  for (const int amount : amounts) body.writeInt(amount);
  body.writeByte(static_cast<std::int8_t>(flag));
  sendFrame(Mod_Chess::REQUEST_MOVE_RESULT.protocol_res, body);
  // The square's answer goes out before the fight is run, so the client hears of the fight first.
  if (!fight) return;
  const std::optional<bool> beaten =
      fightGroup(LootStore::FIGHT_GROUP, "chess_" + std::to_string(board.step));
  // A fight that yields no result counts as lost. A win takes the square; a loss leaves it open
  // and sets the mark that the kAfterFight move turns into the fall back.
  if (beaten.value_or(false)) {
    loot.take(m_role, board.step);
  } else {
    board.lostFight = true;
    loot.setBoard(m_role, board);
  }
}

// A throw whose die the player picks, paid in ingots on top of the usual action points. Both
// balances are checked before either is touched, so a refusal takes nothing.
void GameSession::onChessBuyPoint(const core::ValueList& values) {
  const std::string name = describe(Mod_Chess::BUY_POINT);
  if (m_role.empty()) return log("refused " + name + ": no role");
  const int point = static_cast<int>(values.at(0).asInt());
  if (point < 1 || point > 6) return log("refused " + name + ": point " + std::to_string(point));
  LootStore::Board board = m_accounts.loot().board(m_role);
  if (board.points < LootStore::THROW_COST) {
    log("refused " + name + ": " + std::to_string(board.points) + " action points");
    return sendResult(core::OperatorResult::CHESS_ACTION_NOT_ENOUGH, 0);
  }
  // The server's own price, whatever the request names.
  RoleStats stats = m_accounts.stats(m_role);
  if (stats.ingots < LootStore::CHOSEN_PRICE) {
    log("refused " + name + ": " + std::to_string(stats.ingots) + " ingots");
    return sendResult(core::OperatorResult::CHESS_BUY_ACTION_LACK_GOLD, 0);
  }
  stats.ingots -= LootStore::CHOSEN_PRICE;
  m_accounts.setStats(m_role, stats);
  sendOwnDelta({{character::PlayerDetailAttrEnum::HUMAN_DETAIL_ATTR_GOLD, stats.ingots}});
  board.points -= LootStore::THROW_COST;
  // Counts as a throw too, so it moves the die of the next ordinary throw on by one.
  board.throws += 1;
  moveOnBoard(board, point, board.step + point);
}

}  // namespace devserver
