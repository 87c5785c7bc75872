/*
 * Decodes the server's little-endian replies into the board state and derives the square list, the
 * layer's path and the award log from it. A full update sets layer, position and taken flags; a
 * dice result then moves the piece and logs the items picked up, and a move result logs the prizes
 * of the square where it now stands. Each reader checks the body's length before it changes a
 * field. Squares are built for the current layer on demand, so a change of m_currLayer is enough
 * to renew them.
 */
#include "loot/ChessData.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "core/CustomObject.h"
#include "core/mvc/connection/Data.h"
#include "launcher/Log.h"
#include "launcher/NativeOperator.h"
#include "launcher/URI.h"
#include "loot/ChessViewLang.h"
#include "platform/core/ByteArray.h"
#include "platform/formats/Xml.h"
#include "platform/text/HtmlEscape.h"

namespace loot {

namespace {

// 32 words of 32 bits give 1024 flags, the size of m_taken; the two must change together.
constexpr std::size_t kFlagWords = 32;
// Four integers and the flag words: 16 + 128 = 144 bytes.
constexpr std::size_t kInfosSize = 16 + 4 * kFlagWords;
// Four integers, then six ids and six counts: 16 + 48 = 64 bytes.
constexpr std::size_t kRandomSize = 16 + 8 * ChessData::MAX_REACH_POS_COUNT;
// Two bytes, eight amounts and the auto-move byte: 2 + 32 + 1 = 35 bytes.
constexpr std::size_t kMoveSize = 2 + 4 * ChessData::AWARD_TYPE_COUNT + 1;
constexpr std::size_t kActionSize = 4;
constexpr std::size_t kShownMessages = 2;

// The body from its start, little-endian, when it holds at least `size` bytes.
bool start(platform::ByteArray& body, std::size_t size) {
  body.setEndian(platform::Endian::Little);
  // Reading starts at the front wherever the position stood. A longer body passes too, and its
  // tail is left unread.
  body.setPosition(0);
  return body.bytesAvailable() >= size;
}

// Step 1 is not in the list, so reaching it never counts as a layer change.
bool isFirstOfLayer(int step) {
  for (const int first : ChessData::FristLayerPos) {
    if (first == step) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> ChessData::AWARD_TYPE_NAMES;
const std::array<const char*, ChessData::AWARD_TYPE_COUNT> ChessData::AWARD_COLORS{
    "0000FF", "00FF00", "00FF00", "7D26CD", "ffffff", "ffffff", "ffffff", "ffffff"};

void ChessData::init() {
  // The order must follow the AWARD_TYPE_ constants, because updateMoveResult uses the type as the
  // index.
  AWARD_TYPE_NAMES = {ChessViewLang::Award0(), ChessViewLang::Award1(), ChessViewLang::Award2(),
                      ChessViewLang::Award3(), ChessViewLang::Award4(), ChessViewLang::Award5(),
                      ChessViewLang::Award6(), ChessViewLang::Award7()};
}

std::optional<std::vector<int>> ChessData::parseMap(std::string_view text) {
  const platform::Xml xml = platform::Xml::parse(text);
  if (!xml) return std::nullopt;
  const std::string list = platform::Xml::attribute(platform::Xml::child(xml.root(), "data"), "data");
  std::vector<int> cells;
  for (const std::string& part : core::CustomObject::splitList(list)) {
    int cell = -1;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), cell);
    // The end test refuses a part with trailing characters, such as "12a"; cells run from 0 to
    // 944.
    if (error != std::errc() || end != part.data() + part.size() || cell < 0 || cell >= GRID_CELLS) {
      return std::nullopt;
    }
    cells.push_back(cell);
  }
  if (cells.size() != static_cast<std::size_t>(MAX_STEP)) return std::nullopt;
  return cells;
}

// With step 101 held on layer 1, this gives layer 2 and step 101, which currPos reads as square 1.
// The flag is cleared first, so a second call does not advance the layer again.
void ChessData::applyDelayLayer() {
  if (!m_hasDelayLayer) return;
  m_hasDelayLayer = false;
  m_currLayer += 1;
  m_pos = m_tempPos;
}

// Steps count from 1 and flags from 0; a step outside the table reads as not taken.
bool ChessData::taken(int step) const {
  return step >= 1 && step <= static_cast<int>(m_taken.size()) &&
         m_taken[static_cast<std::size_t>(step - 1)];
}

const std::vector<ChessInfoPtr>& ChessData::chessList() {
  if (m_listLayer != m_currLayer) {
    // Noted before the squares are built, so a layer without squares is also remembered and not
    // tried again.
    m_listLayer = m_currLayer;
    m_chessList.clear();
    // A layer whose squares lie past the step numbers has none.
    const std::int64_t first = (std::int64_t{m_currLayer} - 1) * MAX_STEP + 1;
    // The 64-bit sum lets any layer number be tested here before the steps are narrowed to int.
    // Layer 2 covers steps 101 to 200.
    if (first < 1 || first + MAX_STEP > std::numeric_limits<int>::max()) return m_chessList;
    for (int step = static_cast<int>(first); step < first + MAX_STEP; ++step) {
      m_chessList.push_back(std::make_shared<ChessInfo>(step, m_currLayer));
    }
  }
  return m_chessList;
}

// Takes a square number within the layer, from 1, and gives null outside it; the call may rebuild
// the list.
ChessInfoPtr ChessData::square(int number) {
  const std::vector<ChessInfoPtr>& list = chessList();
  if (number < 1 || number > static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(number - 1)];
}

// The path held in memory is passed on at once; otherwise the callback runs when the file arrives,
// and not at all if the download or the parse fails. One layer is held at a time, so going back to
// an earlier one fetches its file again.
void ChessData::getMapConfig(MapCallback callback) {
  if (m_mapLayer == m_currLayer) {
    if (callback) callback(m_mapConfig);
    return;
  }
  const std::string path =
      launcher::URI::assetsUrl() + "chess/" + std::to_string(m_currLayer) + ".xml";
  // A weak pointer, so that a pending download does not keep the model alive.
  const auto weak = std::weak_ptr<ChessData>(std::static_pointer_cast<ChessData>(shared_from_this()));
  const int layer = m_currLayer;
  launcher::NativeOperator::getResourceBuffer(
      path,
      [weak, layer, path, callback](const platform::ByteArray& bytes) {
        const auto self = weak.lock();
        if (!self) return;
        auto cells = parseMap(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.length()));
        if (!cells) {
          // A broken stored copy would fail every retry: the next read downloads it again.
          launcher::NativeOperator::heal(path);
          launcher::Log::error(0, "dice board map ", path, " is not whole");
          return;
        }
        // Kept under its own layer; a layer left meanwhile draws nothing.
        self->m_mapLayer = layer;
        self->m_mapConfig = std::move(*cells);
        if (callback && layer == self->m_currLayer) callback(self->m_mapConfig);
      },
      {}, [path](const std::string& reason) {
        launcher::Log::error(0, "dice board map ", path, " failed: ", reason);
      });
}

// Names are escaped because the result is HTML. An item's link carries its table id as the event
// text; a prize has no link.
std::string ChessData::getDropMsg() const {
  std::string html;
  std::size_t shown = 0;
  // The latest first.
  for (auto it = m_awardList.rbegin(); it != m_awardList.rend() && shown < kShownMessages;
       ++it, ++shown) {
    if (it->item) {
      html += ChessViewLang::Get() + " <font color='#" + it->item->color() + "'>" +
              "<u><a href='event:" + std::to_string(it->item->tableId()) + "'>" +
              platform::escapeHtml(it->item->name()) + "</a></u> x " +
              std::to_string(it->item->num()) + "</font>\n";
    } else {
      html += ChessViewLang::Get() + " <font color='#" + it->color + "'>" +
              platform::escapeHtml(it->name) + "x" + std::to_string(it->num) + "</font>\n";
    }
  }
  return html;
}

namespace {

// Layers and steps past any board are held at its bounds, so that no step arithmetic overflows.
constexpr int kMaxLayer = 1000;
int boundedLayer(int layer) { return std::clamp(layer, 1, kMaxLayer); }
// The highest step is 1000 × 100 = 100000.
int boundedStep(int step) { return std::clamp(step, 0, kMaxLayer * ChessData::MAX_STEP); }

}  // namespace

bool ChessData::updateInfos(platform::ByteArray& body) {
  if (!start(body, kInfosSize)) return false;
  m_currLayer = boundedLayer(body.readInt());
  m_pos = boundedStep(body.readInt());
  m_currChessAction = body.readInt();
  m_maxReachPos = body.readInt();
  for (std::size_t word = 0; word < kFlagWords; ++word) {
    const auto bits = static_cast<std::uint32_t>(body.readInt());
    // Bit 0 of word 0 is step 1; step 34 has index 33, which is word 1, bit 1.
    for (std::size_t bit = 0; bit < 32; ++bit) m_taken[word * 32 + bit] = ((bits >> bit) & 1U) != 0;
  }
  const auto& list = chessList();
  for (const ChessInfoPtr& info : list) {
    // A stone on a square already passed counts as taken.
    if (info->step() <= m_maxReachPos && info->hasStone() && info->step() >= 1 &&
        info->step() <= static_cast<int>(m_taken.size())) {
      m_taken[static_cast<std::size_t>(info->step() - 1)] = true;
    }
  }
  // Runs after the stones are marked, so their squares lose the icon too. Rest points are left as
  // they are.
  for (const ChessInfoPtr& info : list) {
    if (!info->isRestpoint()) info->bShowIcon(!taken(info->step()));
  }
  return true;
}

bool ChessData::updateRandomResult(platform::ByteArray& body) {
  if (!start(body, kRandomSize)) return false;
  const int before = m_pos;
  // The square within the old layer, so it must be read before m_pos and m_currLayer change.
  m_oldPos = currPos();
  m_currChessAction = body.readInt();
  m_dicePoint = body.readInt();
  const int step = boundedStep(body.readInt());
  m_pos = step;
  m_currLayer = boundedLayer(body.readInt());
  // The piece first finishes the old layer. From step 98, a reply of step 101 on layer 2 leaves
  // layer 1 and step 98 in place and holds 101 in m_tempPos until applyDelayLayer.
  if (isFirstOfLayer(step) && step > before) {
    m_hasDelayLayer = true;
    m_currLayer -= 1;
    m_tempPos = step;
    m_pos = before;
  }
  std::array<int, MAX_REACH_POS_COUNT> ids{};
  std::array<int, MAX_REACH_POS_COUNT> counts{};
  // All the ids come before the counts, so the two loops cannot be merged.
  for (int& id : ids) id = body.readInt();
  for (int& count : counts) count = body.readInt();
  const bool forward = step > before;
  for (int slot = 0; slot < MAX_REACH_POS_COUNT; ++slot) {
    const int id = ids[static_cast<std::size_t>(slot)];
    // Both values mark an empty slot; the slot still stands for its square, so later slots keep
    // their distance.
    if (id == -1 || id == 0) continue;
    const auto item = items::ItemBase::CreateItem(id, false);
    if (!item) continue;
    item->num(counts[static_cast<std::size_t>(slot)]);
    // Slot 0 is the square next to the start: from square 10 it is 11 going forward and 9 going
    // back.
    const int number = forward ? m_oldPos + slot + 1 : m_oldPos - slot - 1;
    Award pick;
    pick.item = item;
    pick.index = number - 1;
    pick.time = pick.index + m_currLayer * MAX_STEP;
    m_awardList.push_back(std::move(pick));
    // A walk past the layer's end gives no square, as slot 2 from square 98 does (101); the pick
    // is logged all the same.
    if (const ChessInfoPtr info = square(number); info && !info->isRestpoint()) {
      info->bShowIconDelay(false);
    }
  }
  return true;
}

bool ChessData::updateMoveResult(platform::ByteArray& body) {
  if (!start(body, kMoveSize)) return false;
  // The first byte is skipped, but it must be read to reach the next one.
  body.readByte();
  const bool won = body.readByte() == 1;
  std::array<int, AWARD_TYPE_COUNT> amounts{};
  for (int& amount : amounts) amount = body.readInt();
  m_autoMoveFlag = body.readByte();
  // The reply carries no position, so the dice result must have been applied before.
  const ChessInfoPtr landing = square(currPos());
  const auto hide = [&landing] {
    if (!landing) return;
    landing->bShowIconDelay(false);
    landing->bShowIcon(false);
  };
  if (won) hide();
  for (int type = 0; type < AWARD_TYPE_COUNT; ++type) {
    const int amount = amounts[static_cast<std::size_t>(type)];
    // One reply can hold several prizes; each positive amount gets its own entry.
    if (amount <= 0) continue;
    Award award;
    award.type = type;
    // The name stays empty if init has not filled the table.
    award.name = static_cast<std::size_t>(type) < AWARD_TYPE_NAMES.size()
                     ? AWARD_TYPE_NAMES[static_cast<std::size_t>(type)]
                     : std::string();
    award.num = amount;
    award.color = AWARD_COLORS[static_cast<std::size_t>(type)];
    award.index = currPos() - 1;
    award.time = award.index + m_currLayer * MAX_STEP;
    m_awardList.push_back(std::move(award));
    hide();
  }
  return true;
}

bool ChessData::updateActionPoint(platform::ByteArray& body) {
  if (!start(body, kActionSize)) return false;
  m_currChessAction = body.readInt();
  return true;
}

}  // namespace loot

namespace core {

std::shared_ptr<loot::ChessData> Data::chess() { return createObject<loot::ChessData>(); }

}  // namespace core
